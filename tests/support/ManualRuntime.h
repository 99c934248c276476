#pragma once

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

// A test with a runtime on the manual clock: time stands still until the test
// advances it, and frames tick only when the test steps them.
class ManualRuntimeTest : public ::testing::Test {
protected:
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};

    platform::display::Stage& stage() { return runtime.stage(); }
    platform::runtime::Clock& clock() { return runtime.clock(); }
    void stepFrames(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            clock().stepFrame();
    }
    void advance(qint64 ms) { clock().advance(ms); }
    // A press and a release at the same stage point.
    void tap(QPointF stagePoint)
    {
        stage().pointerDown(stagePoint);
        stage().pointerUp(stagePoint);
    }
    // A finger drawn from one stage point to another in eight moves, a
    // frame of 16 ms each, and lifted.
    void drag(QPointF from, QPointF to)
    {
        stage().pointerDown(from);
        for (int k = 1; k <= 8; ++k) {
            advance(16);
            stage().pointerMove(from + (to - from) * (k / 8.0));
            stepFrames(1);
        }
        stage().pointerUp(to);
    }
};
