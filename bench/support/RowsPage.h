#pragma once

// A long page of list rows for the benchmarks: each row a stopped clip with
// a background, a divider and the snapshot a text field leaves behind.

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace benchsupport {

constexpr double ROW_HEIGHT = 96;

inline QImage textSnapshot(int row)
{
    QImage image(600, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    painter.drawText(image.rect(), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Row %1").arg(row));
    return image;
}

// `count` rows 768 wide, one under the other: four nodes a row.
inline platform::display::Ref<platform::display::Clip> rowsPage(int count)
{
    using namespace platform::display;
    Ref<Clip> rows = make<Clip>();
    for (int i = 0; i < count; ++i) {
        Ref<Clip> row = make<Clip>();
        row->stop();
        row->setY(i * ROW_HEIGHT);
        Ref<Shape> back = make<Shape>();
        back->graphics().beginFill(i % 2 ? 0xE3F2FD : 0xFFFFFF);
        back->graphics().drawRect(0, 0, 768, ROW_HEIGHT);
        back->graphics().endFill();
        Ref<Shape> divider = make<Shape>();
        divider->graphics().beginFill(0xB0BEC5);
        divider->graphics().drawRect(20, ROW_HEIGHT - 1, 728, 1);
        divider->graphics().endFill();
        Ref<Bitmap> text = make<Bitmap>(textSnapshot(i));
        text->setX(140);
        text->setY(28);
        row->addChild(back);
        row->addChild(divider);
        row->addChild(text);
        rows->addChild(row);
    }
    rows->stop();
    return rows;
}

}  // namespace benchsupport
