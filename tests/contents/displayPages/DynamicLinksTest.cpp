/*
 * Tests how a list reads its layout, builds cells for its links, drops those that scroll away and
 * places the rest. A sensor marks where the next row would go, and building goes on until it
 * passes the area's edge, so the expected counts follow from the scroll position, the row size and
 * the area. Scrolling takes effect on the next frame, while setUp and update do their work in the
 * call. TestList and RecordingRow count re-flows, rebuilds, set-ups and living cells, and
 * RecordingRow's counts are static, so some tests clear or compare them midway.
 */
#include "ListTestSupport.h"

#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace listtest {

using contents::PageData;
using contents::displayPages::DynamicLinks;
using contents::displayPages::DynamicLinksEvent;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;

namespace {

Ref<platform::display::Shape> box(double width, double height)
{
    auto shape = make<platform::display::Shape>();
    shape->graphics().beginFill(0x00ff00);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

// The positions are relative to the content, so scrolling does not change them.
std::vector<double> ysOf(const TestList& list)
{
    std::vector<double> ys;
    for (int i = 0; i < list.rows(); ++i)
        ys.push_back(list.yOf(i));
    return ys;
}

} // namespace

TEST_F(ListTest, ALayoutWithoutASampleRowIsALayoutFault)
{
    try {
        // The fault is thrown while the library makes the list, before any set-up, and it is a
        // QString, not a standard exception.
        library.create("Rowless");
        FAIL() << "no fault";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "Dynamic manu class shouldent be empty of linkItem!");
    }
}

TEST_F(ListTest, ReadsItsLayoutAndKeepsOnlyTheBusyIndicatorShown)
{
    TestList& plain = list("List");
    EXPECT_TRUE(logged("link class is : "));
    EXPECT_TRUE(logged("listtest.RecordingRow"));
    // The sample row is read and then taken off the list, so a plain layout is left with no
    // children.
    EXPECT_EQ(plain.numChildren(), 0);
    EXPECT_EQ(plain.area(), QRectF(0, 0, 700, 700));
    EXPECT_FALSE(plain.upward() || plain.leftward());

    TestList& busy = list("WithBusy");
    ASSERT_NE(busy.busy(), nullptr);
    EXPECT_EQ(busy.numChildren(), 1);
    EXPECT_EQ(busy.getChildAt(0), busy.busy());
    busy.setUp(pageOf(2));
    EXPECT_EQ(busy.busy()->parent(), nullptr) << "the first rows take the indicator's place";

    // A sample nested in an inner clip is found too.
    TestList& nested = list("Nested");
    nested.setUp(pageOf(1));
    // The qualified call takes DisplayObject's width even if the row's class has one of its own.
    EXPECT_DOUBLE_EQ(nested.cell(0)->DisplayObject::width(), 300);
}

TEST_F(ListTest, AnAreaMostlyAboveTheOriginGrowsUpward)
{
    TestList& up = list("Upward");
    EXPECT_TRUE(logged("*****Reverted menu activated******"));
    EXPECT_TRUE(up.upward());
    up.setUp(pageOf(3));
    // The origin is the area's bottom, so row i has its top at -(i + 1) * 100.
    EXPECT_EQ(ysOf(up), (std::vector<double>{-100, -200, -300}));
    EXPECT_DOUBLE_EQ(up.content()->y(), 0) << "the content starts at the area's bottom";

    TestList& left = list("Leftward");
    EXPECT_TRUE(logged("*****Reverted menu activated on horizontal mode******"));
    EXPECT_TRUE(left.leftward());
    EXPECT_FALSE(left.upward());
}

TEST_F(ListTest, AnUpwardListBuildsAboveAndDropsBelowAsItScrolls)
{
    TestList& up = list("Upward");
    up.setUp(pageOf(100));
    EXPECT_EQ(up.rows(), 7);
    up.scrollTo(1000);
    frames(1);
    // The view now reaches 1000 + 700 above the origin, which takes 17 rows of 100.
    EXPECT_EQ(up.rows(), 17) << "built up to the area's top";
    // Row 9 runs from -1000 to -900, which the scroll brings to 0 to 100, under the area's bottom.
    // Row 10 ends exactly on the bottom and stays. The spare area is kept above the view here, not
    // below it.
    EXPECT_EQ(up.cell(9), nullptr) << "below the area's bottom";
    EXPECT_NE(up.cell(10), nullptr);
    up.scrollTo(0);
    frames(1);
    // Rows 14 to 16 are dropped again, and rows 0 to 9 are built anew.
    EXPECT_EQ(up.shownCells(), 14) << "the area and one above it";
    EXPECT_NE(up.cell(0), nullptr);
    EXPECT_DOUBLE_EQ(up.yOf(0), -100);
}

TEST_F(ListTest, RowsTouchFromTheTopAndOnlyTheAreasWorthIsBuilt)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(1000));
    EXPECT_EQ(rows.rows(), 7);
    EXPECT_EQ(ysOf(rows), (std::vector<double>{0, 100, 200, 300, 400, 500, 600}));
    // The seventh row brings the sensor to the area's bottom edge, and standing on the edge is
    // enough to stop the building.
    EXPECT_DOUBLE_EQ(rows.sensor()->y(), 700);
    EXPECT_EQ(RecordingRow::setUps.first(), "0:page0");
    frames(3);
    EXPECT_EQ(rows.rows(), 7) << "nothing more while the sensor is below the area";
}

TEST_F(ListTest, CellsOfARowShareTheGapsAndAnIncompleteRowKeepsTheSensor)
{
    TestList& grid = list("Grid");
    grid.iconsPerLine = 2;
    grid.setUp(pageOf(5));
    ASSERT_EQ(grid.rows(), 5);
    // Two cells of 300 leave 100 of the 700, shared by three equal gaps: 100 / 3 = 33.333 before
    // the first, and 2 * 33.333 + 300 = 366.667 for the second.
    EXPECT_NEAR(grid.xOf(0), 33.333, 0.001);
    EXPECT_NEAR(grid.xOf(1), 366.667, 0.001);
    EXPECT_NEAR(grid.xOf(4), 33.333, 0.001);
    EXPECT_EQ(ysOf(grid), (std::vector<double>{0, 0, 100, 100, 200}));
    // The fifth cell is alone in its row, so the sensor stays at that row's top and would move on
    // only with a full row.
    EXPECT_DOUBLE_EQ(grid.sensor()->y(), 200);
}

TEST_F(ListTest, AHorizontalListRunsColumnsToTheRightCentredAcross)
{
    TestList& columns = list("Grid");
    columns.horizontalMenu = true;
    columns.setUp(pageOf(20));
    ASSERT_EQ(columns.rows(), 3) << "until the sensor passes the area's right edge";
    // The column gap stays the class's 20 (only the row gap is set to 0).
    EXPECT_DOUBLE_EQ(columns.xOf(0), 20);
    // Each column takes 300 plus a gap of 20, so the places are 20, 340 and 660. The sensor, at
    // 660 after two columns, is still inside the area, and the third takes it to 980.
    EXPECT_DOUBLE_EQ(columns.xOf(1), 340);
    EXPECT_DOUBLE_EQ(columns.xOf(2), 660);
    // The cell is 100 high and centred in 700: (700 - 100) / 2 = 300.
    EXPECT_DOUBLE_EQ(columns.cell(2)->y(), 300);
    EXPECT_DOUBLE_EQ(columns.sensor()->x(), 980);
    columns.setAbsolutePose(-1500, 0);
    frames(1);
    // Column 1 ends at 640 - 1500 = -860, beyond one area to the left. Column 2 ends at 960 - 1500
    // = -540 and is kept.
    EXPECT_EQ(columns.cell(1), nullptr) << "one area left of the view is kept, no more";
    EXPECT_NE(columns.cell(2), nullptr);
    // The view's right edge is at 1500 + 700 = 2200. Six columns take the sensor to 1940 and the
    // seventh to 2260.
    EXPECT_EQ(columns.rows(), 7);
}

TEST_F(ListTest, TallerRowsStepByTheirLastCellWhileTheBackgroundEstimatesTheRest)
{
    TestList& grid = list("Grid");
    grid.iconsPerLine = 2;
    grid.setHeight(200);
    PageData page = pageOf(10);
    // A link's h is added to the sample's height, so these two cells are 150 high. Cell 0 does not
    // push the second row down, which still starts at 100, but cell 3 ends its row and puts the
    // sensor at 250.
    page.links1[0].h = 50;  // the first cell of the first row: no step
    page.links1[3].h = 50;  // the last cell of the second row
    grid.setUp(page);
    EXPECT_EQ(ysOf(grid), (std::vector<double>{0, 0, 100, 100}));
    EXPECT_DOUBLE_EQ(grid.sensor()->y(), 250);
    // Drawn last while cell 3 was placed: the links after it, less one,
    // at the sample's 100 each beyond the sensor.
    const auto back = grid.content()->graphics().bounds(QTransform());
    ASSERT_TRUE(back.has_value());
    EXPECT_DOUBLE_EQ(back->height(), 250 + (10 - 3 - 1) * 100);
}

TEST_F(ListTest, AFarCellFailsTheCreationTestAndStaysHidden)
{
    TestList& far = list("Far");
    far.setUp(pageOf(20));
    // Hidden cells still count as rows and still move the sensor, so the building ends after seven
    // as usual.
    EXPECT_EQ(far.rows(), 7);
    EXPECT_EQ(far.shownCells(), 0);
    EXPECT_TRUE(RecordingRow::setUps.isEmpty()) << "a hidden cell is not set up";
    EXPECT_DOUBLE_EQ(far.yOf(3), 300) << "but it is placed";
}

TEST_F(ListTest, ScrollingBuildsWhatIsNeededInOneFrameAndDropsWhatLeavesTheWindow)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(1000));
    rows.scrollTo(-1000);
    frames(1);
    EXPECT_EQ(rows.rows(), 17) << "down to the area's bottom in one frame";
    // One area above the visible one stays: rows 0 and 1 end above it.
    EXPECT_EQ(rows.cell(0), nullptr);
    EXPECT_EQ(rows.cell(1), nullptr);
    EXPECT_NE(rows.cell(2), nullptr);
    EXPECT_EQ(rows.shownCells(), 15);
    // Dropped cells are released on a later turn of the event loop, so the living ones can be
    // counted only after it.
    nextTurn();
    EXPECT_EQ(RecordingRow::alive, 15 + 1) << "the dropped cells are released; the sample stays";
}

TEST_F(ListTest, LeavingTheDisplayStopsTheBuildingUntilTheNextSetUp)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(1000));
    stage().removeChild(&rows);
    stage().addChild(&rows);
    // The content is moved directly, without the scroller, so any row built now could come only
    // from the list's own pass on each frame.
    rows.content()->setY(-1000);
    frames(2);
    EXPECT_EQ(rows.rows(), 7) << "back on the display, the pass does not run by itself";
    rows.setUp(pageOf(1000));
    EXPECT_EQ(rows.rows(), 7);
    rows.scrollTo(-1000);
    frames(1);
    EXPECT_EQ(rows.rows(), 17);
}

TEST_F(ListTest, RowsThatComeBackAreNewCellsSetUpFromTheirLinks)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(1000));
    // A QPointer turns null when its object is destroyed, which shows that the cell is gone and
    // not just hidden.
    QPointer<contents::displayPages::LinkItem> first = rows.cell(0);
    rows.scrollTo(-5000);
    frames(1);
    nextTurn();
    EXPECT_TRUE(first.isNull()) << "nothing keeps a dropped cell";
    // The static count of cells made tells a new cell from an old one that was kept and shown
    // again.
    const int madeBefore = RecordingRow::made;
    RecordingRow::setUps.clear();
    rows.scrollTo(0);
    frames(1);
    ASSERT_NE(rows.cell(0), nullptr);
    EXPECT_GT(RecordingRow::made, madeBefore);
    EXPECT_TRUE(RecordingRow::setUps.contains("0:page0"));
    EXPECT_EQ(rows.cell(0)->myLinkData->id, "page0");
    EXPECT_DOUBLE_EQ(rows.yOf(0), 0);
    EXPECT_DOUBLE_EQ(rows.yOf(6), 600);
    EXPECT_EQ(rows.cell(40), nullptr) << "the rows far below went in their turn";
}

TEST_F(ListTest, AStateHeldOnlyInADroppedCellIsLost)
{
    TestList& opening = list("Opening");
    opening.setUp(pageOf(100));
    // The row sets its own height, and the rows below follow it, over the first frames.
    frames(2);
    auto* row = qobject_cast<ChangeRow*>(opening.cell(0));
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->height(), 170);
    row->toggle();
    frames(12);
    EXPECT_NEAR(row->height(), 290, 1e-6);
    EXPECT_NEAR(opening.yOf(1), 290, 1e-6) << "the rows below followed the opening";
    // A hundred such rows end near 17000, so at -20000 the first one lies far outside the kept
    // window.
    opening.scrollTo(-20000);
    frames(1);
    opening.scrollTo(0);
    frames(3);
    auto* again = qobject_cast<ChangeRow*>(opening.cell(0));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, row);
    EXPECT_DOUBLE_EQ(again->height(), 170);
    EXPECT_DOUBLE_EQ(opening.yOf(1), 170);
}

TEST_F(ListTest, AReflowWithOneCellLeavesTheSensorAndWithTwoPutsItAfterTheLast)
{
    TestList& one = list("List");
    one.setUp(pageOf(1));
    // The value 555 is one that no row position would give, so it shows whether the re-flow moved
    // the sensor.
    one.sensor()->setY(555);
    one.updateLinksPosition();
    EXPECT_DOUBLE_EQ(one.sensor()->y(), 555);

    TestList& two = list("List");
    two.setUp(pageOf(2));
    two.sensor()->setY(555);
    two.updateLinksPosition();
    EXPECT_DOUBLE_EQ(two.sensor()->y(), 200);
}

TEST_F(ListTest, ARebuiltCellReflowsOnceOrTwiceWhenItsHeightDiffers)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(1000));
    // This drops rows 0 and 1, so the update below has no cell for row 1 and its new height is
    // first seen when the row is rebuilt.
    rows.scrollTo(-1000);
    frames(1);
    ASSERT_EQ(rows.cell(0), nullptr);

    PageData taller = pageOf(1000);
    taller.links1[1].h = 50;
    rows.update(taller);
    const int reflows = rows.reflows;
    rows.scrollTo(-900);
    frames(1);
    // Row 1 ends at 200 - 900 = -700, exactly on the window's edge, and comes back. Row 0 ends at
    // 100 - 900 = -800 and returns with the next scroll, to -800.
    EXPECT_EQ(rows.rebuilds, 1) << "row 1 comes back; row 0 still ends above the window";
    EXPECT_EQ(rows.reflows - reflows, 2);
    EXPECT_DOUBLE_EQ(rows.cell(1)->height(), 150);
    // Row 1 starts at 100 and is now 150 high.
    EXPECT_DOUBLE_EQ(rows.yOf(2), 250) << "the rows below moved down";

    const int before = rows.reflows;
    rows.scrollTo(-800);
    frames(1);
    EXPECT_EQ(rows.rebuilds, 2);
    EXPECT_EQ(rows.reflows - before, 1) << "the same height: one re-flow";
}

TEST_F(ListTest, UpdateGivesTheBuiltCellsNewLinksWithoutAReflow)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(20));
    const auto* cell = rows.cell(2);
    const int reflows = rows.reflows;
    RecordingRow::setUps.clear();
    rows.update(pageOf(20, "next"));
    EXPECT_EQ(rows.cell(2), cell) << "the same cells";
    EXPECT_EQ(RecordingRow::setUps.at(2), "2:next2");
    EXPECT_EQ(cell->myLinkData->id, "next2");
    EXPECT_EQ(rows.reflows, reflows);
    EXPECT_FALSE(logged("**** Update function changed to setUp function ****"));

    // Three links are fewer than the seven cells built, so the cells cannot all be given new links
    // in place and the list is set up from the start.
    rows.update(pageOf(3, "fewer"));
    EXPECT_TRUE(logged("**** Update function changed to setUp function ****"));
    EXPECT_EQ(rows.rows(), 3);
    EXPECT_NE(rows.cell(0), nullptr);
    EXPECT_EQ(rows.cell(0)->myLinkData->id, "fewer0");
}

TEST_F(ListTest, UpdateOffTheDisplayOnlyChangesTheLinks)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(5));
    stage().removeChild(&rows);
    RecordingRow::setUps.clear();
    rows.update(pageOf(5, "later"));
    EXPECT_TRUE(RecordingRow::setUps.isEmpty());
    // The cell has the new link but was not set up with it, as the empty record above shows.
    EXPECT_EQ(rows.cell(4)->myLinkData->id, "later4");
}

TEST_F(ListTest, UpdateOfAnUpwardListReflows)
{
    TestList& up = list("Upward");
    up.setUp(pageOf(3));
    const int reflows = up.reflows;
    up.update(pageOf(3, "again"));
    EXPECT_EQ(up.reflows, reflows + 1);
    EXPECT_EQ(ysOf(up), (std::vector<double>{-100, -200, -300}));
}

TEST_F(ListTest, AnEmptyListShowsItsNoRowsClipOrReachesItsEndAtOnce)
{
    for (const char* symbol : {"WithNoRows", "WithMarkedNoRows"}) {
        TestList& empty = list(symbol);
        ASSERT_NE(empty.noRows(), nullptr) << symbol;
        empty.setUp(PageData());
        EXPECT_EQ(empty.noRows()->parent(), &empty) << symbol;
        EXPECT_EQ(empty.numChildren(), 1) << symbol << ": no content, no scroller";
        EXPECT_EQ(empty.scroller(), nullptr) << symbol;

        // The same list is used again, so this also checks that the clip goes away once there are
        // links.
        empty.setUp(pageOf(2));
        EXPECT_EQ(empty.noRows()->parent(), nullptr) << symbol;
        EXPECT_EQ(empty.rows(), 2) << symbol;
    }

    TestList& plain = list("List");
    plain.setUp(PageData());
    EXPECT_EQ(plain.ends, 1) << "the end is reached during the set-up";
    frames(1);
    EXPECT_EQ(plain.ends, 2) << "and again on the next tick, the flag cleared by the build";
    EXPECT_TRUE(plain.ended());
    EXPECT_NE(plain.scroller(), nullptr);
    EXPECT_EQ(plain.content()->parent(), &plain);
}

TEST_F(ListTest, TheFirstElementStaysOnTopAndTheLastFollowsTheRows)
{
    TestList& rows = list("List");
    const auto first = box(700, 50);
    const auto last = box(700, 30);
    rows.addFirstDisplayElemntForTheList(first);
    rows.addLastDisplayElemntForTheList(last);
    rows.setUp(pageOf(3));
    EXPECT_EQ(first->parent(), rows.content());
    EXPECT_DOUBLE_EQ(first->y(), 0);
    // The first element is 50 high, so the rows start at 50 and not at 0.
    EXPECT_EQ(ysOf(rows), (std::vector<double>{50, 150, 250}));
    // The last element takes the sensor's role and is moved with it: 50 + 3 * 100 = 350, and 150
    // with a single row.
    EXPECT_EQ(rows.sensor(), last.get());
    EXPECT_DOUBLE_EQ(last->y(), 350);

    rows.setUp(pageOf(1, "one"));
    EXPECT_EQ(first->parent(), rows.content()) << "a new set-up keeps both";
    EXPECT_DOUBLE_EQ(last->y(), 150);
}

TEST_F(ListTest, DynamicHeightBuildsEveryRowWithoutAScroller)
{
    TestList& all = list("List");
    // It is set before the set-up, which then builds for as long as there are links and not just
    // down to the area's edge.
    all.set_dynamicHeigh();
    all.setUp(pageOf(30));
    EXPECT_EQ(all.rows(), 30);
    EXPECT_EQ(all.shownCells(), 30);
    EXPECT_EQ(all.scroller(), nullptr);
    EXPECT_DOUBLE_EQ(all.height(), 3000);
    // At this place a list with a window would have dropped its first rows.
    all.content()->setY(-2500);
    frames(1);
    EXPECT_EQ(all.shownCells(), 30) << "no window in dynamic height";
}

TEST_F(ListTest, TwoListsOnOnePageBuildTheirOwnRows)
{
    auto page = make<platform::display::Clip>();
    stage().addChild(page);
    auto wide = std::dynamic_pointer_cast<TestList>(library.create("List"));
    auto narrow = std::dynamic_pointer_cast<TestList>(library.create("Grid"));
    page->addChild(wide);
    page->addChild(narrow);
    // The second list starts clear of the first, which is 700 wide.
    narrow->setX(800);
    wide->setUp(pageOf(3, "wide"));
    narrow->setUp(pageOf(3, "narrow"));
    EXPECT_DOUBLE_EQ(wide->cell(0)->DisplayObject::width(), 700);
    EXPECT_DOUBLE_EQ(narrow->cell(0)->DisplayObject::width(), 300);
    EXPECT_EQ(narrow->cell(2)->myLinkData->id, "narrow2");
    EXPECT_EQ(wide->cell(2)->myLinkData->id, "wide2");
    // Each list makes its cells from the sample in its own layout, so the symbols differ although
    // both lists are on one page.
    EXPECT_EQ(static_cast<platform::display::Clip*>(wide->cell(0))->symbolName(), "Row");
    EXPECT_EQ(static_cast<platform::display::Clip*>(narrow->cell(0))->symbolName(), "Cell");
}

TEST_F(ListTest, ARowsTapReachesAPageListeningOnTheList)
{
    TestList& rows = list("List");
    rows.setUp(pageOf(5));
    QStringList taken;
    rows.addEventListener(appManager::AppEvent::PAGE_CHANGES, [&taken](platform::events::Event* e) {
        // The cast relies on rows sending PAGE_CHANGES as an AppEventContent, the type that
        // carries the tapped link.
        taken << static_cast<appManager::AppEventContent*>(e)->linkData.id;
        e->stopPropagation();
    });
    tap(QPointF(350, 250));
    EXPECT_EQ(taken, QStringList{"page2"});

    // A drag scrolls the rows, and its release is no tap.
    rows.setUp(pageOf(50));
    stage().pointerDown(QPointF(350, 450));
    // The pointer moves 50 at a time from 450 up to 150, with time passing between the moves.
    for (int step = 1; step <= 6; ++step) {
        advance(10);
        stage().pointerMove(QPointF(350, 450 - step * 50));
    }
    stage().pointerUp(QPointF(350, 150));
    EXPECT_EQ(taken, QStringList{"page2"});
    EXPECT_LT(rows.content()->y(), -100) << "the content followed the finger";
}

TEST_F(ListTest, ARowsReflowRequestStopsAtItsList)
{
    auto page = make<platform::display::Clip>();
    stage().addChild(page);
    auto rows = std::dynamic_pointer_cast<TestList>(library.create("List"));
    page->addChild(rows);
    rows->setUp(pageOf(3));
    int heardAbove = 0;
    page->addEventListener(DynamicLinks::UPDATE_LINKS_POSITION, [&heardAbove] { ++heardAbove; });
    const int reflows = rows->reflows;
    // The event bubbles, so without the list stopping it the page's listener would be called as
    // well.
    DynamicLinksEvent ask(DynamicLinksEvent::UPDATE_LINKS_POSITION, true);
    rows->cell(1)->dispatchEvent(ask);
    EXPECT_EQ(rows->reflows, reflows + 1);
    EXPECT_EQ(heardAbove, 0);
}

} // namespace listtest
