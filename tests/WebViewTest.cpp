/*
 * Drives the static WebView through a recording view and checks when that view is on screen, where
 * it sits and what it loads. setup ties one view to a display area, and a rule run on each frame
 * then moves, attaches or detaches it, so a change on the stage shows only after stepFrames.
 * unload closes the view; because the state is static, the fixtures also call it when a test ends.
 * The last tests go through application pages and the back key.
 */
#include "WebView.h"

#include "appManager/AppTestSupport.h"
#include "appManager/PageContainer.h"
#include "appManager/PageManager.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "support/ManualRuntime.h"
#include "support/RecordingWebView.h"

#include <gtest/gtest.h>

namespace {

using platform::display::Clip;
using platform::display::Ref;

// The rectangle is drawn at its offset inside a clip that itself stays at the origin. Moving the
// clip therefore adds to the offset: y 100 with setY(20) puts the view at 120.
Ref<Clip> box(const QRectF& area, unsigned colour = 0xFFFFFF)
{
    auto clip = platform::display::make<Clip>();
    clip->graphics().beginFill(colour, 1);
    clip->graphics().drawRect(area.x(), area.y(), area.width(), area.height());
    clip->graphics().endFill();
    return clip;
}

class WebViewTest : public ManualRuntimeTest
{
protected:
    WebViewTest() : area(box(QRectF(40, 100, 400, 600))) { stage().addChild(area); }
    // Closes the view first, while its area, the stage and the recorded views still exist, then
    // restores the static switch for the next test.
    ~WebViewTest() override
    {
        WebView::unload();
        WebView::autoShowHide = true;
        stage().removeChildren();
    }

    void open(const QString& text = QStringLiteral("https://example.org/help"),
              const QString& mode = WebView::LOAD_URL, platform::graphics::Bitmap* bitmap = nullptr)
    {
        WebView::setup(area.get(), text, &stage(), mode, bitmap);
    }
    // Answers the newest view, so after a second setup it no longer refers to the first.
    RecordingWebView& view() const { return views.last(); }

    RecordingWebViews views;
    Ref<Clip> area;
};

TEST_F(WebViewTest, TheViewFollowsItsAreaAndLeavesTheScreenWhileTheAreaIsCovered)
{
    open();
    EXPECT_TRUE(WebView::isActive());
    EXPECT_EQ(view().engine, platform::web::Engine::System);
    ASSERT_EQ(view().loads.size(), 1u);
    EXPECT_EQ(view().loads[0].url, QUrl("https://example.org/help"));
    EXPECT_TRUE(view().isAttached());
    EXPECT_EQ(view().viewPort(), QRect(40, 100, 400, 600));

    area->setY(20);
    stepFrames();
    EXPECT_EQ(view().viewPort(), QRect(40, 120, 400, 600));
    // Covers the whole design area and so the web area too, which itself does not change.
    const Ref<Clip> menu = box(QRectF(0, 0, 768, 1024), 0);
    stage().addChild(menu);
    stepFrames();
    EXPECT_FALSE(view().isAttached());
    stage().removeChild(menu.get());
    stepFrames();
    EXPECT_TRUE(view().isAttached());
    // An area that left the display takes the view along.
    stage().removeChild(area.get());
    stepFrames();
    EXPECT_FALSE(view().isAttached());
}

TEST_F(WebViewTest, TheViewPortIsInWindowPixelsWhereTheWindowShowsTheStage)
{
    // A window wider than the design: the stage is drawn 1.5 times larger,
    // centred across, 192 pixels from the window's left edge.
    stage().setStageSize({768, 1024});
    stage().setViewSize({1536, 1536});
    open();
    // The window allows a scale of 1536 / 768 = 2 across and 1536 / 1024 = 1.5 down, and the
    // smaller one holds. The area 40, 100, 400, 600 becomes 60, 150, 600, 900; only x gets a
    // margin, as the height is filled exactly.
    EXPECT_EQ(view().viewPort(), QRect(192 + 60, 150, 600, 900));
}

TEST_F(WebViewTest, HideLastsOneFrameWhileTheRuleRunsAndNothingWithoutIt)
{
    open();
    WebView::hide();
    EXPECT_FALSE(view().isAttached());
    // The rule finds the area uncovered and brings the view back, so hide alone cannot keep it
    // away.
    stepFrames();
    EXPECT_TRUE(view().isAttached());

    // With the rule off, hide and show have no effect and a covering clip goes unnoticed; the view
    // keeps the state it had.
    WebView::autoShowHide = false;
    WebView::hide();
    EXPECT_TRUE(view().isAttached());
    const Ref<Clip> menu = box(QRectF(0, 0, 768, 1024), 0);
    stage().addChild(menu);
    stepFrames();
    EXPECT_TRUE(view().isAttached());
    // Switching the rule on again changes nothing until the next frame, when the menu is noticed.
    WebView::autoShowHide = true;
    stepFrames();
    EXPECT_FALSE(view().isAttached());
    WebView::autoShowHide = false;
    WebView::show();
    EXPECT_FALSE(view().isAttached());
}

TEST_F(WebViewTest, LoadModesAndReloads)
{
    open(QStringLiteral("<p>راهنما</p>"), WebView::LOAD_STRING);
    EXPECT_EQ(view().lastHtml(), "<p>راهنما</p>");
    // reLoad keeps the mode of the last setup: here its text is HTML, after the next open it is an
    // address.
    WebView::reLoad(QStringLiteral("<p>دوباره</p>"));
    EXPECT_EQ(view().lastHtml(), "<p>دوباره</p>");

    open();
    WebView::reLoad(QStringLiteral("https://example.org/other"));
    EXPECT_EQ(view().loads.back().url, QUrl("https://example.org/other"));

    // The bitmap mode draws what the view shows into the caller's bitmap.
    auto painted = std::make_shared<RecordingWebView>(platform::web::Engine::System);
    painted->picture = QImage(4, 4, QImage::Format_ARGB32);
    painted->picture.fill(Qt::red);
    // Hands setup a view made beforehand, because its picture must be ready when setup draws it.
    platform::web::WebView::setFactory([painted](platform::web::Engine) { return painted; });
    platform::graphics::Bitmap bitmap(10, 10, false, 0xFFFFFFFF);
    open(QString(), WebView::LOAD_BITMAP, &bitmap);
    // The 4 by 4 picture is drawn unscaled from the top left corner: pixel 3, 3 is its last red
    // one, and 5, 5 keeps the bitmap's white.
    EXPECT_EQ(QColor(bitmap.image().pixel(3, 3)), QColor(Qt::red));
    EXPECT_EQ(QColor(bitmap.image().pixel(5, 5)), QColor(Qt::white));
    EXPECT_TRUE(painted->loads.empty());
    WebView::reLoad(QStringLiteral("<p>x</p>"));
    EXPECT_EQ(painted->lastHtml(), "<p>x</p>");
    // The bitmap is a local that ends before the fixture's destructor runs, so the view is closed
    // while the bitmap still exists.
    WebView::unload();
}

TEST_F(WebViewTest, ASecondSetupClosesTheOpenView)
{
    open();
    // Taken before the second setup, as view() then answers the new view.
    RecordingWebView& first = view();
    open(QStringLiteral("https://example.org/second"));
    EXPECT_TRUE(first.isDisposed());
    EXPECT_FALSE(first.isAttached());
    EXPECT_EQ(views.made().size(), 2u);
    WebView::unload();
    EXPECT_FALSE(WebView::isActive());
    EXPECT_TRUE(view().isDisposed());
    // Nothing is open: the statics do nothing.
    WebView::show();
    WebView::unload();
    EXPECT_FALSE(view().isAttached());
}

} // namespace

namespace appmgrtest {

class WebViewLeaveTest : public AppTest
{
protected:
    ~WebViewLeaveTest() override { WebView::unload(); }
    platform::display::DisplayObject* page() const { return root->pages()->pageContainer()->currentPage(); }

    RecordingWebViews views;
};

TEST_F(WebViewLeaveTest, TheFirstBackClosesTheViewAndTheSecondLeavesThePage)
{
    start();
    go("A");
    // The last argument is the object that holds back the leaving: while the view is open, a back
    // press closes it and the page stays.
    WebView::setup(page(), QStringLiteral("https://example.org/help"), &stage(), WebView::LOAD_URL, nullptr, page());
    ASSERT_TRUE(WebView::isActive());

    pressBack();
    EXPECT_FALSE(WebView::isActive());
    EXPECT_TRUE(views.last().isDisposed());
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));
    // Still one set-up, so the first back press did not build the page again.
    EXPECT_EQ(RecordingPage::setUps.size(), 1u);

    pressBack();
    EXPECT_EQ(historyIds(), QStringList{"home"});
}

TEST_F(WebViewLeaveTest, WithoutAPreventingObjectBackLeavesAtOnceAndTheCallerCloses)
{
    start();
    go("A");
    WebView::setup(page(), QStringLiteral("https://example.org/help"), &stage());
    pressBack();
    EXPECT_EQ(historyIds(), QStringList{"home"});
    // The page left the display: the view stays off the screen until closed.
    EXPECT_FALSE(views.last().isAttached());
    // Leaving the page only took the view off the screen; disposing of it is left to the caller.
    WebView::unload();
    EXPECT_TRUE(views.last().isDisposed());
}

} // namespace appmgrtest
