/*
 * Drives tabs built from an XML layout through a manual clock and simulated taps, and checks which
 * selections they announce and which tab they draw as selected. Four small tab classes differ only
 * in the flags given to TabItemBass. The fixture makes its own library active, sets up the
 * TabMenuManager hub and records each SELECT event it hears there as "group/name". A test builds a
 * row, lets the load delay pass so that the default tab is chosen, and then taps or dispatches
 * events by hand.
 */
#include "tabMenu/TabItemBass.h"

#include "LogCapture.h"
#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <gtest/gtest.h>

namespace tabtest {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using tabMenu::TabItemBass;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

// The footer's tabs: the group does not remember.
class FooterTab : public TabItemBass
{
    Q_OBJECT
public:
    // With the flags left at their defaults, a tab announces its group's selection after being
    // built, and a tap on the selected tab is ignored.
    Q_INVOKABLE FooterTab() : TabItemBass(QStringLiteral("footer")) {}
};

// Another class in the same group, whose selected tab may be tapped again.
class FooterRepeatTab : public TabItemBass
{
    Q_OBJECT
public:
    // The flags are, in order: remember the selection, announce it when built, and accept a tap on
    // the tab already selected.
    Q_INVOKABLE FooterRepeatTab() : TabItemBass(QStringLiteral("footer"), false, true, true) {}
};

// Options of an order: the group remembers its selection.
class OptionTab : public TabItemBass
{
    Q_OBJECT
public:
    Q_INVOKABLE OptionTab() : TabItemBass(QStringLiteral("options"), true) {}
};

// Tabs that send nothing when they are built.
class QuietTab : public TabItemBass
{
    Q_OBJECT
public:
    Q_INVOKABLE QuietTab() : TabItemBass(QStringLiteral("quiet"), true, false) {}
};

} // namespace tabtest

// The layout names these classes with dots, as in tabtest.FooterTab, so a renamed class must be
// changed in both places.
PLATFORM_REGISTER_CLASS(tabtest::FooterTab)
PLATFORM_REGISTER_CLASS(tabtest::FooterRepeatTab)
PLATFORM_REGISTER_CLASS(tabtest::OptionTab)
PLATFORM_REGISTER_CLASS(tabtest::QuietTab)

namespace tabtest {

namespace {

// One look per tab class: a frame label per tab name and the two-frame "bg"
// holding the title; and a row of four tabs of each class.
QByteArray tabLook(const QByteArray& symbol, const QByteArray& className)
{
    // The instance names carry the meaning: the suffix "_true" marks the default tab, and "_true"
    // or "_false" is dropped to get the tab's name, which must match a frame label. Tabs are 180
    // wide and 200 apart, so a tap at one centre cannot hit its neighbour.
    return R"(
  <symbol name=")" + symbol + R"(" class=")" + className + R"(" frames="4">
    <label name="home" frame="1"/><label name="userprofileUi" frame="2"/>
    <label name="orders" frame="3"/><label name="services" frame="4"/>
    <instance name="bg" symbol="TabBack"/>
  </symbol>
  <symbol name=")" + symbol + R"(Row">
    <instance name="home_true" symbol=")" + symbol + R"("/>
    <instance name="userprofileUi" symbol=")" + symbol + R"(" x="200"/>
    <instance name="orders_false" symbol=")" + symbol + R"(" x="400"/>
    <instance name="services" symbol=")" + symbol + R"(" x="600"/>
  </symbol>)";
}

QByteArray layout()
{
    return "<screens>" + tabLook("TestFooterTab", "tabtest.FooterTab") +
           tabLook("TestRepeatTab", "tabtest.FooterRepeatTab") + tabLook("TestOptionTab", "tabtest.OptionTab") +
           tabLook("TestQuietTab", "tabtest.QuietTab") + R"(
  <symbol name="TabBack" frames="2">
    <rect name="back_mc" width="180" height="100" fill="#dddddd" frames="1"/>
    <rect name="selected_mc" width="180" height="100" fill="#1b4f9c" frames="2"/>
    <instance name="title_mc" symbol="TabTitle" y="60"/>
  </symbol>
  <symbol name="TabTitle" class="appManager.displayContentElemets.TitleText">
    <text name="text_txt" width="180" height="36" font="B Yekan" size="22"/>
  </symbol>
  <symbol name="PlainTab" base="tabMenu.TabItemBass">
    <label name="home" frame="1"/>
    <instance name="bg" symbol="TabBack"/>
  </symbol>
  <symbol name="PlainTabRow">
    <instance name="home_true" symbol="PlainTab"/>
  </symbol>
  <symbol name="TestHelpRow">
    <instance name="help_true" symbol="TestFooterTab"/>
  </symbol>
</screens>)";
}

} // namespace

// Keeps one row on the stage at a time. The helpers look tabs up in that row by instance name,
// such as "home_true", while events carry the short name, "home".
class TabItemBassTest : public ManualRuntimeTest
{
protected:
    TabItemBassTest()
    {
        // The previous library is kept so that the destructor can put it back for whatever runs
        // next in the process.
        previous_ = platform::screens::Library::setActive(&library_);
        EXPECT_TRUE(library_.add(layout(), QStringLiteral("tabs.xml")));
        TabMenuManager::setup();
        // The listener goes on after setup, because setup makes the hub. A null name is recorded
        // as "none", while an empty but non-null one would leave "footer/".
        TabMenuManager::event().addEventListener(TabMenuEvent::SELECT, Callback([this](TabMenuEvent* e) {
            heard << e->group() + "/" + (e->name().isNull() ? QStringLiteral("none") : e->name());
        }));
        // Only "home" gets a text, so the title test can tell a found title from a missing one.
        contents::Contents::lang().t().saveValue(QStringLiteral("home"), QStringLiteral("خانه"));
    }
    ~TabItemBassTest() override
    {
        // The stage is emptied first, so no tab is still displayed when library_ stops being
        // active and is destroyed with the fixture.
        stage().removeChildren();
        platform::screens::Library::setActive(previous_);
    }

    // Builds a row onto the stage, as a page does; the last one built is left.
    Clip& build(const QString& row)
    {
        // The old row leaves the display before the new one is created, so its tabs no longer
        // listen beside their replacements.
        stage().removeChildren();
        row_ = library_.create(row);
        stage().addChild(row_);
        return *row_;
    }
    // The result is dereferenced unchecked, so the name must exist in the current row. A tab of a
    // second row has to be looked up in that row instead.
    TabItemBass& tab(const QString& name) const { return *Obj::get<TabItemBass>(name, row_.get()); }
    // Reads the frame that is drawn, which can be checked apart from the tab's own isSelected().
    int bgFrame(const QString& name) const { return Obj::get<Clip>(QStringLiteral("bg"), &tab(name))->currentFrame(); }
    void tapTab(const QString& name) { tap(tab(name).getBounds(&stage()).center()); }
    // The tabs of the row that show themselves selected.
    QStringList shownSelected() const
    {
        QStringList shown;
        // The four names are fixed, so this works only with rows made by tabLook; the help row and
        // the plain row lack most of them.
        for (const QString& name : {"home_true", "userprofileUi", "orders_false", "services"})
            if (bgFrame(name) == TabItemBass::selectedFrame)
                shown << name;
        return shown;
    }

    QStringList heard;
    LogCapture log;

private:
    // Declared before row_, so the row is released before the library it was created from.
    platform::screens::Library library_;
    platform::screens::Library* previous_ = nullptr;
    platform::display::Ref<Clip> row_;
};

TEST_F(TabItemBassTest, AGroupThatDoesNotRememberSelectsItsDefaultAtEveryBuild)
{
    build("TestFooterTabRow");
    EXPECT_EQ(tab("home_true").tabName(), "home");
    EXPECT_EQ(tab("orders_false").tabName(), "orders");
    EXPECT_EQ(tab("userprofileUi").currentFrameLabel(), "userprofileUi");
    // One millisecond short of the delay nothing has been sent; the next millisecond brings the
    // default.
    advance(TabItemBass::loadSelectionDelayMs - 1);
    EXPECT_TRUE(heard.isEmpty());
    advance(1);
    EXPECT_EQ(heard, QStringList{"footer/home"});
    EXPECT_EQ(shownSelected(), QStringList{"home_true"});

    // A tap needs no waiting: the event and the new look are there without the clock moving.
    tapTab("services");
    EXPECT_EQ(heard, (QStringList{"footer/home", "footer/services"}));
    EXPECT_EQ(shownSelected(), QStringList{"services"});

    heard.clear();
    // "services" was selected before this rebuild, yet "home" comes back, since nothing was stored
    // for the group.
    build("TestFooterTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_EQ(heard, QStringList{"footer/home"});
    EXPECT_EQ(shownSelected(), QStringList{"home_true"});
    EXPECT_FALSE(TabMenuManager::getAtiveGroup("footer"));
}

TEST_F(TabItemBassTest, InARememberingGroupTheFirstTapReplacesTheDefaultForGood)
{
    build("TestOptionTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_EQ(heard, QStringList{"options/home"});
    tapTab("orders_false");
    // The group now holds "orders", the short name, although the tapped instance is called
    // "orders_false".
    EXPECT_TRUE(TabMenuManager::getCurrentTabe("options", "orders"));
    EXPECT_FALSE(TabMenuManager::getCurrentTabe("options", "home"));

    // Two rebuilds, to show that the announcement made after the first one neither uses up nor
    // overwrites the remembered tab.
    for (int build_ = 0; build_ < 2; ++build_) {
        heard.clear();
        build("TestOptionTabRow");
        advance(TabItemBass::loadSelectionDelayMs);
        EXPECT_EQ(heard, QStringList{"options/orders"});
        EXPECT_EQ(shownSelected(), QStringList{"orders_false"});
    }
}

TEST_F(TabItemBassTest, ATapOnTheSelectedTabSelectsAgainOnlyWhereTheClassAllowsIt)
{
    // Two classes share the group "footer": their tabs answer each other.
    build("TestFooterTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    heard.clear();
    // This tab is already selected and its class does not allow repeats, so the tap is silent.
    tapTab("home_true");
    EXPECT_TRUE(heard.isEmpty());

    // The second row stays out of row_, so tab() still finds the first one. At y 300 it lies clear
    // of the first row's tabs, which are 100 high.
    const auto repeatRow = platform::screens::Library::active().create("TestRepeatTabRow");
    repeatRow->setY(300);
    stage().addChild(repeatRow);
    // Anything the new row sends for its own default falls within this wait and is then cleared,
    // leaving only the two taps to count.
    advance(TabItemBass::loadSelectionDelayMs);
    heard.clear();
    TabItemBass& repeated = *Obj::get<TabItemBass>("services", repeatRow.get());
    tap(repeated.getBounds(&stage()).center());
    // One tap in the second row changes both rows: "services" is selected in each and "home" is
    // given up in the first.
    EXPECT_TRUE(repeated.isSelected());
    EXPECT_FALSE(tab("home_true").isSelected());
    EXPECT_TRUE(tab("services").isSelected());
    tap(repeated.getBounds(&stage()).center());
    EXPECT_EQ(heard, (QStringList{"footer/services", "footer/services"}));
}

TEST_F(TabItemBassTest, QuietTabsShowTheirSelectionOnThemselvesAndSendNothing)
{
    build("TestQuietTabRow");
    // At once: every tab but the default shows itself unselected.
    EXPECT_FALSE(tab("services").isSelected());
    EXPECT_EQ(bgFrame("services"), TabItemBass::unselectedFrame);
    // This is when the other classes announce their default. Here the default tab only changes its
    // own look.
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(shownSelected(), QStringList{"home_true"});
}

TEST_F(TabItemBassTest, AClearedGroupSelectsNothingWhenItsTabsAreBuilt)
{
    // One group is cleared with a null name and the other with an empty one; both must count as no
    // selection. The group is still active, which keeps the "_true" tab from being chosen.
    TabMenuManager::setCurrentTabe("options", QString(), true);
    TabMenuManager::setCurrentTabe("quiet", QString(""), true);
    EXPECT_TRUE(TabMenuManager::getAtiveGroup("options"));
    for (const char* row : {"TestOptionTabRow", "TestQuietTabRow"}) {
        build(row);
        advance(100);
        EXPECT_TRUE(heard.isEmpty()) << row;
        EXPECT_TRUE(shownSelected().isEmpty()) << row;
    }
}

TEST_F(TabItemBassTest, PagesSelectThroughTheHubAndSeeTheTabsFollow)
{
    build("TestFooterTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    // An event for another group must leave the footer alone, even though the footer also has a
    // tab named "services".
    TabMenuEvent other(TabMenuEvent::SELECT, "options", "services");
    TabMenuManager::event().dispatchEvent(other);
    EXPECT_EQ(shownSelected(), QStringList{"home_true"});
    TabMenuEvent fromPage(TabMenuEvent::SELECT, "footer", "userprofileUi", "pageManager");
    TabMenuManager::event().dispatchEvent(fromPage);
    EXPECT_EQ(shownSelected(), QStringList{"userprofileUi"});
    // Shown, not remembered; setup selects from code the same way.
    EXPECT_FALSE(TabMenuManager::getAtiveGroup("footer"));
    // Calling setup() on a tab selects it at once, without a tap or the load delay.
    tab("orders_false").setup();
    EXPECT_EQ(shownSelected(), QStringList{"orders_false"});
}

// The main screen's footer is built before start-up makes the hub.
TEST_F(TabItemBassTest, TabsBuiltBeforeSetUpHearTheHubItMakes)
{
    // The fixture has already made one hub, so these tabs begin on that one and must be carried
    // over by the second setup. The recording listener belongs to the first hub, which is why this
    // test looks at the frames and not at heard.
    build("TestFooterTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    TabMenuManager::setup();
    TabMenuEvent fromPage(TabMenuEvent::SELECT, "footer", "userprofileUi", "pageManager");
    TabMenuManager::event().dispatchEvent(fromPage);
    EXPECT_EQ(shownSelected(), QStringList{"userprofileUi"});
    // row_ still holds the tabs after they leave the stage, so their frames can be read below.
    // They keep showing "userprofileUi" because the later event does not reach them.
    stage().removeChildren();
    TabMenuManager::setup();
    // A tab that left the display is not taken on to the next hub.
    TabMenuEvent afterLeaving(TabMenuEvent::SELECT, "footer", "home", "pageManager");
    TabMenuManager::event().dispatchEvent(afterLeaving);
    EXPECT_EQ(shownSelected(), QStringList{"userprofileUi"});
}

TEST_F(TabItemBassTest, TitlesComeFromTheTextTableByTheTabsName)
{
    build("TestFooterTabRow");
    // Finds the title by its class inside "bg", so the instance name title_mc does not matter
    // here.
    const auto title = [this](const QString& name) {
        return Obj::findThisClass<TitleText>(Obj::get<Clip>(QStringLiteral("bg"), &tab(name)))->text();
    };
    EXPECT_FALSE(title("home_true").isEmpty());
    EXPECT_TRUE(title("services").isEmpty());
}

TEST_F(TabItemBassTest, ATabWithoutItsFrameLabelIsLoggedAndStillSendsItsTaps)
{
    build("TestHelpRow");
    // The shared look has no label for "help", and the missing frame is reported while the row is
    // being built.
    EXPECT_FALSE(log.captured().filter("<<<Frame label help not found in scene help.>>>").isEmpty());
    TabItemBass& help = tab("help_true");
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_EQ(heard, QStringList{"footer/help"});
    // Without its frame the tab never becomes selected, so both taps below count as new selections
    // even though FooterTab refuses repeats: one default plus two taps make three events.
    EXPECT_FALSE(help.isSelected());
    tap(help.getBounds(&stage()).center());
    tap(help.getBounds(&stage()).center());
    EXPECT_EQ(heard, (QStringList{"footer/help", "footer/help", "footer/help"}));
}

TEST_F(TabItemBassTest, ATabThatLeftTheDisplayNeitherSelectsNorListens)
{
    build("TestFooterTabRow");
    TabItemBass& home = tab("home_true");
    // The row leaves before the delay has passed, so the pending default must be dropped. The
    // reference stays usable because row_ still holds the row.
    stage().removeChildren();
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_TRUE(heard.isEmpty());
    // An event that names exactly this tab shows that it has stopped listening, not merely that
    // its own selection was cancelled.
    TabMenuEvent select(TabMenuEvent::SELECT, "footer", "home");
    TabMenuManager::event().dispatchEvent(select);
    EXPECT_FALSE(home.isSelected());
}

TEST_F(TabItemBassTest, ALookOfTheBaseClassIsATabOfNoGroup)
{
    // The look names a base and no class of its own, so the group is empty and the event is
    // recorded as "/home".
    build("PlainTabRow");
    advance(TabItemBass::loadSelectionDelayMs);
    EXPECT_EQ(heard, QStringList{"/home"});
    EXPECT_TRUE(tab("home_true").isSelected());
}

} // namespace tabtest

#include "TabItemBassTest.moc"
