// What native views that follow their fields cost a frame: a page of 2,000
// nodes (groups of a clip, a container and shapes) with ten read-only native
// text views (scripted, as in the tests) is ticked with and without the
// views. "Page" is the tick of the page alone; "PageWithOverlays" the same
// page with the ten overlays, whose counters give the positioning's added
// cost per tick and its share of a 16.7 ms frame, measured in the same run.

#include "FarsiInputCorrection.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "support/ScriptedTextInput.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace platform::display;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int NODES = 2000;
constexpr int NODES_PER_GROUP = 10;
constexpr int OVERLAYS = 10;
constexpr double FRAME_MS = 1000.0 / 60;

Ref<Shape> square(double x, double y)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawRect(0, 0, 20, 20);
    s->setX(x);
    s->setY(y);
    return s;
}

// Ten nodes: a clip holding a container of eight shapes.
Ref<Clip> group(int index)
{
    Ref<Clip> g = make<Clip>();
    Ref<Container> box = make<Container>();
    for (int k = 0; k < NODES_PER_GROUP - 2; ++k)
        box->addChild(square(k * 22, 0));
    g->addChild(box);
    g->setX((index % 4) * 190);
    g->setY((index / 4) * 5);
    return g;
}

struct Page {
    Runtime runtime{ClockMode::Manual};
    ScriptedTextInputs views;
    std::vector<std::shared_ptr<FarsiInputCorrection>> overlays;

    Page()
    {
        for (int i = 0; i < NODES / NODES_PER_GROUP; ++i)
            runtime.stage().addChild(group(i));
    }
    void addOverlays()
    {
        for (int i = 0; i < OVERLAYS; ++i) {
            Ref<TextField> field = make<TextField>();
            field->setText(QStringLiteral("متن"));
            field->setY(i * 90);
            field->setWidth(600);
            field->setHeight(60);
            runtime.stage().addChild(field);
            overlays.push_back(FarsiInputCorrection::setUp(field.get(), QString(), true, true, false, true, false));
        }
    }
    void tick() { runtime.clock().stepFrame(); }
};

double msPerTick(Page& page, int ticks)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i)
        page.tick();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / ticks;
}

void BM_Page(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        page.tick();
}
BENCHMARK(BM_Page)->Unit(benchmark::kMicrosecond);

void BM_PageWithOverlays(benchmark::State& state)
{
    Page page;
    const double plainMs = msPerTick(page, 20000);
    page.addOverlays();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        page.tick();
    const double overlaidMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    const double added = overlaidMs - plainMs;
    state.counters["plain_ms_per_tick"] = plainMs;
    state.counters["added_ms_per_tick"] = added;
    state.counters["share_of_frame_pct"] = 100 * added / FRAME_MS;
    std::size_t handed = 0;
    for (const auto& view : page.views.made())
        handed += std::size_t(view->viewPorts.size());
    // Each view got its place once: an unchanged place is not handed again.
    state.counters["viewports_handed_per_view"] = double(handed) / OVERLAYS;
}
BENCHMARK(BM_PageWithOverlays)->Unit(benchmark::kMicrosecond);

} // namespace
