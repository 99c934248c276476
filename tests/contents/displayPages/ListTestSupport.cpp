/*
 * Supplies list tests with symbols to build from, rows and lists that record how they are used,
 * and a fixture that isolates one test from the next. The recording classes pass their calls on to
 * the real ones, so the behaviour under test stays in place while counters and set-up entries grow
 * beside it. The fixture makes its own library active and puts shared scroll settings into a known
 * state, then restores them at the end, after the lists are released and queued frame work has run
 * out.
 */
#include "ListTestSupport.h"

#include "platform/runtime/ClassRegistry.h"
#include "velqor/FuncManager.h"

// The layout below refers to these classes by dotted names, listtest.RecordingRow for
// listtest::RecordingRow, so a class used there has to be registered.
PLATFORM_REGISTER_CLASS(listtest::RecordingRow)
PLATFORM_REGISTER_CLASS(listtest::ChangeRow)
PLATFORM_REGISTER_CLASS(listtest::TestList)

namespace listtest {

namespace {

// Rows 700 wide (Row) or 300 wide (Cell), 100 high; areas 700 x 700.
const char* const layout = R"(<screens>
  <symbol name="Title" base="appManager.displayContentElemets.TitleText">
    <text name="text_txt" width="300" height="40" font="B Yekan" size="20"/>
  </symbol>
  <symbol name="Cell" class="listtest.RecordingRow">
    <rect name="back_mc" width="300" height="100" fill="#ffffff"/>
    <instance name="title_mc" symbol="Title"/>
  </symbol>
  <symbol name="Row" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="title_mc" symbol="Title" x="380"/>
  </symbol>
  <symbol name="Changing" class="listtest.ChangeRow">
    <rect name="back_mc" width="700" height="290" fill="#dddddd"/>
  </symbol>
  <symbol name="NoRowsClip">
    <rect name="message_mc" width="200" height="50" fill="#ff0000"/>
  </symbol>
  <symbol name="MarkedNoRows" base="contents.displayPages.DynamicLinksNoList">
    <rect name="message_mc" width="200" height="50" fill="#ff0000"/>
  </symbol>
  <symbol name="Busy" class="contents.displayElements.TamriskPreLoader">
    <instance name="spin_mc" symbol="Spin"/>
  </symbol>
  <symbol name="Spin" frames="4">
    <instance name="inner_mc" symbol="SpinInner"/>
  </symbol>
  <symbol name="SpinInner" frames="3">
    <circle name="dot_mc" radius="5" fill="#000000"/>
  </symbol>

  <symbol name="List" class="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row"/>
  </symbol>
  <symbol name="Grid" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Cell"/>
  </symbol>
  <symbol name="Upward" base="listtest.TestList">
    <rect name="area_mc" y="-700" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row" y="-100"/>
  </symbol>
  <symbol name="Leftward" base="listtest.TestList">
    <rect name="area_mc" x="-700" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Cell" x="-300"/>
  </symbol>
  <symbol name="Far" base="listtest.TestList">
    <rect name="area_mc" y="5000" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row" y="5000"/>
  </symbol>
  <symbol name="WithNoRows" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row"/>
    <instance name="holder_mc" symbol="NoRowsHolder" x="250" y="300"/>
  </symbol>
  <symbol name="NoRowsHolder">
    <instance name="no_link_mc" symbol="NoRowsClip"/>
  </symbol>
  <symbol name="WithMarkedNoRows" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row"/>
    <instance name="empty_mc" symbol="MarkedNoRows" x="250" y="300"/>
  </symbol>
  <symbol name="WithBusy" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row"/>
    <instance name="loading_mc" symbol="Busy" x="350" y="350"/>
  </symbol>
  <symbol name="Opening" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Changing"/>
  </symbol>
  <symbol name="Nested" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="inner_mc" symbol="NestedRow"/>
  </symbol>
  <symbol name="NestedRow">
    <instance name="row_mc" symbol="Cell"/>
  </symbol>
  <symbol name="Picture" class="appManager.displayContentElemets.LightImage">
    <rect name="box_mc" width="80" height="80" fill="#000000" fillAlpha="0"/>
  </symbol>
  <symbol name="Parag" class="appManager.displayContentElemets.TextParag">
    <text name="txt_txt" width="300" height="60" font="B Yekan" size="20" align="right" multiline="true"
          wordWrap="true"/>
  </symbol>
  <symbol name="PictureHolder">
    <instance name="icon_mc" symbol="Picture"/>
  </symbol>
  <symbol name="OnePicture" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="holder_mc" symbol="PictureHolder"/>
  </symbol>
  <symbol name="TwoNestedPictures" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="holder1_mc" symbol="PictureHolder"/>
    <instance name="holder2_mc" symbol="PictureHolder" x="100"/>
  </symbol>
  <symbol name="DirectAndNestedPictures" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="holder_mc" symbol="PictureHolder"/>
    <instance name="direct_mc" symbol="Picture" x="600"/>
  </symbol>
  <symbol name="TitleAndParag" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="title_mc" symbol="Title"/>
    <instance name="parag_mc" symbol="Parag" y="40"/>
  </symbol>
  <symbol name="ParagOnly" base="listtest.RecordingRow">
    <rect name="back_mc" width="700" height="100" fill="#eeeeee"/>
    <instance name="parag_mc" symbol="Parag"/>
  </symbol>
  <symbol name="SwipeButtons" base="contents.displayPages.LinkItemButtons" frames="5">
    <rect name="back_mc" width="200" height="100" fill="#ff0000"/>
  </symbol>
  <symbol name="ButtonsHolder">
    <instance name="buttons_mc" symbol="SwipeButtons"/>
  </symbol>
  <symbol name="Swipe" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="Row"/>
    <instance name="holder_mc" symbol="ButtonsHolder"/>
  </symbol>
  <symbol name="Reload" frames="10">
    <rect name="arrow_mc" x="-50" y="-50" width="100" height="100" fill="#0000ff"/>
  </symbol>
  <symbol name="Rowless" base="listtest.TestList">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
  </symbol>
</screens>)";

} // namespace

// made only grows, while alive drops again in the destructor. Comparing the two tells rows built
// anew from rows kept and reused.
RecordingRow::RecordingRow()
{
    ++alive;
    ++made;
}

RecordingRow::~RecordingRow()
{
    --alive;
}

// Adds one entry per call, such as 4:Receivers for index 4. The index is read here, so it has to
// be set before setUp. The list is shared by the rows and keeps the order of calls across them.
void RecordingRow::setUp(const contents::LinkData& linkData)
{
    LinkItem::setUp(linkData);
    setUps << QString::number(getIndex()) + ":" + linkData.id;
}

double RecordingRow::height() const
{
    // A link can make its row taller: with h at 50, a row of 100 reports 150. NaN means no extra,
    // and the check keeps it out of the sum, which would turn NaN as well. Before setUp there is
    // no link and the extra is 0.
    const double extra = myLinkData && !std::isnan(myLinkData->h) ? myLinkData->h : 0;
    return LinkItem::height() + extra;
}

void ChangeRow::setUp(const contents::LinkData& linkData)
{
    LinkItem::setUp(linkData);
    // Closed height 170 plus an open part of 120 gives 290, the height of back_mc in the Changing
    // symbol. The first change closes the row, so it starts at 170.
    changeSize(170, 120);
}

TestList::TestList()
{
    // Only counts the list's requests for more; no rows are added in reply.
    requestMore = [this] { ++ends; };
}

void TestList::updateLinksPosition(Event* e)
{
    // Counted on entry, whatever the base then does with the event.
    ++reflows;
    DynamicLinks::updateLinksPosition(e);
}

bool TestList::showThempRemovedLink(int index)
{
    const bool rebuilt = DynamicLinks::showThempRemovedLink(index);
    // Unlike reflows, this counts results and not calls: a call that returns false leaves it as it
    // was.
    rebuilds += rebuilt ? 1 : 0;
    return rebuilt;
}

int TestList::shownCells() const
{
    int shown = 0;
    // A stored row may have no cell, or a cell that is off the display; neither counts as shown.
    for (const Row& row : linksInterfaceStorage)
        shown += row.cell && row.cell->parent() != nullptr ? 1 : 0;
    return shown;
}

void TestList::scrollTo(double y)
{
    // Keeps x at the area's left edge, so y alone changes. It is an absolute position, not a
    // distance to move.
    setAbsolutePose(areaRect.left(), y);
}

// The scroll effect is saved in the initializer, before the body turns it off. The row records are
// static and would otherwise carry over from an earlier test, as would queued frame work, which is
// run out last. alive is not reset, since rows count themselves out.
ListTest::ListTest() : savedEffect_(ScrollVQ::ScrollEffect)
{
    ScrollVQ::ScrollEffect = false;
    contents::displayPages::DynamicLinks::deltaY = 0;
    EXPECT_TRUE(library.add(layout, "lists-test.xml"));
    previous_ = platform::screens::Library::setActive(&library);
    RecordingRow::setUps.clear();
    RecordingRow::made = 0;
    drainFrameQueue();
}

// Work that queues more work is followed to its end, so a callback that queues itself again on
// each frame would keep this loop from finishing.
void ListTest::drainFrameQueue()
{
    while (velqor::FuncManager::queuedOnFrame() > 0)
        stepFrames();
}

// The order matters: rows and lists leave the stage and lose the fixture's references first, then
// the queue and one more turn run while the test's library is still active. The shared settings go
// back last.
ListTest::~ListTest()
{
    stage().removeChildren();
    lists.clear();
    drainFrameQueue();
    nextTurn();
    platform::screens::Library::setActive(previous_);
    contents::displayPages::DynamicLinks::deltaY = savedDeltaY_;
    ScrollVQ::ScrollEffect = savedEffect_;
}

// The fixture keeps a reference in lists, so the returned list stays valid until teardown. The
// symbol has to be built on TestList; the check reports another class but does not stop the test.
TestList& ListTest::list(const QString& symbol)
{
    auto made = std::dynamic_pointer_cast<TestList>(library.create(symbol));
    EXPECT_NE(made, nullptr) << symbol.toStdString();
    stage().addChild(made);
    lists.push_back(made);
    return *made;
}

// Ids are the prefix and a number from 0 to n - 1, so they are unique within a page, but two pages
// with the same prefix share ids. With n at 0 the page is empty.
contents::PageData ListTest::pageOf(int n, const QString& prefix)
{
    contents::PageData page;
    for (int i = 0; i < n; ++i) {
        contents::LinkData link;
        link.id = prefix + QString::number(i);
        link.name = QStringLiteral("row ") + QString::number(i);
        page.links1.append(link);
    }
    return page;
}

} // namespace listtest
