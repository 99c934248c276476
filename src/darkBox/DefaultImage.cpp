/*
 * Places a display kind on the stage and switches its visibility and touch handling together, so a
 * hidden kind takes no input.
 */
#include "darkBox/DefaultImage.h"

namespace darkBox {

void DefaultImage::setUp(const QRectF& newSize)
{
    setX(newSize.x());
    setY(newSize.y());
    rect = QRectF(0, 0, newSize.width(), newSize.height());
}

void DefaultImage::hide()
{
    setTouchEnabled(false);
    setTouchChildren(false);
    setVisible(false);
}

void DefaultImage::show(const QString&)
{
    setTouchEnabled(true);
    setTouchChildren(true);
    setVisible(true);
}

} // namespace darkBox
