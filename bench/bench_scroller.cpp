// What a kinetic scroller adds to a frame: a list of 1,000 rows (a shape
// background, a divider and a text snapshot each) flung at 60 frames per
// second and run for 300 frames, against the frame ticks of the same tree
// with no scroller, in the same run. "frame" is the time per frame tick; the
// difference is the scroller's own step, measuring of its free axis and bars.

#include "ScrollVQ.h"
#include "platform/display/Clip.h"
#include "platform/runtime/Runtime.h"
#include "support/RowsPage.h"

#include <benchmark/benchmark.h>

using namespace platform::display;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int ROWS = 1000;
constexpr int FRAMES = 300;

// A quick upward drag of 400 px over six moves, then the release.
void fling(Runtime& runtime)
{
    Stage& stage = runtime.stage();
    stage.pointerDown({300, 900});
    for (int step = 1; step <= 6; ++step) {
        runtime.clock().advance(8);
        stage.pointerMove({300, 900 - step * 400.0 / 6});
    }
    stage.pointerUp({300, 500});
}

void tickPerFrame(benchmark::State& state)
{
    state.counters["frame"] = benchmark::Counter(FRAMES, benchmark::Counter::kIsIterationInvariantRate
                                                             | benchmark::Counter::kInvert);
}

void BM_TickWithoutScroller(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    const Ref<Clip> rows = benchsupport::rowsPage(ROWS);
    runtime.stage().addChild(rows);
    for (auto _ : state)
        runtime.clock().runFrames(FRAMES);
    tickPerFrame(state);
}

void BM_TickWithScroller(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    ScrollVQ::ScrollEffect = true;
    const Ref<Clip> rows = benchsupport::rowsPage(ROWS);
    runtime.stage().addChild(rows);
    auto* scroller = new ScrollVQ(rows.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
    double travel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scroller->setPose(0, -30000);
        fling(runtime);
        const double start = rows->y();
        state.ResumeTiming();
        runtime.clock().runFrames(FRAMES);
        travel = start - rows->y();
    }
    tickPerFrame(state);
    // How far the last fling coasted in its 300 frames, px.
    state.counters["travel"] = travel;
}

}  // namespace

BENCHMARK(BM_TickWithoutScroller)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickWithScroller)->Unit(benchmark::kMillisecond);
