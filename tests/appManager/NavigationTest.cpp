/*
 * Follows page changes through the running application: repeats, reloads, refreshes, outside
 * addresses, the back key, held changes, buttons and swipes. Most cases send a change with go() or
 * App::changePage(), let the frames run, and compare the current event with the history, since the
 * two have to move together. RecordingPage::setUps tells whether a page was really built again.
 * Holding works through events sent from the page on display: one installs a function that is
 * asked about a change, another releases it.
 */
#include "appManager/AppTestSupport.h"

#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/PageContainer.h"
#include "appManager/PageControllEvent.h"
#include "contents/History.h"
#include "contents/displayElements/ContentNameDispatcher.h"
#include "platform/system/UrlOpener.h"
#include "popForm/BareDialog.h"
#include "popForm/PopMenu.h"

#include <gtest/gtest.h>

namespace appmgrtest {

using appManager::App;
using appManager::AppWithContent;
using appManager::PageControllEvent;
using platform::events::Callback;

class NavigationTest : public AppTest
{
protected:
    // Null on the home screen, which has no page in the container, so holdWith() and release()
    // need an inner page first.
    platform::display::DisplayObject* page() const { return root->pages()->pageContainer()->currentPage(); }
    QString current() const { return App::currentAppEvent->myID; }

    // The page on display holds the leave-permission with the function.
    void holdWith(const Callback& permission)
    {
        // The page passes itself as the holder. The hold counts only while that object is on
        // display.
        PageControllEvent hold(PageControllEvent::PREVENT_PAGE_CHANGING, permission, page());
        page()->dispatchEvent(hold);
    }
    void release(bool makeTheKeptChange)
    {
        // The last argument decides about the change that was held back: true makes it now, false
        // drops it.
        PageControllEvent let(PageControllEvent::LET_PAGE_CHANGE, nullptr, nullptr, makeTheKeptChange);
        page()->dispatchEvent(let);
        settle();
    }
};

TEST_F(NavigationTest, ARepeatIsIgnoredUnlessHomeOrAReload)
{
    start();
    go("A");
    ASSERT_EQ(RecordingPage::setUps.size(), 1u);
    go("A");
    EXPECT_TRUE(logged("Duplicated page id : "));
    EXPECT_EQ(RecordingPage::setUps.size(), 1u);
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));

    // The fourth argument asks for a reload: the page is set up a second time and the history gets
    // a second A.
    App::changePage("A", -1, QVariant(), true);
    settle();
    EXPECT_EQ(RecordingPage::setUps.size(), 2u);
    EXPECT_EQ(historyIds(), (QStringList{"home", "A", "A"}));

    go("home");
    // The fixture's log already holds the message from the repeated A, so a fresh capture is
    // needed to show that a repeated home does not write it.
    const LogCapture again;
    go("home");
    EXPECT_TRUE(again.captured().filter("Duplicated page id : ").isEmpty());
    EXPECT_TRUE(App::isInHome());
    EXPECT_EQ(historyIds(), QStringList{"home"});
}

TEST_F(NavigationTest, ARefreshRebuildsAnInnerPageOnlyWithAFreshRecord)
{
    start();
    App::refresh();
    settle();
    EXPECT_TRUE(logged("refresh is not works on home page"));

    App::changePage("A", -1, QStringLiteral("sent with the link"));
    settle();
    ASSERT_EQ(RecordingPage::setUps.size(), 1u);
    EXPECT_EQ(RecordingPage::setUps[0].dynamicData.toString(), "sent with the link");
    // A refresh builds the page again without the data sent by the link. Unlike a reload it adds
    // nothing to the history, and it can be repeated.
    App::refresh();
    settle();
    ASSERT_EQ(RecordingPage::setUps.size(), 2u);
    EXPECT_FALSE(RecordingPage::setUps[1].dynamicData.isValid());
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));
    App::refresh();
    settle();
    EXPECT_EQ(RecordingPage::setUps.size(), 3u);
}

TEST_F(NavigationTest, AnAddressOpensOutsideAndChangesNothingElse)
{
    QList<QUrl> opened;
    // The handler refers to the local list, so it is taken away again before that list goes out of
    // scope.
    platform::system::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    start();
    go("A");
    go("https://www.example.com/help");
    go("ftp://ftp.example.com/forms.pdf");
    platform::system::UrlOpener::setHandler({});
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://www.example.com/help"), QUrl("ftp://ftp.example.com/forms.pdf")}));
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));
    EXPECT_EQ(current(), "A");
}

TEST_F(NavigationTest, TheBackKeyGoesBackOrLeavesTheKeyToTheSystem)
{
    start();
    // On home there is nothing to go back to, so the key stays with the system and the history is
    // unchanged.
    EXPECT_TRUE(pressBack());
    EXPECT_EQ(historyIds(), QStringList{"home"});

    go("A");
    go("B");
    // From home, A, B the first back leads to A and the second to home; both use up the key. The
    // third finds only home and returns true again.
    EXPECT_FALSE(pressBack());
    EXPECT_EQ(current(), "A");
    EXPECT_FALSE(pressBack());
    EXPECT_EQ(historyIds(), QStringList{"home"});
    EXPECT_TRUE(App::isInHome());
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(pressBack());
}

TEST_F(NavigationTest, AnOverlayClosesOnTheFirstBackAndReleasesOnTheSecond)
{
    start();
    go("A");
    int asked = 0;
    bool overlayOpen = true;
    // The function is asked at each back. The first time it closes the overlay and returns without
    // a release, so the page stays. The second time it sends the release from inside the question,
    // and the waiting back goes through at once.
    holdWith(Callback([&] {
        ++asked;
        if (overlayOpen) {
            overlayOpen = false;
            return;
        }
        PageControllEvent let(PageControllEvent::LET_PAGE_CHANGE);
        page()->dispatchEvent(let);
    }));
    EXPECT_TRUE(AppWithContent::permitionRequiredToChangePage());

    EXPECT_FALSE(pressBack());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(current(), "A");
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));

    EXPECT_FALSE(pressBack());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(logged("Prevented page event is released"));
    EXPECT_EQ(current(), "home");
    EXPECT_EQ(historyIds(), QStringList{"home"});
    EXPECT_FALSE(AppWithContent::permitionRequiredToChangePage());
}

TEST_F(NavigationTest, AHeldChangeIsDroppedOrMadeOnRelease)
{
    start();
    go("A");
    int asked = 0;
    // The function can take the change itself, here to see that it was B that was held back.
    holdWith(Callback([&asked](appManager::AppEvent* change) {
        EXPECT_EQ(change->myID, "B");
        ++asked;
    }));
    go("B");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(current(), "A");
    // Dropping the change also ends the hold: the next go("B") passes without a question and the
    // count stays at 1.
    release(false);
    EXPECT_TRUE(logged("No AppEvent was prevented to be release"));
    EXPECT_EQ(current(), "A");

    go("B");
    EXPECT_EQ(current(), "B");
    EXPECT_EQ(asked, 1);

    holdWith(Callback([] {}));
    go("C");
    // C was held back by the function on page B, and the release makes that kept change, so C
    // follows B in the history.
    release(true);
    EXPECT_EQ(current(), "C");
    EXPECT_EQ(historyIds(), (QStringList{"home", "A", "B", "C"}));
}

TEST_F(NavigationTest, AHolderThatLeftTheDisplayHoldsNothing)
{
    start();
    go("A");
    // This reference keeps the overlay alive after it leaves the root. The hold therefore ends
    // because the overlay is off the display, not because it was destroyed.
    const auto overlay = platform::display::make<platform::display::Clip>();
    root->addChild(overlay);
    int asked = 0;
    PageControllEvent hold(PageControllEvent::PREVENT_PAGE_CHANGING, Callback([&asked] { ++asked; }), overlay.get());
    overlay->dispatchEvent(hold);
    root->removeChild(overlay.get());
    go("B");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(current(), "B");
}

TEST_F(NavigationTest, TheDeveloperPageIdIsNotAPageChange)
{
    start();
    go("A");
    // The fixture leaves the developer page's flag off; the id then changes neither the current
    // page nor the history.
    go("developer_static_page");
    EXPECT_EQ(current(), "A");
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));
}

TEST_F(NavigationTest, APageIdButtonOpensItsPageAndTheBackButtonGoesBack)
{
    start();
    const auto button = [this](const QString& name, double x) {
        auto made = platform::display::make<contents::displayElements::ContentNameDispatcher>();
        made->setName(name);
        made->setX(x);
        made->graphics().beginFill(0x000000);
        made->graphics().drawRect(0, 0, 50, 50);
        made->graphics().endFill();
        root->addChild(made);
        return made;
    };
    const auto toC = button("C", 0);
    const auto back = button(contents::displayElements::ContentNameDispatcher::backButtonDispatcher, 100);
    go("A");
    // The squares are 50 wide at x 0 and 100, so 25 and 125 hit their middles. C takes the place
    // of A in the history, which is why the back button then leads to home instead of A.
    tap({25, 25});
    settle();
    EXPECT_EQ(current(), "C");
    EXPECT_EQ(historyIds(), (QStringList{"home", "C"}));
    tap({125, 25});
    settle();
    EXPECT_EQ(current(), "home");
    EXPECT_EQ(historyIds(), QStringList{"home"});
}

class SwipeBackTest : public NavigationTest
{
protected:
    void swipeRight()
    {
        // The pointer travels 300 to the right and only 20 down within 200 ms.
        stage().pointerDown({100, 500});
        advance(200);
        stage().pointerUp({400, 520});
        settle();
    }
};

TEST_F(SwipeBackTest, WithoutItsStartUpFlagASwipeDoesNothing)
{
    start();
    go("A");
    swipeRight();
    EXPECT_EQ(current(), "A");
}

TEST_F(SwipeBackTest, WithItsStartUpFlagAQuickSwipeToTheRightGoesBack)
{
    // Has to be set before start(), because the root hands the flag on in its constructor.
    TestRoot::backSwap = true;
    start();
    go("A");
    go("B");
    swipeRight();
    EXPECT_EQ(current(), "A");
    EXPECT_EQ(historyIds(), (QStringList{"home", "A"}));

    const auto dialog = bareDialog();
    // While the dialog is shown the swipe is ignored. With the flag lowered the same swipe goes
    // from A to home, and one more finds nothing to go back to.
    dialog->show = true;
    swipeRight();
    EXPECT_EQ(current(), "A") << "not while a dialog is shown";
    dialog->show = false;
    swipeRight();
    EXPECT_EQ(current(), "home");
    swipeRight();
    EXPECT_EQ(current(), "home") << "nothing to go back to";
}

} // namespace appmgrtest
