/*
 * Drives nested scrollers with scripted pointer moves on a manual clock and checks which one
 * moves, which one locks and whether a click gets through. The fixture puts one page in the
 * holder, gives the page, its list and its strip a scroller each, and records in `taps` the target
 * name of clicks that reach the stage. The tests then press, move and release through the stage,
 * so the scrollers settle between themselves who owns a drag. Order matters: a lock taken during a
 * drag has to outlast the release long enough to stop its click, and coasting advances as frames
 * are run.
 */
#include "ScrollVQFixture.h"

#include "platform/events/MouseEvent.h"
#include "platform/screens/Library.h"

#include <gtest/gtest.h>

using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

// Rows of `count` cells, each a named clip with a filled rectangle.
QString cells(const QString& prefix, int count, double width, double height, bool sideways)
{
    // A cell's name carries its index and its place follows from it: with prefix "row" and height
    // 100, row3 lies at y 300. The tests rely on this to tell which cell a tap reached.
    QString parts;
    for (int i = 0; i < count; ++i)
        parts += QString(R"(<instance name="%1%2" symbol="%1Cell" x="%3" y="%4"/>)")
                     .arg(prefix)
                     .arg(i)
                     .arg(sideways ? i * width : 0)
                     .arg(sideways ? 0 : i * height);
    // The cell symbol comes first, then the symbol holding the instances. The prefix, not
    // `sideways`, picks the holder's name: "row" gives NestList, any other prefix NestStrip.
    return QString(R"(<symbol name="%1Cell"><rect width="%2" height="%3" fill="#%4"/></symbol>)")
               .arg(prefix)
               .arg(width)
               .arg(height)
               .arg(sideways ? "C8E6C9" : "BBDEFB")
           + QString(R"(<symbol name="Nest%1">%2</symbol>)").arg(prefix == "row" ? "List" : "Strip", parts);
}

} // namespace

// A page scrolling vertically that holds a vertical list of 20 rows at y 200
// (a window of 600) and a horizontal strip of 10 cells at y 1400 (a window
// of 200).
class ScrollVQNestingTest : public ScrollVQTest
{
protected:
    ScrollVQNestingTest()
    {
        // The content is longer than its window in each case: 3000 against 1024 for the page, 2000
        // against 600 for the list, 2000 against 200 for the strip. The list's and strip's offsets
        // here must match the window origins given to their scrollers.
        const QString screens = "<screens>" + cells("row", 20, 768, 100, false) + cells("cell", 10, 200, 200, true)
                                + R"(<symbol name="NestPage">
              <rect name="back_mc" width="768" height="3000" fill="#FFFFFF"/>
              <instance name="list_mc" symbol="NestList" y="200"/>
              <instance name="strip_mc" symbol="NestStrip" y="1400"/>
            </symbol></screens>)";
        EXPECT_TRUE(library.add(screens.toUtf8(), "nest.xml"));
        pageClip = library.create("NestPage");
        // Plain pointers, valid as long as `pageClip` keeps the page and its children alive.
        list = qobject_cast<Clip*>(pageClip->getChildByName("list_mc"));
        strip = qobject_cast<Clip*>(pageClip->getChildByName("strip_mc"));
        holder->addChild(pageClip);
        // The page already has its parent here, since a scroller's mask and mouse locker go into
        // the parent of its content. Windows are in that parent's coordinates, so the list's
        // starts at y 200 like the list itself.
        pageScroller = new ScrollVQ(pageClip.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
        listScroller = new ScrollVQ(list, QRectF(0, 200, 768, 600), std::nullopt, true);
        stripScroller = new ScrollVQ(strip, QRectF(0, 1400, 768, 200), std::nullopt, false, true);
        // Listening on the stage catches clicks bubbling up from the cells, so an empty `taps`
        // means that no click got out.
        stage().addEventListener(MouseEvent::CLICK, Callback([this](MouseEvent* e) {
            taps << static_cast<platform::display::DisplayObject*>(e->target())->name();
        }));
    }

    // A quick upward drag on the list that takes the drag lock.
    void flingList()
    {
        stage().pointerDown({300, 700});
        moveThrough({{300, 690}, {300, 680}, {300, 650}, {300, 600}, {300, 550}});
        stage().pointerUp({300, 550});
    }

    platform::screens::Library library;
    Ref<Clip> pageClip;
    Clip* list = nullptr;
    Clip* strip = nullptr;
    // Guarded pointers, because a scroller can be deleted during a test when another takes over
    // its content.
    QPointer<ScrollVQ> pageScroller;
    QPointer<ScrollVQ> listScroller;
    QPointer<ScrollVQ> stripScroller;
    QStringList taps;
};

TEST_F(ScrollVQNestingTest, AVerticalListInAVerticalPageTakesTheDragFromTheFirstMove)
{
    int touched = 0;
    int listening = 0;
    holder->addEventListener(ScrollVQEvent::TOUCHED_TO_SCROLL, Callback([&] { ++touched; }));
    holder->addEventListener(ScrollVQEvent::LISTEN_TO_SCROLL, Callback([&] { ++listening; }));
    stage().pointerDown({300, 500});
    EXPECT_TRUE(listScroller->dragging());
    EXPECT_TRUE(pageScroller->dragging());
    // One event from the list and one from the page, both received on the holder above them. The
    // strip lies outside the press.
    EXPECT_EQ(touched, 2);
    moveThrough({{300, 490}});
    // Ten pixels is still below the lock distance of 20, yet the page has already given up the
    // drag.
    EXPECT_FALSE(pageScroller->dragging());
    EXPECT_TRUE(listScroller->dragging());
    moveThrough({{300, 470}, {300, 440}, {300, 400}, {300, 350}});
    // One event for each of the five moves, from the list alone.
    EXPECT_EQ(listening, 5);
    // The list follows the pointer from 440 to 350, which is 90. The 60 pixels before that go into
    // taking the lock and are not made up.
    EXPECT_DOUBLE_EQ(list->y(), 200 - 90);
    EXPECT_TRUE(pageScroller->isLocked());
    stage().pointerUp({300, 350});
    EXPECT_FALSE(pageScroller->isLocked());
    EXPECT_TRUE(logged("**unlocked"));
    frames(60);
    EXPECT_EQ(pageClip->y(), 0);
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(ScrollVQNestingTest, InAStripInsideAPageTheAxisThatPassesTheThresholdFirstWins)
{
    // Brings the strip from y 1400 to 400 on the stage, so that a press at y 500 falls inside it.
    pageScroller->setPose(ScrollVQ::keep, -1000);
    // Sideways first: the strip scrolls, the page locks until the release.
    stage().pointerDown({600, 500});
    moveThrough({{590, 502}, {570, 505}, {540, 508}, {500, 510}});
    // Here too the travel counts from the third move: 540 to 500 gives -40.
    EXPECT_DOUBLE_EQ(strip->x(), -40);
    EXPECT_TRUE(pageScroller->isLocked());
    EXPECT_DOUBLE_EQ(pageClip->y(), -1000);
    stage().pointerUp({500, 510});
    EXPECT_FALSE(pageScroller->isLocked());
    // Back to the start, so that the second half can check that x stays 0.
    stripScroller->setPose(0);

    // Down first: the page scrolls, the strip locks until the release.
    stage().pointerDown({600, 500});
    moveThrough({{598, 490}, {596, 470}, {594, 440}, {592, 400}});
    EXPECT_DOUBLE_EQ(pageClip->y(), -1040);
    EXPECT_TRUE(stripScroller->isLocked());
    EXPECT_EQ(strip->x(), 0);
    stage().pointerUp({592, 400});
    EXPECT_FALSE(stripScroller->isLocked());
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(ScrollVQNestingTest, ATapWithinTheThresholdOpensACellAndADragPastItDoesNot)
{
    // 550 less the list's 200 is 350, inside row3, and the pointer strays 10 pixels at most.
    stage().pointerDown({300, 550});
    moveThrough({{302, 540}, {301, 545}});
    stage().pointerUp({301, 545});
    EXPECT_EQ(taps, QStringList{"row3"});
    taps.clear();
    stage().pointerDown({300, 500});
    // The pointer goes 60 pixels away and returns to its starting point. The lock, once taken, is
    // kept, so ending where it began does not make this a tap.
    moveThrough({{300, 490}, {300, 470}, {300, 440}, {300, 470}, {300, 500}});
    EXPECT_TRUE(listScroller->holdsDragLock());
    stage().pointerUp({300, 500});
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(ScrollVQNestingTest, ATapStopsAFastListAndOpensNothingButOpensACellOnceItIsSlow)
{
    flingList();
    frames(2);
    ASSERT_LT(listScroller->velocityY(), -listScroller->minSpeedToUnlock);
    tap({300, 500});
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_EQ(listScroller->velocityY(), 0);

    flingList();
    double lastFast = 0;
    // Runs frame by frame to the one that drops the lock. `lastFast` is then the speed just before
    // that frame, still at or above the limit, while the list goes on coasting more slowly.
    while (listScroller->holdsDragLock()) {
        lastFast = std::abs(listScroller->velocityY());
        frames(1);
    }
    EXPECT_GE(lastFast, listScroller->minSpeedToUnlock);
    EXPECT_NE(listScroller->velocityY(), 0);
    // Read before the tap, as the row under the point depends on how far the list has coasted.
    const QString under = stage().touchTargetAt({300, 500})->name();
    EXPECT_TRUE(under.startsWith("row"));
    tap({300, 500});
    EXPECT_EQ(taps, QStringList{under});
}

TEST_F(ScrollVQNestingTest, ALockedScrollerStaysLockedThroughANeighboursDragAndRelease)
{
    pageScroller->lock();
    flingList();
    EXPECT_TRUE(pageScroller->isLocked());
    frames(5);
    // Below the list's window, which ends at 800, so the page is the scroller under this drag and
    // under the wheel.
    stage().pointerDown({300, 900});
    moveThrough({{300, 880}, {300, 850}, {300, 800}, {300, 700}});
    stage().pointerUp({300, 700});
    stage().wheel({300, 900}, -1);
    frames(5);
    EXPECT_TRUE(pageScroller->isLocked());
    EXPECT_EQ(pageClip->y(), 0);
    EXPECT_FALSE(logged("**unlocked"));
}

TEST_F(ScrollVQNestingTest, ASecondScrollerOnTheSameContentRemovesTheFirstOnesParts)
{
    // The references keep the parts alive after their removal, so their parent can still be read.
    const Ref<platform::display::DisplayObject> parts[] = {
        listScroller->scrollerMask()->ref(), listScroller->mouseLocker()->ref(), listScroller->curselTopDown()->ref()};
    for (const auto& part : parts)
        ASSERT_EQ(part->parent(), pageClip.get());
    auto* replacement = new ScrollVQ(list, QRectF(0, 200, 768, 300), std::nullopt, true);
    for (const auto& part : parts)
        EXPECT_EQ(part->parent(), nullptr);
    EXPECT_EQ(list->mask(), replacement->scrollerMask());
    EXPECT_EQ(replacement->mouseLocker()->parent(), pageClip.get());
    // The parts go at once, but the old scroller itself is checked after the clock has had a turn.
    advance(0);
    EXPECT_TRUE(listScroller.isNull());
    EXPECT_EQ(replacement->maskRect(), QRectF(0, 200, 768, 300));
}

TEST_F(ScrollVQNestingTest, AChildMovesItsScrollerAndNoOther)
{
    // The list's own window at its parent's origin, so the request moves it by exactly dy.
    list->setY(0);
    auto* inner = new ScrollVQ(list, QRectF(0, 0, 768, 600), std::nullopt, true);
    // Sets a slide going first, so that the zero speed and the unchanged y after five frames show
    // that the request ended it.
    inner->stepSlide(0, 30);
    ScrollVQEvent request(ScrollVQEvent::SCROLL_THE_SCROLLER, true, false, false, false, 0, -50);
    list->getChildAt(4)->dispatchEvent(request);
    EXPECT_DOUBLE_EQ(list->y(), -50);
    EXPECT_EQ(inner->velocityY(), 0);
    EXPECT_TRUE(logged("Scroll request from childs"));
    frames(5);
    EXPECT_DOUBLE_EQ(list->y(), -50);
    EXPECT_EQ(pageClip->y(), 0);
}

TEST_F(ScrollVQNestingTest, ATemporaryLockFreezesWithoutStoppingUntilTheReleaseOrAnUnlock)
{
    flingList();
    frames(1);
    const double speed = listScroller->velocityY();
    const double at = list->y();
    ASSERT_LT(speed, -20);
    // Made to bubble, since it is sent from a row and has to reach the list's scroller above it.
    Event freeze(ScrollVQ::THEMP_LOCK, true);
    list->getChildAt(0)->dispatchEvent(freeze);
    frames(5);
    EXPECT_TRUE(listScroller->isLocked());
    EXPECT_EQ(list->y(), at);
    // The speed is kept while frozen, so the list moves on by itself after the unlock.
    EXPECT_EQ(listScroller->velocityY(), speed);
    Event unlock(ScrollVQ::UN_LOCK_SCROLL);
    stage().dispatchEvent(unlock);
    EXPECT_FALSE(listScroller->isLocked());
    frames(1);
    EXPECT_LT(list->y(), at);

    list->dispatchEvent(freeze);
    EXPECT_TRUE(listScroller->isLocked());
    // Outside the list's window: a release elsewhere on the stage also ends the temporary lock.
    tap({700, 100});
    EXPECT_FALSE(listScroller->isLocked());
}

TEST_F(ScrollVQNestingTest, ADragLockTakenByTheReleaseItselfOpensNothingAndLeavesNoScrollerLocked)
{
    // One quick move within a row: the release's own sample takes the lock.
    stage().pointerDown({300, 750});
    // From 550 to 520 within the list, both in row5, so without the lock this release would count
    // as a tap on that row.
    moveThrough({{300, 720}});
    EXPECT_FALSE(listScroller->holdsDragLock());
    stage().pointerUp({300, 720});
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_TRUE(listScroller->holdsDragLock());
    EXPECT_FALSE(pageScroller->isLocked());
    EXPECT_FALSE(stripScroller->isLocked());
    stage().pointerDown({300, 950});
    moveThrough({{300, 940}, {300, 920}, {300, 890}, {300, 850}});
    EXPECT_DOUBLE_EQ(pageClip->y(), -40);
    stage().pointerUp({300, 850});
    // Only that release's tap was stopped.
    listScroller->stopFloat();
    // Both must stand still, because the expected name is looked up after the tap.
    pageScroller->stopFloat();
    frames(1);
    tap({300, 550});
    EXPECT_EQ(taps, QStringList{stage().touchTargetAt({300, 550})->name()});
}
