// Adding a picture to the device's gallery: from a bitmap, from encoded
// bytes, or from a local file or a web address read through the download
// cache.
#include "DeviceImage.h"

#include "TamriskLogger.h"
#include "netManager/urlSaver/URLSaver.h"
#include "platform/files/MainThread.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/media/MediaDevices.h"

#include <QUrl>

using netManager::urlSaver::URLSaver;
using netManager::urlSaver::URLSaverEvent;
using platform::files::MainThread;

// Raising saveJob_ makes each older save fail isCurrentSave, and the new callback takes the place
// of the older one, which then no longer runs. Saves have their own counter, so a save and a
// picture or video job do not displace each other.
void DeviceImage::saveImageToGallery(Picture file, Callback onImageSaved)
{
    const unsigned save = ++saveJob_;
    cashedOnDone = std::move(onImageSaved);
    if (const Bitmap* bitmap = std::get_if<Bitmap>(&file))
        addToGallery(save, *bitmap);
    else if (const QByteArray* bytes = std::get_if<QByteArray>(&file))
        decodeForSave(save, *bytes);
    else
        loadForSave(save, std::get<QString>(file));
}

bool DeviceImage::isCurrentSave(unsigned save)
{
    if (save == saveJob_)
        return true;
    TamriskLogger::log(QStringLiteral("A gallery save ended after a newer one began: its callback is dropped"));
    return false;
}

// Runs after a failure or a refusal just as after a success, so the callback tells only that the
// save has ended. A stale save is passed over here without a log.
void DeviceImage::saveDone(unsigned save)
{
    if (save == saveJob_ && cashedOnDone)
        cashedOnDone();
}

// The outer function decodes in the background; the function it returns runs on the application's
// thread, and only there are saveJob_ and the gallery touched. The picture goes on as decoded,
// neither turned by its EXIF orientation nor fitted into a limit.
void DeviceImage::decodeForSave(unsigned save, const QByteArray& bytes)
{
    MainThread::runInBackground([save, bytes]() -> std::function<void()> {
        std::optional<platform::graphics::DecodedImage> decodedImage = platform::graphics::decodeImage(bytes);
        std::optional<Bitmap> picture;
        if (decodedImage)
            picture = Bitmap::fromImage(decodedImage->image);
        return [save, picture = std::move(picture)] {
            if (!isCurrentSave(save))
                return;
            if (picture) {
                addToGallery(save, *picture);
                return;
            }
            TamriskLogger::log(QStringLiteral("File cannot load"));
            saveDone(save);
        };
    });
}

void DeviceImage::loadForSave(unsigned save, const QString& text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        downloadForSave(save, text);
        return;
    }
    // A plain path such as /a/b.png has an empty scheme and is read as a file; a text that starts
    // with ftp: ends the save here.
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) {
        TamriskLogger::log("No picture is read from " + text + " : only files and http or https addresses");
        saveDone(save);
        return;
    }
    const File file = File::fromUrl(url);
    MainThread::runInBackground([save, file]() -> std::function<void()> {
        QString error;
        std::optional<QByteArray> bytes = file.readAll(&error);
        return [save, path = file.nativePath(), bytes = std::move(bytes), error] {
            if (!isCurrentSave(save))
                return;
            if (bytes) {
                // Decoding is a second background run, so a save overtaken while its file was read
                // is dropped before the costly part.
                decodeForSave(save, *bytes);
                return;
            }
            TamriskLogger::log("Unable to read " + path + " : " + error);
            saveDone(save);
        };
    });
}

void DeviceImage::downloadForSave(unsigned save, const QString& url)
{
    // Only a newer download cancels an older one. When a bitmap, bytes or a file overtake a
    // download, it runs on and its result is dropped by isCurrentSave.
    if (download_)
        download_->cansel();
    download_ = std::make_shared<URLSaver>();
    // The download reports from inside its own dispatch: the save goes on at
    // the next turn, when the downloader may be replaced safely.
    download_->addEventListener(URLSaverEvent::LOAD_COMPLETE, [save](URLSaverEvent& event) {
        // An event without bytes goes on as an empty array, so decodeForSave alone decides whether
        // there is a picture.
        const QByteArray bytes = event.loadedBytes.value_or(QByteArray());
        MainThread::post([save, bytes] {
            if (isCurrentSave(save))
                decodeForSave(save, bytes);
        });
    });
    download_->addEventListener(URLSaverEvent::NO_INTERNET, [save, url](URLSaverEvent&) {
        MainThread::post([save, url] {
            TamriskLogger::log("The picture to save could not be downloaded from " + url);
            if (isCurrentSave(save))
                saveDone(save);
        });
    });
    // Started after both listeners are in place, so that an early report finds them.
    download_->load(url);
}

void DeviceImage::addToGallery(unsigned save, const Bitmap& picture)
{
    // Holds its own copy of the picture, because the answer to the permission question may come
    // after the caller's picture is gone.
    const Callback add = [save, picture] {
        const std::shared_ptr<platform::media::Gallery> gallery = platform::media::MediaDevices::gallery();
        if (gallery && gallery->canAddPictures())
            gallery->addPicture(picture);
        else
            TamriskLogger::log(QStringLiteral("save not supports"));
        saveDone(save);
    };
    getCameraRollPermission(
        [save, add] {
            if (isCurrentSave(save))
                add();
        },
        [save] {
            // A refusal ends the save with its callback and adds nothing.
            if (isCurrentSave(save))
                saveDone(save);
        });
}
