#pragma once

#include "platform/files/File.h"
#include "platform/graphics/Bitmap.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace netManager::urlSaver {
class URLSaver;
}
namespace platform::media {
class Permission;
struct Media;
enum class CaptureKind;
} // namespace platform::media

// Obtains one picture at a time from the camera screen, the gallery or a
// file, turns it upright by its EXIF orientation and fits it into a size
// limit. The results wait in imageBytes and imageBitmapData for the job's
// callback, which takes no arguments; they stay until the next job clears or
// replaces them. Also adds pictures to the gallery, and records, picks and
// reads videos into videoBytes and makes a still picture of one.
//
// A job started while another runs takes over the callback; the older job's
// late completion is dropped (and logged). Every job ends with its callback:
// a job that cannot give a picture (no camera or gallery and no fallback
// file, a permission refused or already being asked, a cancel, a picture
// that cannot be read or decoded) leaves both picture results none.
// Pictures are read and decoded off the application's thread; the completion
// comes back to it as an event.
class DeviceImage
{
public:
    using Bitmap = platform::graphics::Bitmap;
    using File = platform::files::File;
    using Callback = std::function<void()>;
    // A picture to save: a bitmap, encoded bytes, or the text of a local path
    // or an http or https address.
    using Picture = std::variant<Bitmap, QByteArray, QString>;

    DeviceImage() = delete;

    // A size the caller leaves open.
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // The limit of the decode step when the caller gives none.
    static constexpr double defaultWidth = 1024;
    static constexpr double defaultHeight = 768;
    // The quality of the pictures the decode step turns or scales.
    static constexpr int jpegQuality = 70;

    // The picture's bytes as read, or the JPEG the decode step made.
    static inline std::optional<QByteArray> imageBytes;
    // The decoded picture, a copy made for this result.
    static inline std::optional<Bitmap> imageBitmapData;
    // The video of the video operations.
    static inline std::optional<QByteArray> videoBytes;
    // Every picture job goes through the decode step, sizes given or not.
    static inline bool autoResize = true;

    // The camera screen is there.
    static bool isSupported();
    // A photo from the camera screen, or else the fallback file.
    static void getCameraImage(Callback onImageReady, double imageW = none, double imageH = none,
                               std::optional<File> loadThisFileIfNotSupporting = std::nullopt);
    // A picture the user picks from the gallery, or else the fallback file.
    // The picker shows by `rect` (on tablets); it stays the anchor of later
    // picks that give none.
    static void loadImageFromGallery(Callback onImageLoaded, std::optional<QRectF> rect = std::nullopt,
                                     double imageW = none, double imageH = none,
                                     std::optional<File> loadThisFileIfNotSupporting = std::nullopt);
    // Leaves the previous results in place until the file is read.
    static void loadFile(Callback onImageReady, const File& file, double imageW = none, double imageH = none);
    // The decode step on the bytes given, else on imageBytes: turned upright,
    // and fitted into newWidth x newHeight (1024 x 768 for a side left open
    // when forced) when the picture as stored exceeds it. A picture neither
    // turned nor fitted keeps its bytes; any other becomes a JPEG at 70.
    static void resizeLoadedImage(Callback onResized, double newWidth = none, double newHeight = none,
                                  std::optional<QByteArray> fileBytes = std::nullopt, bool forceToResize = true);
    // The EXIF Orientation entry of the primary picture; 0 when its EXIF has
    // none, 9 when the bytes carry no EXIF at all.
    static unsigned getOrientation(const QByteArray& bytes);
    static void saveImageToGallery(Picture file, Callback onImageSaved);
    // Runs onPermited once the gallery may be used; a refusal, or a question
    // already open, runs onRefused instead.
    static void getCameraRollPermission(Callback onPermited, Callback onRefused = {});
    // The extension names a JPEG, PNG or GIF picture.
    static bool isImage(const File& file);

    // Video jobs clear both picture results. A video that cannot be had (a
    // file that cannot be read, a cancel, a refusal, no camera) ends the job
    // with videoBytes none as well.
    static void loadVideo(Callback onVideoReady, const File& file);
    // Records with the camera extension where there is one, else with the
    // camera screen.
    static void getVideoCamera(Callback onVideoReady);
    // The extension's video-gallery picker is there.
    static bool isVideoFromGallerySupports();
    // The camera roll's stand-by claims every pick and makes none, so the job
    // ends there without a callback.
    static void loadVideoFromGallery(Callback onImageLoaded, std::optional<File> loadThisFileIfOnPC = std::nullopt);
    // A still picture of the middle of videoBytes (replaced first by
    // VideoBytes when given) in imageBitmapData, its JPEG at 100 in
    // imageBytes; on iOS a dark grey square. A video that cannot be shown
    // ends the job with both picture results none and videoBytes kept.
    static void captureVideoDemo(Callback OnDone, std::optional<QByteArray> VideoBytes = std::nullopt);

private:
    struct Job {
        unsigned id = 0;
        Callback onDone;
        double width = none;
        double height = none;
        bool onLoadingVideo = false;
    };
    // What the decode step made off the application's thread.
    struct Upright {
        std::optional<Bitmap> picture;
        std::optional<QByteArray> encoded; // none when the bytes pass as they came
    };
    using BytesRead = std::function<void(QByteArray)>;

    static unsigned beginJob(Callback onDone, double width = none, double height = none);
    static unsigned beginVideoJob(Callback onDone);
    // Logs the completion of a job that a newer one has taken over.
    static bool isCurrent(unsigned job);
    static Callback whileCurrent(unsigned job, Callback then);
    static void finish(unsigned job);
    static void endWithoutPicture(unsigned job);
    static void endWithNothing(unsigned job);
    static void useFallback(Callback onDone, const std::optional<File>& file, double width, double height);

    static void askPermission(platform::media::Permission* permission, Callback onGranted, Callback onRefused);
    static void openCamera(unsigned job, platform::media::CaptureKind kind, BytesRead then);
    static std::function<void(platform::media::Media)> whenChosen(unsigned job, BytesRead then);
    static Callback whenCancelled(unsigned job);
    static void readMedia(unsigned job, const platform::media::Media& media, BytesRead then);
    static void readFile(unsigned job, const File& file, BytesRead then);
    static BytesRead pictureRead(unsigned job);
    static BytesRead videoRead(unsigned job);

    static void showVideoPaused(unsigned job);
    static void stillOfVideo(unsigned job, const Bitmap& picture);

    static void decode(unsigned job, double newWidth, double newHeight, std::optional<QByteArray> fileBytes,
                       bool forceToResize);
    static Upright uprightAndFitted(const QByteArray& bytes, unsigned orientation, double width, double height,
                                    quint32 fill);
    static void decoded(unsigned job, Upright result);

    static bool isCurrentSave(unsigned save);
    static void saveDone(unsigned save);
    static void decodeForSave(unsigned save, const QByteArray& bytes);
    static void loadForSave(unsigned save, const QString& text);
    static void downloadForSave(unsigned save, const QString& url);
    static void addToGallery(unsigned save, const Bitmap& picture);

    static Job job_;
    static inline unsigned saveJob_ = 0;
    static inline Callback cashedOnDone;
    static inline std::shared_ptr<netManager::urlSaver::URLSaver> download_;
    static inline std::optional<QRectF> browsOptions;
};
