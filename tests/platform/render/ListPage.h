/*
 * Builds a fixed, busy page on a given stage and draws it as a phone window would show it. Call
 * build once on an empty stage and then draw as often as frames are wanted; the stage carries
 * everything between the two. RendererTest compares the result with a stored picture, so a change
 * to a position, colour or child order here also changes what that comparison sees.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// A list page as the screens make them, longer than the stage, drawn into a
// phone window at its fractional scale: rows of a framed background, a
// smoothed icon, a title, a divider, a badge and an unsmoothed arrow, with a
// turned picture, a masked banner and a glowing button among them.
namespace listpage {

using namespace platform::display;

inline QImage icon(int size, QRgb from, QRgb to)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before the painter blends onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, QColor(from));
    g.setColorAt(1, QColor(to));
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 2));
    // The 2 pixel inset leaves room for the outline, which reaches 1 pixel outside the ellipse's
    // edge.
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    p.drawLine(size / 4, size / 2, size * 3 / 4, size / 2);
    return image;
}

// The text is right aligned in a field 420 wide: placed at x = 250 it ends near 670, just left of
// the row's picture at 690.
inline Ref<TextField> title(const QString& text, double x, double y)
{
    Ref<TextField> field = make<TextField>();
    platform::text::TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = 18;
    format.paragraph.align = platform::text::Align::Right;
    field->engine().setDefaultFormat(format);
    field->setEmbedded(true);
    field->engine().setSize(420, 30);
    field->setText(text);
    field->setX(x);
    field->setY(y);
    return field;
}

inline Ref<Container> row(int i, const QImage& picture, const QImage& arrow)
{
    Ref<Container> r = make<Container>();
    // The uneven pitch puts rows at fractional heights, such as 74.3 for row 1. On a stage 1024
    // high, row 15 starts at 974.5 and is still partly seen, while row 16 starts at 1038.8 and
    // lies below the view.
    r->setY(10 + i * 64.3);
    Ref<Shape> background = make<Shape>();
    background->graphics().lineStyle(1.5, 0xB0B0C0);
    background->graphics().beginFill(i % 2 ? 0xFFFFFF : 0xF2F4F8);
    background->graphics().drawRoundRect(8, 0, 752, 58, 14);
    r->addChild(background);
    Ref<Bitmap> shown = make<Bitmap>(picture);
    shown->setX(690);
    shown->setY(5);
    r->addChild(shown);
    r->addChild(title(QStringLiteral("\uFEE1\uFEFC\uFEB3\uFE8E \uFEAD\uFEEE\uFE91 %1").arg(i), 250, 12));
    Ref<Shape> divider = make<Shape>();
    divider->graphics().lineStyle(1, 0xC8C8C8);
    divider->graphics().moveTo(40, 52);
    divider->graphics().lineTo(660, 52);
    r->addChild(divider);
    Ref<Shape> badge = make<Shape>();
    badge->graphics().beginFill(0xD03030);
    badge->graphics().drawCircle(110, 29, 13);
    r->addChild(badge);
    Ref<Bitmap> pointer = make<Bitmap>(arrow, false);
    pointer->setX(30);
    pointer->setY(17);
    r->addChild(pointer);
    return r;
}

inline void build(Stage& stage)
{
    stage.setColor(0xFFFFFF);
    // Both images are made once and handed to all 40 rows, so the page shows the same picture many
    // times over.
    const QImage picture = icon(48, 0xFF3366CC, 0xFF99CCFF);
    const QImage arrow = icon(24, 0xFF888888, 0xFFDDDDDD);
    Ref<Container> list = make<Container>();
    for (int i = 0; i < 40; ++i)
        list->addChild(row(i, picture, arrow));
    // The list goes in first, so that the turned picture, the banner and the button are drawn over
    // its rows.
    stage.addChild(list);

    Ref<Bitmap> turned = make<Bitmap>(icon(96, 0xFF22AA55, 0xFFEEFF88));
    turned->setX(380);
    turned->setY(200);
    turned->setRotation(20);
    stage.addChild(turned);

    Ref<Shape> banner = make<Shape>();
    banner->graphics().beginFill(0x2255AA);
    banner->graphics().drawRect(0, 400, 768, 90);
    Ref<Shape> window = make<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRoundRect(100, 410, 560, 70, 40);
    stage.addChild(banner);
    stage.addChild(window);
    // Of the banner's 768 x 90 only the rounded window shows, from x = 100 to 660 and y = 410 to
    // 480. The mask stands on the stage beside the banner, so both use stage coordinates.
    banner->setMask(window.get());

    Ref<Shape> button = make<Shape>();
    button->graphics().beginFill(0xFFAA00);
    button->graphics().drawRoundRect(0, 0, 200, 60, 30);
    button->setX(284);
    button->setY(900);
    button->setFilters({platform::graphics::GlowFilter{0x884400, 0.8, 10, 10, 2, 1}});
    stage.addChild(button);
}

// The stage in a 1080 x 1440 window: drawn at 1.40625.
inline QImage draw(const Stage& stage)
{
    QImage window(1080, 1440, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&window);
    // A stage of 768 x 1024 has the window's proportions, so the letterbox leaves no bars. The
    // scale turns a 48 unit picture into 67.5 device pixels, which makes pictures and edges fall
    // between pixels.
    platform::render::Renderer::renderStage(painter, stage,
                                            platform::render::letterbox(stage.stageSize(), window.size()));
    return window;
}

}  // namespace listpage
