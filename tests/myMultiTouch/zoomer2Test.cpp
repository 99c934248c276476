/*
 * Feeds touches to the stage and steps frames by hand to check how zoomer2 scales and moves a
 * registered picture. Start and stop events go out with the touches themselves, while scale and
 * position change only when a frame runs, so the tests step frames between moves. The registered
 * pictures are kept in static state, which the fixture clears after each test.
 */
#include "myMultiTouch/zoomer2.h"

#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/display/Bitmap.h"

namespace {

using myMultiTouch::zoomer2;
using platform::display::Bitmap;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;

// A 700 x 900 picture container at the stage's origin, registered over its
// own area, on a stage that reports touch support, at 30 fps.
class Zoomer2Test : public ManualRuntimeTest
{
protected:
    Zoomer2Test()
    {
        stage().setFrameRate(30);
        // Touch support must be reported before registerPicture() is called, or nothing is
        // registered.
        stage().touch().setSupportsTouch(true);
        area = make<Container>();
        stage().addChild(area);
        picture = make<Container>();
        QImage image(700, 900, QImage::Format_RGB32);
        // The picture fills its area exactly, so at scale 1 there is no room to move and at scale
        // 2 there are 700 units across.
        image.fill(Qt::gray);
        picture->addChild(make<Bitmap>(image));
        area->addChild(picture);
        stage().addEventListener(zoomer2::EVENT_ZOOM_STARTS, platform::events::Callback([this] { events << "start"; }));
        stage().addEventListener(zoomer2::EVENT_ZOOM_STOPED, platform::events::Callback([this] { events << "stop"; }));
    }
    ~Zoomer2Test() override { zoomer2::forgetRun(); }

    void registerPicture() { zoomer2::zoomAct(picture.get(), QRectF(0, 0, 700, 900)); }
    void down(int id, QPointF p) { stage().touch().touchBegin(id, p); }
    void move(int id, QPointF p) { stage().touch().touchMove(id, p); }
    void up(int id, QPointF p) { stage().touch().touchEnd(id, p); }
    // Two fingers 100 apart around (350, 450), one frame to take them in.
    void pinchStart()
    {
        down(1, {300, 450});
        down(2, {400, 450});
        stepFrames();
    }
    // Spreads the fingers to 200 apart: scale 2 aimed.
    void zoomToTwo()
    {
        pinchStart();
        move(1, {250, 450});
        move(2, {450, 450});
        stepFrames();
    }

    Ref<Container> area;
    Ref<Container> picture;
    QStringList events;
};

TEST_F(Zoomer2Test, SpreadingMultipliesTheAimedScaleWithinItsBounds)
{
    registerPicture();
    pinchStart();
    move(1, {275, 450});
    move(2, {425, 450});
    stepFrames();
    // The gap between the fingers grows from 100 to 150, and 150 / 100 = 1.5.
    EXPECT_DOUBLE_EQ(zoomer2::targetedScale(picture.get()), 1.5);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1.5);
    move(1, {0, 450});
    move(2, {700, 450});
    stepFrames();
    // The gap goes from 150 to 700, which would give 1.5 * 700 / 150 = 7.
    EXPECT_DOUBLE_EQ(zoomer2::targetedScale(picture.get()), 3) << "held at the largest scale";
    move(1, {340, 450});
    move(2, {360, 450});
    stepFrames();
    // From the held 3 the aim would be 3 * 20 / 700, far below 1.
    EXPECT_DOUBLE_EQ(zoomer2::targetedScale(picture.get()), 1) << "held at the smallest scale";
}

TEST_F(Zoomer2Test, AtScaleOneADragMovesNothingAndAtScaleTwoTheOffsetCoversTheArea)
{
    registerPicture();
    down(1, {350, 450});
    stepFrames();
    move(1, {450, 500});
    stepFrames(3);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(picture->y(), 0);
    up(1, {450, 500});
    stepFrames();

    zoomToTwo();
    up(1, {250, 450});
    up(2, {450, 450});
    stepFrames();
    // Strokes of two fingers across the area, three to each side.
    const auto stroke = [this](double fromX, double toX) {
        down(1, {fromX - 20, 450});
        down(2, {fromX + 20, 450});
        stepFrames();
        move(1, {toX - 20, 450});
        move(2, {toX + 20, 450});
        // The fingers stay 40 apart, so the stroke pans without zooming. Halving the rest 12 times
        // leaves 600 / 4096 of a unit.
        stepFrames(12);
        up(1, {toX - 20, 450});
        up(2, {toX + 20, 450});
        stepFrames();
    };
    for (int i = 0; i < 3; ++i) {
        stroke(50, 650);
        // At scale 2 the picture is 1400 wide over an area of 700, so x may run from 700 - 1400 =
        // -700 to 0 without baring an edge.
        EXPECT_GE(picture->x(), -700);
        EXPECT_LE(picture->x(), 0);
    }
    EXPECT_EQ(picture->x(), 0) << "pushed to the right edge";
    for (int i = 0; i < 3; ++i) {
        stroke(650, 50);
        EXPECT_GE(picture->x(), -700);
        EXPECT_LE(picture->x(), 0);
    }
    EXPECT_EQ(picture->x(), -700) << "pushed to the left edge";
}

TEST_F(Zoomer2Test, APanEasesHalfTheRemainingWayEachFrameAndStopsWhenTheFingersLift)
{
    registerPicture();
    zoomToTwo();
    // The pivot placed the picture around the fingers' centre at (350, 450).
    const double x0 = picture->x();
    // The point under the centre stays where it is: 350 - 2 * 350 = -350.
    ASSERT_EQ(x0, -350);
    move(1, {290, 450});
    // The gap is still 200, so the scale holds, and the centre moves from 350 to 390. Of those 40
    // units the frames cover 20, then 10, then 5.
    move(2, {490, 450});
    std::vector<double> moved;
    for (int i = 0; i < 3; ++i) {
        stepFrames();
        moved.push_back(picture->x() - x0);
    }
    EXPECT_EQ(moved, (std::vector<double>{20, 30, 35}));

    move(1, {250, 450});
    move(2, {450, 450});
    stepFrames();
    const double left = picture->x();
    up(1, {250, 450});
    up(2, {450, 450});
    // Only one frame has run since the fingers moved back, so part of the way is left. Lifting
    // them drops it instead of easing on.
    stepFrames(5);
    EXPECT_EQ(picture->x(), left) << "nothing moves once the fingers are up";
}

TEST_F(Zoomer2Test, TouchesSendTheStartAndStopEvents)
{
    registerPicture();
    down(1, {350, 450});
    up(1, {350, 450});
    // One finger does not start a zoom, yet lifting it sends the stop event. No frame is stepped
    // here, so the events come straight from the touches.
    EXPECT_EQ(events, QStringList{"stop"});
    events.clear();
    down(1, {300, 450});
    down(2, {400, 450});
    EXPECT_EQ(events, QStringList{"start"});
}

TEST_F(Zoomer2Test, ChangingTheNumberOfFingersMakesNoJump)
{
    registerPicture();
    zoomToTwo();
    const QPointF before(picture->x(), picture->y());
    const double scale = picture->scaleX();
    up(2, {450, 450});
    stepFrames();
    // One finger left far from the centre of two, then a second far away again.
    down(2, {600, 700});
    stepFrames();
    // The centre goes from (350, 450) to (425, 575) and the gap from 200 to about 430. Measured
    // against the old pair this would shift and scale the picture, so the reference has to be
    // taken anew when the number of fingers changes.
    EXPECT_EQ(QPointF(picture->x(), picture->y()), before);
    EXPECT_EQ(picture->scaleX(), scale);
}

TEST_F(Zoomer2Test, RegistrationsFollowTheDisplayAndTheDevice)
{
    registerPicture();
    registerPicture();
    EXPECT_EQ(zoomer2::registeredCount(), 1) << "registering twice leaves one entry";
    area->removeChild(picture.get());
    EXPECT_EQ(zoomer2::registeredCount(), 0) << "a removed container is dropped";
    zoomToTwo();
    // The same pinch that gives scale 2 elsewhere does nothing to a picture that has been dropped.
    EXPECT_EQ(picture->scaleX(), 1);

    zoomer2::forgetRun();
    stage().touch().setSupportsTouch(false);
    area->addChild(picture);
    registerPicture();
    EXPECT_EQ(zoomer2::registeredCount(), 0) << "nothing registers without touch support";
}

} // namespace

namespace {

class Zoomer2RateTest : public Zoomer2Test, public ::testing::WithParamInterface<int>
{
};

// The easing is counted at 30 fps: a sixth of a second brings the same share
// of a 40-unit pan (1 - 1/32 of it) at every frame rate.
TEST_P(Zoomer2RateTest, TheEasingTakesTheSameTimeAtEveryFrameRate)
{
    registerPicture();
    zoomToTwo();
    // The rate changes only after the zoom, so the pan starts from the same place at each rate.
    stage().setFrameRate(GetParam());
    const double x0 = picture->x();
    move(1, {290, 450});
    move(2, {490, 450});
    stepFrames(GetParam() / 6);
    // 40 * 31 / 32 is 38.75, which shows as 39 on the picture.
    EXPECT_EQ(picture->x() - x0, 39);
}

// The rates give 4, 5 and 10 frames. A rate added here must divide by 6, or the step count is cut
// short of a sixth of a second.
INSTANTIATE_TEST_SUITE_P(FrameRates, Zoomer2RateTest, ::testing::Values(24, 30, 60));

} // namespace
