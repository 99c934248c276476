/*
 * Lays a web view over the item for a video, or makes the item open a local file on a click.
 * loadThiwVideo first undoes the previous load, then picks the route from the address and the
 * platform. A view goes to placement_ only once its page is loading and the item is on the stage,
 * whichever comes last; waitsForStage_ carries that wait. unLoad ends every route, so an item
 * taken off the stage and put back stays empty until the next load.
 */
#include "videoShow/StageVideo.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/WebAddress.h"
#include "platform/system/FileOpener.h"

#include <QFileInfo>
#include <QUrl>

using platform::events::Callback;
using platform::events::Event;
using platform::web::Engine;
using platform::web::WebView;

namespace videoShow {

namespace {
// The page may fetch its video and nothing from the disk.
bool webOnly(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("data") || scheme == QLatin1String("about");
}
} // namespace

StageVideo::StageVideo(double Width, double Height)
    : W(Width), H(Height), placement_(*this, DevicePrefrence::isItPC())
{
    addEventListener(Event::REMOVED_FROM_STAGE, Callback([this] { unLoad(); }));
    addEventListener(Event::ADDED_TO_STAGE, Callback([this] { showWhenOnStage(); }));
    addEventListener(platform::events::MouseEvent::CLICK, Callback([this] { openLocalFile(); }));
}

StageVideo::~StageVideo()
{
    unLoad();
}

void StageVideo::loadThiwVideo(const QString& videoURL, bool, double Width, double Height,
                               const std::optional<QString>&)
{
    if (!std::isnan(Width))
        W = Width;
    if (!std::isnan(Height))
        H = Height;
    unLoad();
    graphics().clear();
    // Alpha 0 keeps the rectangle invisible, but it gives the item bounds, from which placement_
    // sets the view port.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, W, H);
    graphics().endFill();

    webView_ = WebView::create(DevicePrefrence::isItPC() ? Engine::System : Engine::Default);
    webView_->setRequestInterceptor(webOnly);
    correctedURL = videoURL.split(QLatin1Char('|')).first();

    if (!platform::net::isWebAddress(correctedURL)) {
        // The view made above gets no page on this route and is never placed; it stays idle until
        // unLoad disposes it.
        if (!DevicePrefrence::isIOS()) {
            localFile_ = QUrl(correctedURL).isLocalFile() ? QUrl(correctedURL).toLocalFile() : correctedURL;
            setHandCursor(true);
            return;
        }
        // webOnly would refuse the file: address, so the interceptor is replaced before the load
        // starts.
        webView_->setRequestInterceptor([](const QUrl& url) { return url.isLocalFile() || webOnly(url); });
        webView_->loadURL(QUrl::fromLocalFile(QFileInfo(correctedURL).absoluteFilePath()));
    } else if (StageVideoPage::isPlayableOnline(correctedURL)) {
        webView_->loadString(StageVideoPage::page(correctedURL), QUrl());
    } else {
        // Reached by an address with a web scheme but no host or bad syntax. Returning here keeps
        // the empty view off the screen.
        TamriskLogger::log("The video address is not a web address : ", correctedURL);
        return;
    }
    waitsForStage_ = true;
    showWhenOnStage();
}

void StageVideo::showWhenOnStage()
{
    if (!waitsForStage_ || stage() == nullptr || !webView_)
        return;
    // Cleared first, so a later ADDED_TO_STAGE does not start the placement again.
    waitsForStage_ = false;
    placement_.start(webView_);
}

void StageVideo::openLocalFile()
{
    if (localFile_.isEmpty())
        return;
    if (!platform::system::FileOpener::open(localFile_, platform::system::FileOpener::Kind::Video))
        TamriskLogger::log("The video file can not be opened : ", localFile_);
}

void StageVideo::unLoad()
{
    // Comes before the disposal, because stop detaches only a view that is not yet disposed.
    placement_.stop();
    waitsForStage_ = false;
    localFile_.clear();
    setHandCursor(false);
    if (webView_)
        webView_->dispose();
    webView_.reset();
}

} // namespace videoShow
