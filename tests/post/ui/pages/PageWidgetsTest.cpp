/*
 * Checks the small widgets on the pages and the main screen, built from the miniature symbols
 * below and not from the shipped screens. The fixture makes those symbols active, so that a widget
 * created by its class finds its parts, and gives every test a new event hub. Tests then put
 * widgets on the stage, tap at coordinates that follow from the symbols, send events through the
 * hub and step the frames by hand. The library, the hub and the store of check box states are all
 * static, so the fixture sets them before a test and undoes them after it.
 */
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/ConnectionErrorAlarm.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/Q4.h"
#include "post/ui/pages/SetLocatoinByGPS.h"

#include "platform/display/Clip.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using post::core::EventManager;
using post::core::Manager;

namespace {

// The widgets' shapes in small: every part the classes look for, at known places.
constexpr const char* widgets = R"(<screens>
  <symbol name="Tick" frames="2"><rect width="40" height="40" fill="#00"/></symbol>
  <symbol name="ChekButton" class="post.ui.pages.ChekButton" frames="3">
    <label name="c_1" frame="1"/><label name="c_2" frame="2"/><label name="selectItem" frame="3"/>
    <rect name="caption_mc" width="300" height="40" fill="#00"/>
    <instance name="tick_mc" symbol="Tick" x="400"/>
  </symbol>
  <symbol name="Line" base="appManager.displayContentElemets.TitleText">
    <text name="text_txt" width="300" height="40" font="B Yekan" size="20"/>
  </symbol>
  <symbol name="Q4" class="post.ui.pages.Q4">
    <rect name="back_mc" width="500" height="40" fill="#00"/>
    <instance name="Town_mc" symbol="Line"/>
    <instance name="tik_mc" symbol="Tick" x="400"/>
  </symbol>
  <symbol name="Spin" frames="10"><rect width="10" height="10" fill="#00"/></symbol>
  <symbol name="Ring" frames="5"><instance name="spin_mc" symbol="Spin"/></symbol>
  <symbol name="PreLoader" class="post.ui.pages.PreLoader">
    <instance name="ring_mc" symbol="Ring"/>
    <instance name="cancel_mc" symbol="Tick" x="100"/>
  </symbol>
  <symbol name="ConnectionErrorAlarm" class="post.ui.pages.ConnectionErrorAlarm">
    <rect width="300" height="40" fill="#00"/>
  </symbol>
  <symbol name="SetLocatoinByGPS" class="post.ui.pages.SetLocatoinByGPS">
    <rect width="60" height="60" fill="#00"/>
  </symbol>
  <symbol name="MainScreen">
    <instance name="gps_mc" symbol="SetLocatoinByGPS"/>
    <instance name="shownGps_mc" symbol="SetLocatoinByGPS" visible="true"/>
    <rect name="plain_mc" width="10" height="10" fill="#00"/>
    <rect name="hidden_mc" width="10" height="10" fill="#00" visible="false"/>
  </symbol>
</screens>)";

class PageWidgetsTest : public ManualRuntimeTest
{
protected:
    PageWidgetsTest()
    {
        library.add(widgets, "page-widgets.xml");
        // The library has to be filled and active before any widget is made. The one active before
        // is kept, to be put back at the end.
        previous = platform::screens::Library::setActive(&library);
        Manager::eventDispacher = make<Manager>();
        // The store is shared by all check boxes and goes by name. Without this, a "c_2" ticked in
        // one test would start ticked in the next.
        ChekButton::statusSave = nullptr;
    }
    ~PageWidgetsTest() override
    {
        ChekButton::statusSave = nullptr;
        Manager::eventDispacher.reset();
        // The active library is a member of this fixture, so the pointer to it must be replaced
        // before the member is destroyed.
        platform::screens::Library::setActive(previous);
    }

    // The name is set before the widget goes on the stage, because a check box picks its frame and
    // its stored state by name.
    template <class T>
    Ref<T> placed(const QString& name = QString())
    {
        auto widget = make<T>();
        if (!name.isEmpty())
            widget->setName(name);
        stage().addChild(widget);
        return widget;
    }
    // Frame 1 is the empty tick and frame 2 the filled one. The part must exist in the widget, as
    // the result is used unchecked.
    static int tickFrame(Clip& widget, const char* part)
    {
        return qobject_cast<Clip*>(widget.getChildByName(QString::fromLatin1(part)))->currentFrame();
    }
    static void onHub(const QString& type) { Manager::eventDispacher->dispatchEvent(EventManager(type)); }

    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
};

TEST_F(PageWidgetsTest, ACheckBoxStartsAsItsNameWasLeftUntilTheStoreIsForgotten)
{
    auto first = placed<ChekButton>(QStringLiteral("c_2"));
    EXPECT_FALSE(first->status);
    // The name doubles as a frame label: "c_2" marks frame 2 of the symbol, so the box shows that
    // caption.
    EXPECT_EQ(first->currentFrame(), 2);
    // Setting the state from code also writes it to the store, just as a tap does, which is what
    // the second box of that name picks up.
    first->setup(true);

    auto again = placed<ChekButton>(QStringLiteral("c_2"));
    EXPECT_TRUE(again->status);
    EXPECT_EQ(tickFrame(*again, "tick_mc"), 2);
    auto other = placed<ChekButton>(QStringLiteral("c_1"));
    EXPECT_FALSE(other->status);

    ChekButton::statusSave = nullptr;
    auto afterReset = placed<ChekButton>(QStringLiteral("c_2"));
    EXPECT_FALSE(afterReset->status);
    EXPECT_EQ(tickFrame(*afterReset, "tick_mc"), 1);
    // Dropping the store is enough to forget every choice. The next box creates a new one by
    // itself.
    ASSERT_NE(ChekButton::statusSave, nullptr);
}

TEST_F(PageWidgetsTest, OnlyTheTickOfACheckBoxTakesTaps)
{
    auto box = placed<ChekButton>(QStringLiteral("selectItem"));
    QStringList reported;
    box->setup(false, [&](const QString& name) { reported << name; });

    // This point is on the caption, which spans 0 to 300. The tick sits at 400 and is 40 wide, so
    // (420, 20) below is its centre.
    tap({100, 20});
    EXPECT_FALSE(box->status);
    EXPECT_TRUE(reported.isEmpty());

    tap({420, 20});
    EXPECT_TRUE(box->status);
    EXPECT_EQ(tickFrame(*box, "tick_mc"), 2);
    EXPECT_EQ(reported, QStringList{QStringLiteral("selectItem")});
    EXPECT_TRUE(ChekButton::statusSave->value(QStringLiteral("selectItem")));

    tap({420, 20});
    EXPECT_FALSE(box->status);
    EXPECT_FALSE(ChekButton::statusSave->value(QStringLiteral("selectItem")));
    // The callback runs on clearing as well as on ticking and passes just the name, so the
    // listener has to read the new state from the box.
    EXPECT_EQ(reported.size(), 2);
}

TEST_F(PageWidgetsTest, AnAnswerRowShowsThePreviousChoiceAndNeverTicksItself)
{
    auto row = placed<Q4>(QStringLiteral("q_1"));
    EXPECT_EQ(tickFrame(*row, "tik_mc"), 1);
    tap({100, 20}); // no callback yet: nothing to call
    std::vector<int> chosen;
    // The last argument is the earlier choice. It equals the row's own id, 7, so the row is
    // ticked; the second call passes 8 against 7 and clears the tick.
    row->setup(7, QStringLiteral("Good"), [&](int id) { chosen.push_back(id); }, 7);
    EXPECT_EQ(tickFrame(*row, "tik_mc"), 2);

    row->setup(8, QStringLiteral("Bad"), [&](int id) { chosen.push_back(id); }, 7);
    EXPECT_EQ(tickFrame(*row, "tik_mc"), 1);
    tap({100, 20});
    // One entry after one tap also shows that setting the row up again replaced the first callback
    // and did not add to it.
    EXPECT_EQ(chosen, std::vector<int>{8});
    // A tap reports the id and leaves the tick alone. Whoever owns the rows has to call
    // IsSelected, which lets it clear the others too.
    EXPECT_EQ(tickFrame(*row, "tik_mc"), 1);
    row->IsSelected(true);
    EXPECT_EQ(tickFrame(*row, "tik_mc"), 2);
}

TEST_F(PageWidgetsTest, TheBannerShowsFromAFailedConnectionToTheNextAcceptedReply)
{
    auto banner = placed<ConnectionErrorAlarm>();
    struct Step {
        QString event;
        bool shown;
    };
    // The order matters, as one banner goes through all the steps. ERROR and SERVER_ERROR come
    // once while it is shown and once while it is hidden, and change nothing either time: a failed
    // connection shows it, and an accepted reply hides it.
    const Step steps[] = {{EventManager::CONNECTION_ERROR, true}, {EventManager::ERROR, true},
                          {EventManager::SERVER_ERROR, true},     {EventManager::SERVER_RESULT, false},
                          {EventManager::ERROR, false},           {EventManager::SERVER_ERROR, false}};
    EXPECT_FALSE(banner->visible());
    for (const Step& step : steps) {
        onHub(step.event);
        EXPECT_EQ(banner->visible(), step.shown) << step.event.toStdString();
    }
}

TEST_F(PageWidgetsTest, TheMainScreenWidgetsHearAHubMadeAfterThem)
{
    // With no hub at construction, the widgets have nothing to listen to yet. They must find the
    // hub when they join the stage, so it has to exist before addChild.
    Manager::eventDispacher.reset();
    auto banner = make<ConnectionErrorAlarm>();
    auto gps = make<SetLocatoinByGPS>();
    Manager::eventDispacher = make<Manager>();
    stage().addChild(banner);
    stage().addChild(gps);
    onHub(EventManager::CONNECTION_ERROR);
    onHub(EventManager::SHOW_GPS_ICON);
    EXPECT_TRUE(banner->visible());
    EXPECT_TRUE(gps->visible());

    // On the stage again: still one listener each, which a second hide shows.
    stage().removeChild(gps.get());
    stage().addChild(gps);
    onHub(EventManager::HIDE_GPS_ICON);
    EXPECT_FALSE(gps->visible());
}

TEST_F(PageWidgetsTest, ThePositionButtonShowsBetweenTheIconEventsAndATapAsksAgain)
{
    auto gps = placed<SetLocatoinByGPS>();
    int asked = 0;
    Manager::eventDispacher->addEventListener(EventManager::SET_LOCATION_BY_GPS, [&] { ++asked; });
    EXPECT_FALSE(gps->visible());
    onHub(EventManager::SHOW_GPS_ICON);
    EXPECT_TRUE(gps->visible());
    // The button is 60 by 60 at the origin, so this is its centre. The same tap is repeated below
    // once the button is hidden and must no longer count.
    tap({30, 30});
    EXPECT_EQ(asked, 1);
    onHub(EventManager::HIDE_GPS_ICON);
    EXPECT_FALSE(gps->visible());
    tap({30, 30});
    EXPECT_EQ(asked, 1);
}

// The main screen places the position button without a word on its
// visibility: it must stay hidden as its class built it, not show on every page.
TEST_F(PageWidgetsTest, APlacedWidgetKeepsTheVisibilityItsClassChoseUnlessTheScreenSaysOtherwise)
{
    const Ref<Clip> screen = library.create(QStringLiteral("MainScreen"));
    // The four parts cover the choices: a class that hides itself with nothing said by the screen,
    // the same class with visible="true", and a plain shape without and with visible="false". An
    // explicit value wins; otherwise the class's choice stands.
    const struct {
        const char* part;
        bool shown;
    } cases[] = {{"gps_mc", false}, {"shownGps_mc", true}, {"plain_mc", true}, {"hidden_mc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(screen->getChildByName(QString::fromLatin1(c.part))->visible(), c.shown) << c.part;
}

TEST_F(PageWidgetsTest, AHiddenPreLoaderStopsEveryNestedClipAndResumesThemWhenShown)
{
    auto loader = placed<PreLoader>();
    auto* ring = qobject_cast<Clip*>(loader->getChildByName(QStringLiteral("ring_mc")));
    auto* spin = qobject_cast<Clip*>(ring->getChildByName(QStringLiteral("spin_mc")));
    loader->setVisible(false);
    EXPECT_FALSE(ring->isPlaying());
    EXPECT_FALSE(spin->isPlaying());
    // The inner clip has 10 frames, so three steps could not bring a running one back to where it
    // started. An equal frame therefore proves that it stands still.
    const int frame = spin->currentFrame();
    stepFrames(3);
    EXPECT_EQ(spin->currentFrame(), frame);
    EXPECT_FALSE(loader->visible());

    loader->setVisible(true);
    EXPECT_TRUE(loader->visible());
    EXPECT_TRUE(ring->isPlaying());
    // The loader restarts both levels itself: the inner clip was stopped on its own account and
    // would not follow the outer one.
    EXPECT_TRUE(spin->isPlaying());
    stepFrames(1);
    EXPECT_NE(spin->currentFrame(), frame);
}

TEST_F(PageWidgetsTest, APreLoaderCancelShowsOnlyWhenAskedAndPassesTheId)
{
    auto loader = placed<PreLoader>();
    auto* cancel = loader->getChildByName(QStringLiteral("cancel_mc"));
    // The cancel part exists from the start but stays hidden until a callback is given, so a
    // loader that cannot be cancelled does not offer it.
    EXPECT_FALSE(cancel->visible());
    QStringList ids;
    loader->onCancel([&](const QString& id) { ids << id; }, QStringLiteral("upload"));
    EXPECT_TRUE(cancel->visible());
    tap({120, 20});
    // The callback stays in place after its first use: a second tap calls it again with the same
    // id, so the receiver must cope with repeats.
    tap({120, 20});
    EXPECT_EQ(ids, (QStringList{QStringLiteral("upload"), QStringLiteral("upload")}));
}

} // namespace
} // namespace post::ui::pages
