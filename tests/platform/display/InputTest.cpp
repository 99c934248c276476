/*
 * Sends simulated pointer input to the stage and checks which node receives it, from the hit test
 * through bubbling to the tap that a press and release make. The tests build a small tree of
 * boxes, then either press, move, release and turn the wheel or ask the stage directly what lies
 * at a point. A box is a container whose drawing is a child shape, so hit lists hold the shape
 * while touch targets and events name the container. Listeners write to counters or to a list of
 * strings kept by the fixture.
 */
#include "platform/display/Container.h"
#include "platform/display/NativeView.h"
#include "platform/display/Shape.h"
#include "platform/events/MouseEvent.h"
#include "Boxes.h"
#include "support/ManualRuntime.h"

#include <QStringList>

using namespace platform::display;
using platform::events::Event;
using platform::events::MouseEvent;

class InputTest : public ManualRuntimeTest {
protected:
    QStringList heard;
    // Logs the listening node, the event type and the target, so "page mouseDown a" says that page
    // heard a press which landed on a.
    void record(DisplayObject* d, const QString& type)
    {
        // The lambda copies type because it runs after record has returned, but it holds d as a
        // bare pointer, so the node must live as long as its events are sent.
        d->addEventListener(type, [this, d, type](MouseEvent& e) {
            heard << d->name() + " " + type + " " + static_cast<DisplayObject*>(e.target())->name();
        });
    }
};

TEST_F(InputTest, PressAndReleaseOnTheSameNodeGiveATap)
{
    Ref<Container> a = button("a", 0, 0);
    stage().addChild(a);
    int taps = 0;
    a->addEventListener(MouseEvent::CLICK, [&](MouseEvent& e) {
        ++taps;
        // The button stands unscaled at the origin, so stage and local positions agree; at x 10
        // the local x would be 40.
        EXPECT_DOUBLE_EQ(e.stageX(), 50);
        EXPECT_DOUBLE_EQ(e.localX(), 50);
    });
    tap({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, AReleaseElsewhereGivesNoTap)
{
    Ref<Container> a = button("a", 0, 0);
    Ref<Container> b = button("b", 200, 0);
    stage().addChild(a);
    stage().addChild(b);
    int taps = 0;
    a->addEventListener(MouseEvent::CLICK, [&] { ++taps; });
    b->addEventListener(MouseEvent::CLICK, [&] { ++taps; });
    // The stage listens too, so a click sent to the common parent of a and b would also be
    // counted.
    stage().addEventListener(MouseEvent::CLICK, [&] { ++taps; });
    stage().pointerDown({50, 50});
    stage().pointerMove({250, 50});
    stage().pointerUp({250, 50});
    EXPECT_EQ(taps, 0);
}

TEST_F(InputTest, PointerEventsBubbleFromTheTopmostNodeToTheStage)
{
    Ref<Container> page = button("page", 0, 0, 300);
    Ref<Container> a = button("a", 10, 10);
    page->addChild(a);
    stage().addChild(page);
    // The list type is spelled out because the pointers have different classes, from which no
    // common element type could be deduced.
    for (DisplayObject* d : std::initializer_list<DisplayObject*>{a.get(), page.get(), &stage()})
        record(d, MouseEvent::MOUSE_DOWN);
    stage().pointerDown({20, 20});
    EXPECT_EQ(heard, QStringList({"a mouseDown a", "page mouseDown a", "stage mouseDown a"}));
    heard.clear();
    stage().pointerDown({500, 500});  // nothing there: the stage itself
    EXPECT_EQ(heard, QStringList({"stage mouseDown stage"}));
}

TEST_F(InputTest, ANodeWithTouchesOffIsSkipped)
{
    Ref<Container> under = button("under", 0, 0);
    Ref<Container> over = button("over", 0, 0);
    stage().addChild(under);
    stage().addChild(over);
    over->setTouchEnabled(false);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), under.get());
    const auto touchable = stage().hitList({50, 50}, true);
    ASSERT_EQ(touchable.size(), 1u);
    // The entry's node is the shape drawn inside the button, hence the step up to its parent.
    EXPECT_EQ(touchable[0].node->parent(), under.get());
    // Without the second argument the list keeps nodes that take no touches. The drawing of over
    // comes last because it lies on top, and its touchTarget is null.
    const auto all = stage().hitList({50, 50});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].node->parent(), over.get());
    EXPECT_EQ(all[1].touchTarget, nullptr);
    int overTaps = 0, underTaps = 0;
    over->addEventListener(MouseEvent::CLICK, [&] { ++overTaps; });
    under->addEventListener(MouseEvent::CLICK, [&] { ++underTaps; });
    tap({50, 50});
    EXPECT_EQ(overTaps, 0);
    EXPECT_EQ(underTaps, 1);
}

TEST_F(InputTest, AContainerThatKeepsTouchesFromItsChildrenTakesThem)
{
    Ref<Container> outer = button("outer", 0, 0, 300);
    Ref<Container> inner = button("inner", 0, 0);
    outer->addChild(inner);
    stage().addChild(outer);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), inner.get());
    outer->setTouchChildren(false);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), outer.get());
    // With outer off as well, nothing is left to take the touch: inner is still enabled itself,
    // but its parent keeps touches from it.
    outer->setTouchEnabled(false);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), nullptr);
}

TEST_F(InputTest, TheHitListIsInDrawingOrderAndHoldsNativeViews)
{
    Ref<Container> a = button("a", 0, 0);
    Ref<NativeView> web = make<NativeView>(200, 200);
    web->setName("web");
    Ref<Container> b = button("b", 50, 50);
    stage().addChild(a);
    stage().addChild(web);
    stage().addChild(b);
    // The point lies in all three nodes; for b, which starts at (50, 50), it is the local point
    // (10, 10).
    const auto hits = stage().hitList({60, 60});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->parent(), a.get());
    EXPECT_EQ(hits[1].node, web.get());
    // A native view appears in the list as itself, but a touch on it goes to the stage.
    EXPECT_EQ(hits[1].touchTarget, &stage());
    EXPECT_EQ(hits[2].node->parent(), b.get());
    // Hiding a node removes it from the full list, unlike switching off its touches, which leaves
    // it there.
    b->setVisible(false);
    EXPECT_EQ(stage().hitList({60, 60}).size(), 2u);
}

TEST_F(InputTest, AMaskLimitsWhereANodeIsHit)
{
    Ref<Container> a = button("a", 0, 0);
    Ref<Shape> mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 50, 50);
    stage().addChild(a);
    stage().addChild(mask);
    a->setMask(mask.get());
    // The mask was added after a and so lies above it, yet the touch goes to a and not to the
    // mask.
    EXPECT_EQ(stage().touchTargetAt({25, 25}), a.get());
    EXPECT_EQ(stage().touchTargetAt({75, 75}), nullptr);
}

TEST_F(InputTest, TheWheelCarriesASignedDelta)
{
    Ref<Container> a = button("a", 0, 0);
    stage().addChild(a);
    int delta = 0;
    stage().addEventListener(MouseEvent::MOUSE_WHEEL, [&](MouseEvent& e) { delta += e.delta(); });
    stage().wheel({10, 10}, -3);
    // No box lies at (500, 500), so the stage hears this turn directly, while the first one
    // bubbles up from a. The sum is -3 + 1 = -2.
    stage().wheel({500, 500}, 1);
    EXPECT_EQ(delta, -2);
}

TEST_F(InputTest, TheHandCursorShowsOverNodesThatAskForIt)
{
    Ref<Container> a = button("a", 0, 0);
    stage().addChild(a);
    EXPECT_FALSE(stage().handCursorAt({10, 10}));
    a->setHandCursor(true);
    EXPECT_TRUE(stage().handCursorAt({10, 10}));
    EXPECT_FALSE(stage().handCursorAt({500, 500}));
}

// A hit test passes over branches whose drawing lies away from the point;
// what it passes over follows every move, scale and new drawing inside.
TEST_F(InputTest, ABranchIsHitWhereItsPartsAreNowNotWhereTheyWere)
{
    Ref<Container> page = make<Container>();
    Ref<Container> row = button("row", 0, 0);
    page->addChild(row);
    stage().addChild(page);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), row.get());
    EXPECT_EQ(stage().touchTargetAt({450, 450}), nullptr);

    // Only the shape inside row moves; row and page keep their own positions, so an area
    // remembered for either of them would now be out of date.
    row->getChildAt(0)->setX(400);
    row->getChildAt(0)->setY(400);
    EXPECT_EQ(stage().touchTargetAt({50, 50}), nullptr);
    EXPECT_EQ(stage().touchTargetAt({450, 450}), row.get());

    page->setScaleX(0.5);
    EXPECT_EQ(stage().touchTargetAt({450, 450}), nullptr);
    // With page at half width, stage x 225 is 450 inside page, where the shape now lies. The old
    // point x 450 would be 900 there, beyond the shape.
    EXPECT_EQ(stage().touchTargetAt({225, 450}), row.get());

    EXPECT_EQ(stage().touchTargetAt({5, 5}), nullptr);
    auto* face = qobject_cast<Shape*>(row->getChildAt(0));
    face->graphics().beginFill(0xFF0000);
    // The shape stands at (400, 400), so this rectangle starts at row's origin. Halved in x by
    // page it covers 10 by 10 on the stage, which takes in (5, 5).
    face->graphics().drawRect(-400, -400, 20, 10);
    EXPECT_EQ(stage().touchTargetAt({5, 5}), row.get()) << "drawn at the stage's corner";
}
