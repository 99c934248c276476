/*
 * Runs the AddMarker widget against a recording web view, so that the HTML it loads and its
 * reactions to the page can be checked without an engine. Data goes out as a JSON object put in
 * place of the page's placeholders, and comes back as a navigation to an unknown:/ address that
 * holds JSON. An answer in the widget's own screen state is sent on as GET_MARKER_LIST, one in the
 * other state moves the view, and both reload the page unless a listener hid the map. The page's
 * folder and name are static in Map, so the fixture sets them anew for each test.
 */
#include "map/AddMarker.h"

#include "LogCapture.h"
#include "map/MapEvent.h"
#include "platform/data/Json.h"
#include "platform/display/Container.h"
#include "platform/events/Keyboard.h"
#include "platform/files/Folders.h"
#include "stageManager/StageManager.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/RecordingWebView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using map::AddMarker;
using map::DisplayMapOption;
using map::MapEvent;
using map::Marker;
using platform::data::Value;
using platform::events::Callback;
using platform::events::KeyboardEvent;
namespace Keyboard = platform::events::Keyboard;

// These two texts enclose the first placeholder, which lets optionsOf() cut the JSON out of a
// loaded page.
const QString open = QStringLiteral("<script>var first = ");
const QString close = QStringLiteral(";</script>");

// A page of two placeholders in the application folder, where map pages ship.
struct TestPage {
    TestPage() : file(QDir(platform::files::Folders::application()).filePath("mapPage-XXXXXX.html"))
    {
        file.open();
        // The quotes belong to the placeholder: they are replaced along with it, so the page
        // receives an object and not a string.
        file.write((open + "\"MY_PARAM_TO_SPLIT_AND_REPLACE\"" + close + "|\"MY_PARAM_TO_SPLIT_AND_REPLACE\"|")
                       .toUtf8());
        // The file stays open for the life of the test, so the text must be flushed before the
        // widget reads it by name.
        file.flush();
    }
    QString name() const { return QFileInfo(file.fileName()).fileName(); }
    QTemporaryFile file;
};

QString answerUrl(const QString& json)
{
    // The extra characters left unescaped are those that JavaScript's encodeURIComponent leaves
    // alone and Qt would escape, so the address looks like one a script has built.
    return "unknown:/" + QString::fromLatin1(QUrl::toPercentEncoding(json, "!*'()"));
}

// The key spellings are the ones the widget reads. Inside the raw string \n is a JSON escape,
// which becomes a line break only on parsing. The second marker has a number as its id and no
// label, title or icon, to show what missing fields turn into.
const QString twoMarkers = QStringLiteral(
    R"({"loaction":[{"lat":35.7,"lng":51.4,"id":"a","label":"1","title":"پست","icon":"data: image/png;base64,QUJD\nREVG",)"
    R"("useSetIconPath":true,"infowindow":"باز است"},{"lat":-12.5,"lng":170,"id":7}],)"
    R"("seledted":{"lat":35.7,"lng":51.4,"id":"a","label":"1","title":"پست"},"fullScreen":false})");

class MapTest : public ManualRuntimeTest {
protected:
    MapTest()
    {
        // Twice the design: the stage shows at scale 2, 82 pixels from the window's left edge.
        platform::display::ScreenInfo screen;
        // The height sets the scale: 2048 / 1024 = 2. The design's 768 then take 1536 of the 1700
        // pixels, and half of the 164 left over is the 82 at the left edge.
        screen.fullScreen = screen.resolution = {1700, 2048};
        stage().setScreen(screen);
        stage().setViewSize({1700, 2048});
        stageManager::StageManager::setUp(&stage());
        map::Map::setup("", page.name());
        option.area = QRectF(10, 20, 300, 200);
        option.location = {Marker(35.7, 51.4, "a", "1", "پست")};
        stage().addChild(target);
        // Events are kept as copies, so a test can read them after the dispatch is over.
        widget.addEventListener(MapEvent::GET_MARKER_LIST, Callback([this](MapEvent* e) { events << *e; }));
    }

    // The options object of a load, checked to stand in both places.
    Value optionsOf(const QString& html)
    {
        const qsizetype start = html.indexOf(open) + open.size();
        const qsizetype end = html.indexOf(close, start);
        const QString json = html.mid(start, end - start);
        // Rebuilding the whole page from the one JSON text proves that the second placeholder got
        // the same object and that nothing else was altered.
        EXPECT_EQ(html, open + json + close + "|" + json + "|");
        return platform::data::Json::parse(json).value_or(Value());
    }
    Value lastOptions() { return optionsOf(views.last().lastHtml()); }

    RecordingWebView& show()
    {
        widget.setup(target.get(), option);
        return views.last();
    }

    TestPage page;
    // Members are destroyed in reverse order, so the recorder, declared before the widget, is
    // still there when the widget lets go of its view.
    RecordingWebViews views;
    DisplayMapOption option;
    platform::display::Ref<platform::display::Container> target = platform::display::make<platform::display::Container>();
    AddMarker widget;
    QList<MapEvent> events;
};

TEST_F(MapTest, SetUpKeepsThePageAndStartsTheDesktopsFixedPosition)
{
    map::Map::setup("Data/", "markerAndPanTo.html", true);
    // A call without arguments leaves the folder and page name of the call before it in place.
    map::Map::setup();
    EXPECT_EQ(map::Map::dataAddress, "Data/");
    EXPECT_EQ(map::Map::htmlName, "markerAndPanTo.html");
    const auto position = map::Map::GPS().marker();
    ASSERT_TRUE(position);
    EXPECT_EQ(position->lat, map::GeoLocation::debugLatitude);
}

TEST_F(MapTest, TheFirstLoadCarriesTheOptionsAndTheMarkers)
{
    RecordingWebView& view = show();
    EXPECT_EQ(view.engine, platform::web::Engine::System);
    EXPECT_TRUE(view.isAttached());
    EXPECT_FALSE(widget.isHide());
    EXPECT_EQ(widget.mapStage(), &view);
    // The area times the stage's scale, where the window shows the design's origin.
    EXPECT_EQ(widget.options().viewPort, QRectF(20, 40, 600, 400));
    // Across it is 82 + 10 * 2 = 102, and down 20 * 2 = 40, as the stage has no margin at the top.
    EXPECT_EQ(view.viewPort(), QRect(102, 40, 600, 400));
    ASSERT_EQ(view.loads.size(), 1u);
    // The slash at the end matters: without it a relative address in the page would resolve
    // against the parent folder.
    EXPECT_EQ(view.loads[0].baseUrl, QUrl::fromLocalFile(platform::files::Folders::application() + "/"));

    const Value options = lastOptions();
    const Value::Object expected{
        {"scrollwheel", false}, {"zoom", 4}, {"marker", false}, {"showAllMarker", false}, {"panTo", false},
        {"markerAndPanTo", false}, {"backToMarker", -1}, {"zoomOnSelectMarker", -1}, {"sendMarkerSelected", false},
        {"outLabel", false}, {"mapTypeId", "MAP"}, {"simpleButtonUrl", Value()}, {"polyline", false},
        {"disableDefaultUI", true}, {"sendBtnTitle", "Send Loaction"}, {"sendBtnWidth", 97}, {"sendBtnHeight", 30},
        {"sendBtnX", 10}, {"sendBtnY", 80}, {"sendButton", false}, {"fullScreen", false}, {"searchBox", false},
        {"imageUrl", Value()}, {"latLngBoundsImage", Value()}, {"clustering", false}, {"conter", 1}};
    // Values are compared as written JSON, so a number and its text differ. The count that follows
    // allows one key more than this list, which is location; a new option must therefore be added
    // to the list.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(platform::data::Json::write(options[it.key()]), platform::data::Json::write(it.value())) << it.key().toStdString();
    // Without a full-screen area there is no full-screen button.
    EXPECT_EQ(options.toObject().size(), expected.size() + 1);
    const Value marker = options["location"][0];
    // A marker is written with its full set of keys, in alphabetical order, even those this one
    // was never given.
    EXPECT_EQ(marker.toObject().keys(), (QStringList{"date", "distance", "icon", "id", "infowindow", "label", "lat",
                                                     "lng", "title", "useSetIconPath"}));
    EXPECT_EQ(marker["title"].toText(), "پست");
    EXPECT_EQ(marker["lat"].toNumber(), 35.7);

    // Nothing of the network: the page only reads local files.
    EXPECT_FALSE(view.requestAllowed(QUrl("https://maps.example.com/api.js")));
    EXPECT_FALSE(view.requestAllowed(QUrl("http://example.com/tile.png")));
    EXPECT_FALSE(view.requestAllowed(QUrl("wss://example.com/")));
    // Inline data has to pass, since marker icons reach the page as data URIs.
    EXPECT_TRUE(view.requestAllowed(QUrl("data:image/png;base64,QUJD")));
    EXPECT_TRUE(view.requestAllowed(QUrl::fromLocalFile(platform::files::Folders::data() + "/fonts/x.ttf")));
}

TEST_F(MapTest, TheShippedPageGetsItsObjectAsAScriptValueThatNoTextCanBreakOutOf)
{
    map::Map::setup("Data/", "markerAndPanTo.html");
    // A raw </script> would end the script element in the middle of the string, and the last two
    // characters are line separators that older JavaScript does not accept inside a string
    // literal.
    const QString title = QStringLiteral("</script><b>&amp;\u2028\u2029");
    option.location = {Marker(1, 2, "x", "", title)};
    RecordingWebView& view = show();
    EXPECT_EQ(view.loads[0].baseUrl, QUrl::fromLocalFile(platform::files::Folders::data() + "/"));
    const QString html = view.lastHtml();
    EXPECT_FALSE(html.contains("MY_PARAM_TO_SPLIT_AND_REPLACE"));
    // 14 is the length of the text searched for, so start is the first character of the JSON.
    const qsizetype start = html.indexOf("var options = ") + 14;
    // JSON cannot hold a raw line break inside a string, nor a semicolon outside one, so the first
    // match is the true end of the object.
    const qsizetype end = html.indexOf(";\n", start);
    const QString json = html.mid(start, end - start);
    EXPECT_TRUE(json.contains(R"(\u003c/script\u003e\u003cb\u003e\u0026amp;\u2028\u2029)")) << json.toStdString();
    // Parsing gives the title back unchanged: the escapes alter how it is written, not what the
    // page reads.
    EXPECT_EQ(platform::data::Json::parse(json).value_or(Value())["location"][0]["title"].toText(), title);
}

TEST_F(MapTest, AWidgetThatStartsInFullScreenOpensOverItsFullScreenArea)
{
    option.fullscreen = DisplayMapOption::fullScreen().FULLSCREEN;
    option.fullScreenArea = QRectF(0, 0, 768, 1024);
    RecordingWebView& view = show();
    // 768 by 1024 at scale 2 is 1536 by 2048, starting at the stage's left margin of 82.
    EXPECT_EQ(view.viewPort(), QRect(82, 0, 1536, 2048));
    const Value options = lastOptions();
    EXPECT_TRUE(options["fullScreen"].toBoolean());
    EXPECT_TRUE(options["fullScreenStatus"].toBoolean());
    EXPECT_EQ(options["fullScreenTitle"].toText(), "Restore");
    EXPECT_EQ(options["fullScreenBtnStyleWidth"].toNumber(), 50);
    EXPECT_EQ(options["fullScreenBtnStyleHeight"].toNumber(), 30);
    EXPECT_EQ(options["fullScreenBtnStyleX"].toNumber(), 10);
    EXPECT_EQ(options["fullScreenBtnStyleY"].toNumber(), 120);
}

TEST_F(MapTest, AnAnswerInTheWidgetsStateListsTheMarkersAndReloadsWithThem)
{
    RecordingWebView& view = show();
    const QString url = answerUrl(twoMarkers);
    // The navigation is refused because the address is only a carrier: the widget takes the JSON
    // out of it, and the view stays on its page.
    EXPECT_FALSE(view.navigate(url));

    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].loadCompelet());
    const QList<Marker>& markers = events[0].makerList();
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[0].title, "پست");
    EXPECT_EQ(markers[0].icon(), "data: image/png;base64,QUJD\nREVG");
    EXPECT_EQ(markers[0].infowindow(), "باز است");
    EXPECT_TRUE(markers[0].useSetIconPath());
    EXPECT_EQ(markers[1].lat, -12.5);
    // A number is taken as an id too, and read as its text.
    EXPECT_EQ(markers[1].id, "7");
    EXPECT_EQ(markers[1].icon(), "");
    EXPECT_FALSE(markers[1].useSetIconPath());
    ASSERT_TRUE(events[0].marker());
    EXPECT_EQ(events[0].marker()->id, "a");

    ASSERT_EQ(view.loads.size(), 2u);
    const Value reloaded = lastOptions();
    // The counter goes up with each load: 1 for the first, 2 for the reload after the answer.
    EXPECT_EQ(reloaded["conter"].toInteger(), 2);
    // The list goes back to the page as it came, not rebuilt from the Marker objects: the second
    // entry still has its number 7 and no added keys.
    EXPECT_EQ(reloaded["location"], platform::data::Json::parse(twoMarkers).value()["loaction"]);
    EXPECT_FALSE(reloaded["fullScreen"].toBoolean());
    EXPECT_EQ(widget.lastAnswer()["loaction"].toArray().size(), 2);

    // The same answer again, as the failure of the navigation it was: taken once.
    view.failLoad("unknown URL scheme", url);
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(view.loads.size(), 2u);
    // Once the page has loaded anew, the same answer is the user's again.
    view.finishLoad();
    view.navigate(url);
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(view.loads.size(), 3u);
}

TEST_F(MapTest, AListenerThatHidesTheMapGetsNoReload)
{
    RecordingWebView& view = show();
    // This listener is added after the fixture's, which has therefore recorded the event by the
    // time the map is hidden. The reload would come after the dispatch, so the widget has to look
    // again whether it is still shown.
    widget.addEventListener(MapEvent::GET_MARKER_LIST, Callback([this] { widget.hideMap(); }));
    view.navigate(answerUrl(twoMarkers));
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(view.loads.size(), 1u);
    EXPECT_TRUE(view.isDisposed());
    EXPECT_TRUE(widget.isHide());
    EXPECT_EQ(widget.mapStage(), nullptr);
}

TEST_F(MapTest, AListenerMayLetGoOfTheWidgetItHears)
{
    auto held = platform::display::make<AddMarker>();
    held->setup(target.get(), option);
    int heard = 0;
    held->addEventListener(MapEvent::GET_MARKER_LIST, Callback([&] {
        ++heard;
        held->hideMap();
        // This gives up the test's hold on the widget while the widget is still sending the event,
        // so the code after the dispatch must cope with its owner having let go.
        held.reset();
    }));
    views.last().navigate(answerUrl(twoMarkers));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(held, nullptr);
    EXPECT_TRUE(views.last().isDisposed());
}

TEST_F(MapTest, AnAnswerInTheOtherStateMovesTheViewAndFlipsTheButton)
{
    option.fullScreenArea = QRectF(0, 0, 768, 1024);
    RecordingWebView& view = show();
    QString asked = twoMarkers;
    // Only the state flag changes. The widget is not in full screen, so this answer asks for a
    // switch and is not a choice of markers.
    asked.replace(R"("fullScreen":false)", R"("fullScreen":true)");
    view.navigate(answerUrl(asked));

    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(view.viewPort(), QRect(82, 0, 1536, 2048));
    Value reloaded = lastOptions();
    EXPECT_TRUE(reloaded["fullScreen"].toBoolean());
    EXPECT_EQ(reloaded["fullScreenTitle"].toText(), "Restore");
    EXPECT_EQ(reloaded["fullScreenBtnStyleWidth"].toNumber(), 50);
    // The markers sent along with the switch are kept, so the user's changes survive the reload.
    EXPECT_EQ(reloaded["location"], platform::data::Json::parse(asked).value()["loaction"]);

    // The same address counted as the user's answer in a widget of normal size. Here the widget is
    // in full screen, so it means the way back and no event is sent.
    view.navigate(answerUrl(twoMarkers));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(view.viewPort(), QRect(102, 40, 600, 400));
    reloaded = lastOptions();
    EXPECT_FALSE(reloaded["fullScreen"].toBoolean());
    EXPECT_EQ(reloaded["fullScreenTitle"].toText(), "FullScreen");
    EXPECT_EQ(reloaded["fullScreenBtnStyleWidth"].toNumber(), 70);
    // The first load and one reload for each switch make 3.
    EXPECT_EQ(reloaded["conter"].toInteger(), 3);
}

TEST_F(MapTest, ReportsThatAreNoAnswerOfTheMainFrameChangeNothing)
{
    const QString valid = answerUrl(twoMarkers);
    struct Case {
        const char* what;
        std::function<void(RecordingWebView&)> report;
        bool logged;
    };
    // The first four reports are not answers at all and are passed over in silence. The rest
    // arrive as answers in the main frame but cannot be used, so each drop is logged. In the
    // broken encoding, E2 opens a three-byte UTF-8 character and 28 cannot continue it.
    const Case cases[] = {
        {"an ordinary link", [](RecordingWebView& v) { v.navigate("https://example.com/"); }, false},
        {"an answer in a link's query",
         [&](RecordingWebView& v) { v.navigate("https://example.com/?next=" + valid); }, false},
        {"an inner frame", [&](RecordingWebView& v) { v.navigate(valid, false); }, false},
        {"a failure that only mentions it", [&](RecordingWebView& v) { v.failLoad(valid, "https://example.com/"); },
         false},
        {"broken encoding", [](RecordingWebView& v) { v.navigate("unknown:/%7B%22loaction%22%3A%5B%5D%2C%E2%28"); },
         true},
        {"a cut escape", [](RecordingWebView& v) { v.navigate(answerUrl(R"({"loaction":[],"fullScreen":false})") + "%7"); },
         true},
        {"an escape that is no number", [](RecordingWebView& v) { v.navigate("unknown:/%7B%G2loaction%22%3A%5B%5D"); },
         true},
        {"no JSON", [](RecordingWebView& v) { v.navigate(answerUrl("{\"loaction\":[")); }, true},
        {"no list", [](RecordingWebView& v) { v.navigate(answerUrl(R"({"loaction":{},"fullScreen":false})")); }, true},
        {"a latitude past the pole",
         [](RecordingWebView& v) { v.navigate(answerUrl(R"({"loaction":[{"lat":91,"lng":0}],"fullScreen":false})")); },
         true},
        {"a longitude as text",
         [](RecordingWebView& v) { v.navigate(answerUrl(R"({"loaction":[{"lat":1,"lng":"2"}],"fullScreen":false})")); },
         true},
        {"no screen state", [](RecordingWebView& v) { v.navigate(answerUrl(R"({"loaction":[]})")); }, true},
    };
    RecordingWebView& view = show();
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a line logged by one from counting for the next.
        LogCapture log;
        c.report(view);
        EXPECT_TRUE(events.isEmpty()) << c.what;
        // A count still at 1 shows that a dropped report does not reload the page either.
        EXPECT_EQ(view.loads.size(), 1u) << c.what;
        const bool logged = !log.captured().filter("The map page's answer is dropped").isEmpty();
        EXPECT_EQ(logged, c.logged) << c.what;
    }
    // Text the page left unescaped reads as it is.
    view.navigate(R"(unknown:/{"loaction":[{"lat":1,"lng":2,"title":"پست 100%25"}],"fullScreen":false})");
    ASSERT_EQ(events.size(), 1);
    // The raw letters pass through while %25 is still decoded to a single percent sign.
    EXPECT_EQ(events[0].makerList()[0].title, "پست 100%");
    events.clear();
    // Every navigation but an answer is cancelled too.
    EXPECT_FALSE(view.navigate("https://example.com/"));
    // No load has finished since the answer before, yet this one is taken: the guard against
    // repeats holds back the same answer, not a different one.
    view.navigate(valid);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(MapTest, TheBackKeyHidesAShownMapThatAsksForIt)
{
    bool shellSaw = false;
    Callback shell([&shellSaw] { shellSaw = true; });
    // The shell listens before any map is set up, so when it hears nothing the map has taken the
    // key ahead of an older listener.
    runtime.application().addEventListener(KeyboardEvent::KEY_DOWN, shell);
    // keyDown() returns true when nobody has claimed the key, and false when the map has used it.
    const auto press = [&](unsigned key) {
        shellSaw = false;
        return runtime.application().keyDown(key);
    };

    option.activeBackDevice = false;
    RecordingWebView& ignoring = show();
    EXPECT_TRUE(press(Keyboard::BACK));
    EXPECT_TRUE(shellSaw);
    EXPECT_FALSE(ignoring.isDisposed());
    widget.hideMap();

    // A new widget for each key, because the key press hides the map and the view is disposed with
    // it.
    for (const unsigned key : {Keyboard::BACK, Keyboard::BACKSPACE, Keyboard::PAGE_UP}) {
        AddMarker asking;
        option.activeBackDevice = true;
        asking.setup(target.get(), option);
        RecordingWebView& view = views.last();
        EXPECT_TRUE(press(Keyboard::ENTER));
        EXPECT_TRUE(shellSaw);
        // Taken off the stage, it still counts as shown.
        asking.visibleMap(false);
        // visibleMap(false) only detaches the view, while hideMap() disposes of it. The key must
        // therefore still close a map that is merely detached.
        EXPECT_FALSE(view.isAttached());
        EXPECT_FALSE(press(key)) << key;
        EXPECT_FALSE(shellSaw) << key;
        EXPECT_TRUE(view.isDisposed());
        EXPECT_TRUE(asking.isHide());
        // Once hidden, the map claims nothing more, and the same key reaches the shell again.
        EXPECT_TRUE(press(key));
        EXPECT_TRUE(shellSaw);
    }
    // The listener refers to a local variable, so it must be gone before the test returns.
    runtime.application().removeEventListener(KeyboardEvent::KEY_DOWN, shell);
}

TEST_F(MapTest, TheViewOpensOnceWhenThePlaceholderReachesTheStage)
{
    stage().removeChild(target.get());
    widget.setup(target.get(), option);
    // With the target off the stage, setup() only puts an empty placeholder into it. The view is
    // made when that placeholder reaches the stage.
    ASSERT_EQ(target->numChildren(), 1);
    EXPECT_EQ(target->getChildAt(0), widget.placeholder());
    EXPECT_EQ(widget.placeholder()->numChildren(), 0);
    // Nothing to act on yet.
    widget.update(option);
    widget.visibleMap(true);
    widget.hideMap();
    EXPECT_TRUE(views.made().empty());
    // The hideMap() above does not call off the opening: the view is still made below, once the
    // target is back on the stage.
    EXPECT_TRUE(widget.isHide());

    stage().addChild(target);
    ASSERT_EQ(views.made().size(), 1u);
    stage().removeChild(target.get());
    stage().addChild(target);
    EXPECT_EQ(views.made().size(), 1u);

    option.area = QRectF(5, 5, 100, 100);
    widget.update(option);
    EXPECT_EQ(widget.options().viewPort, QRectF(5, 5, 100, 100));
    // update() takes the area as given: the size stays 100 by 100 and only the margin is added, 82
    // + 5 = 87. In setup() the area is multiplied by the stage's scale.
    EXPECT_EQ(views.last().viewPort(), QRect(87, 5, 100, 100));
    EXPECT_TRUE(views.last().isAttached());
}

TEST_F(MapTest, AMissingPageLoadsBlankAndIsLogged)
{
    LogCapture log;
    map::Map::setup("", "noSuchMapPage.html");
    RecordingWebView& view = show();
    ASSERT_EQ(view.loads.size(), 1u);
    // The view is still made and loaded with empty text, so the widget stays usable when its page
    // cannot be read.
    EXPECT_EQ(view.lastHtml(), "");
    EXPECT_FALSE(log.captured().filter("File not found").isEmpty());

    AddMarker outside;
    // The folder part is checked as well: climbing out with ../ is refused with a message of its
    // own, different from the one for a missing file.
    map::Map::setup("../", page.name());
    outside.setup(target.get(), option);
    EXPECT_EQ(views.last().lastHtml(), "");
    EXPECT_FALSE(log.captured().filter("not inside the application folder").isEmpty());
}

TEST_F(MapTest, TheButtonFileIsCopiedOncePerWidgetAndGoesWithTheMap)
{
    // The test page doubles as the button file here, since any file in the application folder will
    // do.
    option.simpleButtonUrl = page.name();
    RecordingWebView& view = show();
    const QString copy = lastOptions()["simpleButtonUrl"].toText();
    const QString path = QUrl(copy).toLocalFile();
    ASSERT_TRUE(QFile::exists(path)) << copy.toStdString();
    EXPECT_NE(path, page.file.fileName());
    QFile copied(path);
    copied.open(QIODevice::ReadOnly);
    EXPECT_TRUE(copied.readAll().startsWith(open.toUtf8()));

    view.navigate(answerUrl(twoMarkers));
    // The reload names the same copy, so the copy has to live as long as the map and not just for
    // one load.
    EXPECT_EQ(lastOptions()["simpleButtonUrl"].toText(), copy);
    widget.hideMap();
    EXPECT_FALSE(QFile::exists(path));

    AddMarker outside;
    option.simpleButtonUrl = "/etc/hostname";
    outside.setup(target.get(), option);
    // A file outside the application folder gives null, the same value as having no button
    // picture, and the map is still loaded.
    EXPECT_TRUE(lastOptions()["simpleButtonUrl"].isNull());
}

} // namespace
