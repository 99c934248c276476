// The shipped map page in the real web engine, offscreen: what a user sees
// and what a tap on its send button answers.
#include "map/AddMarker.h"
#include "map/MapEvent.h"
#include "platform/display/Container.h"
#include "platform/web/QtWebView.h"
#include "stageManager/StageManager.h"
#include "support/EngineTap.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

namespace {

using map::MapEvent;
using map::Marker;

// Near enough in colour, whatever the antialiasing at the measured pixel.
bool near(QRgb seen, QRgb wanted)
{
    return std::abs(qRed(seen) - qRed(wanted)) < 24 && std::abs(qGreen(seen) - qGreen(wanted)) < 24 &&
           std::abs(qBlue(seen) - qBlue(wanted)) < 24;
}

// The stage manager is set up once per run, and an earlier test of this
// process (a map on a screen of twice the stage's pixels, an application
// start) may have left it measuring a stage of its own: the map's view would
// take that scale.
class MapPageTest : public ManualRuntimeTest {
protected:
    MapPageTest() { stageManager::StageManager::forgetRun(); }
};

TEST_F(MapPageTest, TheShippedPageShowsItsMarkersAndAnswersTheSendButton)
{
    map::Map::setup("Data/", "markerAndPanTo.html");
    map::DisplayMapOption option;
    option.area = QRectF(0, 0, 400, 300);
    option.location = {Marker(35.7, 51.39, "a", "1", "اداره پست"), Marker(35.703, 51.395, "b", "2")};
    option.defaultZoom = 15;
    option.marker = true;
    option.markerAndPanTo = true;
    option.sendButton = true;

    map::AddMarker widget;
    QList<MapEvent> answers;
    widget.addEventListener(MapEvent::GET_MARKER_LIST,
                            platform::events::Callback([&answers](MapEvent* e) { answers << *e; }));
    auto target = platform::display::make<platform::display::Container>();
    stage().addChild(target);
    widget.setup(target.get(), option);

    auto* view = dynamic_cast<platform::web::QtWebView*>(widget.mapStage());
    ASSERT_NE(view, nullptr);
    const QPoint sendButton(10 + 97 / 2, 80 + 30 / 2);
    // The last marker is the chosen point, in the middle: its pin's point is there.
    const QPoint pin(200, 150 - 10);
    QImage shown;
    const bool drawn = pumpUntil([&] {
        shown = view->snapshot();
        return shown.size() == QSize(400, 300) && near(shown.pixel(sendButton.x(), 82), 0x1565c0) &&
               near(shown.pixel(pin), 0xd32f2f);
    });
    if (!drawn)
        shown.save("MapPageTest-failed.png");
    ASSERT_TRUE(drawn) << "the page did not show its send button and pin";
    EXPECT_TRUE(near(shown.pixel(5, 5), 0xede8df) || near(shown.pixel(5, 5), 0xe2dccf));
    // The button shows its title, white on its blue.
    bool titled = false;
    for (int x = 10; x < 10 + 97 && !titled; ++x)
        for (int y = 80; y < 80 + 30 && !titled; ++y)
            titled = near(shown.pixel(x, y), 0xffffff);
    EXPECT_TRUE(titled) << "the send button has no title";
    EXPECT_TRUE(answers.isEmpty());

    int loaded = 0;
    view->addEventListener(platform::web::WebViewEvent::COMPLETE, platform::events::Callback([&loaded] { ++loaded; }));
    tapEngine(*view, sendButton);
    ASSERT_TRUE(pumpUntil([&] { return !answers.isEmpty(); })) << "no answer came";
    // The page loads again with the answer's markers; nothing more is answered meanwhile.
    ASSERT_TRUE(pumpUntil([&] { return loaded > 0; })) << "no reload came";
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].loadCompelet());
    ASSERT_EQ(answers[0].makerList().size(), 2);
    EXPECT_EQ(answers[0].makerList()[0].id, "a");
    EXPECT_EQ(answers[0].makerList()[0].title, "اداره پست");
    EXPECT_DOUBLE_EQ(answers[0].makerList()[1].lat, 35.703);
    EXPECT_DOUBLE_EQ(answers[0].makerList()[1].lng, 51.395);
    EXPECT_FALSE(answers[0].marker());
    widget.hideMap();
    pumpPending();
}

} // namespace
