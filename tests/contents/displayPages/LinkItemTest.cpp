/*
 * Drives list rows through taps, slides and stepped frames and checks what comes out: a page
 * change, an opened address, a new position or a new height. The rows are built from the shared
 * test library and sit on a page clip whose listener stores the ids of page changes, while a
 * handler stores the addresses meant for the system. A second fixture adds a row that opens and
 * closes, and counts the layout requests that reach the page.
 */
#include "ListTestSupport.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace listtest {

using appManager::AppEvent;
using appManager::AppEventContent;
using contents::LinkData;
using contents::displayPages::DynamicLinksEvent;
using contents::displayPages::LinkItem;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;

// Rows on their own on a page clip that takes every page change they send.
class LinkItemTest : public ListTest
{
protected:
    LinkItemTest()
    {
        stage().addChild(page);
        page->addEventListener(AppEvent::PAGE_CHANGES, [this](platform::events::Event* e) {
            changes << static_cast<AppEventContent*>(e)->linkData.id;
            e->stopPropagation();
        });
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    // The handler is static state and captures this, so it is cleared before the fixture goes.
    ~LinkItemTest() override { platform::system::UrlOpener::setHandler({}); }

    // T has to match the class behind the symbol: the cast yields null for another class, and the
    // pointer is used at once.
    template <class T = RecordingRow>
    Ref<T> row(const QString& symbol = QStringLiteral("Row"), double x = 0)
    {
        auto made = std::dynamic_pointer_cast<T>(library.create(symbol));
        page->addChild(made);
        made->setX(x);
        made->setY(0);
        return made;
    }
    // The name is fixed and not empty, so a test can tell from a text field whether the row wrote
    // to it.
    static LinkData link(const QString& id, const QVariant& data = {})
    {
        LinkData l;
        l.id = id;
        l.name = QStringLiteral("نام");
        l.dynamicData = data;
        return l;
    }
    // Aims 10 px inside the row's left edge and halfway down its 100 px, following a row that has
    // slid.
    void tapOn(const LinkItem& cell) { tap(QPointF(cell.x() + 10, 50)); }

    Ref<Clip> page = make<Clip>();
    QStringList changes;
    QStringList opened;
};

TEST_F(LinkItemTest, ATapOpensAddressesOutsideAndPagesInside)
{
    const struct {
        QString id;
        QVariant data;
        bool outside;
        bool page;
    } cases[] = {
        {"http://example.com/a", {}, true, false},
        {"https://example.org/b", {}, true, false},
        {"mailto:desk@example.com", {}, true, false},
        {"HTTP://EXAMPLE.COM/", {}, false, true},
        {"Tracking", {}, false, true},
        {"", {}, false, false},
        {"", QVariant(QStringLiteral("order 7")), false, true},
    };
    for (const auto& c : cases) {
        opened.clear();
        changes.clear();
        const auto cell = row();
        cell->setUp(link(c.id, c.data));
        tapOn(*cell);
        EXPECT_EQ(!opened.isEmpty(), c.outside) << c.id.toStdString();
        EXPECT_EQ(!changes.isEmpty(), c.page) << c.id.toStdString();
        page->removeChild(cell.get());
    }
}

TEST_F(LinkItemTest, ATapIsLoggedByIdAndIndexNeverByItsData)
{
    const auto cell = row();
    cell->setIndex(4);
    cell->setUp(link("Receivers", QVariant(QStringLiteral("09121234567"))));
    tapOn(*cell);
    ASSERT_TRUE(logged("Im selected"));
    const QString line = log.captured().filter("Im selected").first();
    EXPECT_TRUE(line.contains("Receivers"));
    EXPECT_TRUE(line.contains("4"));
    EXPECT_TRUE(log.captured().filter("09121234567").isEmpty());
}

// Two pictures inside holders are ambiguous and give none, while a single one is found even
// through its holder. A picture that is a direct child wins over the nested one beside it.
TEST_F(LinkItemTest, ARowsPictureIsItsOnlyOneOrOneStandingDirectlyInIt)
{
    const struct {
        const char* symbol;
        const char* picture;  // the instance name, "" for none
    } cases[] = {
        {"Row", ""},
        {"OnePicture", "icon_mc"},
        {"TwoNestedPictures", ""},
        {"DirectAndNestedPictures", "direct_mc"},
    };
    for (const auto& c : cases) {
        const auto cell = row(c.symbol);
        auto* picture = cell->picture();
        EXPECT_EQ(picture != nullptr ? picture->name() : QString(), QString(c.picture)) << c.symbol;
        page->removeChild(cell.get());
    }
}

TEST_F(LinkItemTest, ARowShowsItsLinksPictureAndNameInItsTitleElseInItsParagraph)
{
    const auto both = row("TitleAndParag");
    LinkData shown = link("Tracking");
    both->setUp(shown);
    ASSERT_NE(both->title(), nullptr);
    ASSERT_NE(both->paragraph(), nullptr);
    EXPECT_FALSE(both->title()->text().isEmpty());
    EXPECT_TRUE(both->paragraph()->text().isEmpty()) << "the title only";

    const auto paragraph = row("ParagOnly");
    paragraph->setUp(shown);
    ASSERT_NE(paragraph->paragraph(), nullptr);
    EXPECT_FALSE(paragraph->paragraph()->text().isEmpty());

    const auto pictured = row("OnePicture");
    shown.iconURL = QStringLiteral("https://example.com/icons/parcel.png");
    pictured->setUp(shown);
    EXPECT_EQ(pictured->picture()->Url(), shown.iconURL);
}

TEST_F(LinkItemTest, ASlidRowTakesTapsOnlyBackAtRest)
{
    const auto cell = row(QStringLiteral("Row"), 100);
    cell->setUp(link("Tracking"));
    // The offset counts from where the row stood, 100 + (-1 * 200) = -100, and without the third
    // argument it applies at once.
    cell->slideHorizontal(-1, 200);
    EXPECT_DOUBLE_EQ(cell->x(), -100);
    EXPECT_TRUE(logged("precent : "));
    tapOn(*cell);
    EXPECT_TRUE(changes.isEmpty()) << "open";

    // With true the row eases back over several frames. After three, taps are still blocked; after
    // 40 more it is within 1 px of 100, near enough to count as rest.
    cell->slideHorizontal(0, 200, true);
    frames(3);
    tapOn(*cell);
    EXPECT_TRUE(changes.isEmpty()) << "still on its way back at " << cell->x();
    frames(40);
    EXPECT_LT(std::abs(cell->x() - 100), 1);
    tapOn(*cell);
    EXPECT_EQ(changes, QStringList{"Tracking"});
}

TEST_F(LinkItemTest, ASlideTargetOfZeroTakesTapsAnywhere)
{
    const auto cell = row(QStringLiteral("Row"), 100);
    cell->setUp(link("Tracking"));
    // The target is 100 - 0.5 * 200 = 0, and the first eased frame covers a fifth of the way, from
    // 100 to 80.
    cell->slideHorizontal(-0.5, 200, true);
    frames(1);
    EXPECT_DOUBLE_EQ(cell->x(), 80);
    tapOn(*cell);
    EXPECT_EQ(changes, QStringList{"Tracking"});
}

TEST_F(LinkItemTest, AOneFrameRowNeverEasesItsTimelineButCountsAsSlid)
{
    const auto flat = row(QStringLiteral("Row"), 0);
    flat->setUp(link("Tracking"));
    // Moves the row to -0.1 * 200 = -20. Its timeline has a single frame, so there is nothing to
    // ease.
    flat->slideHorizontal(-0.1, 200);
    EXPECT_FALSE(flat->hasEventListener(platform::events::Event::ENTER_FRAME));
    tapOn(*flat);
    EXPECT_TRUE(changes.isEmpty()) << "slid by 20 px, so not at rest";

    library.add(R"(<screens><symbol name="Framed" base="listtest.RecordingRow" frames="5">
        <rect name="back_mc" width="700" height="100" fill="#eeeeee"/></symbol></screens>)",
                "framed.xml");
    const auto framed = row(QStringLiteral("Framed"), 0);
    framed->slideHorizontal(-1, 200);
    frames(20);
    EXPECT_EQ(framed->currentFrame(), 5) << "eased to the last frame";
    // Half a slide maps to the middle of the five frames: 1 + 0.5 * 4 = 3.
    framed->slideHorizontal(-0.5, 200);
    frames(20);
    EXPECT_EQ(framed->currentFrame(), 3);
}

TEST_F(LinkItemTest, SlidingVerticallyIsNotSupported)
{
    const auto cell = row();
    // The fault is a thrown QString, so it is caught by that type to compare its text.
    try {
        cell->slideVertical(0.5, 100);
        FAIL() << "no fault";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "Not completed yet");
    }
}

TEST_F(LinkItemTest, AfterAScrollInsideTheRowTapsResumeOneTurnAfterTheRelease)
{
    const auto cell = row();
    cell->setUp(link("Tracking"));
    // The event bubbles, so the row hears it although its first child is the one that sends it.
    platform::events::Event lock(ScrollVQ::LOCK_SCROLL_TILL_MOUSE_UP, true);
    cell->getChildAt(0)->dispatchEvent(lock);
    tapOn(*cell);
    EXPECT_TRUE(changes.isEmpty()) << "the release that ends the drag";
    tapOn(*cell);
    EXPECT_TRUE(changes.isEmpty()) << "still in the same turn";
    nextTurn();
    tapOn(*cell);
    EXPECT_EQ(changes, QStringList{"Tracking"});

    // Off the display the notice changes nothing.
    page->removeChild(cell.get());
    cell->dispatchEvent(lock);
    page->addChild(cell);
    tapOn(*cell);
    // One change from before and one from this tap, which needed no turn in between.
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(LinkItemTest, SwipeButtonsEaseTowardTheSlideFraction)
{
    library.add(R"(<screens><symbol name="Buttons" class="contents.displayPages.LinkItemButtons" frames="9">
        <rect name="back_mc" width="200" height="100" fill="#ff0000"/></symbol></screens>)",
                "buttons.xml");
    const auto buttons = std::dynamic_pointer_cast<contents::displayPages::LinkItemButtons>(library.create("Buttons"));
    page->addChild(buttons);
    EXPECT_EQ(buttons->currentFrame(), 1);
    EXPECT_FALSE(buttons->isPlaying());
    // The sign is dropped and the size capped at 1, so -3 ends on frame 1 + 1 * 8 = 9, and 0.5
    // below on 1 + 0.5 * 8 = 5.
    buttons->setAnimate(-3);
    frames(30);
    EXPECT_EQ(buttons->currentFrame(), 9) << "clamped to a whole slide";
    buttons->setAnimate(0.5);
    frames(30);
    EXPECT_EQ(buttons->currentFrame(), 5);
    page->removeChild(buttons.get());
    buttons->setAnimate(0);
    frames(30);
    EXPECT_EQ(buttons->currentFrame(), 5) << "off the display it stops easing";
}

// The sizes of the saved-orders row: closed 170, an open part of 120.
class ChangeableRowTest : public LinkItemTest
{
protected:
    // The listener is in place before setUp, which starts the first change, so that change's
    // requests are counted too. The one frame finishes it, and tests begin with a closed row at
    // rest and layouts at 2.
    ChangeableRowTest()
    {
        page->addEventListener(DynamicLinksEvent::UPDATE_LINKS_POSITION, [this] { ++layouts; });
        cell = row<ChangeRow>(QStringLiteral("Changing"));
        cell->setUp(link("SavedOrders"));
        frames(1);
    }
    std::vector<double> heightsOver(int count)
    {
        std::vector<double> heights;
        for (int i = 0; i < count; ++i) {
            frames(1);
            heights.push_back(cell->height());
        }
        return heights;
    }

    Ref<ChangeRow> cell;
    int layouts = 0;
};

TEST_F(ChangeableRowTest, TheFirstChangeClosesAndEachFrameAsksForALayout)
{
    EXPECT_EQ(cell->hooks, (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(cell->height(), 170);
    EXPECT_TRUE(cell->nextOpens());
    EXPECT_EQ(layouts, 2) << "one on the frame, one at the end";
    frames(3);
    EXPECT_EQ(layouts, 2) << "at rest it asks nothing";
}

TEST_F(ChangeableRowTest, OpeningAndClosingEaseBySine)
{
    cell->hooks.clear();
    cell->toggle();
    heightsOver(12);
    // The phase grows by 0.15 a frame and the hook gets 100 times its sine, rounded: sin(0.15)
    // gives 15, sin(0.30) gives 30. The eleventh step passes the end of the phase and the twelfth
    // settles on it, hence 100 three times.
    EXPECT_EQ(cell->hooks, (std::vector<int>{15, 30, 43, 56, 68, 78, 87, 93, 98, 100, 100, 100}));
    EXPECT_NEAR(cell->height(), 290, 1e-6) << "the open phase is 1.57075, a hair short of a right angle";
    EXPECT_FALSE(cell->nextOpens());

    cell->hooks.clear();
    cell->toggle();
    const std::vector<double> heights = heightsOver(12);
    // Closing takes the phase back from 1.57075 by the same 0.15. After eleven steps it is 1.57075
    // - 1.65 = -0.07925, so the hook gets -8 and the row is about 160.5 high, below its closed
    // 170, until the twelfth frame sets exactly 170.
    EXPECT_EQ(cell->hooks, (std::vector<int>{99, 96, 90, 83, 73, 62, 50, 36, 22, 7, -8, 0}));
    EXPECT_NEAR(heights[10], 170 - std::sin(0.07925) * 120, 1e-9);
    EXPECT_DOUBLE_EQ(heights[11], 170);
}

TEST_F(ChangeableRowTest, AMotionLastsAsLongAtSixtyFramesASecondAsAtThirty)
{
    // Needs a closed row at rest: nextOpens stays true until the opening is over, and the cap of
    // 100 keeps the loop finite. The second toggle and 40 frames close the row for the next run,
    // enough at either frame rate.
    const auto framesToOpen = [this] {
        cell->toggle();
        int frames = 0;
        while (cell->nextOpens() && frames < 100) {
            this->frames(1);
            ++frames;
        }
        cell->toggle();
        this->frames(40);
        return frames;
    };
    const int at30 = framesToOpen();
    stage().setFrameRate(60);
    const int at60 = framesToOpen();
    EXPECT_EQ(at30, 12);
    EXPECT_NEAR(at60, 2 * at30, 2);
    EXPECT_DOUBLE_EQ(cell->height(), 170);
}

TEST_F(ChangeableRowTest, AChangeDuringAMotionChangesTheHeightsNotTheDirection)
{
    cell->toggle();
    frames(3);
    // The row goes on opening, now toward 100 + 60 = 160 in place of 290. The 3 frames before and
    // 12 after outlast a motion of 12.
    cell->toggle(100, 60);
    frames(12);
    EXPECT_NEAR(cell->height(), 160, 1e-6) << "opened fully, to the new heights";
    EXPECT_EQ(cell->hooks.back(), 100);
}

TEST_F(ChangeableRowTest, LeavingTheDisplayStopsAMotionForGood)
{
    cell->toggle();
    frames(3);
    const double stopped = cell->height();
    page->removeChild(cell.get());
    frames(5);
    EXPECT_DOUBLE_EQ(cell->height(), stopped);
    page->addChild(cell);
    cell->toggle();
    frames(5);
    EXPECT_DOUBLE_EQ(cell->height(), stopped);
}

TEST_F(ChangeableRowTest, ItsListLaysOutOnEveryFrameAndStopsTheRequest)
{
    TestList& rows = list("Opening");
    // Under page, a request that got past the list would bubble to the listener that counts
    // layouts.
    page->addChild(&rows);
    rows.setUp(ListTest::pageOf(3));
    frames(2);
    const int before = layouts;
    auto* first = qobject_cast<ChangeRow*>(rows.cell(0));
    ASSERT_NE(first, nullptr);
    const int reflows = rows.reflows;
    first->toggle();
    frames(12);
    EXPECT_EQ(rows.reflows - reflows, 13) << "each frame and the end";
    EXPECT_EQ(layouts, before) << "the list keeps its rows' requests";
    EXPECT_NEAR(rows.yOf(1), 290, 1e-6);
}

TEST_F(ListTest, AHiddenBusyIndicatorStopsAllItsClips)
{
    auto busy = std::dynamic_pointer_cast<contents::displayElements::TamriskPreLoader>(library.create("Busy"));
    ASSERT_NE(busy, nullptr);
    auto* spin = qobject_cast<platform::display::Clip*>(busy->getChildByName("spin_mc"));
    auto* inner = qobject_cast<platform::display::Clip*>(spin->getChildByName("inner_mc"));
    frames(2);
    const int spinAt = spin->currentFrame();
    busy->setVisible(false);
    frames(2);
    EXPECT_FALSE(busy->visible());
    EXPECT_FALSE(spin->isPlaying() || inner->isPlaying() || busy->isPlaying());
    EXPECT_EQ(spin->currentFrame(), spinAt);
    busy->setVisible(true);
    EXPECT_TRUE(spin->isPlaying() && inner->isPlaying());
    frames(1);
    // The spin has four frames and wraps: from 3 it goes to 4, from 4 to 1.
    EXPECT_EQ(spin->currentFrame(), spinAt % 4 + 1) << "on from where it stood";
}

} // namespace listtest
