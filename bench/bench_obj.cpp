// Cost of Obj::isAccesibleByMouse, which each open native view asks every
// frame: a page of 2,000 nodes (200 list rows of a clip, a background and
// eight parts each), the view's area in the middle of the list; "Open" with
// nothing above it, "Covered" under a dialog that takes touches.
#include "Obj.h"

#include "platform/display/Clip.h"
#include "platform/display/NativeView.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

using namespace platform::display;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int ROWS = 200;
constexpr double ROW_HEIGHT = 60;

Ref<Shape> filled(double x, double y, double w, double h)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(0x446688);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// 1 + 200 x 10 nodes under the stage; gives the view's area.
DisplayObject* buildPage(Stage& stage)
{
    auto page = make<Clip>();
    stage.addChild(page);
    DisplayObject* area = nullptr;
    for (int r = 0; r < ROWS; ++r) {
        auto row = make<Clip>();
        row->setY(r * ROW_HEIGHT - 5000);
        page->addChild(row);
        row->addChild(filled(0, 0, 768, ROW_HEIGHT));
        for (int p = 0; p < 8; ++p) {
            auto part = make<Clip>();
            part->addChild(filled(p * 90, 10, 80, 40));
            row->addChild(part);
        }
        if (r == ROWS / 2) {
            auto view = make<NativeView>(700, 50);
            row->addChild(view);
            area = view.get();
        } else {
            row->addChild(filled(700, 10, 60, 40));
        }
    }
    // The view's row comes to the middle of the screen.
    page->setY(512 - (ROWS / 2) * ROW_HEIGHT + 5000);
    return area;
}

void measure(benchmark::State& state, bool covered)
{
    Runtime runtime(ClockMode::Manual);
    DisplayObject* area = buildPage(runtime.stage());
    if (covered) {
        auto dialog = make<Clip>();
        dialog->addChild(filled(100, 300, 568, 424));
        runtime.stage().addChild(dialog);
    }
    const bool expected = !covered;
    for (auto _ : state) {
        const bool reachable = Obj::isAccesibleByMouse(area);
        if (reachable != expected)
            state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(reachable);
    }
}

void BM_Open(benchmark::State& state) { measure(state, false); }
void BM_Covered(benchmark::State& state) { measure(state, true); }

}  // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Covered)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
