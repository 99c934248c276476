/*
 * Shows the items of a list one at a time over the whole stage and steps through them by buttons
 * or swipes. The static calls work on the viewer in ME, which the constructor sets. show leads to
 * open and moveTo, which hides the previous item; loadItem then downloads an item that is stored
 * offline, and itemReady hands its target to the part that displays its type. close calls the
 * caller's function, cancels the items and fades out, and fadedOut makes the viewer invisible.
 * closing_ tells these late steps whether the viewer was opened again meanwhile.
 */
#include "darkBox/DarkBox.h"

#include "AnimData.h"
#include "DeviceImage.h"
#include "DevicePrefrence.h"
#include "FileManager.h"
#include "MouseDrag.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "darkBox/BinaryFile.h"
#include "darkBox/FlatImage.h"
#include "darkBox/PanoramaImage.h"
#include "darkBox/SphereImage.h"
#include "darkBox/VideoImage.h"
#include "darkBox/WebOpener.h"
#include "nativeClasses/player/NativeMediaPlayer.h"
#include "permissionControlManifestDiscriptor/PermissionControl.h"
#include "platform/events/Keyboard.h"
#include "platform/files/Folders.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Parts.h"
#include "stageManager/StageManager.h"
#include "videoShow/StageVideo.h"

#include <algorithm>

namespace darkBox {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::events::MouseEvent;
using platform::screens::part;
using stageManager::StageManager;

PLATFORM_REGISTER_CLASS(darkBox::DarkBox)

namespace {

platform::runtime::Runtime* runtime()
{
    return platform::runtime::Runtime::current();
}

qint64 now()
{
    return runtime() != nullptr ? runtime()->clock().elapsed() : 0;
}

// The fades' steps are counted at 30 fps.
double perFrame(double stepAt30)
{
    const platform::display::Stage* stage = runtime() != nullptr ? &runtime()->stage() : nullptr;
    // A step of 0.05 becomes 0.025 at 60 fps, so a fade takes the same time at any rate. Without a
    // stage or a rate the step stays as given.
    return stage != nullptr && stage->frameRate() > 0 ? stepAt30 * 30 / stage->frameRate() : stepAt30;
}

// For the parts the viewer cannot do without: a layout that lacks one is reported by a thrown
// text. The video part is looked up without this and may be null.
template <class T>
T& kind(DisplayObject& box)
{
    T* found = Obj::findThisClass<T>(&box);
    if (found == nullptr)
        throw QString("The viewer's layout has no %1").arg(QString::fromLatin1(T::staticMetaObject.className()));
    return *found;
}

// The order counts: chooseQuality keeps a button's position as the degree, showQualityButtons
// leaves out the last one for two variants, and close marks the first.
const char* const qualityNames[] = {"AutoQ_mc", "HQ_mc", "MQ_mc", "LQ_mc"};

} // namespace

DarkBox::DarkBox()
    : back_mc(&part<DisplayObject>(*this, "back_mc")), banner_mc(&part<DisplayObject>(*this, "banner_mc")),
      title_mc(&part<TitleText>(*this, "title_mc")), close_mc(&part<Clip>(*this, "close_mc")),
      download_mc(&part<Clip>(*this, "download_mc")), next_mc(&part<Clip>(*this, "next_mc")),
      prev_mc(&part<Clip>(*this, "prev_mc")), percent_mc(&part<DisplayObject>(*this, "percent_mc")),
      wait_mc(&part<Clip>(*this, "wait_mc")), flat_(&kind<FlatImage>(*this)), panorama_(&kind<PanoramaImage>(*this)),
      sphere_(&kind<SphereImage>(*this)), binary_(&kind<BinaryFile>(*this)),
      video_(Obj::findThisClass<VideoImage>(this))
{
    TamriskLogger::log("Dark box initialized");
    ME = this;
    for (const char* name : qualityNames)
        if (auto* button = Obj::get<Clip>(QString::fromLatin1(name), this))
            qualityButtons_.push_back(button);
    // All four or none, because the loops take a button's index for its place in qualityNames, and
    // a missing button would shift it.
    if (qualityButtons_.size() != 4)
        qualityButtons_.clear();
    Obj::setButton(close_mc, Callback([] { hide(); }));
    Obj::setButton(download_mc, Callback([] {
        if (downloadFunc)
            downloadFunc();
    }));
    for (Clip* button : qualityButtons_)
        Obj::setButton(button, Callback([this, button] { chooseQuality(button); }));
    close_mc->setHandCursor(true);
    wait_mc->setVisible(false);
    percent_mc->setVisible(false);
    showQualityButtons(0);
    // The watermark is optional. With touches off it does not catch presses meant for the viewer.
    if (DisplayObject* watermark = Obj::get(QStringLiteral("Watermarkdark_mc"), this))
        if (auto* touchless = qobject_cast<platform::display::InteractiveObject*>(watermark)) {
            touchless->setTouchEnabled(false);
            if (auto* c = qobject_cast<platform::display::Container*>(watermark))
                c->setTouchChildren(false);
        }
    // This part is made here instead of being found in the layout; the child list then keeps it
    // alive for the raw pointer.
    auto opener = platform::display::make<WebOpener>();
    webOpener_ = opener.get();
    addChild(opener);
    addEventListener(MouseEvent::MOUSE_DOWN, Callback([this](MouseEvent* e) {
        if (onBackdrop(e))
            mouseDownTime = now();
    }));
    addEventListener(MouseEvent::MOUSE_UP, Callback([this](MouseEvent* e) {
        // Only a quick press closes the viewer, so holding or slowly dragging on the backdrop does
        // not.
        if (onBackdrop(e) && now() - mouseDownTime < mouseUpMinimomTime)
            close();
    }));
    setAlpha(0);
    // The viewer starts out closed by the same path as any closing. That leaves closing_ set,
    // which the later calls below check.
    close();
    // The layout poses its parts after their classes are built, which would
    // show the viewer again: it closes once more on the next turn and 100 ms
    // later, unless it was opened by then.
    if (runtime() != nullptr) {
        // Held weakly, since the viewer may be gone when the call comes.
        const auto again = [self = QPointer<DarkBox>(this)] {
            if (self != nullptr && self->closing_)
                self->fadedOut();
        };
        runtime()->clock().callNextTurn(again);
        runtime()->clock().schedule(secondClosingDelay, 1, again);
    }
    if (runtime() != nullptr)
        runtime()->application().addEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &DarkBox::keyDown),
                                                  false, keyPriority);
}

DarkBox::~DarkBox()
{
    if (runtime() != nullptr)
        runtime()->application().removeEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &DarkBox::keyDown));
    if (swipeId != 0 && ME == this) {
        MouseDrag::removeFunction(swipeId);
        swipeId = 0;
    }
}

bool DarkBox::onBackdrop(MouseEvent* e) const
{
    // The backdrop is a shape: a press on it reaches the viewer itself, not a
    // button or a display kind.
    if (e->target() == back_mc)
        return true;
    // The black ground drawn in layOut reaches far beyond the backdrop, so a press on the viewer
    // itself must also lie on back_mc.
    return e->target() == this && back_mc->hitTestPoint(QPointF(e->stageX(), e->stageY()));
}

void DarkBox::setUp(const QRectF& newSize, const QString& noNetHintText, const QString& noImageHereText,
                    const Callback& downloadFunction, bool titleInFullLine, bool RightToLeft, bool activateAutoSize)
{
    if (!StageManager::isSatUp())
        throw QString("You should sat the StageManager to use DarkBox.\n\n\n");
    // These settings belong to no instance and are stored before ME is checked, so a viewer that
    // enters the layout later still uses them.
    rightToLeft = RightToLeft;
    titleFull = titleInFullLine;
    downloadFunc = downloadFunction;
    noNetHint = noNetHintText;
    noImageHint = noImageHereText;
    TamriskLogger::log("DarkBox area : ", newSize.x(), ", ", newSize.y(), ", ", newSize.width(), ", ", newSize.height());
    if (ME == nullptr) {
        TamriskLogger::log("The viewer is not in the layout: nothing to set up");
        return;
    }
    ME->layOut(newSize);
    // Added once, however often setUp is called. The listener looks up ME when it runs, so it
    // serves the viewer in place at that time.
    if (activateAutoSize && !autoSizeListening) {
        autoSizeListening = true;
        StageManager::eventDispatcher().addEventListener(stageManager::StageManagerEvent::STAGE_RESIZED, Callback([] {
            if (ME != nullptr)
                ME->stageResized();
        }));
    }
    permissionControlManifestDiscriptor::PermissionControl::controlHardwareAcceleration();
}

void DarkBox::stageResized()
{
    layOut(StageManager::stageRect());
    // Must follow layOut, which sets a position of its own. A delta of 200 by 100 with y 0 puts
    // the viewer at -100, -50.
    setX(-StageManager::stageDelta().width() / 2);
    setY(-StageManager::stageDelta().height() / 2 + StageManager::stageDelta().y());
}

// The two drawings change roles with the reading direction: next_mc steps forward right to left,
// prev_mc does so left to right. Code that steps through the items should ask for the role, not
// the drawing.
Clip* DarkBox::nextButton() const
{
    return rightToLeft ? next_mc : prev_mc;
}

Clip* DarkBox::prevButton() const
{
    return rightToLeft ? prev_mc : next_mc;
}

void DarkBox::layOut(const QRectF& r)
{
    // Set again at each layout, because rightToLeft may have changed since the last one.
    Obj::setButton(nextButton(), Callback([this] { moveBy(1); }));
    Obj::setButton(prevButton(), Callback([this] { moveBy(-1); }));
    next_mc->setHandCursor(true);
    prev_mc->setHandCursor(true);
    setX(r.x());
    setY(r.y());
    const double bar = banner_mc->height();
    // The bar takes the top and the items get the rest: an area of 800 by 600 with a bar of 50
    // leaves 800 by 550, starting at y 50.
    imageSize_ = QRectF(0, bar, r.width(), r.height() - bar);
    banner_mc->setX(0);
    banner_mc->setWidth(r.width());
    close_mc->setX(r.width() - close_mc->width());
    download_mc->setX(close_mc->x() - download_mc->width());
    download_mc->setVisible(static_cast<bool>(downloadFunc));
    if (titleFull) {
        title_mc->setX(0);
        title_mc->setWidth(r.width());
    } else {
        // Which of the two buttons lies farther right depends on the layout, so the title starts
        // after the one that reaches farther.
        title_mc->setX(std::max(next_mc->x() + next_mc->width(), prev_mc->x() + prev_mc->width()));
        title_mc->setWidth(r.width() - (close_mc->width() + prev_mc->x() + prev_mc->width() + download_mc->width()));
    }
    wait_mc->setX(imageSize_.center().x() - wait_mc->width() / 2);
    wait_mc->setY(imageSize_.center().y() - wait_mc->height() / 2);
    percent_mc->setX(0);
    percent_mc->setY(r.height());
    back_mc->setWidth(r.width());
    back_mc->setHeight(r.height());
    // The ground covers what lies around the viewer as well: for 800 by 600 it runs from -800 to
    // 1600 both ways. It is cleared first, so repeated layouts do not pile up drawings.
    const double m = std::max(r.width(), r.height());
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(-m, -m, 3 * m, 3 * m);
    graphics().endFill();
    flat_->setUp(imageSize_);
    panorama_->setUp(imageSize_);
    binary_->setUp(imageSize_);
    webOpener_->setUp(imageSize_);
    sphere_->setUp(imageSize_);
    if (video_ != nullptr)
        video_->setUp(imageSize_);
    if (runtime() != nullptr) {
        MouseDrag::setUp(&runtime()->stage());
        // The swipe area is fixed when the functions are added, so the old ones are removed and
        // added again with the new area.
        if (swipeId != 0)
            MouseDrag::removeFunction(swipeId);
        swipeId = MouseDrag::addFunctions(Callback([this] { swipe(false); }), Callback([this] { swipe(true); }),
                                          swipeArea(r));
    }
}

QRectF DarkBox::swipeArea(const QRectF& r) const
{
    // The rectangle lies in the parent's coordinates; swipes are heard on the stage.
    if (parent() == nullptr)
        return r;
    // A mirrored parent would turn the corners round and give a negative size; normalized puts
    // them in order.
    return QRectF(parent()->localToGlobal(r.topLeft()), parent()->localToGlobal(r.bottomRight())).normalized();
}

void DarkBox::swipe(bool toTheRight)
{
    if (!visible() || closing_ || !touchEnabled())
        return;
    const auto item = media();
    // Swipes do not lead away from a panorama or a sphere; the buttons still do.
    if (item != nullptr && (item->type == ImageFile::TYPE_PANORAMA || item->type == ImageFile::TYPE_SPHERE))
        return;
    // Right to left, the next item lies to the left: a swipe to the right brings it.
    Clip* button = (toTheRight == rightToLeft) ? nextButton() : prevButton();
    // The swipe goes through the button, so it stops at the ends of the list, where moveTo hides
    // the button. The click does not bubble, so listeners above the button do not take it for a
    // press.
    if (button->visible())
        button->dispatchEvent(MouseEvent(MouseEvent::CLICK, {}, {}, false));
}

void DarkBox::show(const Items& Images, int currentIndex, const Callback& onClosed)
{
    if (ME == nullptr) {
        TamriskLogger::log("The viewer is not in the layout: nothing is shown");
        return;
    }
    // Fitted to the present stage at each opening, even if setUp was not asked to follow its size.
    if (StageManager::isSatUp())
        ME->stageResized();
    ME->open(Images, currentIndex, onClosed);
}

void DarkBox::showSingleImage(const std::shared_ptr<ImageFile>& Image, const Callback& onClosed)
{
    show(Items{Image}, 0, onClosed);
}

void DarkBox::hide()
{
    if (ME != nullptr)
        ME->close();
}

bool DarkBox::isOpen()
{
    return ME != nullptr && ME->visible();
}

std::shared_ptr<ImageFile> DarkBox::currentMedia()
{
    return ME != nullptr ? ME->media() : nullptr;
}

int DarkBox::getCurrentImageIndex()
{
    return ME != nullptr ? ME->currentImage : 0;
}

void DarkBox::saveCurrentImageToGallery()
{
    if (ME != nullptr)
        ME->save();
}

void DarkBox::save()
{
    const std::shared_ptr<ImageFile> item = media();
    if (item == nullptr)
        return;
    QByteArray bytes;
    // Bytes already in memory are preferred. Otherwise the target is read as a file, given as a
    // file URL or a plain path, and an empty read ends the saving without a blink.
    if (item->targetBytes) {
        bytes = *item->targetBytes;
    } else {
        const QUrl url(item->target);
        const FileManager::Bytes read =
            FileManager::loadFile(platform::files::File(url.isLocalFile() ? url.toLocalFile() : item->target));
        if (read == nullptr || read->isEmpty())
            return;
        bytes = *read;
    }
    if (DevicePrefrence::isItPC()) {
        const platform::files::File file(platform::files::Folders::desktop() + "/SavedFileFrom" +
                                         DevicePrefrence::appName() + ".jpg");
        // The saving may end after the viewer is gone, hence the weak pointer, here and for the
        // gallery.
        FileManager::seveFile(file, bytes, false, [self = QPointer<DarkBox>(this)] {
            if (self != nullptr)
                self->saved();
        });
    } else {
        DeviceImage::saveImageToGallery(bytes, Callback([self = QPointer<DarkBox>(this)] {
            if (self != nullptr)
                self->saved();
        }));
    }
}

void DarkBox::saved()
{
    // The save button blinks once.
    AnimData::fadeOut(download_mc, Callback([this] { AnimData::fadeIn(download_mc, nullptr, perFrame(0.2)); }),
                      perFrame(0.334));
}

void DarkBox::setCheckBandWidth(bool on)
{
    nativeClasses::player::NativeMediaPlayer::checkBandWidth = on;
}

// For an empty list currentImage and totalImages are both 0, so this gives null, and callers must
// check for it.
std::shared_ptr<ImageFile> DarkBox::media() const
{
    return currentImage >= 0 && currentImage < totalImages ? images[static_cast<std::size_t>(currentImage)] : nullptr;
}

void DarkBox::open(const Items& Images, int currentIndex, const Callback& onClosed)
{
    // The close function of an earlier opening is dropped without a call.
    onClosed_ = onClosed;
    // Must run while images still holds the earlier list, so that the items of that list are
    // cancelled.
    hideAllKinds();
    images = Images;
    totalImages = static_cast<int>(images.size());
    if (images.empty())
        title_mc->setUp(noImageHint, true, true);
    // An index of 5 in a list of 3 becomes 2. The inner max keeps the upper bound at 0 for an
    // empty list, as clamp needs bounds in order.
    currentImage = std::clamp(currentIndex, 0, std::max(0, totalImages - 1));
    // Cleared before the fade in, so a fadedOut still to come from an earlier closing finds the
    // viewer open and does nothing.
    closing_ = false;
    setTouchEnabled(true);
    setTouchChildren(true);
    setVisible(true);
    AnimData::fadeIn(this, nullptr, perFrame(0.05));
    moveTo(currentImage);
}

void DarkBox::moveBy(int step)
{
    moveTo(currentImage + step);
}

void DarkBox::moveTo(int index)
{
    currentImage = std::clamp(index, 0, std::max(0, totalImages - 1));
    hideAllKinds();
    showQualityButtons(0);
    prev_mc->setVisible(false);
    next_mc->setVisible(false);
    // Of three items the first shows the forward button, the second both and the last the back
    // button; a single item or an empty list shows neither.
    prevButton()->setVisible(currentImage > 0);
    nextButton()->setVisible(currentImage < totalImages - 1);
    if (totalImages > 0)
        loadItem();
}

// The item is captured as a raw pointer because the listeners belong to the item itself: a shared
// pointer in them would keep it alive for good.
void DarkBox::listenTo(ImageFile* item)
{
    using netManager::urlSaver::URLSaverEvent;
    item->addEventListener(URLSaverEvent::LOADING, Callback([this](URLSaverEvent* e) {
        // precent is a share from 0 to 1: at 0.25 on a backdrop of 800 the bar is 200 wide.
        percent_mc->setWidth(e->precent * back_mc->width());
    }));
    item->addEventListener(URLSaverEvent::NO_INTERNET, Callback([this, item] {
        // An item the user has left may still answer; only the one on show may change the title
        // and the wait sign.
        if (item != media().get())
            return;
        title_mc->setUp(noNetHint, true, true);
        wait_mc->setVisible(false);
        wait_mc->stop();
        percent_mc->setVisible(false);
    }));
    item->addEventListener(URLSaverEvent::LOAD_COMPLETE, Callback([this, item] {
        if (item == media().get())
            itemReady(item);
    }));
}

void DarkBox::loadItem()
{
    const std::shared_ptr<ImageFile> item = media();
    title_mc->setUp(item->title, true, true);
    // An item not stored offline goes to its display part at once, without waiting for a download.
    if (!item->storeOffline) {
        wait_mc->setVisible(false);
        percent_mc->setVisible(false);
        itemReady(item.get());
        return;
    }
    wait_mc->setVisible(true);
    wait_mc->play();
    percent_mc->setVisible(true);
    percent_mc->setWidth(0);
    // An item the user comes back to is not listened to twice. Asking for one event is enough, as
    // listenTo adds its three listeners together.
    if (!item->hasEventListener(netManager::urlSaver::URLSaverEvent::LOAD_COMPLETE))
        listenTo(item.get());
    // The target may name several variants divided by bars, of which the first is needed: for
    // "a|b" that is "a".
    if (item->target.section('|', 0, 0).isEmpty()) {
        // Nothing will come: the item logs it and sends nothing.
        wait_mc->setVisible(false);
        percent_mc->setVisible(false);
    }
    // Comes last, so an answer sent during the call finds the listeners and the wait sign in
    // place.
    item->download();
}

void DarkBox::itemReady(ImageFile* item)
{
    showQualityButtons(0);
    wait_mc->setVisible(false);
    wait_mc->stop();
    percent_mc->setVisible(false);
    // Set for each item again, because a video hides the button.
    download_mc->setVisible(static_cast<bool>(downloadFunc));
    const QString& target = item->target;
    switch (item->type) {
    case ImageFile::TYPE_FLAT: flat_->show(target); break;
    case ImageFile::TYPE_PANORAMA: panorama_->show(target); break;
    case ImageFile::TYPE_SPHERE: sphere_->show(target); break;
    case ImageFile::TYPE_VIDEO:
        download_mc->setVisible(false);
        showQualityButtons(item->qualityCount());
        showVideo(target);
        break;
    case ImageFile::TYPE_PDF:
    case ImageFile::TYPE_WEB: webOpener_->show(target); break;
    case ImageFile::TYPE_BINARY: binary_->show(target); break;
    default: TamriskLogger::log("This image is unknown"); break;
    }
}

void DarkBox::showVideo(const QString& target)
{
    // The native media player is never present here: a video plays in a web
    // view, or, when it names the old packaged format, in the skinned player.
    if (DevicePrefrence::isIOS() || !target.toLower().contains(QLatin1String(".flv"))) {
        auto video = platform::display::make<videoShow::StageVideo>(imageSize_.width(), imageSize_.height());
        // Made anew for each showing; hideAllKinds unloads and removes it through this pointer.
        stageVideo_ = video.get();
        video->setX(imageSize_.x());
        video->setY(imageSize_.y());
        // Above the kinds, below the title bar and its buttons.
        addChildAt(video, getChildIndex(banner_mc));
        video->loadThiwVideo(target);
    } else if (video_ != nullptr) {
        video_->setUp(imageSize_);
        video_->show(target);
    }
}

void DarkBox::showQualityButtons(int count)
{
    // Three or more variants show all four buttons, two show the first three, and one or none
    // shows no button.
    for (std::size_t i = 0; i < qualityButtons_.size(); ++i)
        qualityButtons_[i]->setVisible(count >= 3 || (count == 2 && i < 3));
}

void DarkBox::chooseQuality(Clip* button)
{
    for (std::size_t i = 0; i < qualityButtons_.size(); ++i) {
        // Frame 2 marks the chosen button, frame 1 the others.
        qualityButtons_[i]->gotoAndStop(qualityButtons_[i] == button ? 2 : 1);
        if (qualityButtons_[i] == button)
            qualityDegree_ = static_cast<int>(i);
    }
    // The web-view player and the skinned player play the first variant only.
}

void DarkBox::hideAllKinds()
{
    // Cancels the whole list and not just the current item, so a download begun earlier does not
    // go on behind the next one.
    for (const auto& item : images)
        item->cansel();
    flat_->hide();
    panorama_->hide();
    binary_->hide();
    webOpener_->hide();
    sphere_->hide();
    if (video_ != nullptr)
        video_->hide();
    if (stageVideo_ != nullptr) {
        // Unloaded before it is removed, since the child list may hold the last reference; the
        // pointer is cleared right after.
        stageVideo_->unLoad();
        if (stageVideo_->parent() == this)
            removeChild(stageVideo_);
        stageVideo_ = nullptr;
    }
}

void DarkBox::close()
{
    if (closing_)
        return;
    // Set before the caller's function runs, so a hide from inside that function returns at once.
    closing_ = true;
    // At most once per opening: a second closing finds no function.
    const Callback closed = std::exchange(onClosed_, Callback());
    if (closed)
        closed();
    hideAllKinds();
    if (const auto item = media())
        item->cansel();
    // Touches end with the start of the fade, so a viewer on its way out takes no more presses.
    setTouchEnabled(false);
    setTouchChildren(false);
    AnimData::fadeOut(this, Callback([this] { fadedOut(); }), perFrame(0.05));
    for (std::size_t i = 0; i < qualityButtons_.size(); ++i)
        qualityButtons_[i]->gotoAndStop(i == 0 ? 2 : 1);
    // Off the display no frame would end the fade.
    if (stage() == nullptr)
        fadedOut();
}

void DarkBox::fadedOut()
{
    // Reached from the end of the fade, from close and from the constructor's late calls; one that
    // arrives after a new opening must change nothing.
    if (!closing_)
        return;
    // The fade may still be running when this is called, and would go on changing the alpha set
    // below.
    AnimData::cancel(this);
    setAlpha(0);
    setVisible(false);
    setTouchEnabled(false);
    setTouchChildren(false);
}

void DarkBox::keyDown(KeyboardEvent* event)
{
    namespace Keyboard = platform::events::Keyboard;
    const unsigned key = event->keyCode();
    if (!visible() || (key != Keyboard::BACK && key != Keyboard::HOME))
        return;
    // The key is used up here, so one press closes the viewer without also reaching later
    // listeners or the platform's own action. A viewer still fading out is visible and takes the
    // key too.
    event->preventDefault();
    event->stopImmediatePropagation();
    close();
}

} // namespace darkBox
