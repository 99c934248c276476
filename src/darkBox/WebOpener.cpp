/*
 * Shows a web address or a PDF file by one of three routes, chosen in show: the native PDF reader
 * if one has been made, an outside application for a local file on Android, or else a web view
 * positioned by placement_. setUp paints the white ground and defers placeViewPort, which makes
 * the reader, so a show that comes earlier takes one of the other routes. hide ends the page and
 * prepares for the next.
 */
#include "darkBox/WebOpener.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "darkBox/DarkBox.h"
#include "darkBox/NativePDF.h"
#include "nativeClasses/pdfReader/NativePDFReader.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/WebAddress.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/FileOpener.h"
#include "platform/system/UrlOpener.h"

#include <QFileInfo>
#include <QUrl>

namespace darkBox {

using nativeClasses::pdfReader::NativePDFReader;
using platform::events::Callback;
using platform::events::Event;
using platform::web::Engine;
using platform::web::WebView;

namespace {

// The opener's view shows PDF files in the engine's own viewer.
std::shared_ptr<WebView> newWebView()
{
    std::shared_ptr<WebView> view = WebView::create(DevicePrefrence::isItPC() ? Engine::System : Engine::Default);
    view->setPdfViewer(true);
    return view;
}

QString localPath(const QString& target)
{
    return target.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(target).toLocalFile() : target;
}

} // namespace

// The view is made when a page is first shown: making one starts the web
// engine, which a start-up without a web page should not wait for.
WebOpener::WebOpener() : placement_(*this, DevicePrefrence::isItPC())
{
}

WebOpener::~WebOpener()
{
    // Placement is stopped before the view is disposed of, so it no longer handles a view that is
    // gone; hide keeps the same order.
    placement_.stop();
    if (webView_)
        webView_->dispose();
}

bool WebOpener::isOnline(const QString& target)
{
    return platform::net::isWebAddress(target);
}

void WebOpener::setUp(const QRectF& newSize)
{
    DefaultImage::setUp(newSize);
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 1);
    graphics().drawRect(0, 0, rect.width(), rect.height());
    graphics().endFill();
    // The call runs later, when this object may already have been deleted; the QPointer is then
    // null and nothing happens.
    if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::current())
        runtime->clock().callNextTurn([self = QPointer<WebOpener>(this)] {
            if (self != nullptr)
                self->placeViewPort();
        });
}

void WebOpener::placeViewPort()
{
    // Without a stage the method waits to be called again by ADDED_TO_STAGE, and drops that
    // listener once it gets past this check.
    if (stage() == nullptr) {
        addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &WebOpener::placeViewPort));
        return;
    }
    removeEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &WebOpener::placeViewPort));
    // A page already showing is placed again, because setUp may have changed the area.
    if (inUse_)
        placement_.place();
    NativePDFReader::setUp();
    if (NativePDFReader::isSupport && nativePDFReader == nullptr) {
        auto reader = platform::display::make<NativePDFReader>(rect.width(), rect.height());
        nativePDFReader = reader.get();
        addChild(reader);
    }
}

void WebOpener::show(const QString& target)
{
    setVisible(true);
    const bool online = isOnline(target);
    // A web page takes this object out of touch handling, while a local file leaves it on so that
    // a tap can reach tapped.
    setTouchEnabled(!online);
    setTouchChildren(!online);
    // Empty for a web address, which makes tapped do nothing.
    pdftarget = online ? QString() : localPath(target);
    // The reader comes first on every platform and also receives web addresses, so no web view is
    // made on this route.
    if (NativePDFReader::isSupport && nativePDFReader != nullptr) {
        nativePDFReader->openPDF(online ? target : pdftarget);
        return;
    }
    // On Android the file is read outside the application; elsewhere the
    // web view shows it.
    if (!online && DevicePrefrence::isAndroid()) {
        openLocalPDF(pdftarget);
        return;
    }
    inUse_ = true;
    if (!webView_)
        webView_ = newWebView();
    placement_.start(webView_);
    webView_->loadURL(online ? QUrl(target) : QUrl::fromLocalFile(pdftarget));
}

void WebOpener::openLocalPDF(const QString& path)
{
    if (NativePDF::isSupports()) {
        TamriskLogger::log("******* Open pdf with native");
        NativePDF::openPDFReader(path);
    } else {
        TamriskLogger::log("******* Navigate to open pdf");
        if (!platform::system::FileOpener::open(path, platform::system::FileOpener::Kind::Pdf))
            TamriskLogger::log("The PDF file can not be opened : ", path);
    }
    // The file is read outside the application.
    DarkBox::hide();
}

void WebOpener::hide()
{
    DefaultImage::hide();
    if (nativePDFReader != nullptr)
        nativePDFReader->dispose();
    placement_.stop();
    // The next page gets a fresh view.
    if (inUse_ && stage() != nullptr) {
        // inUse_ is set only in show, which also makes the view, so webView_ is not null here. Off
        // the stage the view is kept, and the next show loads into it.
        webView_->dispose();
        webView_.reset();
    }
    inUse_ = false;
    setVisible(false);
    // The first hide adds the tap listener, and listening_ keeps later ones from adding it again.
    if (!listening_) {
        listening_ = true;
        addEventListener(platform::events::MouseEvent::CLICK, Callback::bind(this, &WebOpener::tapped));
    }
}

void WebOpener::tapped()
{
    if (pdftarget.isEmpty())
        return;
    // A relative path is made absolute first, since the URL is opened outside this application.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(pdftarget).absoluteFilePath());
    TamriskLogger::log("PDF target is : ", url.toString());
    platform::system::UrlOpener::open(url);
}

} // namespace darkBox
