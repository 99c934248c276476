/*
 * Feeds finger events and ready-made gestures to the stage's touch input and checks what one large
 * box hears of them. The input mode decides the outcome: with none set the first finger acts as
 * the mouse, the touch point mode adds raw touches for every finger, and the gesture mode turns
 * two fingers into pan, zoom and rotate. Mouse and touch events are logged as strings and gestures
 * are kept as copies. Tests mostly compare whole logs, so a missing, extra or misplaced event
 * fails them too.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/events/GestureEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "Boxes.h"
#include "support/ManualRuntime.h"

#include <QStringList>

using namespace platform::display;
using platform::events::GestureEvent;
using platform::events::GesturePhase;
using platform::events::GestureStep;
using platform::events::MouseEvent;
using platform::events::TouchEvent;

namespace {

QString phaseName(GesturePhase phase)
{
    switch (phase) {
    case GesturePhase::Begin:
        return "begin";
    case GesturePhase::Update:
        return "update";
    case GesturePhase::End:
        return "end";
    }
    // The switch has no default, so a compiler can warn when a phase is added; a value outside the
    // three gives an empty string.
    return {};
}

}  // namespace

class TouchInputTest : public ManualRuntimeTest {
protected:
    TouchInput& touch() { return stage().touch(); }
    // The box reaches from 0 to 400 both ways, which makes a point such as (600, 600) lie off it.
    Ref<Container> a = button("a", 0, 0, 400);
    QStringList heard;
    // Copies are kept because the tests read the gestures after their dispatch is over.
    std::vector<GestureEvent> gestures;

    void SetUp() override
    {
        stage().addChild(a);
        for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
            a->addEventListener(type, [this, type](MouseEvent& e) {
                // Mouse lines carry stage positions, while the touch lines below carry local ones;
                // the two differ once the box is moved.
                heard << QString("%1 %2,%3").arg(type).arg(e.stageX()).arg(e.stageY());
            });
        for (const QString& type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
            a->addEventListener(type, [this, type](TouchEvent& e) {
                // The star marks the primary finger, so "#3*" is finger 3 as the primary one.
                heard << QString("%1 #%2%3 %4,%5")
                             .arg(type)
                             .arg(e.touchPointId())
                             .arg(e.isPrimaryTouchPoint() ? "*" : "")
                             .arg(e.localX())
                             .arg(e.localY());
            });
        for (const QString& type :
             {GestureEvent::GESTURE_PAN, GestureEvent::GESTURE_ZOOM, GestureEvent::GESTURE_ROTATE})
            a->addEventListener(type, [this](GestureEvent& e) { gestures.push_back(e); });
    }

    // Writes one line for each gesture, with the rotation rounded to thousandths so that a
    // computed quarter turn prints as a plain 90.
    QString gestureLines() const
    {
        QStringList lines;
        for (const GestureEvent& e : gestures)
            lines << QString("%1 %2 at %3,%4 scale %5x%6 turn %7 by %8,%9")
                         .arg(e.type(), phaseName(e.phase()))
                         .arg(e.stageX())
                         .arg(e.stageY())
                         .arg(e.scaleX())
                         .arg(e.scaleY())
                         .arg(qRound(e.rotation() * 1000) / 1000.0)
                         .arg(e.offsetX())
                         .arg(e.offsetY());
        return lines.join('\n');
    }
};

TEST_F(TouchInputTest, StartsWithoutTouchesOrGesturesOnTheDesktop)
{
    EXPECT_EQ(touch().inputMode(), InputMode::None);
    EXPECT_FALSE(touch().supportsTouch());
}

TEST_F(TouchInputTest, WithoutAModeOnlyThePrimaryFingerArrivesAsThePointer)
{
    touch().touchBegin(7, {10, 10});
    // Finger 8 comes down while 7 is held, so it is not the primary one, and its begin, move and
    // end leave no trace in the log.
    touch().touchBegin(8, {200, 200});
    touch().touchMove(8, {210, 210});
    touch().touchMove(7, {20, 30});
    touch().touchEnd(8, {210, 210});
    touch().touchEnd(7, {20, 30});
    EXPECT_EQ(heard.join('\n'), QStringList({"mouseDown 10,10", "mouseMove 20,30", "mouseUp 20,30"}).join('\n'));
    EXPECT_EQ(touch().touchCount(), 0);
}

TEST_F(TouchInputTest, RawPointsKeepTheirIdsAndTheFirstIsPrimary)
{
    touch().setInputMode(InputMode::TouchPoint);
    // Shifts the box so that local and stage x differ: a touch at stage x 10 is logged as 5, while
    // its mouse event still says 10.
    a->setX(5);
    touch().touchBegin(3, {10, 10});
    touch().touchBegin(4, {100, 50});
    touch().touchMove(4, {105, 60});
    // Finger 4 does not become primary when finger 3 lifts: its end has no star and brings no
    // mouseUp.
    touch().touchEnd(3, {10, 10});
    touch().touchEnd(4, {105, 60});
    // A finger that is not down, or a second begin of one that is, is ignored.
    touch().touchMove(9, {1, 1});
    touch().touchEnd(9, {1, 1});
    // For the primary finger the touch event comes before the mouse event made from it.
    EXPECT_EQ(heard.join('\n'), QStringList({"touchBegin #3* 5,10", "mouseDown 10,10", "touchBegin #4 95,50",
                                  "touchMove #4 100,60", "touchEnd #3* 5,10", "mouseUp 10,10",
                                  "touchEnd #4 100,60"}).join('\n'));
}

TEST_F(TouchInputTest, TwoFingersMakePanZoomAndRotateWithPhases)
{
    touch().setInputMode(InputMode::Gesture);
    touch().touchBegin(1, {100, 100});
    // The second finger starts all three gestures at once, at the midpoint (150, 100), with
    // neutral values.
    touch().touchBegin(2, {200, 100});
    // The second finger moves to twice the distance, a quarter turn clockwise.
    touch().touchMove(2, {100, 300});
    // Lifting one of the two fingers ends all three gestures; lifting the other adds nothing to
    // them.
    touch().touchEnd(1, {100, 100});
    touch().touchEnd(2, {100, 300});
    // The midpoint goes from (150, 100) to (100, 200), a pan of -50,100. The distance grows from
    // 100 to 200, a scale of 2, and the direction turns from right to down, which is 90 degrees as
    // y grows downwards.
    EXPECT_EQ(gestureLines(),
              QStringList({
                  "gesturePan begin at 150,100 scale 1x1 turn 0 by 0,0",
                  "gestureZoom begin at 150,100 scale 1x1 turn 0 by 0,0",
                  "gestureRotate begin at 150,100 scale 1x1 turn 0 by 0,0",
                  "gesturePan update at 100,200 scale 1x1 turn 0 by -50,100",
                  "gestureZoom update at 100,200 scale 2x2 turn 0 by 0,0",
                  "gestureRotate update at 100,200 scale 1x1 turn 90 by 0,0",
                  "gesturePan end at 100,200 scale 1x1 turn 0 by 0,0",
                  "gestureZoom end at 100,200 scale 1x1 turn 0 by 0,0",
                  "gestureRotate end at 100,200 scale 1x1 turn 0 by 0,0",
              }).join('\n'));
    // The primary finger still drags the pointer.
    EXPECT_EQ(heard.join('\n'), QStringList({"mouseDown 100,100", "mouseUp 100,100"}).join('\n'));
}

TEST_F(TouchInputTest, ATurnAcrossTheBackOfTheCircleGoesTheShortWay)
{
    touch().setInputMode(InputMode::Gesture);
    touch().touchBegin(1, {200, 200});
    // Seen from finger 1, this finger goes from (-100, 1) to (-100, -1), about 179.43 to -179.43
    // degrees. Plain subtraction would give about -358.85, while the short way is 1.146.
    touch().touchBegin(2, {100, 201});
    touch().touchMove(2, {100, 199});
    // Three begins and three updates are expected in the order pan, zoom, rotate, so index 5 is
    // the rotate update. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(gestures.size(), 6u);
    EXPECT_NEAR(gestures[5].rotation(), 1.146, 0.01);
}

TEST_F(TouchInputTest, InjectedGesturesStayWithTheirFirstTargetAndNeedTheGestureMode)
{
    // Half the size in both directions, with no turn and no offset.
    const GestureStep half{0.5, 0.5, 0, {}};
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Begin, {50, 50});
    EXPECT_TRUE(gestures.empty()) << "no gestures without the gesture mode";

    touch().setInputMode(InputMode::Gesture);
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Update, {50, 50}, half);
    EXPECT_TRUE(gestures.empty()) << "an update without a begin";
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Begin, {50, 50});
    // Moved off the square, the gesture still goes to it.
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Update, {600, 600}, half);
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::End, {600, 600});
    // The gesture is already over, so this second end is dropped and the log stays at three lines.
    touch().gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::End, {600, 600});
    EXPECT_EQ(gestureLines(), QStringList({"gestureZoom begin at 50,50 scale 1x1 turn 0 by 0,0",
                                           "gestureZoom update at 600,600 scale 0.5x0.5 turn 0 by 0,0",
                                           "gestureZoom end at 600,600 scale 1x1 turn 0 by 0,0"}).join('\n'));
    // The local position is still counted from the box that took the begin, even though the point
    // lies beyond its edge.
    EXPECT_DOUBLE_EQ(gestures[1].localX(), 600);
}

TEST_F(TouchInputTest, LeavingTheGestureModeEndsTheGestureUnderWay)
{
    touch().setInputMode(InputMode::Gesture);
    touch().touchBegin(1, {100, 100});
    touch().touchBegin(2, {200, 100});
    // Switching the mode sends the three ends at once, with both fingers still down. Together with
    // the three begins that makes six, and the move that follows adds no update.
    touch().setInputMode(InputMode::None);
    touch().touchMove(2, {300, 100});
    ASSERT_EQ(gestures.size(), 6u);
    EXPECT_EQ(gestures.back().phase(), GesturePhase::End);
}
