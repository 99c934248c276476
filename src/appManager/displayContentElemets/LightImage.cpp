/*
 * Loads a picture from an address, from encoded bytes or from a held bitmap, and lays it into a
 * box W x H. The set-ups meet in setUp, which starts the work on a stage or else waits for one;
 * startLoading then picks the source. Addresses pass through the saver and imageSaved to the
 * workers, bytes enter at imageSaved, and a held bitmap goes straight to imageLoaded, which
 * decorates and shows the result. Delayed steps carry the generation_ they began with and stop
 * when it no longer matches.
 */
#include "appManager/displayContentElemets/LightImage.h"

#include "AnimData.h"
#include "BitmapEffects.h"
#include "DeviceImage.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "netManager/urlSaver/URLSaver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/events/Event.h"
#include "platform/files/File.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "velqor/FuncManager.h"
#include "wrokersJob/WorkerFunctions.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace appManager::displayContentElemets {

using netManager::urlSaver::URLSaver;
using netManager::urlSaver::URLSaverEvent;
using platform::events::Callback;
using platform::events::Event;
using wrokersJob::WorkerFunctions;

PLATFORM_REGISTER_CLASS(appManager::displayContentElemets::LightImage)

namespace {

std::optional<platform::graphics::Bitmap>& globalWatermark()
{
    static std::optional<platform::graphics::Bitmap> watermark;
    return watermark;
}

// -1 follows the picture, 0 keeps the drawn size, anything else is the size.
double boxSide(double asked, double drawn)
{
    // For a drawn side of 320, asking -1 gives 0, asking 0 gives 320 and asking 150 gives 150. A 0
    // kept in W or H later means that this side comes from the picture.
    if (asked == -1)
        return 0;
    return asked != 0 ? asked : drawn;
}

} // namespace

void LightImage::setGlobalWatermark(std::optional<Bitmap> watermark)
{
    globalWatermark() = std::move(watermark);
}

void LightImage::addWaterMark(const platform::files::File& file)
{
    DeviceImage::loadFile(
        [] {
            if (DeviceImage::imageBitmapData)
                setGlobalWatermark(DeviceImage::imageBitmapData);
            else
                TamriskLogger::log(QStringLiteral("The watermark picture cannot be read"));
        },
        file);
}

LightImage::LightImage() : LightImage(0, 0) {}

LightImage::LightImage(unsigned BackColor, double BackAlpha) : backColor_(BackColor), backAlpha_(BackAlpha)
{
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LightImage::unLoad));
}

LightImage::~LightImage()
{
    forgetPending();
}

void LightImage::changeSize(double newWidth, double newHeight)
{
    W = newWidth;
    H = newHeight;
}

double LightImage::height() const
{
    // H is kept unscaled: a box 200 high at scaleY 0.5 reports 100. With H at 0 the base measures
    // what is drawn.
    return H == 0 ? Image::height() : H * scaleY();
}

double LightImage::width() const
{
    return W == 0 ? Image::width() : W * scaleX();
}

void LightImage::setUpBytes(QByteArray imageBytes, bool loadInThisArea, double imageW, double imageH, double X,
                            double Y, bool copyBytes, bool keepRatio)
{
    if (imageBytes.isNull())
        return;
    // The same bytes handed again are the ones to show, not ones to empty.
    const bool alreadyHeld = loadedBytes && loadedBytes->isSharedWith(imageBytes);
    if (!alreadyHeld) {
        if (copyBytes)
            imageBytes.detach();
        loadedBytes = std::move(imageBytes);
    }
    // pictureOf prefers a held bitmap to the worker's answer, so one left from an earlier set-up
    // would be shown in place of these bytes.
    loadedBitmap.reset();
    setUp(QString(), loadInThisArea, imageW, imageH, X, Y, keepRatio);
}

void LightImage::setUpBitmapData(Bitmap imageBitmap, bool loadInThisArea, double imageW, double imageH, double X,
                                 double Y, bool copyBitmap, bool keepRatio)
{
    // startLoading looks at the bytes before the bitmap, so old bytes would win over it.
    loadedBytes.reset();
    loadedBitmap = copyBitmap ? imageBitmap.clone() : std::move(imageBitmap);
    setUp(QString(), loadInThisArea, imageW, imageH, X, Y, keepRatio);
}

void LightImage::setUp(const QString& imageURL, bool loadInThisArea, double imageW, double imageH, double X,
                       double Y, bool keepRatio)
{
    // The bytes and bitmap set-ups pass a null address and so get past this test. After unLoad
    // holdsAddress_ is false, and the same address is loaded again.
    if (!imageURL.isNull() && imageURL == URL && holdsAddress_) {
        TamriskLogger::log("The image is set up already : " + imageURL);
        dispatchEvent(Event(COMPLETE));
        return;
    }
    if (imageURL.isNull() && !loadedBytes && !loadedBitmap) {
        TamriskLogger::log(QStringLiteral("No URL and no LoadedBytes defined yet"));
        return;
    }
    // forgetPending withdraws the worker callback, the retry and the download; the raised number
    // then makes a start already queued for a frame drop itself.
    forgetPending();
    ++generation_;
    IsLoading = true;
    if (!imageURL.isNull()) {
        loadedBytes.reset();
        loadedBitmap.reset();
    }
    URL = imageURL;
    holdsAddress_ = !imageURL.isNull();

    // Image::width() and Image::height() measure what is drawn now, so both sides are taken before
    // removeChildren and clear() below remove it.
    W = boxSide(imageW, Image::width());
    H = boxSide(imageH, Image::height());
    keepImageRatio = keepRatio;
    removeChildren();
    graphics().clear();
    graphics().beginFill(backColor_, backAlpha_);
    graphics().drawRect(0, 0, W, H);
    graphics().endFill();

    LoadInThisArea = loadInThisArea;
    if (name().contains(_full)) {
        TamriskLogger::log("The picture fits its box, for the name holds " + _full + " : " + name());
        LoadInThisArea = true;
    }
    if (X != 0)
        setX(X);
    if (Y != 0)
        setY(Y);

    // Each wait binds a new callback, so the earlier one is taken off through its stored copy;
    // otherwise one arrival on the stage would start several loads.
    removeEventListener(Event::ADDED_TO_STAGE, startOnAddition_);
    if (stage() != nullptr)
        startWork();
    else
        startWhenAdded();
    setScaleX(1);
    setScaleY(1);
}

void LightImage::startWhenAdded()
{
    // The listener stays after it fires. Until the next setUp removes it, an element that returns
    // to the stage loads again from URL or the held bitmap, both of which unLoad leaves in place.
    startOnAddition_ = Callback::bind(this, &LightImage::startWork);
    addEventListener(Event::ADDED_TO_STAGE, startOnAddition_);
}

void LightImage::startWork()
{
    if (!activateAsyncImageRendered) {
        startLoading();
        return;
    }
    // The frame may come after the element is gone or has been set up anew. The QPointer covers
    // the first case and the generation the second: a start queued in generation 4 does nothing
    // once setUp has made it 5.
    const QPointer<LightImage> self(this);
    const unsigned generation = generation_;
    velqor::FuncManager::callAsyncOnFrame([self, generation] {
        if (self != nullptr && self->generation_ == generation)
            self->startLoading();
    });
}

void LightImage::startLoading()
{
    if (stage() == nullptr)
        return;
    if (!URL.isNull()) {
        holdsAddress_ = true;
        saver().load(URL);
    } else if (loadedBytes) {
        imageSaved(nullptr);
    } else if (loadedBitmap) {
        // Nothing was downloaded, so animatedIfLoaded alone causes no fade. The empty list is not
        // taken for an error, which has exactly one entry, and pictureOf uses the held bitmap
        // instead.
        wasLoadedBefor = true;
        imageLoaded({});
    }
}

URLSaver& LightImage::saver()
{
    if (!saver_) {
        saver_ = std::make_unique<URLSaver>(true);
        saver_->addEventListener(URLSaverEvent::LOAD_COMPLETE, Callback::bind(this, &LightImage::imageSaved));
        saver_->addEventListener(URLSaverEvent::NO_INTERNET, Callback::bind(this, &LightImage::imageNotFound));
    }
    return *saver_;
}

void LightImage::imageSaved(URLSaverEvent* event)
{
    wasLoadedBefor = event == nullptr || event->wasLoadedBefor;
    const QPointer<LightImage> self(this);
    const unsigned generation = generation_;
    // Kept in a member so that forgetPending can withdraw this very callback from the workers; the
    // generation inside stops an answer that arrives all the same.
    pendingAnswer_ = Callback([self, generation](const QVariantList& answer) {
        if (self != nullptr)
            self->answered(generation, answer);
    });
    if (event == nullptr) {
        answerFile_.clear();
        WorkerFunctions::createBitmapFromByte(*loadedBytes, pendingAnswer_, LoadInThisArea, W, H, keepImageRatio,
                                              blur);
    } else if (event->offlineTarget.isEmpty() && event->loadedBytes) {
        // Downloaded but not kept: the bytes themselves.
        answerFile_.clear();
        WorkerFunctions::createBitmapFromByte(*event->loadedBytes, pendingAnswer_, LoadInThisArea, W, H,
                                              keepImageRatio, blur);
    } else {
        // imageLoaded hands this name to cachedFileToDelete_ only after clearing the previous
        // picture, so a clearing deletes the file of the picture that goes, not of the one that
        // comes.
        answerFile_ = deleteCachedFile_ ? event->offlineTarget : QString();
        WorkerFunctions::createBitmapFromByte(event->offlineTarget, pendingAnswer_, LoadInThisArea, W, H,
                                              keepImageRatio, blur);
    }
}

void LightImage::answered(unsigned generation, const QVariantList& answer)
{
    if (generation != generation_)
        return;
    // Emptied before imageLoaded runs: a COMPLETE listener may call setUp, and emptying it
    // afterwards could lose the callback of the new load.
    pendingAnswer_ = nullptr;
    imageLoaded(answer);
}

void LightImage::imageNotFound()
{
    dispatchEvent(Event(UNLOAD));
    const QPointer<LightImage> self(this);
    const unsigned generation = generation_;
    retryTimer_ = platform::runtime::setTimeout(
        [self, generation] {
            if (self == nullptr || self->generation_ != generation)
                return;
            self->retryTimer_ = 0;
            self->startWork();
        },
        retryMs);
}

void LightImage::imageLoaded(const QVariantList& answer)
{
    clearTheBitmap();
    if (answer.size() == 1) {
        imageNotFound();
        return;
    }
    std::optional<Bitmap> picture = pictureOf(answer);
    if (picture && loadedBitmap)
        picture = sizedHeldBitmap(*picture);
    if (!picture) {
        TamriskLogger::log(QStringLiteral("Image load faild on lightImage function imageLoaded"));
        return;
    }
    // Watermarks are drawn before the grey filter, so they turn grey with the picture.
    drawWatermarks(*picture);
    if (grayScaledImage)
        picture->applyFilter(platform::graphics::ColorMatrixFilter::greyscale());
    newBitmap = std::move(picture);
    cachedFileToDelete_ = answerFile_;
    show(*newBitmap);
    IsLoading = false;
    dispatchEvent(Event(COMPLETE));
}

std::optional<LightImage::Bitmap> LightImage::pictureOf(const QVariantList& answer)
{
    if (loadedBitmap)
        return loadedBitmap->isDisposed() ? std::nullopt : loadedBitmap;
    if (answer.size() < 3)
        return std::nullopt;
    const int width = answer.value(1).toInt();
    const int height = answer.value(2).toInt();
    const QByteArray pixels = answer.value(0).toByteArray();
    // A 100 x 50 picture needs 20000 bytes, four for each pixel. The product is formed in
    // qsizetype because int could overflow, and shorter data is refused before writePixels gets
    // it.
    if (width <= 0 || height <= 0 || pixels.size() < qsizetype(width) * height * 4)
        return std::nullopt;
    Bitmap picture(width, height, true, 0);
    picture.writePixels(picture.rect(), pixels);
    return picture;
}

std::optional<LightImage::Bitmap> LightImage::sizedHeldBitmap(const Bitmap& picture)
{
    const double width = picture.width();
    const double height = picture.height();
    std::optional<Bitmap> sized;
    if (W != 0 && H != 0) {
        sized = BitmapEffects::changeSize(picture, W, H, keepImageRatio, LoadInThisArea);
    } else if (W != 0) {
        // The free side follows the proportions: 800 x 400 with W at 200 asks for 200 x 100. H
        // then takes the height really made, so height() reports the result.
        sized = BitmapEffects::changeSize(picture, W, height * W / width, keepImageRatio, LoadInThisArea);
        if (sized)
            H = sized->height();
    } else if (H != 0) {
        sized = BitmapEffects::changeSize(picture, width * H / height, H, keepImageRatio, LoadInThisArea);
        if (sized)
            W = sized->width();
    } else {
        // With both sides free the picture keeps its size. It is cloned so that watermarks,
        // filters and the later dispose work on a copy and the held bitmap can be shown again.
        sized = picture.clone();
        W = width;
        H = height;
    }
    if (sized && blur > 0)
        BitmapEffects::blur(*sized, blur, 1);
    return sized;
}

void LightImage::drawWatermarks(Bitmap& picture) const
{
    const auto drawOver = [&picture](const Bitmap& mark) {
        const std::optional<Bitmap> fitted =
            BitmapEffects::changeSize(mark, picture.width(), picture.height(), true, true);
        if (fitted)
            picture.draw([&fitted](QPainter& painter) { painter.drawImage(0, 0, fitted->image()); }, {}, {}, true);
    };
    if (globalWatermark() && watermarkOn_)
        drawOver(*globalWatermark());
    if (ownWatermark_)
        drawOver(*ownWatermark_);
}

void LightImage::show(const Bitmap& picture)
{
    shown_ = platform::display::make<platform::display::Container>();
    shownBitmap_ = platform::display::make<platform::display::Bitmap>(picture.image(), true);
    shown_->addChild(shownBitmap_);
    addChild(shown_);
    // With animated off, a picture that was not loaded before still fades in if animatedIfLoaded
    // is set.
    if ((acitvateAnimation && animated) || (!wasLoadedBefor && animatedIfLoaded)) {
        shown_->setAlpha(0);
        AnimData::fadeIn(shown_.get(), nullptr, animateSpeed);
    }
}

void LightImage::clearTheBitmap()
{
    if (!cachedFileToDelete_.isEmpty())
        FileManager::deleteFile(
            platform::files::File::fromUrl(QUrl(std::exchange(cachedFileToDelete_, QString()))));
    if (newBitmap)
        newBitmap->dispose();
    if (shownBitmap_)
        shownBitmap_->setImage(QImage());
    // removeChildren in setUp may have taken the container out already.
    if (shown_ && shown_->parent() == this)
        removeChild(shown_.get());
    shown_.reset();
    shownBitmap_.reset();
}

void LightImage::forgetPending()
{
    if (pendingAnswer_)
        WorkerFunctions::removeFunction(std::exchange(pendingAnswer_, nullptr));
    // The destructor comes through here too, so the timer is cleared only if there is still a
    // runtime.
    if (retryTimer_ != 0 && platform::runtime::Runtime::current() != nullptr)
        platform::runtime::clearTimeout(retryTimer_);
    retryTimer_ = 0;
    if (saver_)
        saver_->cansel();
}

void LightImage::unLoad()
{
    forgetPending();
    ++generation_;
    holdsAddress_ = false;
    loadedBytes.reset();
    clearTheBitmap();
}

} // namespace appManager::displayContentElemets
