#pragma once

#include "LogCapture.h"
#include "ScrollVQ.h"
#include "platform/display/Clip.h"
#include "support/ManualRuntime.h"

#include <QPointer>

// Scrollers on a manual clock: a holder on the stage at its origin, contents
// of filled rectangles, and the class-wide settings put back after each test.
class ScrollVQTest : public ManualRuntimeTest
{
protected:
    using Clip = platform::display::Clip;
    template <class T>
    using Ref = platform::display::Ref<T>;

    ScrollVQTest()
    {
        ScrollVQ::ScrollEffect = false;
        ScrollVQ::fadeTheCursel = true;
        ScrollVQ::cursolAlpha = 0.1;
        ScrollVQ::minScrollToLock = 20;
        stage().addChild(holder);
    }
    ~ScrollVQTest() override
    {
        ScrollVQ::ScrollEffect = saved.effect;
        ScrollVQ::fadeTheCursel = saved.fade;
        ScrollVQ::cursolAlpha = saved.alpha;
        ScrollVQ::minScrollToLock = saved.lockDistance;
    }

    // A clip drawing a rectangle of that size from its origin, in `parent`.
    static Ref<Clip> box(double width, double height, platform::display::Container* parent = nullptr,
                         unsigned colour = 0x336699)
    {
        auto clip = platform::display::make<Clip>();
        clip->graphics().beginFill(colour);
        clip->graphics().drawRect(0, 0, width, height);
        clip->graphics().endFill();
        if (parent != nullptr)
            parent->addChild(clip);
        return clip;
    }
    // Frames at the stage's rate, the clock moving on with them.
    void frames(int count) { clock().runFrames(count); }
    // Pointer moves `ms` apart, each to the next point.
    void moveThrough(std::initializer_list<QPointF> points, qint64 ms = 10)
    {
        for (QPointF point : points) {
            advance(ms);
            stage().pointerMove(point);
        }
    }
    bool logged(const QString& line) const { return log.contains(line); }

    Ref<Clip> holder = platform::display::make<Clip>();
    LogCapture log;

private:
    struct {
        bool effect = ScrollVQ::ScrollEffect;
        bool fade = ScrollVQ::fadeTheCursel;
        double alpha = ScrollVQ::cursolAlpha;
        double lockDistance = ScrollVQ::minScrollToLock;
    } saved;
};
