// The stage video's page in the desktop's real web engine, offscreen.
#include "videoShow/StageVideo.h"

#include "platform/web/WebViewEvent.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"

#include <QColor>

#include <algorithm>

using platform::display::make;
using platform::web::WebViewEvent;

namespace {

class StageVideoEngineTest : public ManualRuntimeTest {};

TEST_F(StageVideoEngineTest, ThePageLoadsBlackAndRunsNothingOfTheAddress)
{
    auto video = make<videoShow::StageVideo>(200, 120);
    stage().addChild(video);
    // Quotes and angle brackets make no address at all; what may stand in one
    // (& and ') is escaped.
    video->loadThiwVideo("http://127.0.0.1:9/v.mp4?a=1&b='+(location.href='unknown:/injected')+'");
    // The view must exist by now, since the listeners below are added to it before any event is
    // pumped.
    ASSERT_NE(video->webView(), nullptr);
    QStringList notices;
    video->webView()->addEventListener(WebViewEvent::LOCATION_CHANGING,
                                       platform::events::Callback([&](WebViewEvent* e) {
                                           // A script hidden in the address would try to change
                                           // the location. The attempt is noted and then
                                           // cancelled, so it shows up in the list and the page
                                           // stays in place for the snapshot.
                                           notices << e->location();
                                           e->preventDefault();
                                       }));
    video->webView()->addEventListener(WebViewEvent::COMPLETE,
                                       platform::events::Callback([&] { notices << "complete"; }));
    ASSERT_TRUE(pumpUntil([&] { return notices.contains("complete"); }));
    // The condition is never true, so this just keeps the events running after "complete", giving
    // a late script time to show itself.
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(notices, QStringList{"complete"}) << "no script of the address ran";
    EXPECT_TRUE(video->webView()->isAttached());
    const QImage picture = video->webView()->snapshot();
    ASSERT_FALSE(picture.isNull());
    // Taken at the middle of the lower edge, two rows up. The limit of 8 per channel allows for
    // small rendering differences from pure black.
    const QColor corner(picture.pixel(picture.width() / 2, picture.height() - 2));
    EXPECT_LT(std::max({corner.red(), corner.green(), corner.blue()}), 8) << "the page's black background";
}

} // namespace
