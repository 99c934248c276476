/*
 * Moves a simulated pointer over small trees of boxes and checks dragging, roll over and out,
 * releases over the empty stage and taps sent straight to a node. The stage remembers the drag
 * between calls: after startDrag its moves steer the node until stopDrag, or until the node leaves
 * the display. Positions are read from the node, and the order of events from a list of strings
 * kept by the fixture.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/events/MouseEvent.h"
#include "Boxes.h"
#include "support/ManualRuntime.h"

#include <QStringList>

using namespace platform::display;
using platform::events::MouseEvent;

class PointerDragTest : public ManualRuntimeTest {
protected:
    QStringList heard;
    void record(DisplayObject* d, const QString& type)
    {
        d->addEventListener(type, [this, d, type](MouseEvent& e) {
            heard << d->name() + " " + type + " " + static_cast<DisplayObject*>(e.target())->name();
        });
    }
};

TEST_F(PointerDragTest, ADraggedNodeKeepsTheGrabbedPointUnderThePointer)
{
    Ref<Container> holder = button("holder", 100, 0, 10);
    holder->setScaleX(2);
    Ref<Container> item = button("item", 10, 10, 50);
    holder->addChild(item);
    stage().addChild(holder);
    // Inside holder the pointer is at x (130 - 100) / 2 = 15, and item starts at 10, which leaves
    // 5.
    stage().pointerDown({130, 20});  // item's point (5, 10)
    stage().startDrag(*item);
    EXPECT_EQ(stage().dragged(), item.get());
    stage().pointerMove({150, 60});
    EXPECT_DOUBLE_EQ(item->x(), 20);  // moved 20 stage units = 10 in the scaled holder
    // Holder is scaled in x alone, so the 40 units down count in full: 10 + 40 = 50.
    EXPECT_DOUBLE_EQ(item->y(), 50);
    stage().stopDrag();
    stage().pointerMove({300, 300});
    EXPECT_DOUBLE_EQ(item->x(), 20);

    // With true the node's origin goes to the pointer instead of keeping the grabbed point: x
    // becomes (200 - 100) / 2 = 50 and y 100.
    stage().startDrag(*item, true);
    stage().pointerMove({200, 100});
    EXPECT_DOUBLE_EQ(item->x(), 50);
    EXPECT_DOUBLE_EQ(item->y(), 100);
    // A node that left the display stops following.
    holder->removeChild(item.get());
    stage().pointerMove({210, 110});
    EXPECT_EQ(stage().dragged(), nullptr);
}

TEST_F(PointerDragTest, RollOverAndOutFollowThePointerAlsoWithTheButtonDown)
{
    Ref<Container> outer = button("outer", 0, 0, 300);
    Ref<Container> inner = button("inner", 100, 100, 50);
    outer->addChild(inner);
    stage().addChild(outer);
    for (DisplayObject* d : {static_cast<DisplayObject*>(outer.get()), static_cast<DisplayObject*>(inner.get())}) {
        record(d, MouseEvent::ROLL_OVER);
        record(d, MouseEvent::ROLL_OUT);
    }
    stage().pointerDown({10, 10});
    stage().pointerMove({120, 120});
    stage().pointerMove({130, 130});
    // One jump leaves both boxes, and the inner one is told first. Entering inner earlier gave no
    // roll out on outer, as the pointer was still within its branch.
    stage().pointerMove({500, 500});
    stage().pointerUp({500, 500});
    EXPECT_EQ(heard.join("; "), "outer rollOver outer; inner rollOver inner; inner rollOut inner; "
                                "outer rollOut outer");
}

TEST_F(PointerDragTest, AReleaseOverNothingIsHeardOnTheStage)
{
    stage().addChild(button("a", 0, 0));
    int releases = 0;
    stage().addEventListener(MouseEvent::MOUSE_UP, [&](MouseEvent& e) {
        ++releases;
        EXPECT_EQ(e.target(), &stage());
    });
    stage().pointerDown({50, 50});
    stage().pointerUp({600, 600});
    EXPECT_EQ(releases, 1);
}

TEST_F(PointerDragTest, ASyntheticTapReachesAHiddenNodeUnderAnother)
{
    Ref<Container> below = button("below", 0, 0);
    below->setVisible(false);
    stage().addChild(below);
    stage().addChild(button("above", 0, 0));
    record(below.get(), MouseEvent::MOUSE_DOWN);
    record(below.get(), MouseEvent::CLICK);
    double tapX = 0;
    below->addEventListener(MouseEvent::CLICK, [&](MouseEvent& e) { tapX = e.stageX(); });
    // The node is given directly, so no hit test stands in the way of one that is both hidden and
    // covered.
    stage().pressAndTap(*below);
    EXPECT_EQ(heard, QStringList({"below mouseDown below", "below click below"}));
    EXPECT_DOUBLE_EQ(tapX, 50);
}
