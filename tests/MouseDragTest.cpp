/*
 * Plays timed swipes on a manually clocked stage and checks which registered callbacks run. The
 * registry is static, so the fixture sets it up before a test and resets it afterwards. swipe()
 * presses, lets the clock run and releases, and the callbacks made by writes() leave their names
 * in calls. The captured log shows whether a removal found its entry.
 */
#include "MouseDrag.h"

#include "LogCapture.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <QString>

namespace {

using platform::events::Callback;

// Swipes on the stage with the default threshold of 0.7 px per ms, each
// callback writing its name.
class MouseDragTest : public ManualRuntimeTest
{
protected:
    // log is a member and so already collecting when this body runs: lines written by setUp() land
    // in it too.
    MouseDragTest() { MouseDrag::setUp(&stage()); }
    ~MouseDragTest() override { MouseDrag::reset(); }

    Callback writes(const QString& name)
    {
        return Callback([this, name] { calls << name; });
    }
    void swipe(QPointF from, QPointF to, qint64 ms)
    {
        stage().pointerDown(from);
        advance(ms);
        stage().pointerUp(to);
    }
    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    QStringList calls;
    LogCapture log;
};

TEST_F(MouseDragTest, OnlyAFastEnoughMostlyHorizontalSwipeCalls)
{
    MouseDrag::addFunctions(writes("next"), writes("prev"));
    struct Case {
        const char* what;
        QPointF from, to;
        qint64 ms;
        QStringList expected;
    };
    // Right means prev, left means next. The speed must exceed 0.7: 140 px in 200 ms is just 0.7
    // and calls nothing, 142 px is 0.71 and does. The sideways part may equal the downward one
    // (300 and 300) but not fall below it (300 and 301).
    const Case cases[] = {
        {"exactly the threshold", {100, 500}, {240, 500}, 200, {}},
        {"just past the threshold", {100, 500}, {242, 500}, 200, {"prev"}},
        {"to the left", {400, 500}, {100, 500}, 200, {"next"}},
        {"diagonal", {100, 500}, {400, 800}, 200, {"prev"}},
        {"steeper than diagonal", {100, 500}, {400, 801}, 200, {}},
        {"in one millisecond with movement", {100, 500}, {110, 500}, 0, {"prev"}},
        {"in one millisecond without movement", {100, 500}, {100, 500}, 0, {}},
        {"300 px right in 200 ms, 50 px down", {100, 500}, {400, 550}, 200, {"prev"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        swipe(c.from, c.to, c.ms);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(MouseDragTest, EveryEntryWhoseRectangleHoldsTheReleasePointFires)
{
    MouseDrag::addFunctions(writes("next anywhere"), writes("prev anywhere"));
    MouseDrag::addFunctions(writes("next right"), writes("prev right"), QRectF(384, 0, 384, 1024));
    MouseDrag::addFunctions(writes("next left"), writes("prev left"), QRectF(0, 0, 384, 1024));
    // Pressed in the left half, released in the right: only the release counts.
    swipe({100, 500}, {400, 550}, 200);
    // (400, 550) lies in the right rectangle, x from 384 to 768, and outside the left one, which
    // ends at 384. The entry registered without a rectangle fires as well.
    EXPECT_EQ(calls, (QStringList{"prev anywhere", "prev right"}));
}

TEST_F(MouseDragTest, RegisteringAPairAgainReplacesItsEntryAndIdsNeverRestart)
{
    const Callback next = writes("next");
    const Callback prev = writes("prev");
    const unsigned first = MouseDrag::addFunctions(next, prev);
    EXPECT_TRUE(logged(QString("Add mouse drag : ")));
    const unsigned second = MouseDrag::addFunctions(next, prev);
    EXPECT_EQ(second, first + 1);
    swipe({100, 500}, {400, 500}, 200);
    EXPECT_EQ(calls, QStringList{"prev"}) << "the old entry is gone";

    // first lost its entry to the second registration, so its id finds nothing and the failure
    // line is logged instead of the removal line.
    MouseDrag::removeFunction(first);
    EXPECT_TRUE(logged("Muse cannot remove : "));
    EXPECT_FALSE(logged("**** mouse drag removed *** : "));
    const unsigned other = MouseDrag::addFunctions(writes("other next"), writes("other prev"));
    MouseDrag::removeFunction(other);
    EXPECT_TRUE(logged("**** mouse drag removed *** : "));
    calls.clear();
    MouseDrag::removeFunction(second);
    swipe({100, 500}, {400, 500}, 200);
    EXPECT_TRUE(calls.isEmpty());

    MouseDrag::addFunctions(next, prev);
    MouseDrag::reset();
    swipe({100, 500}, {400, 500}, 200);
    EXPECT_TRUE(calls.isEmpty());
    // The pair registered just before reset() took an id above other, so a greater one here shows
    // that reset() empties the registry without restarting the count.
    EXPECT_GT(MouseDrag::addFunctions(next, prev), other + 1);
}

} // namespace
