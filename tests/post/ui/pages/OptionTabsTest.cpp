/*
 * Checks the tab classes of the order wizard and the footer: which group each belongs to, how the
 * instance name sets the tab's name and default, and what is announced on a selection. Tabs are
 * created from library symbols onto a page, then selected by a tap, by an event on the shared hub,
 * or by letting the default take effect after five steps. A listener on the same hub records the
 * selections, so a test can tell a tab that changes its look quietly from one that tells the page.
 * The hub outlives a page, which is how remembered tabs are tested: the page is thrown away and
 * built anew while the hub stays.
 */
#include "post/ui/pages/ExtraTimeTabItem.h"
#include "post/ui/pages/TabItem.h"
#include "post/ui/pages/TabItemBarType.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemInsuranceType2.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/TabItemTrukType.h"

#include "Obj.h"
#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "popForm/FormFixture.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace post::ui::pages {

using tabMenu::TabItemBass;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

namespace {

using Selection = std::pair<QString, QString>; // group, name

// Pages of tabs built from the shipped screens, a fresh tab hub and the
// selections every listener hears.
class OptionTabsTest : public FormTest
{
protected:
    OptionTabsTest()
    {
        contents::Contents::setUp({}, false, false, false);
        contents::Contents::lang().t().saveValue("B1", "پاکت");
        // The hub is renewed before the listener is added; the other way round, the listener would
        // sit on the old hub and hear nothing.
        TabMenuManager::setup();
        TabMenuManager::event().addEventListener(TabMenuEvent::SELECT, [this](TabMenuEvent* e) {
            heard.emplace_back(e->group(), e->name());
        });
        page = newPage();
    }
    // Renewing the hub again drops the listener, which holds a pointer to this fixture and must
    // not be called once it is gone.
    ~OptionTabsTest() override { TabMenuManager::setup(); }

    platform::display::Ref<platform::display::Clip> newPage()
    {
        auto made = platform::display::make<platform::display::Clip>();
        stage().addChild(made);
        return made;
    }
    // A tab of the class's symbol with that instance name, beside the ones before it.
    template <class Tab>
    Tab& tab(const QString& instanceName, platform::display::Clip* on = nullptr)
    {
        platform::display::Clip* into = on != nullptr ? on : page.get();
        // Each class's own symbol bears the class's name.
        const auto clip = library.create(QString(Tab::staticMetaObject.className()).section("::", -1));
        // The instance name carries both the tab's name and its default mark, so it is in place
        // before the clip joins the page.
        clip->setName(instanceName);
        // The children are counted before this one is added: the first tab lands at 0, the second
        // at 200, the third at 400.
        clip->setX(200 * into->numChildren());
        into->addChild(clip);
        // The symbol has to be bound to the class Tab, since the cast result is dereferenced at
        // once.
        return *qobject_cast<Tab*>(clip.get());
    }
    void tapOn(const platform::display::DisplayObject& part) { tap(part.getBounds(&stage()).center()); }
    // The frame of the tab's "bg" clip is what tells selected from unselected on screen, apart
    // from the isSelected flag.
    static int look(const TabItemBass& tab) { return Obj::get<platform::display::Clip>("bg", &tab)->currentFrame(); }
    // Sends the selection without a tap, as another part of the application could. The fixture's
    // own listener hears it too, so it also lands in heard.
    static void select(const QString& group, const QString& name)
    {
        TabMenuManager::event().dispatchEvent(TabMenuEvent(TabMenuEvent::SELECT, group, name));
    }

    platform::display::Ref<platform::display::Clip> page;
    std::vector<Selection> heard;
};

TEST_F(OptionTabsTest, EachClassFixesItsGroup)
{
    // The group comes from the class and not from the instance name: "B1" appears under two groups
    // here, while R1 and R2, of different classes, share one.
    const std::vector<std::pair<QString, QString>> groups{
        {tab<TabItemParcelType>("B1").group(), "PARICEL"},
        {tab<TabItemParcelServiceType>("T1").group(), "TabItemParcelService"},
        {tab<TabItemInsuranceType>("R1").group(), "TabItemInsuranceType"},
        {tab<TabItemInsuranceType2>("R2").group(), "TabItemInsuranceType"},
        {tab<ExtraTimeTabItem>("ExtraTime1").group(), "ExtraTime"},
        {tab<TabItemBarType>("B1").group(), "BAR_TYPE"},
        {tab<TabItemTrukType>("T4").group(), "TRUK_TYPE"},
        {tab<TabItem>("userprofileUi").group(), "FOOTER"},
    };
    for (const auto& [group, expected] : groups)
        EXPECT_EQ(group, expected);
    EXPECT_EQ(TabItemTrukType::T4, "T4");
}

TEST_F(OptionTabsTest, TheNameEndsAtTheFirstUnderscoreAndTrueInAnyCaseMarksTheDefault)
{
    TabItemParcelType& envelope = tab<TabItemParcelType>("B1");
    // Traced through: the text before the first underscore gives the name "B2", and "True" after
    // it marks the default despite its capital. The trailing "_x" disturbs neither.
    TabItemParcelType& parcel = tab<TabItemParcelType>("B2_True_x");
    EXPECT_EQ(parcel.tabName(), "B2");
    EXPECT_EQ(look(envelope), TabItemBass::unselectedFrame) << "shown unselected at once";
    // The default is not taken at once. After four steps the tab is still unselected, and the
    // fifth selects it, so tests that rely on a default advance by 5.
    advance(4);
    EXPECT_FALSE(parcel.isSelected());
    advance(1);
    EXPECT_TRUE(parcel.isSelected());
    EXPECT_EQ(look(parcel), TabItemBass::selectedFrame);
    EXPECT_FALSE(envelope.isSelected());
    EXPECT_TRUE(heard.empty()) << "a wizard group tells no page of its default";
}

TEST_F(OptionTabsTest, WizardTabsTakeTheirCaptionFromTheLanguageAndTheOthersDrawTheirs)
{
    const auto caption = [](const TabItemBass& t) {
        // The caption is searched for inside "bg", below its first level, and the tab must hold
        // such a text, as the result is used unchecked.
        return Obj::findThisClass<appManager::displayContentElemets::TitleText>(Obj::get("bg", &t), true)->text();
    };
    // The constructor stored this word under the key "B1". The tab shows it after shaping, so the
    // expected text goes through the same conversion.
    EXPECT_EQ(caption(tab<TabItemParcelType>("B1")), UnicodeStatic::convert("پاکت"));
    EXPECT_EQ(caption(tab<TabItemBarType>("B1")), "") << "a load type is not a parcel type";
}

TEST_F(OptionTabsTest, ATabWithoutItsFrameSaysSoAndStillWorks)
{
    // The symbol has no frame labelled B3. That costs a log line, but the tab still joins its
    // group and does not get in the way of its neighbour's selection.
    TabItemParcelType& odd = tab<TabItemParcelType>("B3");
    EXPECT_TRUE(logged("<<<Frame label B3 not found in scene B3.>>>"));
    tapOn(tab<TabItemParcelType>("B1"));
    EXPECT_EQ(heard, (std::vector<Selection>{{"PARICEL", "B1"}}));
    EXPECT_FALSE(odd.isSelected());
}

TEST_F(OptionTabsTest, BothInsuranceClassesAreOneGroupAndAnUnknownNameSelectsNone)
{
    TabItemInsuranceType& none = tab<TabItemInsuranceType>("R1");
    TabItemInsuranceType2& cash = tab<TabItemInsuranceType2>("R2");
    TabItemParcelType& envelope = tab<TabItemParcelType>("B1");
    tapOn(cash);
    EXPECT_EQ(heard, (std::vector<Selection>{{"TabItemInsuranceType", "R2"}}));
    EXPECT_TRUE(cash.isSelected());
    // The event names R1, whose tab is of the other class. It selects that tab and deselects R2,
    // which shows that both listen to the one group.
    select("TabItemInsuranceType", "R1");
    EXPECT_TRUE(none.isSelected());
    EXPECT_FALSE(cash.isSelected());

    select("PARICEL", "B1");
    EXPECT_TRUE(none.isSelected()) << "another group's selection";
    for (const QString& name : {QString("B3"), QString("")}) {
        // B1 is selected again in each round, so the deselection checked below is due to the name
        // sent after it and not left over from the round before.
        select("PARICEL", "B1");
        select("PARICEL", name);
        EXPECT_FALSE(envelope.isSelected()) << name.toStdString();
        EXPECT_EQ(look(envelope), TabItemBass::unselectedFrame);
    }
}

TEST_F(OptionTabsTest, AWizardTabSendsAgainWhenTappedWhileSelected)
{
    // The second tap is reported as well, so a listener must cope with the same selection arriving
    // twice. The hub does not remember this group, and a rebuilt page would get no earlier choice
    // back from it.
    TabItemParcelServiceType& special = tab<TabItemParcelServiceType>("T3");
    tapOn(special);
    tapOn(special);
    EXPECT_EQ(heard, (std::vector<Selection>{{"TabItemParcelService", "T3"}, {"TabItemParcelService", "T3"}}));
    EXPECT_FALSE(TabMenuManager::getAtiveGroup("TabItemParcelService")) << "nothing remembered";
}

TEST_F(OptionTabsTest, TheFooterAnnouncesItsTabAndIgnoresATapOnTheSelectedOne)
{
    TabItem& home = tab<TabItem>("home_true");
    TabItem& profile = tab<TabItem>("userprofileUi");
    advance(5);
    // Unlike a wizard group, the footer announces its default, so this one entry comes without a
    // tap.
    EXPECT_EQ(heard, (std::vector<Selection>{{"FOOTER", "home"}}));
    tapOn(home);
    EXPECT_EQ(heard.size(), 1u);
    tapOn(profile);
    EXPECT_EQ(heard.back(), (Selection{"FOOTER", "userprofileUi"}));
    EXPECT_TRUE(TabMenuManager::getCurrentTabe("FOOTER", "userprofileUi"));

    // The footer is rebuilt on a new page while the hub stays the same. Profile was the last tab
    // tapped, so it wins over "home_true", and it is announced just as a default would be.
    heard.clear();
    stage().removeChild(page.get());
    page = newPage();
    TabItem& homeAgain = tab<TabItem>("home_true");
    tab<TabItem>("userprofileUi");
    advance(5);
    EXPECT_EQ(heard, (std::vector<Selection>{{"FOOTER", "userprofileUi"}})) << "the remembered tab, not the default";
    EXPECT_FALSE(homeAgain.isSelected());
}

TEST_F(OptionTabsTest, TheLoadTypeShowsItsRememberedTabWithoutTellingThePage)
{
    tab<TabItemBarType>("B1");
    tapOn(tab<TabItemBarType>("B2"));
    EXPECT_EQ(heard, (std::vector<Selection>{{"BAR_TYPE", "B2"}}));

    heard.clear();
    stage().removeChild(page.get());
    page = newPage();
    TabItemBarType& general = tab<TabItemBarType>("B1");
    TabItemBarType& fragile = tab<TabItemBarType>("B2");
    // A remembered tab comes back with the same delay as a default: not selected on creation,
    // selected after five steps.
    EXPECT_FALSE(fragile.isSelected());
    advance(5);
    EXPECT_TRUE(fragile.isSelected());
    EXPECT_FALSE(general.isSelected());
    // Here the group differs from the footer: the tab regains its look but the page is told
    // nothing, so a page that needs the choice cannot wait for the event.
    EXPECT_TRUE(heard.empty());

    // The review page's reset leaves the group remembered with no tab.
    TabMenuManager::setCurrentTabe("BAR_TYPE", QString(), true);
    stage().removeChild(page.get());
    page = newPage();
    // The default mark would select this tab in a fresh group. The group counts as remembered even
    // though it holds no tab, so the mark is passed over.
    TabItemBarType& fresh = tab<TabItemBarType>("B2_true");
    advance(5);
    EXPECT_FALSE(fresh.isSelected()) << "a default counts only in a group never remembered";
}

} // namespace

} // namespace post::ui::pages
