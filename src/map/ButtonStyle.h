#pragma once

#include <QRectF>
#include <QString>

namespace map {

// A button the map page draws: its title and its rectangle in the page's
// pixels (sent unscaled).
struct ButtonStyle {
    ButtonStyle(const QString& title, const QRectF& position) : title(title), position(position) {}

    QString title;
    QRectF position;
};

} // namespace map
