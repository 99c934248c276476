#include "wrokersJob/WorkerCommands.h"

#include "BitmapEffects.h"
#include "com/Base64.h"
#include "platform/audio/Mp3Encoder.h"
#include "platform/data/Json.h"
#include "platform/files/File.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageCodec.h"

using platform::files::File;
using platform::graphics::Bitmap;

namespace wrokersJob {

namespace {

// The fields of a picture request, after the picture itself.
struct PictureRequest {
    bool inArea;
    double width;
    double height;
    bool keepRatio;
    double blur;

    explicit PictureRequest(const WorkerCommands::Message& r)
        : inArea(r.value(1).toBool()), width(r.value(2).toDouble()), height(r.value(3).toDouble()),
          keepRatio(r.value(4).toBool()), blur(r.value(5).toDouble())
    {
    }
};

bool isText(const QVariant& payload) { return payload.typeId() == QMetaType::QString; }

WorkerCommands::Message failure(const QString& message) { return {message}; }
WorkerCommands::Message nullResult() { return {QVariant::fromValue(nullptr)}; }

// None when the canvas cannot be made.
std::optional<Bitmap> sized(const Bitmap& picture, const PictureRequest& request)
{
    double width = request.width;
    double height = request.height;
    if (width == 0 && height == 0)
        return picture;
    if (height == 0)
        height = picture.height() * width / picture.width();
    else if (width == 0)
        width = picture.width() * height / picture.height();
    return BitmapEffects::changeSize(picture, width, height, request.keepRatio, request.inArea);
}

} // namespace

WorkerCommands::Message WorkerCommands::parseJson(const QVariant& payload)
{
    platform::data::Json::Error error;
    const std::optional<platform::data::Value> value = platform::data::Json::parse(payload.toString(), {}, &error);
    if (!value)
        return failure(QStringLiteral("JSON error at %1 : %2").arg(error.offset).arg(error.message));
    return {platform::workers::toMessageValue(*value)};
}

std::variant<QByteArray, WorkerCommands::Message> WorkerCommands::pictureBytes(const Message& request)
{
    const QVariant picture = request.value(0);
    if (!isText(picture))
        return picture.toByteArray();
    const QString path = picture.toString();
    QString error;
    if (std::optional<QByteArray> bytes = File(path).readAll(&error))
        return *bytes;
    return failure("load byte error for image target " + path + " : " + error);
}

WorkerCommands::Message WorkerCommands::decodePicture(const QByteArray& bytes, const Message& request)
{
    QString error;
    std::optional<platform::graphics::DecodedImage> decoded = platform::graphics::decodeImage(bytes, &error);
    if (!decoded) {
        const QVariant picture = request.value(0);
        const QString path = isText(picture) ? picture.toString() : QStringLiteral("null");
        const QString exists = isText(picture) && File(path).exists() ? QStringLiteral("true") : QStringLiteral("false");
        return failure(path + " was " + exists + " . " + error);
    }
    const PictureRequest sizing(request);
    if ((sizing.width != 0 || sizing.height != 0) && (decoded->image.width() == 0 || decoded->image.height() == 0))
        return failure(QStringLiteral("Image loader on worker error : the picture has no pixels"));
    std::optional<Bitmap> picture = sized(Bitmap::fromImage(decoded->image), sizing);
    if (!picture)
        return failure(QStringLiteral("Image loader on worker error : no bitmap of %1 x %2 can be made")
                           .arg(sizing.width)
                           .arg(sizing.height));
    if (sizing.blur > 0)
        BitmapEffects::blur(*picture, sizing.blur, 3);
    return {picture->readPixels(picture->rect()), picture->width(), picture->height()};
}

WorkerCommands::Message WorkerCommands::base64FileToBytes(const QVariant& payload)
{
    if (!isText(payload))
        return nullResult();
    const File file(payload.toString());
    QString error;
    const std::optional<QByteArray> text = file.readAll(&error);
    if (!text)
        return failure(error);
    // Characters outside the alphabet, line feeds included, are skipped.
    const QByteArray bytes = com::Base64::Decode(QString::fromUtf8(*text)).toLatin1();
    if (!file.remove() || !file.writeAll(bytes, &error))
        return failure(error.isEmpty() ? QStringLiteral("the file could not be replaced") : error);
    return {file.nativePath()};
}

WorkerCommands::Message WorkerCommands::bytesFileToBase64(const QVariant& payload, bool wrapped)
{
    if (!isText(payload))
        return nullResult();
    const File file(payload.toString());
    QString error;
    const std::optional<QByteArray> bytes = file.readAll(&error);
    if (!bytes)
        return failure(error);
    const QString text = wrapped ? com::Base64::Encode(QString::fromLatin1(*bytes)) : com::Base64::EncodeByte(*bytes);
    file.remove();
    return {text};
}

WorkerCommands::Message WorkerCommands::waveFileToMp3(const QVariant& payload)
{
    if (!isText(payload))
        return nullResult();
    const File file(payload.toString());
    QString error;
    const std::optional<QByteArray> wave = file.readAll(&error);
    if (!wave)
        return failure(error);
    file.remove();
    const std::optional<QByteArray> mp3 = platform::audio::Mp3Encoder::fromWave(*wave, &error);
    if (!mp3 || !file.writeAll(*mp3, &error))
        return failure(error);
    return {file.nativePath()};
}

} // namespace wrokersJob
