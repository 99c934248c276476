/*
 * Drives one shared native web view from whichever page is on the stage. Being added to the stage
 * starts a load, which fetches the view, hooks its completion event and starts a per-frame
 * placement; leaving the stage undoes the hooks and detaches the view without disposing it.
 * Because the view lies over the stage and is not a child of the page, its position and visibility
 * have to be worked out again each frame.
 */
#include "contents/displayPages/URLPage.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/system/UrlOpener.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewEvent.h"

#include <QUrl>

namespace contents::displayPages {

using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::web::WebView;
using platform::web::WebViewEvent;

PLATFORM_REGISTER_CLASS(contents::displayPages::URLPage)

namespace {

// A record's HTML gets a page of its own origin, with no way to the device's files.
const QUrl htmlBase(QStringLiteral("about:blank"));

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

URLPage::URLPage() : URLPage(std::nullopt) {}

URLPage::URLPage(std::optional<QRectF> newPageSize, platform::display::Ref<Clip> myPreloaderMC)
    : myPreLoader(std::move(myPreloaderMC))
{
    // clearTo removes the children, so it must run before the loading clip is added, or that clip
    // would go too.
    if (newPageSize) {
        clearTo(*newPageSize);
    } else if (const QRectF page = Contents::config().pageRect(); page.width() != 0) {
        clearTo(page);
    }
    if (myPreLoader) {
        shoOnlyWhenLoaded = true;
        // The page is measured before the clip joins it, so the clip's own size does not count.
        placePreLoader(getBounds(this).size());
        addChild(myPreLoader);
    }
    openInWeb = Obj::get<Clip>(QStringLiteral("open_mc"), this);
    if (openInWeb != nullptr)
        Obj::setButton(openInWeb, Callback::bind(this, &URLPage::openInWebBrowser));
}

URLPage::~URLPage()
{
    // The view outlives the page, so a callback left on it would point to a destroyed object. The
    // view is absent if no page has loaded yet.
    if (sw())
        sw()->removeEventListener(WebViewEvent::COMPLETE, Callback::bind(this, &URLPage::pageLoaded));
}

std::shared_ptr<WebView>& URLPage::sw()
{
    static auto* held = new std::shared_ptr<WebView>();
    return *held;
}

WebView& URLPage::sharedView()
{
    // Nothing here disposes it; should anything else, the next page gets a new one.
    if (!sw() || sw()->isDisposed())
        sw() = WebView::create(platform::web::Engine::Default);
    return *sw();
}

void URLPage::clearTo(const QRectF& size)
{
    removeChildren();
    drawArea(size.width(), size.height());
}

void URLPage::drawArea(double width, double height)
{
    // The width is remembered so that setAreaHeight can redraw with a new height alone.
    areaWidth = width;
    graphics().clear();
    // Invisible, yet it gives the page its area and takes its touches.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

void URLPage::setAreaHeight(double height)
{
    drawArea(areaWidth, height);
    if (myPreLoader)
        placePreLoader(QSizeF(areaWidth, height));
}

void URLPage::placePreLoader(const QSizeF& area)
{
    // Just y is corrected by the clip's size, so its origin is taken to be at its top centre. In
    // an area of 320 by 480, a clip 40 high goes to 160, 220.
    myPreLoader->setX(area.width() / 2);
    myPreLoader->setY(area.height() / 2 - myPreLoader->height() / 2);
}

void URLPage::setUp(const contents::PageData& pageData)
{
    myPage = pageData;
    // This listener is kept when the page leaves, which is what makes a later addition load again.
    // A page already on the stage gets no such event for now, hence the direct load below.
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &URLPage::onAddedToStage));
    if (stage() != nullptr)
        load();
}

void URLPage::onAddedToStage()
{
    load();
}

void URLPage::load()
{
    // This must come before place and loadContent, which use sw() without checking that a view
    // exists.
    WebView& view = sharedView();
    place();
    view.addEventListener(WebViewEvent::COMPLETE, Callback::bind(this, &URLPage::pageLoaded));
    isLoaded = false;
    if (myPreLoader)
        myPreLoader->setVisible(true);
    loadContent();
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &URLPage::unLoad));
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &URLPage::place));
}

void URLPage::loadContent()
{
    // The first non-empty source wins: content as an address, then the dynamic data as an address,
    // then the title as HTML. With none of them, nothing is loaded.
    const QString dynamicText = myPage.dynamicData.isValid() ? myPage.dynamicData.toString() : QString();
    if (!myPage.content.isEmpty()) {
        TamriskLogger::log("********** Open the page : " + myPage.content);
        sw()->loadURL(QUrl(myPage.content));
    } else if (!dynamicText.isEmpty()) {
        TamriskLogger::log("********** Open the string URL page : " + dynamicText);
        sw()->loadURL(QUrl(dynamicText));
    } else if (!myPage.title.isEmpty()) {
        TamriskLogger::log("********** Open the page : " + myPage.title);
        sw()->loadString(myPage.title, htmlBase);
    }
}

void URLPage::place()
{
    QRectF area = WebView::stageArea(*this);
    // A page from 0 to 480 with the button's top at 440 leaves the view 0 to 440. The max keeps
    // the height from going negative when the button lies above the page's top.
    if (openInWeb != nullptr)
        area.setBottom(std::max(area.top(), WebView::stageArea(*openInWeb).top()));
    sw()->placeOverStage(area);
    const bool reachable = Obj::isAccesibleByMouse(this, true, area.center());
    sw()->setShown(reachable && (!shoOnlyWhenLoaded || isLoaded));
}

void URLPage::openInWebBrowser()
{
    const QUrl address(myPage.content);
    // Just the content field counts here, so a page filled from its dynamic data or title, with
    // content empty, ends in the log line.
    if (!isWebAddress(address)) {
        TamriskLogger::log("The page has no web address to open in the browser : " + myPage.content);
        return;
    }
    platform::system::UrlOpener::open(address);
}

void URLPage::pageLoaded()
{
    // Set before RENDER goes out, so its listeners find loaded() true. The view itself is shown by
    // the next place call.
    isLoaded = true;
    if (myPreLoader)
        myPreLoader->setVisible(false);
    dispatchEvent(Event(RENDER));
    TamriskLogger::log("Page is loaded");
}

void URLPage::unLoad()
{
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &URLPage::place));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &URLPage::unLoad));
    sw()->removeEventListener(WebViewEvent::COMPLETE, Callback::bind(this, &URLPage::pageLoaded));
    sw()->detach();
}

} // namespace contents::displayPages
