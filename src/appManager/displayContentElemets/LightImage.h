#pragma once

#include "appManager/displayContentElemets/Image.h"
#include "platform/events/Callback.h"
#include "platform/files/File.h"
#include "platform/graphics/Bitmap.h"
#include "platform/runtime/Clock.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace netManager::urlSaver {
class URLSaver;
class URLSaverEvent;
}

namespace platform::display {
class Bitmap;
class Container;
}

namespace appManager::displayContentElemets {

// A picture in a box: from an address (downloaded once into the download
// cache, or a local file), from encoded bytes or from a bitmap. The
// background workers decode and size it, so only the copy of its pixels runs
// on the application thread; each load starts on a frame tick of its own. It
// fills its box (or fits into it), fades in and reports "complete"; a picture
// that cannot be read reports "unload" and is tried again every 10 s while
// the element is shown. Leaving the display frees its pixels.
class LightImage : public Image
{
    Q_OBJECT
public:
    using Bitmap = platform::graphics::Bitmap;

    // An instance name holding it always fits its picture.
    static inline const QString _full = QStringLiteral("_full");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString UNLOAD = QStringLiteral("unload");
    static constexpr qint64 retryMs = 10000;

    // Fade-in for every element.
    static inline bool acitvateAnimation = true;
    // Each load starts through the one per-frame queue.
    static inline bool activateAsyncImageRendered = true;
    // Drawn over the pictures of every element whose watermark switch is on.
    static void setGlobalWatermark(std::optional<Bitmap> watermark);
    // The picture of the file, fitted into 1024 x 768, becomes the global
    // watermark once it is read; one that cannot be read leaves it as it was.
    static void addWaterMark(const platform::files::File& file);

    Q_INVOKABLE LightImage();
    explicit LightImage(unsigned BackColor, double BackAlpha = 0);
    ~LightImage() override;

    bool animated = true;
    bool animatedIfLoaded = true;
    // Opacity step per frame of the fade-in; 0 is the fade's own default.
    double animateSpeed = 0;
    double blur = 0;
    bool grayScaledImage = false;

    // The downloaded file of each picture is deleted when the picture is cleared.
    void dontCashImage() { deleteCachedFile_ = true; }
    // The box of the next load.
    void changeSize(double newWidth = 0, double newHeight = 0);
    // The bitmap shown, or none before the first picture.
    const Bitmap* getBitmapData() const { return newBitmap ? &*newBitmap : nullptr; }
    bool isLoading() const { return IsLoading; }
    void setWatermark(bool on) { watermarkOn_ = on; }
    // Drawn over each later picture of this element.
    void addWaterMark(const Bitmap& bitmapData) { ownWatermark_ = bitmapData; }

    // The box as laid out, or the drawn size on an axis that follows the picture.
    double height() const;
    double width() const;

    void setUp2(bool doAnimation = true) { animated = doAnimation; }
    // Encoded picture bytes; null bytes are ignored.
    void setUpBytes(QByteArray imageBytes, bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                    double X = 0, double Y = 0, bool copyBytes = false, bool keepRatio = true);
    void setUpBitmapData(Bitmap imageBitmap, bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                         double X = 0, double Y = 0, bool copyBitmap = false, bool keepRatio = true);
    // imageW, imageH: pixels, 0 for the element's present drawn size, -1 to
    // follow the picture on that axis. X, Y: a new place when not 0.
    void setUp(const QString& imageURL, bool loadInThisArea = false, double imageW = 0, double imageH = 0,
               double X = 0, double Y = 0, bool keepRatio = true) override;

    void startLoading();
    // Empties the box: no picture shown, none pending, the address forgotten.
    void unloadPicture() { unLoad(); }

protected:
    void startWork();
    void imageSaved(netManager::urlSaver::URLSaverEvent* event);
    void imageNotFound();
    // The worker's answer: [ARGB pixels, width, height], or one error text.
    virtual void imageLoaded(const QVariantList& answer);
    void clearTheBitmap();
    void unLoad();

    std::optional<Bitmap> newBitmap;

private:
    void startWhenAdded();
    void forgetPending();
    void answered(unsigned generation, const QVariantList& answer);
    std::optional<Bitmap> pictureOf(const QVariantList& answer);
    // The held bitmap in the box, or none when no canvas of that size can be made.
    std::optional<Bitmap> sizedHeldBitmap(const Bitmap& picture);
    void drawWatermarks(Bitmap& picture) const;
    void show(const Bitmap& picture);
    netManager::urlSaver::URLSaver& saver();

    double W = 0;
    double H = 0;
    bool LoadInThisArea = false;
    bool keepImageRatio = true;
    unsigned backColor_ = 0;
    double backAlpha_ = 0;
    std::optional<QByteArray> loadedBytes;
    std::optional<Bitmap> loadedBitmap;
    std::unique_ptr<netManager::urlSaver::URLSaver> saver_;
    std::optional<Bitmap> ownWatermark_;
    bool watermarkOn_ = true;
    bool IsLoading = false;
    bool wasLoadedBefor = false;
    bool deleteCachedFile_ = false;
    // The downloaded file of the answer on its way, and of the picture shown.
    QString answerFile_;
    QString cachedFileToDelete_;
    platform::runtime::Clock::TimerId retryTimer_ = 0;
    // Every set-up and every unload starts a new generation: queued starts,
    // downloads and worker answers of an older one are dropped.
    unsigned generation_ = 0;
    // Whether the address set is shown or on its way (not since unloaded).
    bool holdsAddress_ = false;
    platform::events::Callback pendingAnswer_;
    platform::events::Callback startOnAddition_;
    std::shared_ptr<platform::display::Container> shown_;
    std::shared_ptr<platform::display::Bitmap> shownBitmap_;
};

} // namespace appManager::displayContentElemets
