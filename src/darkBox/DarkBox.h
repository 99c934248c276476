/*
 * Splits the full-screen viewer into two layers within one class: static operations for callers,
 * and instance methods and fields for the run in progress. Hint texts, the reading direction and
 * similar flags are static, so they exist apart from a viewer, while the item list, the index and
 * the closing state belong to the instance. ME joins the layers as a QPointer, which falls back to
 * null when the instance is destroyed.
 */
#pragma once

#include "darkBox/ImageFile.h"
#include "platform/display/Clip.h"
#include "platform/events/Callback.h"
#include "videoShow/StageVideo.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace platform::events {
class KeyboardEvent;
class MouseEvent;
}

namespace darkBox {

// Names alone are enough for the pointers declared below; code that calls through them has to
// include the full headers.
class BinaryFile;
class FlatImage;
class PanoramaImage;
class SphereImage;
class VideoImage;
class WebOpener;

// The one full-screen viewer: a black backdrop, a title bar with the item's
// title, close, save, previous and next buttons (and quality buttons for a
// video), a progress bar, and the items of a list shown one at a time by
// their display kinds. Built by the layout; the static operations address
// the instance built last.
class DarkBox : public platform::display::Clip
{
    Q_OBJECT
public:
    using Callback = platform::events::Callback;
    using Items = std::vector<std::shared_ptr<ImageFile>>;

    // Q_INVOKABLE exposes the constructor to Qt's meta-object system, so a viewer can be created
    // from its QMetaObject.
    Q_INVOKABLE DarkBox();
    ~DarkBox() override;

    static constexpr int keyPriority = 100000;
    static constexpr qint64 mouseUpMinimomTime = 100;
    static constexpr qint64 secondClosingDelay = 100;

    // RightToLeft defaults to true, as the static flag rightToLeft does, so change the two
    // together.
    static void setUp(const QRectF& newSize, const QString& noNetHintText = QStringLiteral("No Internet Connection Available"),
                      const QString& noImageHereText = QString(""), const Callback& downloadFunction = nullptr,
                      bool titleInFullLine = false, bool RightToLeft = true, bool activateAutoSize = true);
    static void show(const Items& Images, int currentIndex = 0, const Callback& onClosed = nullptr);
    static void showSingleImage(const std::shared_ptr<ImageFile>& Image, const Callback& onClosed = nullptr);
    static void hide();
    static bool isOpen();
    static std::shared_ptr<ImageFile> currentMedia();
    static int getCurrentImageIndex();
    // The current item's file: to the desktop folder on the desktop build, else the gallery.
    static void saveCurrentImageToGallery();
    static void setCheckBandWidth(bool on);
    // Gives null before a viewer has been built and again after its destruction, so test the
    // result before use.
    static DarkBox* instance() { return ME; }

    void layOut(const QRectF& newSize);
    void open(const Items& Images, int currentIndex, const Callback& onClosed);
    void close();
    std::shared_ptr<ImageFile> media() const;

    const QRectF& imageSize() const { return imageSize_; }
    int qualityDegree() const { return qualityDegree_; }
    // Null while no stage video is set, and again once that object is deleted elsewhere; ask again
    // instead of keeping the pointer.
    videoShow::StageVideo* stageVideo() const { return stageVideo_; }
    bool closing() const { return closing_; }

private:
    void moveTo(int index);
    void moveBy(int step);
    void hideAllKinds();
    void loadItem();
    // The raw pointer adds no ownership, so a shared pointer, such as one in images, has to hold
    // the item meanwhile.
    void itemReady(ImageFile* item);
    void showVideo(const QString& target);
    void showQualityButtons(int count);
    void chooseQuality(platform::display::Clip* button);
    void swipe(bool toTheRight);
    QRectF swipeArea(const QRectF& r) const;
    void keyDown(platform::events::KeyboardEvent* event);
    bool onBackdrop(platform::events::MouseEvent* e) const;
    void stageResized();
    void fadedOut();
    void save();
    void saved();
    platform::display::Clip* nextButton() const;
    platform::display::Clip* prevButton() const;
    void listenTo(ImageFile* item);
    void forget(ImageFile* item);

    // Static inline fields have one copy for the whole program, so their values outlast an
    // instance.
    static inline QPointer<DarkBox> ME;
    static inline QString noNetHint;
    static inline QString noImageHint;
    static inline Callback downloadFunc;
    static inline bool titleFull = false;
    static inline bool rightToLeft = true;
    static inline unsigned swipeId = 0;
    static inline bool autoSizeListening = false;

    // The pointers from here to video_ have no initialiser and must be assigned before their first
    // read.
    platform::display::DisplayObject* back_mc;
    platform::display::DisplayObject* banner_mc;
    appManager::displayContentElemets::TitleText* title_mc;
    platform::display::Clip* close_mc;
    platform::display::Clip* download_mc;
    platform::display::Clip* next_mc;
    platform::display::Clip* prev_mc;
    platform::display::DisplayObject* percent_mc;
    platform::display::Clip* wait_mc;
    std::vector<platform::display::Clip*> qualityButtons_;
    FlatImage* flat_;
    PanoramaImage* panorama_;
    SphereImage* sphere_;
    BinaryFile* binary_;
    VideoImage* video_;
    WebOpener* webOpener_ = nullptr;
    QPointer<videoShow::StageVideo> stageVideo_;

    // Shared ownership keeps the items alive even if the caller drops its own list.
    Items images;
    int currentImage = 0;
    int totalImages = 0;
    int qualityDegree_ = 0;
    QRectF imageSize_;
    qint64 mouseDownTime = 0;
    Callback onClosed_;
    bool closing_ = false;
};

} // namespace darkBox
