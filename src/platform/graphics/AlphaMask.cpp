/*
 * Pads the mask to the content's size, then scales the content by the alpha of that padded layer.
 */
#include "platform/graphics/AlphaMask.h"

#include <QImage>
#include <QPainter>

namespace platform::graphics {

void applyAlphaMask(QImage& content, const QImage& mask, const QPoint& maskOrigin)
{
    // DestinationIn changes only the pixels under the drawn image, so a smaller mask drawn
    // directly would leave the content around it untouched.
    QImage placed(content.size(), QImage::Format_ARGB32_Premultiplied);
    placed.fill(Qt::transparent);
    {
        QPainter p(&placed);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(maskOrigin, mask);
    }
    QPainter p(&content);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, placed);
}

}  // namespace platform::graphics
