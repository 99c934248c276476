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
    // A finger pressed at `from` and drawn to `to` in eight moves, a frame
    // apart; it stays down.
    void drawFinger(QPointF from, QPointF to)
    {
        stage().pointerDown(from);
        for (int k = 1; k <= 8; ++k) {
            advance(16);
            stage().pointerMove(from + (to - from) * (k / 8.0));
            stepFrames(1);
        }
    }
    // The same, and lifted at once: a flick, which the scroller lets coast.
    void drag(QPointF from, QPointF to)
    {
        drawFinger(from, to);
        stage().pointerUp(to);
    }
    // The finger held still longer than a scroller remembers its last moves,
    // then lifted: what it dragged stays where it was left and does not coast.
    void holdAndLift(QPointF at)
    {
        for (int k = 0; k < 10; ++k) {
            advance(34);
            stage().pointerMove(at);
            stepFrames(1);
        }
        stage().pointerUp(at);
    }
};
