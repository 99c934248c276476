// The decode step of DeviceImage: turning a picture upright and fitting it
// into the size limit, off the application's thread.
#include "DeviceImage.h"

#include "BitmapEffects.h"
#include "TamriskLogger.h"
#include "platform/files/MainThread.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageCodec.h"

#include <cmath>
#include <utility>

namespace {

constexpr unsigned noExif = 9;

// Clockwise on the screen.
double turnFor(unsigned orientation)
{
    switch (orientation) {
    case 3:
        return 180;
    case 6:
        return 90;
    case 8:
        return -90;
    default:
        return 0;
    }
}

// The decode step belongs to the application's thread, so its canvases take
// that thread's fill colour wherever the work runs.
class FillOfTheApplication
{
public:
    explicit FillOfTheApplication(quint32 fill) : kept_(std::exchange(BitmapEffects::backGroundColor, fill)) {}
    ~FillOfTheApplication() { BitmapEffects::backGroundColor = kept_; }
    FillOfTheApplication(const FillOfTheApplication&) = delete;
    FillOfTheApplication& operator=(const FillOfTheApplication&) = delete;

private:
    quint32 kept_;
};

} // namespace

unsigned DeviceImage::getOrientation(const QByteArray& bytes)
{
    const platform::graphics::ExifOrientation exif = platform::graphics::readExifOrientation(bytes);
    return exif.hasExif ? exif.orientation.value_or(0) : noExif;
}

void DeviceImage::resizeLoadedImage(Callback onResized, double newWidth, double newHeight,
                                    std::optional<QByteArray> fileBytes, bool forceToResize)
{
    decode(beginJob(std::move(onResized)), newWidth, newHeight, std::move(fileBytes), forceToResize);
}

void DeviceImage::decode(unsigned job, double newWidth, double newHeight, std::optional<QByteArray> fileBytes,
                         bool forceToResize)
{
    if (!fileBytes && !imageBytes) {
        TamriskLogger::log(QStringLiteral("No image loaded yet"));
        finish(job);
        return;
    }
    const QByteArray bytes = fileBytes ? *fileBytes : *imageBytes;
    imageBytes = bytes;
    const unsigned orientation = getOrientation(bytes);
    if (forceToResize) {
        newHeight = std::isnan(newHeight) ? defaultHeight : newHeight;
        newWidth = std::isnan(newWidth) ? defaultWidth : newWidth;
    }
    platform::files::MainThread::runInBackground(
        [job, bytes, orientation, newWidth, newHeight, fill = BitmapEffects::backGroundColor] {
            Upright result = uprightAndFitted(bytes, orientation, newWidth, newHeight, fill);
            return [job, result = std::move(result)] { decoded(job, result); };
        });
}

DeviceImage::Upright DeviceImage::uprightAndFitted(const QByteArray& bytes, unsigned orientation, double width,
                                                   double height, quint32 fill)
{
    const FillOfTheApplication applicationFill(fill);
    std::optional<platform::graphics::DecodedImage> decodedImage = platform::graphics::decodeImage(bytes);
    if (!decodedImage)
        return {};
    std::optional<Bitmap> picture = Bitmap::fromImage(decodedImage->image);
    const double turn = turnFor(orientation);
    // The limit is tested on the picture as stored, before the turn.
    const bool tooLarge = !std::isnan(width) && !std::isnan(height)
                          && (picture->width() > width || picture->height() > height);
    if (turn == 0 && !tooLarge)
        return {picture, std::nullopt};
    // Turning the fitted picture gives the same picture as fitting the turned
    // one, and moves a fraction of the pixels: a quarter turn swaps the limit.
    const bool sideways = std::abs(turn) == 90;
    if (tooLarge)
        picture = BitmapEffects::changeSize(*picture, sideways ? height : width, sideways ? width : height, true,
                                            true, false);
    if (picture && turn != 0)
        picture = BitmapEffects::rotateBitmapData(*picture, turn);
    if (!picture)
        return {};
    QByteArray jpeg = BitmapEffects::createJPG(*picture, jpegQuality);
    if (jpeg.isEmpty())
        return {};
    return {picture, std::move(jpeg)};
}

void DeviceImage::decoded(unsigned job, Upright result)
{
    if (!isCurrent(job))
        return;
    if (!result.picture) {
        TamriskLogger::log(QStringLiteral("File cannot load"));
        endWithoutPicture(job);
        return;
    }
    imageBitmapData = result.picture;
    if (result.encoded)
        imageBytes = std::move(result.encoded);
    finish(job);
}
