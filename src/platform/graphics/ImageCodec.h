#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QString>

#include <optional>

namespace platform::graphics {

struct DecodedImage {
    QImage image;  // ARGB32 premultiplied, as stored: the orientation is not applied
    QImageIOHandler::Transformations orientation;  // from the EXIF data of a JPEG
};

// Decodes JPEG, PNG or GIF (its first frame), told apart by their content;
// any other kind is refused. Only pixels are read: nothing in the bytes runs.
// Fails with a message in `error`.
std::optional<DecodedImage> decodeImage(const QByteArray& bytes, QString* error = nullptr);
// The EXIF orientation of encoded bytes; none when they carry none.
QImageIOHandler::Transformations imageOrientation(const QByteArray& bytes);
// An image turned as its orientation says.
QImage oriented(const QImage& image, QImageIOHandler::Transformations orientation);

// `quality` from 0 to 100. Empty on failure.
QByteArray encodeJpeg(const QImage& image, int quality);
// `fastCompression` trades size for speed: the least compression that still
// compresses.
QByteArray encodePng(const QImage& image, bool fastCompression = false);

}  // namespace platform::graphics
