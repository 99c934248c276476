/*
 * Supplies the DeviceImage tests with pictures marked by a red corner, a reader that finds that
 * corner after turning and encoding, and a fixture that empties the static results before each
 * test. A test passes counted() as the callback and then pumps events through called(). Files made
 * by write() live in the fixture's temporary directory and vanish with it.
 */
#pragma once

#include "DeviceImage.h"
#include "dataManager/FreshStores.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/media/MediaDevices.h"

#include "support/EventPump.h"
#include "support/ScriptedMedia.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

// A picture whose red quarter shows where a turn put its top-left corner.
inline QImage cornerPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter ends with this statement, before the image is returned.
    QPainter(&image).fillRect(0, 0, width / 4, height / 4, Qt::red);
    return image;
}

enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft, None };

inline Corner redCorner(const platform::graphics::Bitmap& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // The order must match Corner, because the loop index is cast to it.
    const QPoint corners[] = {{2, 2}, {w - 3, 2}, {w - 3, h - 3}, {2, h - 3}};
    for (int i = 0; i < 4; ++i) {
        const quint32 p = picture.pixel(corners[i].x(), corners[i].y());
        // Pure red would give 255 and 0; the margins leave room for colour shifts from JPEG.
        if ((p >> 16 & 0xFF) > 200 && (p & 0xFF) < 60)
            return Corner(i);
    }
    return Corner::None;
}

inline QSize decodedSize(const QByteArray& bytes)
{
    const auto decoded = platform::graphics::decodeImage(bytes);
    return decoded ? decoded->image.size() : QSize();
}

// Picture jobs with the results cleared, stores of their own, no camera or
// gallery unless the test installs scripted ones, and a callback that counts
// its calls.
class DeviceImageTest : public FreshStoresTest
{
protected:
    DeviceImageTest()
    {
        DeviceImage::imageBytes.reset();
        DeviceImage::imageBitmapData.reset();
        DeviceImage::videoBytes.reset();
        DeviceImage::autoResize = true;
    }
    ~DeviceImageTest() override { platform::media::MediaDevices::uninstall(); }

    DeviceImage::Callback counted()
    {
        return [this] { ++calls; };
    }
    // Waits for at least this many calls, then demands exactly that many, so a callback that runs
    // once too often fails.
    bool called(int times = 1) { return pumpUntil([&] { return calls >= times; }) && calls == times; }

    platform::files::File write(const QString& name, const QByteArray& bytes)
    {
        const platform::files::File file = platform::files::File(dir.path()).child(name);
        file.writeAll(bytes);
        return file;
    }

    std::shared_ptr<ScriptedCamera> installCamera()
    {
        auto camera = std::make_shared<ScriptedCamera>();
        platform::media::MediaDevices::install(camera);
        return camera;
    }
    std::shared_ptr<ScriptedGallery> installGallery()
    {
        auto gallery = std::make_shared<ScriptedGallery>();
        platform::media::MediaDevices::install(gallery);
        return gallery;
    }

    int calls = 0;
    QTemporaryDir dir;
};
