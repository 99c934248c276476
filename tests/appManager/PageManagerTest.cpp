/*
 * Checks the page area frame by frame: the old page plays out, the new one is built after a short
 * delay and plays in, and menu and title follow. A few cases step clock and frames singly to pin
 * down the order, while the others use go() and look at the settled result. The counters of
 * RecordingPage and CountingMenu show how often pages and menus were told something, which the
 * display alone would not reveal.
 */
#include "appManager/AppTestSupport.h"

#include "Obj.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/MainAnim.h"
#include "appManager/MenuContainer.h"
#include "appManager/PageContainer.h"
#include "appManager/TitleEvent.h"
#include "appManager/TitleManager.h"
#include "contents/Contents.h"
#include "appManager/displayContentElemets/TitleText.h"

#include <gtest/gtest.h>

namespace appmgrtest {

using appManager::App;
using appManager::TitleManager;
using appManager::displayContentElemets::TitleText;

class PageManagerTest : public AppTest
{
protected:
    appManager::PageContainer& container() const { return *root->pages()->pageContainer(); }
    platform::display::DisplayObject* page() const { return container().currentPage(); }
    platform::display::DisplayObject* menu() const { return root->menus()->menuContainer()->currentMenu(); }
    // Reads the text on display from the first title manager, so a root must have been built.
    QString title() const { return Obj::findThisClass<TitleText>(TitleManager::ME.front(), true)->text(); }
};

TEST_F(PageManagerTest, PlaysOutBuildsTwentyMillisecondsLaterAndPlaysIn)
{
    TestRoot::skipAll = false;
    start();
    go("A");
    ASSERT_NE(page(), nullptr);
    // A QPointer turns null when its object is destroyed, so the later check proves that the old
    // page is gone and not merely off the display.
    const QPointer<platform::display::DisplayObject> first = page();
    EXPECT_EQ(root->pages()->currentFrame(), root->pages()->totalFrames());
    EXPECT_EQ(RecordingPage::animationsReady, 1);

    App::changePage("B");
    stepFrames(1); // the menu area's first step and the page manager's target
    int outFrames = 0;
    // The limit of 10 ends the loop if the manager never gets to waiting. Its clip has three
    // frames, so playing out from the last to the first takes two steps.
    while (!root->pages()->waitingToLoad && outFrames < 10) {
        stepFrames(1);
        ++outFrames;
    }
    EXPECT_EQ(outFrames, 2);
    EXPECT_EQ(page(), first);
    // The old page stays through the 19th millisecond; the 20th replaces it.
    advance(19);
    EXPECT_EQ(page(), first);
    advance(1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(RecordingPage::setUps.back().id, "B");
    // The new page is set up but has not played in yet. Its ready event comes within the next
    // three frames and is not repeated afterwards.
    EXPECT_EQ(RecordingPage::animationsReady, 1);
    stepFrames(3);
    EXPECT_EQ(RecordingPage::animationsReady, 2);
    stepFrames(3);
    EXPECT_EQ(RecordingPage::animationsReady, 2);
}

TEST_F(PageManagerTest, WithSkippedAnimationsAChangeTakesTwoFrames)
{
    start();
    go("A");
    const int before = RecordingPage::animationsReady;
    // Calls the page manager directly, without App, so that exactly two frames and the build delay
    // are counted instead of the six rounds of go().
    root->pages()->setUp(appManager::AppEventContent(contents::Contents::getPage("B").createLinkForMe()));
    stepFrames(1);
    advance(appManager::PageManager::buildDelayMs);
    stepFrames(1);
    EXPECT_EQ(RecordingPage::animationsReady, before + 1);
    EXPECT_EQ(RecordingPage::setUps.back().id, "B");
}

TEST_F(PageManagerTest, OwnAnimationOnlyForPagesWithLabelsOrFrames)
{
    start();
    go("A");
    EXPECT_FALSE(container().hadSelfAnim());
    go("animated");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(container().hadSelfAnim());
    auto* animated = qobject_cast<platform::display::Clip*>(page());
    // The page has five frames and stops at its label on frame 3. Page A has neither labels nor
    // further frames and so counts as having no animation.
    EXPECT_EQ(animated->currentFrame(), 3);
    // Animations are skipped here, so one call of prev() takes the page from 3 to its last frame,
    // 5.
    EXPECT_FALSE(container().prev() && animated->currentFrame() != 5);
    EXPECT_EQ(animated->currentFrame(), 5);
}

TEST_F(PageManagerTest, FailingPagesAreLoggedAndShownAsFarAsTheyGot)
{
    start();
    go("badSetUp");
    // The set-up failed after the clip was made, so the clip is still displayed; "broken" and
    // "unknown" leave the container empty.
    EXPECT_NE(page(), nullptr);
    EXPECT_TRUE(logged("Error happens :\nset-up failed"));
    EXPECT_TRUE(logged(QString("*").repeated(46)));

    go("broken");
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(logged("Page is not generated : "));
    EXPECT_TRUE(logged("construction failed"));

    go("unknown");
    EXPECT_EQ(page(), nullptr);
    // The title and the current event still change to the unknown page although no clip could be
    // made for it.
    EXPECT_FALSE(title().isEmpty());
    EXPECT_EQ(App::currentAppEvent->myID, "unknown");
}

TEST_F(PageManagerTest, PagesOfOneMenuTypeShareTheMenuClip)
{
    start();
    EXPECT_EQ(menu(), nullptr);
    go("A");
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(App::currentMenu(), menu());
    EXPECT_EQ(RecordingPage::menusReady, 1);
    const auto* shared = menu();
    go("B");
    EXPECT_EQ(menu(), shared);
    // The count confirms that the clip was kept and not set up again, yet B still gets its own
    // menu-ready event, making two.
    EXPECT_EQ(CountingMenu::setUps, 1);
    EXPECT_EQ(RecordingPage::menusReady, 2);

    go("C");
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(App::currentMenu(), nullptr);
    go("A");
    EXPECT_NE(menu(), nullptr);
    go("home");
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(App::currentMenu(), nullptr);
}

TEST_F(PageManagerTest, TheTitleFollowsThePageAndTitleChanges)
{
    start();
    EXPECT_TRUE(title().isEmpty());
    go("A");
    const QString first = title();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, "صفحه الف"); // shaped, in visual order
    go("C");
    EXPECT_NE(title(), first);

    // The event carries the title of A while page C is on display. The displayed text is shaped,
    // so it is compared with what A showed before and not with the plain string.
    appManager::TitleEvent change(QStringLiteral("صفحه الف"));
    page()->dispatchEvent(change);
    settle();
    EXPECT_EQ(title(), first);

    go("home");
    EXPECT_TRUE(title().isEmpty());
    EXPECT_EQ(page(), nullptr);
}

} // namespace appmgrtest
