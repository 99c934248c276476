/*
 * Drives the five-slide splash inside a started app with simulated swipes and a clock stepped by
 * hand. The outcome is read from the frame each slide rests on, the marker's x and the close
 * control. startApp() has to come first, because splash() looks the screen up in the running app.
 * swipe() then waits for the slides to rest, so frames() reads settled positions.
 */
#include "post/ui/pages/SplashScreen.h"

#include "HomeScreenTesting.h"
#include "platform/screens/Library.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using post::core::EventManager;
using post::core::Manager;

class SplashScreenTest : public HomeScreenTest
{
protected:
    SplashScreen& splash() { return found<SplashScreen>(); }
    // A swipe across the stage: `dx` and `dy` in stage units over `ms`.
    void swipe(double dx, double dy = 0, qint64 ms = 100)
    {
        const QPointF from(400, 500);
        // The speed is the distance over the time between down and up: 300 units in the default
        // 100 ms is 3 per ms, which turns a slide, while 70 is 0.7 and does not.
        stage().pointerDown(from);
        advance(ms);
        stage().pointerUp(from + QPointF(dx, dy));
        settle(30);
    }
    QList<int> frames()
    {
        // Levels count from 1. Frame 1 is a slide still to come, 30 the slide in view and 60 one
        // already passed, so {60, 30, 1, 1, 1} reads as slide 2.
        QList<int> shown;
        for (int k = 1; k <= SplashScreen::slides; ++k)
            shown << splash().level(k)->currentFrame();
        return shown;
    }
};

TEST_F(SplashScreenTest, AtTheFirstStartTheFirstSlideComesInAfterASecondWithTheMarkerAtTheFirstDot)
{
    startApp(false);
    EXPECT_TRUE(splash().visible());
    // The app's own splash already rests on frame 30 when startApp() returns, so a second one is
    // made to watch the entry from its start.
    const auto made = platform::screens::Library::active().create(QStringLiteral("SplashScreen"));
    auto& fresh = *qobject_cast<SplashScreen*>(made.get());
    // Moved off its place, so that the 0 checked below must come from the slide's entry.
    fresh.marker()->setX(99);
    advance(999);
    stepFrames(1);
    EXPECT_EQ(fresh.level(1)->currentFrame(), 1);
    advance(1);
    clock().runFrames(10);
    EXPECT_GT(fresh.level(1)->currentFrame(), 1);
    EXPECT_LT(fresh.level(1)->currentFrame(), 30);
    clock().runFrames(60);
    EXPECT_EQ(fresh.level(1)->currentFrame(), 30);
    EXPECT_EQ(fresh.marker()->x(), 0);
    EXPECT_EQ(fresh.currentSlide(), 1);
    EXPECT_FALSE(fresh.closeControl()->visible());
}

TEST_F(SplashScreenTest, LeftSwipesGoForwardToTheFifthSlideAndRightSwipesBack)
{
    startApp(false);
    EXPECT_EQ(frames(), QList<int>({30, 1, 1, 1, 1}));
    swipe(-300);
    EXPECT_EQ(splash().currentSlide(), 2);
    EXPECT_EQ(frames(), QList<int>({60, 30, 1, 1, 1}));
    EXPECT_EQ(splash().marker()->x(), 40);
    for (int i = 0; i < 3; ++i)
        swipe(-300);
    EXPECT_EQ(splash().currentSlide(), 5);
    EXPECT_EQ(frames(), QList<int>({60, 60, 60, 60, 30}));
    EXPECT_EQ(splash().marker()->x(), 154);
    EXPECT_TRUE(splash().closeControl()->visible());
    swipe(-300);
    EXPECT_EQ(splash().currentSlide(), 5);
    EXPECT_EQ(frames(), QList<int>({60, 60, 60, 60, 30}));
    swipe(300);
    EXPECT_EQ(splash().currentSlide(), 4);
    EXPECT_EQ(frames(), QList<int>({60, 60, 60, 30, 1}));
    EXPECT_EQ(splash().marker()->x(), 115);
}

TEST_F(SplashScreenTest, SlowOrSteepSwipesChangeNothing)
{
    startApp(false);
    swipe(-70);            // 0.7 px/ms
    swipe(-200, 300);      // more down than across
    EXPECT_EQ(splash().currentSlide(), 1);
    EXPECT_EQ(frames(), QList<int>({30, 1, 1, 1, 1}));
}

// It lies over the home frame only: an inner page hides it until the home
// screen is back. Closing stores the choice, fades out and ends on the home
// page; the side menu brings it back where it stood; the next start shows nothing.
TEST_F(SplashScreenTest, ClosingFadesToTheHomePageAndIsRememberedAcrossStarts)
{
    startApp(false);
    // The same object is followed off the stage, back, through the fade and into view again.
    SplashScreen& shown = splash();
    for (int i = 0; i < 4; ++i)
        swipe(-300);
    appManager::App::changePage(QStringLiteral("about"));
    settle();
    EXPECT_EQ(shown.stage(), nullptr) << "not over an inner page";
    appManager::App::changePage(QStringLiteral("home"), 0);
    settle();
    ASSERT_NE(shown.stage(), nullptr);
    EXPECT_TRUE(shown.visible());
    changes.clear();
    press(shown.closeControl());
    EXPECT_EQ(GlobalStorage::load(SplashScreen::storeKey), QVariant(false));
    EXPECT_TRUE(shown.visible());
    EXPECT_LT(shown.alpha(), 1);
    settle(20);
    EXPECT_FALSE(shown.visible());
    EXPECT_EQ(changes, QStringList{"home 0"});

    EventManager show(EventManager::SHOW_POWERPOINT);
    Manager::eventDispacher->dispatchEvent(show);
    EXPECT_TRUE(shown.visible());
    EXPECT_EQ(shown.alpha(), 1);
    EXPECT_EQ(shown.currentSlide(), 5);
    EXPECT_EQ(frames(), QList<int>({60, 60, 60, 60, 30}));

    // Only the root is dropped. The stored false remains, and the new start finds it.
    stage().removeChild(root.get());
    root.reset();
    start();
    EXPECT_FALSE(splash().visible());
}

} // namespace

} // namespace post::ui::pages
