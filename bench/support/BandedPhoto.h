#pragma once

#include "platform/graphics/ImageCodec.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

// A 1024 x 768 JPEG of coloured bands, different for each number: a photo's
// size and enough detail that decoding and scaling cost what a photo's does.
inline QByteArray bandedPhoto(int number)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv(number * 7 % 360, 160, 200));
    for (int band = 0; band < 24; ++band)
        painter.fillRect(band * 43, (band * 31 + number * 11) % 700, 60, 68, QColor::fromHsv(band * 15, 200, 120));
    painter.end();
    return platform::graphics::encodeJpeg(image, 85);
}
