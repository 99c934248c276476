/*
 * Plays one video by the first route that applies: the native player, a web view, or a stream
 * drawn on videoObject. Stream callbacks go through client, which logs them, and come back as
 * metaData and playComplete. Play, pause and seek reach the stream only once metaData has set a
 * positive videoDuration. unLoad stops whichever route is active but keeps the stream object;
 * dispose is what destroys it.
 */
#include "videoShow/VideoClass.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/player/NativeMediaPlayer.h"
#include "platform/net/WebAddress.h"
#include "platform/render/Snapshot.h"
#include "videoShow/VideoEvents.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

using platform::events::Callback;
using platform::events::Event;

namespace videoShow {

VideoClass::VideoClass(double Width, double Height)
    : W(Width), H(Height), videoObject(platform::display::make<platform::display::VideoSurface>(320, 240))
{
    addChild(videoObject);
    client.OnMetaData = [this](const platform::data::Value& info) { metaData(info); };
    client.OnPlayStatus = [this](const platform::data::Value&) { playComplete(); };
    addEventListener(Event::REMOVED_FROM_STAGE, Callback([this] { unLoad(); }));
}

VideoClass::~VideoClass()
{
    dispose();
}

bool VideoClass::isOnline(const QString& address)
{
    return platform::net::isWebAddress(address);
}

void VideoClass::loadThiwVideo(const QString& videoURL, bool autoPlay, double Width, double Height,
                               const std::optional<QString>& videoExtention, bool)
{
    if (!std::isnan(Width))
        W = Width;
    if (!std::isnan(Height))
        H = Height;
    unLoad();

    // Comes before the other routes, whatever the address is. autoPlay is not used here, and
    // played keeps its value.
    if (nativeClasses::player::NativeMediaPlayer::isSupports) {
        auto player = platform::display::make<nativeClasses::player::NativeMediaPlayer>(W, H);
        nativePlayer_ = player;
        addChild(player);
        player->playVideo(videoURL);
        return;
    }

    // Looks for the text anywhere in the lowercased address, so a query after the name does no
    // harm: clip.MP4?x=1 counts.
    const bool namesMp4 = videoURL.toLower().contains(QLatin1String(".mp4")) ||
                          (videoExtention && videoExtention->contains(QLatin1String("mp4")));
    if (DevicePrefrence::isIOS() && namesMp4) {
        showInWebView(videoURL);
        return;
    }

    played = autoPlay;
    videoIsOnTheStage = false;
    // The surface must let go of the old stream before the assignment below replaces it.
    dispose();
    stream_ = platform::media::VideoStreams::create();
    videoObject->attach(stream_.get());
    videoObject->setSmoothing(true);
    stream_->onMetaData = [this](const platform::media::VideoDescription& d) {
        client.onMetaData(platform::data::Value::Object{
            {"width", d.width}, {"height", d.height}, {"duration", d.duration}});
    };
    stream_->onComplete = [this] { client.onPlayStatus(platform::data::Value::Object{{"code", "complete"}}); };
    stream_->onError = [this](const QString& error) {
        TamriskLogger::log("video stream error : ", error);
        streamFailed();
    };
    stream_->play(videoURL);
}

void VideoClass::showInWebView(const QString& videoURL)
{
    // Drawn before the placement starts, because start measures the item's bounds at once.
    drawArea();
    webView_ = platform::web::WebView::create();
    QUrl address(videoURL);
    if (!isOnline(videoURL)) {
        const QFileInfo file(QUrl(videoURL).isLocalFile() ? QUrl(videoURL).toLocalFile() : videoURL);
        if (file.isFile())
            address = QUrl::fromLocalFile(file.absoluteFilePath());
        else
            TamriskLogger::log("****The video location may be wrong : ", videoURL);
    }
    webView_->loadURL(address);
    placement_.start(webView_);
    videoIsOnTheStage = true;
}

void VideoClass::metaData(const platform::data::Value& info)
{
    videoDuration = info["duration"].toNumber();
    // videoDuration has to be set by now, since pause leaves the stream alone while it is 0.
    // Without autoplay, listeners get VIDEO_STATUS_CHANGED from this call and again after
    // VIDEO_LOADED.
    if (!played)
        pause();
    // With either side 0 there is no area to fit into, and the surface keeps its scale and
    // position.
    if (W != 0 && H != 0) {
        drawArea();
        const QSizeF area = videoObject->area();
        // Fits the picture inside the area and centres it. For W = 640, H = 360 and a 320 x 240
        // surface, s is min(2, 1.5) = 1.5, so the picture is 480 x 360 with x = 80 and y = 0.
        const double s = std::min(W / area.width(), H / area.height());
        videoObject->setScaleX(s);
        videoObject->setScaleY(s);
        videoObject->setX((W - area.width() * s) / 2);
        videoObject->setY((H - area.height() * s) / 2);
    }
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_LOADED));
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, played));
}

void VideoClass::drawArea()
{
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, W, H);
    graphics().endFill();
}

void VideoClass::playComplete()
{
    // Rewinds before pausing, so the next play starts from the beginning.
    setSeek(0);
    pause();
}

void VideoClass::streamFailed()
{
    TamriskLogger::log("File dose not exists");
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_NOT_FOUND));
}

void VideoClass::pause()
{
    if (videoDuration > 0 && stream_) {
        stream_->pause();
        played = false;
    }
    // Sent even when nothing was paused, so a listener gets the current state after each request.
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, played));
}

void VideoClass::play()
{
    if (videoDuration > 0 && stream_) {
        stream_->resume();
        played = true;
    }
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, played));
}

void VideoClass::setSeek(double fraction)
{
    if (videoDuration <= 0 || !stream_)
        return;
    // Takes a fraction of the duration, limited to 0..1, and rounds the position down: 0.5 of 75
    // seeks to 37.
    stream_->seek(std::floor(std::clamp(fraction, 0.0, 1.0) * videoDuration));
}

double VideoClass::seek() const
{
    if (videoDuration <= 0 || !stream_)
        return 0;
    // The inverse of setSeek: a fraction, held within 0..1 even if the stream's time runs past the
    // described duration.
    return std::clamp(stream_->time() / videoDuration, 0.0, 1.0);
}

double VideoClass::loadedStreamPercent() const
{
    if (!stream_ || stream_->bytesTotal() == 0)
        return 0;
    // Gives a fraction, not a percentage: 250 of 1000 bytes is 0.25. The casts avoid an integer
    // division, which would give 0 until the end.
    return double(stream_->bytesLoaded()) / double(stream_->bytesTotal());
}

platform::graphics::Bitmap VideoClass::createBitmap()
{
    // The web view is not part of the display tree that drawNode draws, so its picture has to come
    // from the view itself.
    if (videoIsOnTheStage && webView_) {
        const QRect port = webView_->viewPort();
        platform::graphics::Bitmap picture(std::max(1, port.width()), std::max(1, port.height()), false, 0xFF000000);
        if (!webView_->drawViewPortToBitmap(picture))
            TamriskLogger::log("The video picture could not be drawn");
        return picture;
    }
    // At least one pixel each way, as W and H are 0 by default. A failed drawing is logged and the
    // bitmap is still returned.
    platform::graphics::Bitmap picture(std::max(1, int(W)), std::max(1, int(H)), false, 0xFF000000);
    if (!platform::render::drawNode(picture, *this))
        TamriskLogger::log("The video picture could not be drawn");
    return picture;
}

void VideoClass::unLoad()
{
    if (stream_)
        stream_->close();
    videoObject->clear();
    // Comes before the disposal, so that the view is detached while it still can be.
    placement_.stop();
    if (webView_)
        webView_->dispose();
    webView_.reset();
    videoIsOnTheStage = false;
    if (nativePlayer_) {
        // The field is held as a plain DisplayObject, so the cast is needed to reach close, which
        // runs before the player leaves the display.
        if (auto* player = qobject_cast<nativeClasses::player::NativeMediaPlayer*>(nativePlayer_.get()))
            player->close();
        removeChild(nativePlayer_.get());
        nativePlayer_.reset();
    }
}

void VideoClass::dispose()
{
    videoObject->clear();
    // The surface was given a bare pointer to the stream, so it is detached before the stream is
    // destroyed.
    videoObject->attach(nullptr);
    stream_.reset();
}

} // namespace videoShow
