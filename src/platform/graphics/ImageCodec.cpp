/*
 * Turns encoded bytes into premultiplied images and images back into JPEG or PNG bytes, all in
 * memory through Qt's readers and writers. Decoding hands back the orientation beside the unturned
 * pixels, and a caller who wants them upright passes both to oriented(). Failures are logged;
 * decoding then gives no value, encoding an empty array.
 */
#include "platform/graphics/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>

namespace platform::graphics {

Q_LOGGING_CATEGORY(codecLog, "platform.graphics.codec")

namespace {

const QList<QByteArray> decodable = {"jpeg", "png", "gif"};

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // A failed write may leave part of a file in `bytes`, so an empty array is returned instead.
    if (!writer.write(image)) {
        qCWarning(codecLog) << "cannot encode" << format << ":" << writer.errorString();
        return {};
    }
    return bytes;
}

}  // namespace

std::optional<DecodedImage> decodeImage(const QByteArray& bytes, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The pixels must stay as stored: turned here, they would be turned twice by a caller applying
    // the returned orientation.
    reader.setAutoTransform(false);
    // `error` is written only on failure; after a success it keeps what it held.
    const auto fail = [&](const QString& message) -> std::optional<DecodedImage> {
        qCWarning(codecLog) << "cannot decode an image:" << message;
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Asked before read(), after which the reader may no longer name the format. It also refuses
    // other kinds before their pixels are decoded.
    const QByteArray format = reader.format();
    if (!decodable.contains(format))
        return fail(format.isEmpty() ? QStringLiteral("not a JPEG, PNG or GIF image")
                                     : QStringLiteral("the %1 format is not accepted").arg(QString::fromLatin1(format)));
    const QImageIOHandler::Transformations orientation = reader.transformation();
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    // Converted in place: a photo's pixels are not copied a second time.
    return DecodedImage{std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied), orientation};
}

QImageIOHandler::Transformations imageOrientation(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.transformation();
}

QImage oriented(const QImage& image, QImageIOHandler::Transformations orientation)
{
    // Mirroring comes before the quarter turn, the order in which Qt defines its combined values.
    // A turn by 270 degrees is mirror, flip and Rotate90 together: 180 degrees here, then 90
    // below, so a 4 x 3 image becomes 3 x 4.
    QImage result = image.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                   orientation & QImageIOHandler::TransformationFlip);
    if (orientation & QImageIOHandler::TransformationRotate90)
        result = result.transformed(QTransform().rotate(90));
    return result;
}

// Clamping keeps -1 from reaching the writer, where it would mean the default quality; here it
// gives 0.
QByteArray encodeJpeg(const QImage& image, int quality)
{
    // JPEG has no alpha: the colours are written as they are, unpremultiplied.
    return encode(image.convertToFormat(QImage::Format_ARGB32), "jpeg", std::clamp(quality, 0, 100));
}

QByteArray encodePng(const QImage& image, bool fastCompression)
{
    // Qt's PNG writer takes the quality for the compression level: 80 to 89
    // give zlib's fastest level that still compresses, 90 and above none.
    return encode(image, "png", fastCompression ? 85 : -1);
}

}  // namespace platform::graphics
