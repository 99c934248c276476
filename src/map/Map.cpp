/*
 * Runs the widget's life from placeholder to disposed view. setup places the placeholder and
 * computes the view port; the placeholder's first arrival on the stage opens the web view, cuts
 * the page text at its option slots and loads it with the markers as JSON. Later loads reuse the
 * cut page, while update only stores options and moves the view. hideMap ends this, from the back
 * key or the destructor: view, temporary button file and key listener go together.
 */
#include "map/Map.h"

#include "DevicePrefrence.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "map/ApplicationFile.h"
#include "map/MapAnswer.h"
#include "platform/events/Keyboard.h"
#include "platform/native/OverlayHost.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "stageManager/StageManager.h"

#include <QDir>

namespace map {

using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::runtime::Runtime;

namespace {

// The widget's key listener runs before the shell's own back handling.
constexpr int backKeyPriority = 100000;

QRectF scaled(const QRectF& area, double s)
{
    return QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s);
}

// The map page is self-contained: it reads only local files.
bool isLocalRequest(const QUrl& url)
{
    static const QStringList local = {"file", "data", "blob", "about"};
    return local.contains(url.scheme());
}

QUrl folderUrl(const QString& relativeFolder)
{
    const std::optional<platform::files::File> folder = applicationFile(relativeFolder);
    if (!folder)
        return QUrl();
    // cleanPath drops a trailing slash, so exactly one is added back. It matters for a base
    // address: "a.js" against "/app/map/" gives "/app/map/a.js", against "/app/map" it gives
    // "/app/a.js".
    return QUrl::fromLocalFile(QDir::cleanPath(folder->nativePath()) + QLatin1Char('/'));
}

} // namespace

GeoLocation& Map::GPS()
{
    // Lives as long as the process: position sources must not outlive the
    // application object in a static destructor.
    static GeoLocation* shared = new GeoLocation();
    return *shared;
}

void Map::setup(const QString& folder, const QString& name, bool OnGPS, bool pauseAutomatically,
                const QString& accuracy)
{
    // Null means not given and keeps the earlier value; an empty string that is not null replaces
    // it.
    if (!folder.isNull())
        dataAddress = folder;
    if (!name.isNull())
        htmlName = name;
    if (OnGPS)
        GPS().setup(DevicePrefrence::isItPC(), pauseAutomatically, accuracy);
}

void Map::setAccuracy(const QString& accuracy)
{
    GPS().setAccuracy(accuracy);
}

Map::Map() : placeholder_(platform::display::make<platform::display::Clip>()) {}

Map::~Map()
{
    // Virtual calls in a destructor stop at this class, so an override of hideMap in a subclass
    // does not run here.
    hideMap();
}

void Map::setup(platform::display::Container* target, const DisplayMapOption& option)
{
    target_ = target;
    displayMapOption = option;
    fullScreen = option.fullscreen == DisplayMapOption::fullScreen().FULLSCREEN;
    // The view port and both listeners must be ready before addChild, because reaching the stage
    // opens the view with them. A view port already in the option is overwritten.
    setFullScreen();
    placeholder_->addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Map::onAddedToStage));
    placeholder_->addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &Map::onRemovedFromStage));
    if (target != nullptr)
        target->addChild(placeholder_);
    addMarker();
}

// Moves the open view without loading the page again, so changed page options wait for the next
// load. The view is also attached again if visibleMap had taken it off.
void Map::update(const std::optional<DisplayMapOption>& option)
{
    if (!view_)
        return;
    if (option)
        displayMapOption = *option;
    // As it is: in stage units, whatever the screen's scale or state.
    displayMapOption.viewPort = displayMapOption.area;
    changeFulScreen();
    view_->attach();
}

void Map::hideMap()
{
    if (!view_)
        return;
    // The view goes before the button file, which its page may still be reading. With view_ empty
    // a second call returns at once, so the destructor may follow an earlier hide.
    view_->detach();
    view_->dispose();
    view_.reset();
    hidden_ = true;
    forgetButtonFile();
    // No view can open again, so the back key is the shell's from now on.
    if (Runtime* runtime = Runtime::current())
        runtime->application().removeEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &Map::keyDown));
}

// hidden_ stays as it is, so isHide still says false and the back key still closes a view that is
// only taken off.
void Map::visibleMap(bool show)
{
    if (!view_)
        return;
    if (show)
        view_->attach();
    else
        view_->detach();
}

void Map::addMarker() {}

void Map::setFullScreen()
{
    const double s = stageManager::StageManager::stageScaleFactor();
    // Without a full screen area the normal one is used even when fullScreen is set. The source is
    // the area, not the last view port, so repeated calls do not scale twice: at factor 2, an area
    // at 10, 20 of 100 x 50 becomes 20, 40 and 200 x 100.
    const bool overFullScreenArea = fullScreen && displayMapOption.fullScreenArea;
    displayMapOption.viewPort = scaled(overFullScreenArea ? *displayMapOption.fullScreenArea : displayMapOption.area, s);
}

void Map::changeFulScreen()
{
    if (!view_)
        return;
    // The view port counts from the design's origin, which the window may
    // show away from its own corner.
    QTransform toWindow;
    if (Runtime* runtime = Runtime::current())
        toWindow = platform::render::viewTransform(runtime->stage());
    // Only the transform's offset is used, and without a runtime it is zero. With an offset of 15,
    // 0 a port at 20, 40 lands at 35, 40; toRect rounds to whole units.
    view_->setViewPort(displayMapOption.viewPort.translated(toWindow.dx(), toWindow.dy()).toRect());
}

void Map::showMap()
{
    hidden_ = false;
    view_ = WebView::create(platform::web::Engine::System);
    // The interceptor, the position and the listeners are in place before loadPage, so the first
    // load already runs under them.
    view_->setRequestInterceptor(isLocalRequest);
    changeFulScreen();
    view_->attach();
    listenTo(*view_);
    page_ = MapPage(pageText());
    Value::Array location;
    location.reserve(displayMapOption.location.size());
    for (const Marker& marker : displayMapOption.location)
        location.append(MapAnswer::markerObject(marker));
    loadPage(location);
}

void Map::reloadMap(const Value::Array& location)
{
    if (view_)
        loadPage(location);
}

void Map::loadPage(const Value::Array& location)
{
    // Text loaded as a string has no address of its own, so the page's folder is given as the base
    // for its relative links.
    view_->loadString(page_.with(setLoaction(location)), folderUrl(dataAddress));
}

QString Map::pageText() const
{
    // Folder and name are joined with nothing between them, so a folder that is not empty must end
    // in a slash. Null text, from a refused or unreadable file, loads as an empty page.
    const std::optional<platform::files::File> file = applicationFile(dataAddress + htmlName);
    if (!file) {
        TamriskLogger::log("The map page is refused, it is not inside the application folder : " + dataAddress +
                           htmlName);
        return QString();
    }
    const FileManager::Bytes bytes = FileManager::loadFile(*file);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

QString Map::setLoaction(const Value::Array& location)
{
    // Counts calls from 1, so two loads of equal options still produce different text: the first
    // carries 1, the second 2.
    ++conter_;
    const DisplayMapOption& o = displayMapOption;
    const ButtonStyle& send = o.sendButtonLocation;
    Value::Object options{
        {"location", location},
        {"scrollwheel", o.scrollwheel},
        {"zoom", o.defaultZoom},
        {"marker", o.marker},
        {"showAllMarker", o.showAllMarker},
        {"panTo", o.panTo},
        {"markerAndPanTo", o.markerAndPanTo},
        {"backToMarker", o.backToMarker},
        {"zoomOnSelectMarker", o.zoomOnSelectMarker},
        {"sendMarkerSelected", o.sendMarkerSelected},
        {"outLabel", o.outLabel},
        {"mapTypeId", o.mapTypeId},
        {"simpleButtonUrl", buttonFileUrl()},
        {"polyline", o.polyline},
        {"disableDefaultUI", o.disableDefaultUI},
        {"sendBtnTitle", send.title},
        {"sendBtnWidth", send.position.width()},
        {"sendBtnHeight", send.position.height()},
        {"sendBtnX", send.position.x()},
        {"sendBtnY", send.position.y()},
        {"sendButton", o.sendButton},
        {"fullScreen", fullScreen},
        {"searchBox", o.searchBox},
        {"imageUrl", o.imageUrl.isNull() ? Value() : Value(o.imageUrl)},
        {"clustering", o.clustering},
        {"conter", conter_},
    };
    if (const auto& bounds = o.latLngBoundsImage)
        options.insert("latLngBoundsImage", Value::Object{{"lat1", bounds->lat1()},
                                                          {"lng1", bounds->lng1()},
                                                          {"lat2", bounds->lat2()},
                                                          {"lng2", bounds->lng2()}});
    else
        options.insert("latLngBoundsImage", Value());
    // Without a full screen area none of the keys below is written, not even as null.
    if (o.fullScreenArea) {
        // The button switches to the other state.
        const ButtonStyle& other = fullScreen ? o.restoreFullScreenButtonStyle : o.fullScreenButtonStyle;
        options.insert("fullScreenStatus", true);
        options.insert("fullScreenTitle", other.title);
        options.insert("fullScreenBtnStyleWidth", other.position.width());
        options.insert("fullScreenBtnStyleHeight", other.position.height());
        options.insert("fullScreenBtnStyleX", other.position.x());
        options.insert("fullScreenBtnStyleY", other.position.y());
    }
    return MapPage::scriptJson(options);
}

Map::Value Map::buttonFileUrl()
{
    const QString& source = displayMapOption.simpleButtonUrl;
    if (source.isEmpty())
        return Value();
    // A changed source drops the old copy first. A failed attempt below leaves no copy, so the
    // next load tries again.
    if (source != buttonSource_)
        forgetButtonFile();
    if (!buttonCopy_) {
        const std::optional<platform::files::File> file = applicationFile(source);
        if (!file || !file->exists() || file->isFolder())
            return Value();
        const QString extension = file->extension();
        // The extension is carried over to the temporary name, so "pin.png" gives a copy ending in
        // ".png"; a file without one gets no dot.
        platform::files::File copy(platform::files::File::newTemporary().nativePath() +
                                   (extension.isEmpty() ? QString() : QLatin1Char('.') + extension));
        if (!file->copyTo(copy, true))
            return Value();
        buttonSource_ = source;
        buttonCopy_ = copy;
    }
    return buttonCopy_->url().toString(QUrl::FullyEncoded);
}

void Map::forgetButtonFile()
{
    if (buttonCopy_)
        buttonCopy_->remove();
    buttonCopy_.reset();
    buttonSource_.clear();
}

void Map::onAddedToStage(Event*)
{
    if (shownOnce_)
        return;
    // Set before showMap, so coming back to the stage, even during the opening, cannot open a
    // second view.
    shownOnce_ = true;
    placeholder_->removeEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Map::onAddedToStage));
    showMap();
    if (Runtime* runtime = Runtime::current())
        runtime->application().addEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &Map::keyDown), false,
                                                backKeyPriority);
}

void Map::onRemovedFromStage(Event*)
{
    // Leaving the stage does not close the view; hideMap or the destructor does.
    placeholder_->removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &Map::onRemovedFromStage));
}

void Map::keyDown(KeyboardEvent* event)
{
    namespace Keyboard = platform::events::Keyboard;
    const unsigned key = event->keyCode();
    // Backspace belongs to a text input that has the focus.
    const bool back = key == Keyboard::BACK || key == Keyboard::PAGE_UP ||
                      (key == Keyboard::BACKSPACE && !platform::native::OverlayHost::textInputHasFocus());
    // A key that is not taken passes on untouched, such as Backspace typed into a focused text
    // input.
    if (!back || hidden_ || !displayMapOption.activeBackDevice)
        return;
    event->preventDefault();
    event->stopImmediatePropagation();
    hideMap();
}

void Map::listenTo(WebView& view)
{
    view.addEventListener(WebViewEvent::LOCATION_CHANGING, Callback::bind(this, &Map::navigating));
    view.addEventListener(WebViewEvent::LOCATION_CHANGE, Callback::bind(this, &Map::change_fun));
    view.addEventListener(WebViewEvent::COMPLETE, Callback::bind(this, &Map::onHTMLLoadComplete));
    view.addEventListener(WebViewEvent::ERROR, Callback::bind(this, &Map::error));
}

void Map::navigating(WebViewEvent* event)
{
    // The page only ever leaves itself to answer, and the answer is read
    // from the address: nothing is loaded in its place.
    event->preventDefault();
    changing_fun(event);
}

void Map::changing_fun(WebViewEvent*) {}

void Map::change_fun(WebViewEvent*) {}

void Map::onHTMLLoadComplete(WebViewEvent*) {}

void Map::error(WebViewEvent*) {}

} // namespace map
