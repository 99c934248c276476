#pragma once

#include "platform/graphics/ImageCodec.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QVariantList>

// An opaque picture of one colour with a darker left half, encoded.
inline QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 120, 40));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(20 + x % 50, 60, 90 + y % 100));
    return image;
}
inline QByteArray testPng(int width, int height) { return platform::graphics::encodePng(testPicture(width, height)); }
inline QByteArray testJpeg(int width, int height)
{
    return platform::graphics::encodeJpeg(testPicture(width, height), 85);
}

// The alpha of one pixel of a picture answer [pixels, width, height].
inline int alphaAt(const QVariantList& answer, int x, int y)
{
    return quint8(answer.value(0).toByteArray().at((y * answer.value(1).toInt() + x) * 4));
}
