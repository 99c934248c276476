/*
 * Exercises what a list does beyond showing its rows: asking for more at its end, taking links at
 * either end, remembering its scroll position by page id, pulling to reload and sliding a row off
 * its buttons. The tests run on a manual clock, so work left to the next tick happens when
 * frames() is called, and the checks before and after it tell immediate effects from deferred
 * ones. Most numbers follow from an area of 700 by 700 and rows 100 high. Saved positions sit in a
 * static map shared between lists, and the tests that use it choose page ids of their own.
 */
#include "ListTestSupport.h"

#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace listtest {

using contents::LinkData;
using contents::PageData;
using contents::displayPages::DynamicLinks;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;

namespace {

QStringList idsOf(const DynamicLinks& list)
{
    QStringList ids;
    for (const LinkData& link : list.pageData()->links1)
        ids << link.id;
    return ids;
}

PageData withId(PageData page, const QString& id)
{
    page.id = id;
    return page;
}

} // namespace

// An end callback that counts, with the list's other state in reach.
class PagingTest : public ListTest
{
protected:
    // The counter is captured by reference, so it has to outlive every frame in which the list may
    // still call back.
    platform::events::Callback counting(int& calls)
    {
        return platform::events::Callback([&calls] { ++calls; });
    }
    Ref<Container> indicator() { return make<Container>(); }
    static QList<LinkData> linksOf(int n, const QString& prefix) { return pageOf(n, prefix).links1; }
    int loggedCount(const QString& part) const { return log.captured().filter(part).size(); }
    // Drags on the stage from one point to another through a few moves.
    void drag(QPointF from, QPointF to, bool release = true)
    {
        stage().pointerDown(from);
        for (int step = 1; step <= 4; ++step) {
            advance(10);
            stage().pointerMove(from + (to - from) * step / 4.0);
        }
        if (release)
            stage().pointerUp(to);
    }
};

TEST_F(PagingTest, TheEndShowsTheIndicatorAtTheSensorAndCallsBackOnce)
{
    TestList& rows = list("WithBusy");
    // Three rows reach down to 300 of 700, so the sensor is already in view when the set-up
    // finishes.
    rows.setUp(pageOf(3));
    EXPECT_EQ(rows.ends, 1) << "a first batch shorter than the area ends during the set-up";
    int calls = 0;
    rows.canGetMore(counting(calls));
    platform::display::DisplayObject* busy = rows.endIndicator();
    EXPECT_EQ(rows.busy(), nullptr) << "the layout's indicator is taken";
    ASSERT_NE(qobject_cast<contents::displayElements::TamriskPreLoader*>(busy), nullptr);
    EXPECT_FALSE(busy->visible());
    frames(1);
    EXPECT_EQ(calls, 1) << "the callback given after the set-up is called on the next tick";
    EXPECT_EQ(rows.ends, 1);
    EXPECT_TRUE(rows.ended());
    EXPECT_EQ(busy->parent(), rows.content());
    EXPECT_TRUE(busy->visible());
    EXPECT_DOUBLE_EQ(busy->y(), rows.sensor()->y());
    EXPECT_DOUBLE_EQ(busy->x(), 350) << "half the area's width";
    frames(5);
    EXPECT_EQ(calls, 1) << "once, until links are added";

    // Given twice, the last callback and the last indicator hold; without
    // one, the indicator held stays.
    int second = 0;
    int third = 0;
    const auto first = indicator();
    const auto last = indicator();
    // Replacing the callback and the indicator does not call anything by itself. The third call
    // gives no indicator, so it changes the callback and leaves the one from the second call in
    // place.
    rows.canGetMore(counting(second), first);
    rows.canGetMore(counting(third), last);
    rows.canGetMore(counting(third));
    EXPECT_EQ(rows.endIndicator(), last.get());
    // An empty batch clears the ended state, and the next tick then finds the sensor still in view
    // and calls the callback now held.
    rows.addLink({});
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(last->parent(), rows.content());
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(PagingTest, AHorizontalListsIndicatorStandsPastTheSensorAtHalfTheHeight)
{
    TestList& columns = list("Grid");
    columns.horizontalMenu = true;
    columns.setUp(pageOf(1));
    auto box = make<platform::display::Shape>();
    box->graphics().beginFill(0);
    box->graphics().drawRect(0, 0, 60, 60);
    box->graphics().endFill();
    columns.canGetMore(platform::events::Callback([] {}), box);
    frames(1);
    // The 30 is half the shape's own width of 60. One column of 300 with gaps of 20 puts the
    // sensor at 340, so the shape stands at 370.
    EXPECT_DOUBLE_EQ(box->x(), columns.sensor()->x() + 30);
    EXPECT_DOUBLE_EQ(box->y(), 350);
}

TEST_F(PagingTest, AddingLinksLooksForTheEndAgainAndBuildingHidesTheIndicator)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(3));
    int calls = 0;
    const auto busy = indicator();
    rows.canGetMore(counting(calls), busy);
    frames(2);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(busy->visible());

    rows.addLink({});
    EXPECT_TRUE(logged("extra links are : "));
    EXPECT_TRUE(log.captured().filter("extra links are : ").last().contains("0"));
    // Adding links clears the flag at once; the end is looked for again on the next tick, not
    // inside addLink.
    EXPECT_FALSE(rows.ended());
    frames(1);
    EXPECT_EQ(calls, 2) << "an empty batch with the end in view: the end again";

    rows.addLink(linksOf(2, "more"));
    EXPECT_TRUE(log.captured().filter("extra links are : ").last().contains("2"));
    frames(1);
    EXPECT_EQ(rows.rows(), 5);
    EXPECT_EQ(rows.cell(4)->myLinkData->id, "more1");
    EXPECT_EQ(calls, 3) << "still short of the area: the end follows the new rows";
    EXPECT_DOUBLE_EQ(busy->y(), 500) << "below the last row";

    // A step that builds hides the indicator; the end shows it again.
    rows.addLink(linksOf(10, "many"));
    frames(1);
    EXPECT_FALSE(busy->visible());
    EXPECT_EQ(calls, 3);
    // Fifteen links are held by now, but the seventh row ends at 700, the area's bottom. Building
    // stops there, so the end is not reached and the callback stays uncalled.
    EXPECT_EQ(rows.rows(), 7);
}

TEST_F(PagingTest, AnEmptyReplyThenNoMoreLinksShowsAndAsksNothing)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(20));
    int calls = 0;
    const auto busy = indicator();
    rows.canGetMore(counting(calls), busy);
    // Twenty rows end at 2000, and 2000 - 1302 = 698, just inside the area's 700. At -1300 the
    // sensor would lie exactly on the edge.
    rows.scrollTo(-1302);
    frames(1);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(busy->visible());

    rows.addLink({});
    // No frame may run between these two calls: the empty batch has cleared the ended state, and a
    // tick before noMoreLinks would call the callback a second time.
    rows.noMoreLinks();
    EXPECT_FALSE(busy->visible());
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(rows.endIndicator(), busy.get());
    // Either outcome will do, taken off the list or left on it but hidden.
    EXPECT_EQ(busy->parent() == nullptr || !busy->visible(), true);
    auto* empty = qobject_cast<Container*>(rows.endIndicator());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->numChildren(), 0) << "an empty sprite";
}

// The paging pages reset with an empty record, so a layout's no-rows clip
// shows; the first batch appended must replace it with rows.
TEST_F(PagingTest, RowsAppendedAfterAnEmptySetUpReplaceTheNoRowsClip)
{
    TestList& rows = list("WithNoRows");
    rows.setUp(PageData());
    ASSERT_EQ(rows.noRows()->parent(), &rows);
    ASSERT_EQ(rows.scroller(), nullptr);

    int calls = 0;
    // The rows are built inside this call: the checks below find the clip gone and seven cells
    // shown without a frame having run.
    rows.addLink(linksOf(20, "first"));
    rows.canGetMore(counting(calls), indicator());
    EXPECT_EQ(rows.noRows()->parent(), nullptr);
    EXPECT_EQ(rows.content()->parent(), &rows);
    ASSERT_NE(rows.scroller(), nullptr);
    EXPECT_EQ(rows.shownCells(), 7);
    EXPECT_TRUE(rows.cell(0)->stage() != nullptr);

    rows.scrollTo(-1302);
    frames(1);
    EXPECT_EQ(calls, 1);
    rows.addLink(linksOf(5, "second"));
    rows.noMoreLinks();
    frames(1);
    // After the second batch the sensor still stands at 2000 - 1302 = 698. One more row moves it
    // to 798, past the area's bottom, so the other four links wait for the next scroll.
    EXPECT_EQ(rows.rows(), 21) << "down to the area's bottom";
    // The 25 rows end at 2500, and 2500 - 1802 = 698 brings the end into view again. The count
    // stays at 1 because noMoreLinks has been called.
    rows.scrollTo(-1802);
    frames(1);
    ASSERT_EQ(rows.rows(), 25);
    EXPECT_EQ(rows.cell(24)->myLinkData->id, "second4");
    EXPECT_EQ(calls, 1);
}

TEST_F(PagingTest, LinksPutFirstComeBeforeTheOldOnesInTheirOrder)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(3));
    // The records are static, so the ones from the first set-up are cleared to leave just those
    // that the insertion causes.
    RecordingRow::setUps.clear();
    LinkData first;
    first.id = QStringLiteral("new");
    // The three cells already built keep their places and take the first three links, which pushes
    // page2 out of the built rows. It gets a cell of its own on the next tick.
    rows.addLinkToFirs(first);
    EXPECT_EQ(idsOf(rows), (QStringList{"new", "page0", "page1", "page2"}));
    EXPECT_EQ(RecordingRow::setUps, (QStringList{"0:new", "1:page0", "2:page1"})) << "set up again in place";
    EXPECT_EQ(rows.rows(), 3);
    frames(1);
    EXPECT_EQ(rows.rows(), 4);
    EXPECT_EQ(RecordingRow::setUps.last(), "3:page2") << "the fourth row built by the sensor pass";

    struct Case {
        int held;
        int added;
        QStringList ids;
    };
    // The cases cover an empty list, fewer links added than held, and more added than held. In
    // each, the added links keep their own order.
    const Case cases[] = {
        {0, 2, {"new0", "new1"}},
        {3, 2, {"new0", "new1", "page0", "page1", "page2"}},
        {2, 4, {"new0", "new1", "new2", "new3", "page0", "page1"}},
    };
    for (const Case& c : cases) {
        TestList& some = list("List");
        some.setUp(pageOf(c.held));
        some.addLinksToFirs(linksOf(c.added, "new"));
        EXPECT_EQ(idsOf(some), c.ids) << c.held << " + " << c.added;
        frames(1);
        ASSERT_EQ(some.rows(), c.ids.size());
        for (int i = 0; i < some.rows(); ++i)
            EXPECT_EQ(some.cell(i)->myLinkData->id, c.ids.at(i)) << c.held << " + " << c.added << " row " << i;
    }
}

TEST_F(PagingTest, AListSetUpAgainWithItsPageIdStaysWhereItWasUntilPressed)
{
    TestList& rows = list("List");
    const PageData page = withId(pageOf(100), QStringLiteral("memory-same"));
    rows.setUp(page);
    rows.scrollTo(-1500);
    frames(1);
    rows.setUp(page);
    EXPECT_DOUBLE_EQ(rows.content()->y(), -1500);
    EXPECT_DOUBLE_EQ(DynamicLinks::scrollPosesObject.value("memory-same"), -1500);
    // The view restored at -1500 runs from 1500 to 2200, which takes 22 rows. No frame has run
    // since the set-up, so it must have built them itself.
    ASSERT_GE(rows.rows(), 22) << "built down to the restored view in that frame";
    EXPECT_NE(rows.cell(21), nullptr);
    // Row 0 ends at 100, more than one area above the view's top at 1500, so it is not kept.
    EXPECT_EQ(rows.cell(0), nullptr);
    EXPECT_TRUE(rows.scroller()->isLocked());
    frames(3);
    EXPECT_DOUBLE_EQ(rows.content()->y(), -1500);
    EXPECT_TRUE(rows.scroller()->isLocked());
    stage().pointerDown(QPointF(350, 350));
    EXPECT_FALSE(rows.scroller()->isLocked()) << "the next press lets it go";
    stage().pointerUp(QPointF(350, 350));

    // Without an id it starts at the top.
    TestList& plain = list("List");
    plain.setUp(pageOf(100));
    plain.scrollTo(-1500);
    frames(1);
    plain.setUp(pageOf(100));
    EXPECT_DOUBLE_EQ(plain.content()->y(), 0);
    EXPECT_FALSE(plain.scroller()->isLocked());
}

TEST_F(PagingTest, APositionIsSavedWhenTheListLeavesTheDisplay)
{
    TestList& rows = list("List");
    rows.setUp(withId(pageOf(100), QStringLiteral("memory-leave")));
    rows.scrollTo(-800);
    // No frame runs between the scroll and the removal, so it is the leaving itself that has to
    // store the position.
    stage().removeChild(&rows);
    EXPECT_DOUBLE_EQ(DynamicLinks::scrollPosesObject.value("memory-leave"), -800);

    // Another list of the same page id opens where the first was left.
    TestList& other = list("List");
    other.setUp(withId(pageOf(100), QStringLiteral("memory-leave")));
    EXPECT_DOUBLE_EQ(other.content()->y(), -800);

    // At its start it is not held.
    TestList& top = list("List");
    top.setUp(withId(pageOf(100), QStringLiteral("memory-top")));
    // The position found for this id is 0, the start, and restoring it must not lock the scroller.
    top.setUp(withId(pageOf(100), QStringLiteral("memory-top")));
    EXPECT_FALSE(top.scroller()->isLocked());
}

class PullTest : public PagingTest
{
protected:
    Ref<platform::display::Clip> clip()
    {
        return std::dynamic_pointer_cast<platform::display::Clip>(library.create("Reload"));
    }
    // The scroller held, so the content stays where the test puts it.
    TestList& pulled(int links)
    {
        TestList& rows = list("List");
        rows.setUp(pageOf(links));
        // The freeze comes after the set-up, and a test that sets the list up again has to freeze
        // it again.
        rows.freezeScroll(true);
        return rows;
    }
};

TEST_F(PullTest, TheClipFollowsThePullAndAFullPullAsksForAReload)
{
    TestList& rows = pulled(2);
    const auto reload = clip();
    rows.addReloadFeature(reload);
    EXPECT_EQ(reload->parent(), rows.content());
    EXPECT_DOUBLE_EQ(reload->x(), 350);
    // The clip is 100 high, and half its height above the start places it just over the first row.
    EXPECT_DOUBLE_EQ(reload->y(), -50);
    const auto back = rows.content()->graphics().bounds(QTransform());
    ASSERT_TRUE(back.has_value());
    // Two rows end at 200 and five more are reserved, 8 - 2 - 1, which gives 700, the height of
    // the area.
    EXPECT_DOUBLE_EQ(back->height(), 200 + (1 + 7 - 2 - 1) * 100) << "at least 1 + 700 / 100 rows reserved";

    int heard = 0;
    rows.addEventListener(DynamicLinks::RELOAD_REQUIRED, [&heard](platform::events::Event* e) {
        ++heard;
        EXPECT_FALSE(e->bubbles());
    });
    rows.content()->setY(50);
    frames(1);
    // Each frame covers a quarter of what is left to the aim. From 1 toward 6 the first step gives
    // 2.25, which the clip shows as frame 2.
    EXPECT_DOUBLE_EQ(rows.reloadFrame(), 1 + (6 - 1) / 4.0);
    EXPECT_EQ(reload->currentFrame(), 2);
    // After 60 frames 0.75 to the power of 60 of the distance is left, well under the tolerance of
    // 1e-5.
    frames(60);
    EXPECT_NEAR(rows.reloadFrame(), 6, 1e-5) << "half its height eases toward frame 6";
    stage().pointerDown(QPointF(350, 350));
    stage().pointerUp(QPointF(350, 350));
    EXPECT_EQ(heard, 0) << "not armed below a full pull";

    // The pull is 2.5 clip heights, but the aim stops at 21. Pulls of 0, 0.5 and 2 heights aim at
    // 1, 6 and 21.
    rows.content()->setY(250);
    frames(60);
    EXPECT_NEAR(rows.reloadFrame(), 21, 1e-5) << "twice its height or more aims at frame 21";
    EXPECT_EQ(reload->currentFrame(), 10) << "which shows the last frame";
    stage().pointerDown(QPointF(350, 350));
    stage().pointerUp(QPointF(350, 350));
    EXPECT_EQ(heard, 1);
    stage().pointerDown(QPointF(350, 350));
    stage().pointerUp(QPointF(350, 350));
    EXPECT_EQ(heard, 1) << "one release per arming";

    // Armed, then back at the start without a release: a later release is no pull.
    frames(1);
    rows.content()->setY(0);
    frames(1);
    // Back at the start the frame is set to 1 outright, with no easing, and the arming is dropped
    // with it.
    EXPECT_EQ(rows.reloadFrame(), 1);
    EXPECT_EQ(reload->currentFrame(), 1);
    stage().pointerUp(QPointF(350, 350));
    EXPECT_EQ(heard, 1);
}

TEST_F(PullTest, ASetUpTakesTheClipOutOfViewWhileThePullStillCounts)
{
    TestList& rows = pulled(2);
    const auto reload = clip();
    rows.addReloadFeature(reload);
    rows.setUp(pageOf(2));
    // The set-up has taken the clip off the content, yet the list still measures the pull and asks
    // for the reload on release.
    rows.freezeScroll(true);
    EXPECT_EQ(reload->parent(), nullptr);
    int heard = 0;
    rows.addEventListener(DynamicLinks::RELOAD_REQUIRED, [&heard] { ++heard; });
    rows.content()->setY(150);
    frames(2);
    EXPECT_GT(rows.reloadFrame(), 1);
    stage().pointerUp(QPointF(350, 350));
    EXPECT_EQ(heard, 1);

    // Before any set-up there is no content to add it to.
    TestList& fresh = list("List");
    fresh.addReloadFeature(clip());
    EXPECT_TRUE(logged("The reload clip needs a list set up first"));
}

TEST_F(PagingTest, ARowDraggedLeftUncoversItsButtonsAndOpensPastTwiceTheSlideDistance)
{
    TestList& rows = list("Swipe");
    ASSERT_DOUBLE_EQ(rows.buttonsWidth(), 200);
    rows.setUp(pageOf(20));
    auto* row = rows.cell(2);

    // 80 px: slid by 30 at once, back on release.
    drag(QPointF(600, 250), QPointF(520, 250), false);
    EXPECT_TRUE(logged("Mouse clicked"));
    EXPECT_TRUE(logged("Item founded"));
    // The first 50 px of the drag are not passed on to the row: 80 - 50 = 30. Twice that distance,
    // 100 px, decides whether a released row opens or slides back.
    EXPECT_DOUBLE_EQ(row->x(), -30);
    EXPECT_TRUE(rows.scroller()->isLocked()) << "the rows do not scroll while one slides";
    auto* buttons = rows.buttonsLayer()->numChildren() == 1
                        ? qobject_cast<contents::displayPages::LinkItemButtons*>(rows.buttonsLayer()->getChildAt(0))
                        : nullptr;
    ASSERT_NE(buttons, nullptr);
    EXPECT_DOUBLE_EQ(buttons->y(), 200) << "beneath the row, at its first y";
    EXPECT_DOUBLE_EQ(buttons->x(), 700 - 200);
    stage().pointerUp(QPointF(520, 250));
    frames(40);
    EXPECT_NEAR(row->x(), 0, 0.1) << "released short of 100 px, it slides back";

    // 120 px: it opens fully when released; the next press lets the
    // scroller go, and a press on the uncovered buttons moves nothing.
    drag(QPointF(600, 250), QPointF(480, 250));
    EXPECT_EQ(rows.buttonsLayer()->numChildren(), 1) << "the row keeps its buttons";
    frames(60);
    EXPECT_NEAR(row->x(), -200, 0.1);
    EXPECT_EQ(buttons->currentFrame(), 5) << "the buttons grew with the slide";
    ASSERT_TRUE(rows.scroller()->isLocked());
    // The open row has uncovered the buttons from x 500 to 700, so a press at 600 lands on them
    // and not on the row.
    stage().pointerDown(QPointF(600, 250));
    EXPECT_FALSE(rows.scroller()->isLocked());
    EXPECT_TRUE(logged("Item si already open"));
    stage().pointerUp(QPointF(600, 250));
    frames(20);
    EXPECT_NEAR(row->x(), -200, 0.1) << "it stays open";

    // A press on another row sends the open one back.
    tap(QPointF(600, 450));
    frames(60);
    EXPECT_NEAR(row->x(), 0, 0.1);
}

TEST_F(PagingTest, ARowOfAHorizontalListOrAListWithoutSampleButtonsNeverSlides)
{
    TestList& columns = list("Swipe");
    columns.horizontalMenu = true;
    columns.setUp(pageOf(5));
    const double before = columns.cell(0)->x();
    drag(QPointF(600, 250), QPointF(400, 250));
    EXPECT_FALSE(logged("Mouse clicked"));
    EXPECT_EQ(columns.buttonsLayer()->numChildren(), 0);
    ASSERT_NE(columns.cell(0), nullptr);
    EXPECT_DOUBLE_EQ(columns.cell(0)->x(), before);
    // The first list leaves the stage so that the second drag reaches the plain list alone.
    stage().removeChild(&columns);

    TestList& plain = list("List");
    plain.setUp(pageOf(5));
    drag(QPointF(600, 250), QPointF(400, 250));
    frames(20);
    EXPECT_DOUBLE_EQ(plain.cell(2)->x(), 0);
    EXPECT_FALSE(logged("Mouse clicked"));
}

} // namespace listtest
