/*
 * Fetches a picture from the camera, the gallery or a file and leaves its bytes in static members
 * for the caller's callback to read. Each request begins a numbered job that replaces the one
 * before; permission, choosing and reading then follow as callbacks that carry this number. A step
 * whose number is no longer current is dropped, so a late answer cannot overwrite the newer job's
 * result. Success and failure end in the same callback, and a failed job leaves the picture empty.
 */
#include "DeviceImage.h"

#include "TamriskLogger.h"
#include "platform/files/MainThread.h"
#include "platform/media/MediaDevices.h"

#include <cmath>

using platform::files::MainThread;
using platform::media::CaptureKind;
using platform::media::Media;
using platform::media::MediaDevices;
using platform::media::Permission;
using platform::media::PermissionStatus;

// The one job whose callback may still run, shared by the static methods.
DeviceImage::Job DeviceImage::job_;

// Assigning the whole job also clears what the previous one had set and is not listed here, such
// as onLoadingVideo. The returned number is what later steps must carry.
unsigned DeviceImage::beginJob(Callback onDone, double width, double height)
{
    job_ = {job_.id + 1, std::move(onDone), width, height};
    return job_.id;
}

bool DeviceImage::isCurrent(unsigned job)
{
    if (job == job_.id)
        return true;
    TamriskLogger::log(QStringLiteral("A picture job ended after a newer one began: its result is dropped"));
    return false;
}

// Wraps a callback so that the job is checked when it runs, not when it is handed over; the user
// may answer a dialog long after a newer job began.
DeviceImage::Callback DeviceImage::whileCurrent(unsigned job, Callback then)
{
    return [job, then = std::move(then)] {
        if (isCurrent(job))
            then();
    };
}

void DeviceImage::finish(unsigned job)
{
    if (job == job_.id && job_.onDone)
        job_.onDone();
}

// A video job that fails has no video either.
void DeviceImage::endWithoutPicture(unsigned job)
{
    // A picture job keeps the video bytes of an earlier job; only a video job clears them. The
    // picture below is cleared whatever the number, so callers make sure that the job is current
    // first.
    if (job == job_.id && job_.onLoadingVideo)
        videoBytes.reset();
    imageBytes.reset();
    imageBitmapData.reset();
    // Comes last, because the callback reads the members cleared above.
    finish(job);
}

// Used for a refusal, a cancelled choice or a missing fallback file: unlike endWithoutPicture, it
// drops the video whatever kind of job it was.
void DeviceImage::endWithNothing(unsigned job)
{
    videoBytes.reset();
    endWithoutPicture(job);
}

void DeviceImage::useFallback(Callback onDone, const std::optional<File>& file, double width, double height)
{
    // Even without a file a job is begun, so that an older one still waiting is replaced and the
    // callback runs.
    if (file)
        loadFile(std::move(onDone), *file, width, height);
    else
        endWithNothing(beginJob(std::move(onDone)));
}

bool DeviceImage::isSupported() { return MediaDevices::camera() != nullptr; }

void DeviceImage::getCameraImage(Callback onImageReady, double imageW, double imageH,
                                 std::optional<File> loadThisFileIfNotSupporting)
{
    // Cleared before anything is asked, so the previous picture is not taken for this job's while
    // the user decides.
    imageBytes.reset();
    imageBitmapData.reset();
    if (!isSupported()) {
        useFallback(std::move(onImageReady), loadThisFileIfNotSupporting, imageW, imageH);
        return;
    }
    const unsigned job = beginJob(std::move(onImageReady), imageW, imageH);
    openCamera(job, CaptureKind::Still, pictureRead(job));
}

void DeviceImage::openCamera(unsigned job, CaptureKind kind, BytesRead then)
{
    // The caller has checked that there is a camera. The launch callback holds this pointer, which
    // keeps the camera alive until the permission is answered.
    const std::shared_ptr<platform::media::Camera> camera = MediaDevices::camera();
    const Callback launch = [camera, job, kind, then] {
        camera->launch(kind, whenChosen(job, then), whenCancelled(job));
    };
    askPermission(camera->permission(), whileCurrent(job, launch), whileCurrent(job, [job] { endWithNothing(job); }));
}

void DeviceImage::loadImageFromGallery(Callback onImageLoaded, std::optional<QRectF> rect, double imageW,
                                       double imageH, std::optional<File> loadThisFileIfNotSupporting)
{
    imageBytes.reset();
    imageBitmapData.reset();
    const std::shared_ptr<platform::media::Gallery> gallery = MediaDevices::gallery();
    if (!gallery || !gallery->canBrowseForPictures()) {
        useFallback(std::move(onImageLoaded), loadThisFileIfNotSupporting, imageW, imageH);
        return;
    }
    const unsigned job = beginJob(std::move(onImageLoaded), imageW, imageH);
    // The rectangle is kept between calls: a call without one browses with the last one given.
    if (rect)
        browsOptions = rect;
    const Callback browse = [gallery, job] {
        gallery->browseForPicture(browsOptions, whenChosen(job, pictureRead(job)), whenCancelled(job));
    };
    getCameraRollPermission(whileCurrent(job, browse), whileCurrent(job, [job] { endWithNothing(job); }));
}

void DeviceImage::getCameraRollPermission(Callback onPermited, Callback onRefused)
{
    const std::shared_ptr<platform::media::Gallery> gallery = MediaDevices::gallery();
    // Without a gallery there is no permission to ask for, and askPermission counts that as
    // granted.
    askPermission(gallery ? gallery->permission() : nullptr, std::move(onPermited), std::move(onRefused));
}

// Runs one of the two callbacks, possibly before it returns. onRefused may be empty; onGranted
// must be set.
void DeviceImage::askPermission(Permission* permission, Callback onGranted, Callback onRefused)
{
    const auto refused = [onRefused](const QString& why) {
        TamriskLogger::log(why);
        if (onRefused)
            onRefused();
    };
    if (!permission || permission->status() == PermissionStatus::Granted) {
        onGranted();
        return;
    }
    const bool asked = permission->request([onGranted, refused](bool granted) {
        if (granted)
            onGranted();
        else
            refused(QStringLiteral("Use had no permission to open camera"));
    });
    // A request that could not be started ends as a refusal, so the job does not wait for an
    // answer.
    if (!asked)
        refused(QStringLiteral("another request is in progress"));
}

std::function<void(Media)> DeviceImage::whenChosen(unsigned job, BytesRead then)
{
    return [job, then](const Media& media) {
        if (isCurrent(job))
            readMedia(job, media, then);
    };
}

DeviceImage::Callback DeviceImage::whenCancelled(unsigned job)
{
    return whileCurrent(job, [job] { endWithNothing(job); });
}

void DeviceImage::readMedia(unsigned job, const Media& media, BytesRead then)
{
    // A file is preferred over a stream when the media has both.
    if (media.file) {
        readFile(job, *media.file, std::move(then));
        return;
    }
    if (!media.stream) {
        TamriskLogger::log(QStringLiteral("The chosen media holds no data"));
        endWithoutPicture(job);
        return;
    }
    media.stream->readAll(
        [job, then](const QByteArray& bytes) {
            // Checked again although whenChosen did so: a newer job may have begun while the
            // stream was read.
            if (isCurrent(job))
                then(bytes);
        },
        [job](const QString& error) {
            TamriskLogger::log(QStringLiteral("Unable to read the chosen media : ") + error);
            if (isCurrent(job))
                endWithoutPicture(job);
        });
}

void DeviceImage::loadFile(Callback onImageReady, const File& file, double imageW, double imageH)
{
    const unsigned job = beginJob(std::move(onImageReady), imageW, imageH);
    readFile(job, file, pictureRead(job));
}

void DeviceImage::readFile(unsigned job, const File& file, BytesRead then)
{
    // The read works on its own copies and leaves the static members alone. The function it
    // returns checks the job and only then touches them.
    MainThread::runInBackground([job, file, then]() -> std::function<void()> {
        QString error;
        std::optional<QByteArray> bytes = file.readAll(&error);
        return [job, path = file.nativePath(), bytes = std::move(bytes), error, then] {
            if (!isCurrent(job))
                return;
            if (bytes) {
                then(*bytes);
                return;
            }
            TamriskLogger::log("Unable to read " + path + " : " + error);
            endWithoutPicture(job);
        };
    });
}

// Stores the bytes without checking the job, so whoever calls the returned function must have done
// so.
DeviceImage::BytesRead DeviceImage::pictureRead(unsigned job)
{
    return [job](const QByteArray& bytes) {
        imageBytes = bytes;
        // A width of NaN means that no size was asked for. With autoResize off the bytes are then
        // the result as read; a width of 800 has them decoded even if the height is NaN.
        if (autoResize || !std::isnan(job_.width))
            decode(job, job_.width, job_.height, std::nullopt, true);
        else
            finish(job);
    };
}

bool DeviceImage::isImage(const File& file)
{
    const QString extension = file.extension().toLower();
    // Judges by the extension alone, without opening the file, and a part of it is enough: "JPG"
    // and "jpg_large" both count.
    for (const char* picture : {"jpg", "jpeg", "png", "gif"})
        if (extension.contains(QLatin1String(picture)))
            return true;
    return false;
}
