/*
 * Drives the sliding menu with simulated presses, moves and frames, and checks where the root or
 * the menu clip comes to rest. A menu is registered with setMenu, opened by a call or a drag, and
 * then eased towards its place frame by frame, so the tests run frames before they read a resting
 * position. SliderManager is static: a later setMenu replaces the earlier menu, and lock, the
 * frame rate and open dialogs change what it accepts. Waits before a release separate slow
 * releases from flicks and taps.
 */
#include "sliderMenu/SliderMenuFixture.h"

#include "ScrollVQ.h"
#include "popForm/BareDialog.h"
#include "popForm/PopMenu.h"
#include "sliderMenu/SliderButtonSwitcher.h"
#include "stageManager/StageManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using popForm::PopMenu;
using sliderMenu::SliderButtonSwitcher;

// One frame rate with the divisor it must give and the root's x after each of the first frames.
struct Easing {
    double fps;
    unsigned speed;
    std::vector<double> xs;
};

class SliderMenuEasingTest : public SliderMenuTest, public ::testing::WithParamInterface<Easing>
{
};

TEST_P(SliderMenuEasingTest, OpeningEasesTheRootByAShareOfTheDistanceScaledByTheFrameRate)
{
    rightMenu(GetParam().fps);
    // The expected divisors are the whole part of the frame rate over 15, but at least 1: 60 gives
    // 4, 24 gives 1.
    EXPECT_EQ(SliderManager::animSpeed, GetParam().speed);
    SliderManager::openMenu();
    EXPECT_TRUE(SliderManager::isOpen());
    for (double x : GetParam().xs) {
        stepFrames(1);
        EXPECT_DOUBLE_EQ(rootX(), x);
    }
}

// Each frame covers the remaining distance over the divisor. At 60 frames per second that is 650 /
// 4 = 162.5, then 487.5 / 4 = 121.875, which makes 284.375. A divisor of 1 arrives in the first
// frame.
INSTANTIATE_TEST_SUITE_P(FrameRates, SliderMenuEasingTest,
                         ::testing::Values(Easing{30, 2, {-325, -487.5, -568.75}},
                                           Easing{60, 4, {-162.5, -284.375, -375.78125}},
                                           Easing{24, 1, {-650, -650}},
                                           // Below 15 frames per second the divisor would be 0.
                                           Easing{12, 1, {-650}}));

TEST_F(SliderMenuTest, AClosedMenuDragsOnlyFromItsEdgeZone)
{
    rightMenu();
    // 40 px left of the menu clip: no drag, and the rest of this press is ignored.
    stage().pointerDown({728, 500});
    moveThrough({{700, 500}, {600, 500}, {300, 500}});
    frames(5);
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_DOUBLE_EQ(rootX(), 0);
    advance(1000);
    stage().pointerUp({300, 500});
    frames(5);
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_DOUBLE_EQ(rootX(), 0);

    // 20 px left of it the finger drags the menu: the root follows the
    // movement beyond the lock distance.
    stage().pointerDown({748, 500});
    moveThrough({{700, 500}, {600, 500}, {400, 500}});
    frames(40);
    EXPECT_TRUE(SliderManager::isOpen());
    // The finger moved 300 px left after x 700, less the 48 px it had already covered there, so
    // the root rests at -252.
    EXPECT_NEAR(rootX(), 400 - (700 - 748) - 700, 1e-6);
    // The long wait makes the release slow, so the position decides: 252 is less than half of 650,
    // which is 325.
    advance(1000);
    stage().pointerUp({400, 500});
    frames(40);
    EXPECT_FALSE(SliderManager::isOpen()) << "short of half way, the menu closes";
    EXPECT_NEAR(rootX(), 0, 1e-6);
}

// An open menu, the root at rest at -650.
class OpenSliderMenuTest : public SliderMenuTest
{
protected:
    // Sixty frames are ample: at 30 frames per second each one halves the distance left.
    OpenSliderMenuTest()
    {
        rightMenu();
        SliderManager::openMenu();
        frames(60);
    }
    // A drag from x 100 that has taken the menu at x 130 and holds still at x
    // until the root rests where the finger put it.
    void dragTo(double x)
    {
        // With the root at -650 the menu's left edge stands at x 118, so the press begins on the
        // page strip and the first move crosses onto the menu.
        stage().pointerDown({100, 500});
        moveThrough({{130, 500}, {x, 500}});
        frames(60);
    }
};

TEST_F(OpenSliderMenuTest, ASlowReleaseSettlesByHalfTheSizeAndAFlickCloses)
{
    // The finger sits 30 px past the drag start, the root at its own x 130 + 650.
    struct Case {
        double releaseX;
        bool staysOpen;
    };
    // Half of the size is 325. Released at 510 the root is at -300 and the menu closes; released
    // at 410 it is at -400 and the menu stays open.
    for (const Case c : {Case{510, false}, Case{410, true}}) {
        SCOPED_TRACE(c.releaseX);
        SliderManager::openMenu();
        frames(60);
        dragTo(c.releaseX);
        EXPECT_NEAR(rootX(), c.releaseX - 30 - 780, 1e-6);
        // Holding still before the release keeps it from counting as a flick.
        advance(500);
        stage().pointerUp({c.releaseX, 500});
        // The release may close the menu only on the next turn, so that turn has to run before the
        // state is read.
        nextTurn();
        frames(60);
        EXPECT_EQ(SliderManager::isOpen(), c.staysOpen);
        EXPECT_NEAR(rootX(), c.staysOpen ? -650 : 0, 1e-6);
    }
}

TEST_F(OpenSliderMenuTest, AFlickTowardsTheEdgeClosesEvenPastHalfWay)
{
    // The root rests at 310 - 30 - 780 = -500, well past half way, so a slow release from here
    // would leave the menu open.
    dragTo(310);
    ASSERT_NEAR(rootX(), -500, 1e-6);
    // A short move to the right with no wait before the release: its speed outweighs the position.
    moveThrough({{340, 500}}, 3);
    stage().pointerUp({340, 500});
    EXPECT_TRUE(SliderManager::isOpen()) << "closes on the next turn";
    nextTurn();
    EXPECT_FALSE(SliderManager::isOpen());
    frames(60);
    EXPECT_NEAR(rootX(), 0, 1e-6);

    // A flick the other way opens it fully.
    SliderManager::openMenu();
    frames(60);
    // This puts the root at -400, from where the flick to the left carries it to the full -650.
    dragTo(410);
    moveThrough({{380, 500}}, 3);
    stage().pointerUp({380, 500});
    nextTurn();
    frames(60);
    EXPECT_TRUE(SliderManager::isOpen());
    EXPECT_NEAR(rootX(), -650, 1e-6);
}

TEST_F(OpenSliderMenuTest, AQuickTapOutsideTheMenuClosesIt)
{
    struct Case {
        QPointF at;
        qint64 heldMs;
        bool closes;
    };
    // The time limit for a tap lies between the two holds of 100 and 300 ms. The open menu starts
    // at x 118, so x 50 is on the strip and x 400 on the menu.
    const Case cases[] = {
        {{50, 500}, 100, true},   // on the page strip, quick
        {{50, 500}, 300, false},  // on the page strip, held
        {{400, 500}, 100, false}, // on the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldMs);
        // The first case closes the menu, so each round opens it again and lets it settle;
        // otherwise x 50 would not be on the strip.
        SliderManager::openMenu();
        frames(60);
        stage().pointerDown(c.at);
        advance(c.heldMs);
        stage().pointerUp(c.at);
        // Still open right after the release, because the closing is put off to the next turn.
        EXPECT_TRUE(SliderManager::isOpen());
        nextTurn();
        EXPECT_EQ(SliderManager::isOpen(), !c.closes);
    }
}

TEST_F(SliderMenuTest, AListThatTookTheDragKeepsTheMenuShut)
{
    rightMenu();
    auto listHolder = platform::display::make<Clip>();
    const auto list = box(768, 3000, listHolder.get());
    page->addChild(listHolder);
    // The QPointer turns null should the scroller be destroyed, instead of dangling.
    QPointer<ScrollVQ> scroller = new ScrollVQ(list.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
    frames(2);

    // Inside the menu's edge zone: the list takes the vertical drag first,
    // and a sideways movement later in the same press opens nothing.
    stage().pointerDown({750, 800});
    // The first moves are purely vertical, 40 and then 60 px, so the list holds the drag lock
    // before the finger goes 450 px to the left.
    moveThrough({{750, 760}, {750, 700}, {740, 650}, {500, 650}, {300, 650}});
    frames(10);
    EXPECT_TRUE(scroller->holdsDragLock());
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_DOUBLE_EQ(rootX(), 0);
    stage().pointerUp({300, 650});
    frames(10);
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_DOUBLE_EQ(rootX(), 0);
}

TEST_F(SliderMenuTest, TheMenuFramesFollowTheOpening)
{
    rightMenu();
    EXPECT_EQ(menu->currentFrame(), 1);
    EXPECT_FALSE(menu->isPlaying());
    SliderManager::openMenu();
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        shown.push_back(menu->currentFrame());
    }
    // Open by 1/2, 3/4, 7/8 and 15/16 of 650.
    EXPECT_EQ(shown, (std::vector<int>{5, 8, 9, 10}));
    SliderManager::hide();
    frames(1);
    // Closing puts the clip on frame 1 at the first step, while the root is still half way back at
    // -304.6875.
    EXPECT_EQ(menu->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(rootX(), -609.375 / 2);
}

TEST_F(SliderMenuTest, AMenuThatDoesNotSlidePlaysItsFramesOnly)
{
    // With a size of 0 there is no distance to ease over; the clip advances one frame at a time
    // and stops at its tenth.
    SliderManager::setMenu(menu.get(), 0, SliderManager::RIGHT_MENU, false, true);
    SliderManager::openMenu();
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        shown.push_back(menu->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4}));
    EXPECT_DOUBLE_EQ(rootX(), 0);
    frames(10);
    EXPECT_EQ(menu->currentFrame(), 10);
    SliderManager::hide();
    frames(1);
    EXPECT_EQ(menu->currentFrame(), 8) << "closing steps two frames back";
}

TEST_F(SliderMenuTest, AnInstantHideReachesTheClosedPlaceInOneFrame)
{
    rightMenu();
    SliderManager::openMenu();
    frames(3);
    // Three halvings have brought the root to -568.75, so the hide starts from a menu that is
    // plainly open.
    ASSERT_LT(rootX(), -500);
    SliderManager::hide(true);
    EXPECT_FALSE(SliderManager::isOpen());
    // No frame runs between hide(true) and these checks: root, clip and state are already in place
    // when the call returns, and the divisor is the one that 30 frames per second gave.
    EXPECT_DOUBLE_EQ(rootX(), 0);
    EXPECT_EQ(menu->currentFrame(), 1);
    EXPECT_EQ(SliderManager::animSpeed, 2u);
}

TEST_F(SliderMenuTest, ADialogKeepsTheMenuFromOpening)
{
    rightMenu();
    auto dialog = bareDialog();
    // While a dialog shows, both ways in are refused: the call to openMenu and the drag from the
    // edge zone.
    dialog->show = true;
    SliderManager::openMenu();
    EXPECT_FALSE(SliderManager::isOpen());
    stage().pointerDown({760, 500});
    moveThrough({{700, 500}, {300, 500}});
    frames(5);
    EXPECT_FALSE(SliderManager::isOpen());
    // The press ends before the dialog goes, so the opening below comes from the call alone.
    stage().pointerUp({300, 500});

    dialog->show = false;
    SliderManager::openMenu();
    EXPECT_TRUE(SliderManager::isOpen());
}

TEST_F(SliderMenuTest, LockingClosesTheMenuAndHidesEveryButton)
{
    rightMenu();
    auto first = platform::display::make<SliderButtonSwitcher>();
    // Never put on the page, yet it has to follow lock and unLock like the one that is.
    auto second = platform::display::make<SliderButtonSwitcher>();
    first->graphics().beginFill(0xFFFFFF);
    first->graphics().drawRect(0, 0, 72, 72);
    first->graphics().endFill();
    first->setX(100);
    first->setY(100);
    page->addChild(first);
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(first->handCursor());

    // The drawn square covers 100 to 172 in both directions, so the tap lands on the button.
    tap({130, 130});
    EXPECT_TRUE(logged("Show the menu"));
    EXPECT_TRUE(SliderManager::isOpen());
    frames(60);
    // The button slid with the page.
    tap({130 - 650, 130});
    EXPECT_TRUE(logged("Hide the menu"));
    EXPECT_FALSE(SliderManager::isOpen());
    frames(60);

    SliderManager::openMenu();
    // Locking closes a menu that was opened only just before, without a frame in between.
    SliderManager::lock();
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(second->visible());
    auto later = platform::display::make<SliderButtonSwitcher>();
    EXPECT_FALSE(later->visible()) << "a button built while locked starts hidden";
    stage().pointerDown({760, 500});
    moveThrough({{700, 500}, {300, 500}});
    frames(5);
    EXPECT_FALSE(SliderManager::isOpen()) << "presses are refused while locked";
    stage().pointerUp({300, 500});

    SliderManager::unLock();
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(second->visible());
    EXPECT_TRUE(later->visible());
}

TEST_F(SliderMenuTest, ALeftMenuReplacesTheRightOne)
{
    rightMenu();
    auto left = platform::display::make<Clip>();
    left->setX(-650);
    root->addChild(left);
    SliderManager::setMenu(left.get(), 650, SliderManager::LEFT_MENU, true, true);
    // Naming a side that is not the registered one opens nothing; without an argument the current
    // menu opens.
    SliderManager::openMenu(SliderManager::RIGHT_MENU);
    EXPECT_FALSE(SliderManager::isOpen());
    SliderManager::openMenu();
    frames(1);
    // A left menu pushes the root to the right: half of 650 in the first frame, as the rate of 30
    // is still set.
    EXPECT_DOUBLE_EQ(rootX(), 325);
    SliderManager::switchMenu(SliderManager::LEFT_MENU);
    EXPECT_FALSE(SliderManager::isOpen());
}

TEST_F(SliderMenuTest, MenusThatMoveThemselvesRestWhereTheScreenPutsThem)
{
    using stageManager::StageManager;
    const auto showOn = [this](QSizeF pixels) {
        platform::display::ScreenInfo screen;
        screen.fullScreen = pixels;
        screen.resolution = pixels;
        stage().setScreen(screen);
        stage().setViewSize(pixels);
    };
    showOn({1080, 1080});
    StageManager::setUp(&stage());
    // 1080 pixels over a height of 1024 give a scale of about 1.055, so the width shows 1024
    // units, 256 more than the page's 768. Half of that lies on each side.
    ASSERT_DOUBLE_EQ(StageManager::stageDelta().width(), 256);
    // With the last argument false the clip itself moves and the root stays at 0.
    SliderManager::setMenu(menu.get(), 650, SliderManager::RIGHT_MENU, true, false);
    frames(60);
    EXPECT_NEAR(menu->x(), 768 + 128, 1e-6);
    SliderManager::openMenu();
    frames(60);
    EXPECT_NEAR(menu->x(), 768 + 128 - 650, 1e-6);
    EXPECT_DOUBLE_EQ(rootX(), 0);

    showOn({1080, 1920});
    frames(3);
    // The scale is now 1080 / 768 = 1.40625 and the height shows about 1365 units, 341 more than
    // 1024. The width has no surplus left, so the open menu goes to 118 and rises by half of 341.
    ASSERT_DOUBLE_EQ(StageManager::stageDelta().height(), 341);
    frames(60);
    EXPECT_NEAR(menu->x(), 768 - 650, 1e-6);
    EXPECT_NEAR(menu->y(), -170.5, 1e-6);

    // StageManager keeps its measures statically, so the plain screen is put back for later tests.
    showOn({768, 1024});
    StageManager::setUp(&stage());
}

TEST_F(SliderMenuTest, AnExcludedPartKeepsItsPlaceOnTheScreen)
{
    rightMenu();
    auto badge = platform::display::make<Clip>();
    badge->setX(20);
    root->addChild(badge);
    SliderManager::doNotActOnThisObject(badge.get());
    SliderManager::openMenu();
    frames(3);
    // The root has moved to -568.75, so the badge must have been shifted to 588.75 within it.
    EXPECT_DOUBLE_EQ(badge->x() + rootX(), 20);
}

TEST_F(SliderMenuTest, ATopMenuFollowsAVerticalDragFromTheTopEdge)
{
    auto top = box(768, 400);
    top->setY(-400);
    root->addChild(top);
    SliderManager::setMenu(top.get(), 400, SliderManager::TOP_MENU, false, true);
    struct Case {
        double releaseY;
        bool staysOpen;
    };
    // The movement that passes the lock distance must still lie in the edge zone.
    for (const Case c : {Case{200, false}, Case{300, true}}) {
        SCOPED_TRACE(c.releaseY);
        stage().pointerDown({300, 5});
        moveThrough({{300, 30}, {300, c.releaseY}});
        frames(60);
        EXPECT_TRUE(SliderManager::isOpen());
        EXPECT_NEAR(root->y(), c.releaseY - 30, 1e-6);
        EXPECT_DOUBLE_EQ(rootX(), 0);
        advance(500);
        stage().pointerUp({300, c.releaseY});
        frames(60);
        EXPECT_EQ(SliderManager::isOpen(), c.staysOpen);
        EXPECT_NEAR(root->y(), c.staysOpen ? 400 : 0, 1e-6);
        // The second case ends open; an instant hide gives every round the same closed start.
        SliderManager::hide(true);
    }
    // Below the edge zone a vertical drag opens nothing.
    stage().pointerDown({300, 60});
    moveThrough({{300, 100}, {300, 300}});
    EXPECT_FALSE(SliderManager::isOpen());
    stage().pointerUp({300, 300});
}

TEST_F(SliderMenuTest, ALeftMenuThatMovesItselfFollowsTheFingerFromItsRestPlace)
{
    auto left = box(500, 1024, root.get());
    left->setX(-500);
    SliderManager::setMenu(left.get(), 500, SliderManager::LEFT_MENU, true, false);
    stage().pointerDown({10, 500});
    // The movement counts from x 40, where the drag takes hold, so 300 px bring the clip from -500
    // to -200. That is more than half of 500, and the release opens it fully.
    moveThrough({{40, 500}, {340, 500}});
    frames(60);
    EXPECT_TRUE(SliderManager::isOpen());
    EXPECT_NEAR(left->x(), -500 + 300, 1e-6);
    EXPECT_DOUBLE_EQ(rootX(), 0);
    advance(500);
    stage().pointerUp({340, 500});
    frames(60);
    EXPECT_TRUE(SliderManager::isOpen()) << "dragged past half its size";
    EXPECT_NEAR(left->x(), 0, 1e-6);

    // Open, it is dragged from anywhere, from where it stands.
    stage().pointerDown({700, 500});
    moveThrough({{670, 500}, {500, 500}});
    frames(60);
    // Counted from x 670 the finger has gone 170 px back. 330 of 500 are still open, so the
    // release settles at 0 again.
    EXPECT_NEAR(left->x(), -170, 1e-6);
    advance(500);
    stage().pointerUp({500, 500});
    frames(60);
    EXPECT_TRUE(SliderManager::isOpen());
    stage().pointerDown({700, 500});
    // Now 370 px back, which leaves 130 open, less than the half of 250, and the menu closes.
    moveThrough({{670, 500}, {300, 500}});
    advance(500);
    stage().pointerUp({300, 500});
    frames(60);
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_NEAR(left->x(), -500, 1e-6);
}

} // namespace
