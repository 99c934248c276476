/*
 * Keeps one native web view aligned with a display area through a single shared instance. A call
 * to setup closes the view already open, stores its arguments in a fresh instance and opens that;
 * from then on the frame tick runs cover, which places the view and decides whether it shows. The
 * calls reLoad, hide, show and unload work on the same instance and change nothing while no view
 * is open, so setup has to come first.
 */
#include "WebView.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/PageControllEvent.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

#include <QUrl>

using appManager::PageControllEvent;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;

namespace {

// HTML text gets a page of its own origin, with no way to the device's files.
const QUrl htmlBase(QStringLiteral("about:blank"));

} // namespace

platform::display::Ref<WebView>& WebView::current()
{
    static auto* held = new platform::display::Ref<WebView>();
    return *held;
}

// After unload view_ is already empty, so the native view is disposed here only when the instance
// goes away while still open.
WebView::~WebView()
{
    if (view_)
        view_->dispose();
}

void WebView::setup(DisplayObject* area_p, const QString& url_p, platform::display::Stage* stage_p,
                    const QString& loadStatus_p, platform::graphics::Bitmap* bitmapData_p,
                    DisplayObject* PreventerDisplayObject)
{
    // A view left open here would stay on the screen beyond reach of every static.
    unload();
    current() = platform::display::make<WebView>();
    WebView& now = *current();
    now.area_ = area_p;
    now.url_ = url_p;
    now.stage_ = stage_p;
    now.loadStatus_ = loadStatus_p;
    now.bitmapData_ = bitmapData_p;
    now.preventer_ = PreventerDisplayObject;
    if (PreventerDisplayObject != nullptr) {
        // The callback may run long after setup, so it captures a QPointer, which turns null if
        // the object is destroyed meanwhile.
        QPointer<DisplayObject> preventer(PreventerDisplayObject);
        PageControllEvent hold(PageControllEvent::PREVENT_PAGE_CHANGING,
                               Callback([preventer] { permission(preventer); }), PreventerDisplayObject);
        PreventerDisplayObject->dispatchEvent(hold);
    }
    now.open();
}

void WebView::open()
{
    view_ = platform::web::WebView::create(platform::web::Engine::System);
    // Run once before attach, so that place and visibility are set by then instead of waiting for
    // the first frame tick.
    cover();
    view_->attach();
    load();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &WebView::cover));
}

// LOAD_BITMAP without a bitmap, or an unknown status, loads nothing and leaves the view open.
void WebView::load()
{
    if (loadStatus_ == LOAD_URL) {
        view_->loadURL(QUrl(url_));
    } else if (loadStatus_ == LOAD_STRING) {
        view_->loadString(url_, htmlBase);
    } else if (loadStatus_ == LOAD_BITMAP && bitmapData_ != nullptr) {
        view_->drawViewPortToBitmap(*bitmapData_);
    }
}

void WebView::reLoad(const QString& url_p)
{
    if (!isActive()) {
        TamriskLogger::log("WebView.reLoad: no web view is open");
        return;
    }
    current()->url_ = url_p;
    if (current()->loadStatus_ == LOAD_URL)
        current()->view_->loadURL(QUrl(url_p));
    else
        current()->view_->loadString(url_p, htmlBase);
}

void WebView::unload()
{
    if (!isActive())
        return;
    WebView& now = *current();
    // This bind must match the one added in open, so both name the same object and method.
    now.removeEventListener(Event::ENTER_FRAME, Callback::bind(&now, &WebView::cover));
    now.view_->detach();
    now.view_->dispose();
    // The instance itself stays; the empty view_ is what makes isActive false.
    now.view_.reset();
}

void WebView::hide()
{
    if (isActive() && autoShowHide)
        current()->view_->setShown(false);
}

void WebView::show()
{
    if (isActive() && autoShowHide)
        current()->view_->setShown(true);
}

bool WebView::isActive()
{
    return current() && current()->view_;
}

platform::web::WebView* WebView::nativeView()
{
    return isActive() ? current()->view_.get() : nullptr;
}

void WebView::cover()
{
    if (!view_)
        return;
    // The area was null from the start or has been destroyed since. With autoShowHide off the view
    // stays where it was last placed.
    if (area_ == nullptr) {
        if (autoShowHide)
            view_->setShown(false);
        return;
    }
    const QRectF area = platform::web::WebView::stageArea(*area_);
    view_->placeOverStage(area);
    if (autoShowHide)
        view_->setShown(Obj::isAccesibleByMouse(area_, true, area.center()));
}

// Runs through the callback that setup sends out. A call that finds a view open is used up by
// closing it; one that finds none releases the page, provided the preventer still exists.
void WebView::permission(const QPointer<DisplayObject>& preventer)
{
    if (isActive()) {
        unload();
        return;
    }
    if (preventer != nullptr) {
        PageControllEvent let(PageControllEvent::LET_PAGE_CHANGE);
        preventer->dispatchEvent(let);
    }
}
