/*
 * Checks the header menu and the footer tabs inside the started application. Both are judged by
 * the page changes they cause, which the fixture collects in changes as the page's name and level,
 * such as "home 0". Actions go in two ways: as taps on the stage, or as selection events sent
 * straight to the tab menu's dispatcher. The list keeps growing, so a test clears it just before
 * the action it wants to measure.
 */
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Menu.h"
#include "post/ui/pages/TabItem.h"

#include "HomeScreenTesting.h"
#include "Obj.h"
#include "appManager/App.h"
#include "platform/screens/Library.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using appManager::App;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

class MenuAndFooterTest : public HomeScreenTest
{
protected:
    Menu& menu() { return found<Menu>(); }
    platform::display::DisplayObject* part(const char* name) { return partOf(menu(), QString::fromLatin1(name)); }
    // A real press and release at the middle of the part.
    void touch(platform::display::DisplayObject* target)
    {
        // The bounds are taken in the stage's coordinates, since the tap is made on the stage and
        // the part may sit deep inside other containers.
        const QRectF bounds = target->getBounds(&stage());
        tap(bounds.center());
        settle(2);
    }
    // Returns the page changes one tab selection causes, joined by commas. An empty result means
    // that the selection was ignored, and a doubled change would read "home 0,home 0" and fail the
    // comparison.
    QString selected(const QString& group, const QString& name, const QString& sender = QString())
    {
        changes.clear();
        TabMenuEvent select(TabMenuEvent::SELECT, group, name, sender);
        TabMenuManager::event().dispatchEvent(select);
        settle(2);
        return changes.join(u',');
    }
};

TEST_F(MenuAndFooterTest, TheHeaderMenuOpensOnItsButtonAndClosesOnAnyOtherPress)
{
    startApp();
    EXPECT_FALSE(menu().isOpen());
    EXPECT_FALSE(part("home_mc")->visible());
    press(part("btn_mc"));
    EXPECT_TRUE(menu().isOpen());
    EXPECT_EQ(menu().currentFrame(), 2);
    for (const char* item : {"home_mc", "userprofileUi_mc", "exit_mc"})
        EXPECT_TRUE(part(item)->visible()) << item;
    // A press on the button itself does not count as outside: its tap closes it.
    touch(part("btn_mc"));
    EXPECT_FALSE(menu().isOpen());
    press(part("btn_mc"));
    // A point away from the menu and its button, which stands for a press elsewhere on the page.
    tap(QPointF(400, 600));
    settle(2);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_EQ(menu().currentFrame(), 1);
    EXPECT_FALSE(part("exit_mc")->visible());
}

// The shell gives every change to home level 0.
TEST_F(MenuAndFooterTest, TheMenusChoicesChangeThePageAndCloseIt)
{
    signIn(QStringLiteral("09121234567"));
    startApp();
    press(part("btn_mc"));
    changes.clear();
    touch(part("userprofileUi_mc"));
    EXPECT_EQ(changes, QStringList{"userprofileUi -1"});
    EXPECT_FALSE(menu().isOpen());
    // A choice closes the menu, so it has to be opened again before the next item can be touched.
    press(part("btn_mc"));
    changes.clear();
    touch(part("home_mc"));
    EXPECT_EQ(changes, QStringList{"home 0"});
    EXPECT_FALSE(menu().isOpen());

    press(part("btn_mc"));
    changes.clear();
    touch(part("exit_mc"));
    EXPECT_FALSE(menu().isOpen());
    // The exit item closes the menu and asks first; the user is signed out after the "yes".
    EXPECT_EQ(message(), QStringLiteral("آیا برای خروج از کاربری اطمینان دارید؟"));
    ASSERT_TRUE(answer(QStringLiteral("yes")));
    EXPECT_FALSE(post::core::UserManager::isActive());
    EXPECT_TRUE(heard.contains(post::core::EventManager::LOGOUT));
    EXPECT_TRUE(changes.isEmpty()) << "the header menu changes no page on signing out";
}

TEST_F(MenuAndFooterTest, TheFooterTurnsItsOwnGroupsSelectionsIntoPageChanges)
{
    startApp();
    EXPECT_EQ(selected(QStringLiteral("FOOTER"), QStringLiteral("home")), "home 0");
    EXPECT_EQ(selected(QStringLiteral("FOOTER"), QStringLiteral("userprofileUi")), "userprofileUi -1");
    // The same tab name from another group is ignored, and so is one from the footer's own group
    // when it carries the sender the footer skips.
    EXPECT_EQ(selected(QStringLiteral("B"), QStringLiteral("userprofileUi")), "");
    EXPECT_EQ(selected(QStringLiteral("FOOTER"), QStringLiteral("userprofileUi"), Footer::ignoredSender), "");
}

// Whatever opens a page, the footer lights that page's tab, or none: a lit
// tab takes no tap, so one left lit elsewhere would open nothing.
TEST_F(MenuAndFooterTest, TheFooterLightsTheTabOfThePageShownAndTheOtherTakesATap)
{
    signIn(QStringLiteral("09121234567"));
    startApp();
    // Names the lit tabs, joined by commas. Two tabs lit together would give a longer text and
    // fail, and none gives an empty one.
    const auto lit = [&] {
        QStringList names;
        for (auto* tab : Obj::findAllClass(&TabItem::staticMetaObject, &found<Footer>()))
            if (static_cast<TabItem*>(tab)->isSelected())
                names << static_cast<TabItem*>(tab)->tabName();
        return names.join(u',');
    };
    EXPECT_EQ(lit(), "home");
    press(part("btn_mc"));
    touch(part("userprofileUi_mc"));
    EXPECT_EQ(App::currentAppEvent->myID, "userprofileUi");
    EXPECT_EQ(lit(), "userprofileUi");
    press(part("btn_mc"));
    touch(part("home_mc"));
    EXPECT_EQ(lit(), "home");

    contents::LinkData desk;
    desk.id = QStringLiteral("serviceTable");
    appManager::AppEventContent open(desk);
    // The page is opened by an event on root instead of a tab, so the footer has to learn of it
    // from the page change. No tab stands for this page, so none may stay lit.
    root->dispatchEvent(open);
    settle(2);
    EXPECT_EQ(lit(), "");
    changes.clear();
    // Works because the home tab is unlit at this moment; were it still lit, the tap would change
    // nothing.
    touch(partOf(found<Footer>(), QStringLiteral("home_true")));
    EXPECT_EQ(changes, QStringList{"home 0"});
    EXPECT_EQ(lit(), "home");
}

// A footer made before the tab menus are set up anew still hears its
// default tab, which announces itself 5 ms after it is made.
TEST_F(MenuAndFooterTest, TheDefaultTabOfANewFooterGoesHome)
{
    startApp();
    const auto footer = platform::screens::Library::active().create(QStringLiteral("FooterTabs"));
    root->addChild(footer);
    // Has to come after the footer is made and before the clock moves, so that the set-up falls
    // between the tab's making and its announcement.
    TabMenuManager::setup();
    changes.clear();
    // Ten milliseconds pass the tab's delay of five. The list was cleared just before, so the one
    // change counted is the new footer's.
    advance(10);
    settle(2);
    EXPECT_EQ(changes, QStringList{"home 0"});
    root->removeChild(footer.get());
}

} // namespace

} // namespace post::ui::pages
