// Cost of the map picker's per-frame question while its map is open: can a
// touch reach its map box. A page of some 2,170 nodes from screen data (180
// rows of twelve nodes, and the picker); "Open" with nothing above
// the box, "Covered" under a dialog that takes touches. The goal is under 2 %
// of a 16.7 ms frame.
#include "post/ui/pages/LoadMap.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"

#include <benchmark/benchmark.h>

using namespace platform::display;

namespace {

constexpr int ROWS = 180;

constexpr const char* screens = R"(<screens>
  <symbol name="Part"><rect width="60" height="40" fill="#446688"/></symbol>
  <symbol name="Row">
    <rect width="768" height="60" fill="#ffffff"/>
    <instance symbol="Part" x="0"/><instance symbol="Part" x="70"/><instance symbol="Part" x="140"/>
    <instance symbol="Part" x="210"/><instance symbol="Part" x="280"/>
  </symbol>
  <symbol name="Box"><rect width="700" height="400" fill="#dddddd"/></symbol>
  <symbol name="LoadMap" class="post.ui.pages.LoadMap"><instance name="mapBox_mc" symbol="Box" x="34" y="300"/></symbol>
  <symbol name="Dialog"><rect x="100" y="300" width="568" height="424" fill="#000000"/></symbol>
</screens>)";

void measure(benchmark::State& state, bool covered)
{
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    platform::screens::Library library;
    library.add(screens, "map-picker-bench.xml");
    platform::screens::Library* previous = platform::screens::Library::setActive(&library);
    {
        auto page = make<Clip>();
        runtime.stage().addChild(page);
        for (int r = 0; r < ROWS; ++r) {
            auto row = library.create(QStringLiteral("Row"));
            row->setY(r * 60 - 4000);
            page->addChild(row);
        }
        auto picker = std::static_pointer_cast<post::ui::pages::LoadMap>(library.create(QStringLiteral("LoadMap")));
        page->addChild(picker);
        if (covered)
            runtime.stage().addChild(library.create(QStringLiteral("Dialog")));
        benchmark::DoNotOptimize(runtime.stage().numChildren());
        for (auto _ : state) {
            const bool reachable = picker->mapBoxReachable();
            if (reachable == covered)
                state.SkipWithError("wrong answer");
            benchmark::DoNotOptimize(reachable);
        }
        runtime.stage().removeChildren();
    }
    platform::screens::Library::setActive(previous);
}

void BM_Open(benchmark::State& state) { measure(state, false); }
void BM_Covered(benchmark::State& state) { measure(state, true); }

}  // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Covered)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
