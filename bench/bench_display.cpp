// Frame cost of the display tree: a 768 x 1024 stage holding N nested nodes
// (clips, masked containers and shapes; a tenth of them on playing timelines
// with tweens, and a frame listener per group). "Tick" is one frame tick of
// the runtime (playheads, frame events, frame scripts), "Render" one drawing
// of the whole stage into an image.

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace platform::display;
using platform::render::Renderer;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int NODES_PER_GROUP = 10;

Ref<Shape> shape(unsigned rgb, int kind, double size)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().beginFill(rgb, kind == 2 ? 0.6 : 1.0);
    if (kind == 0)
        s->graphics().drawRect(0, 0, size, size);
    else if (kind == 1)
        s->graphics().drawCircle(size / 2, size / 2, size / 2);
    else
        s->graphics().drawRoundRect(0, 0, size, size * 0.6, 6);
    return s;
}

// One group of ten nodes: a playing clip with a tweened shape, a masked
// container of four shapes, its mask, and a stopped inner clip with a shape.
Ref<Clip> group(int index, double cell)
{
    Ref<Clip> g = make<Clip>();
    g->setTotalFrames(10);
    Ref<Shape> moving = shape(0xCC3333, 1, cell * 0.3);
    g->place(moving).key(1, Pose{0, 0}, Tween::Linear).key(6, Pose{cell * 0.5, 0, 1, 1, 0, 0.5}, Tween::Linear)
        .key(10, Pose{0, 0});
    Ref<Container> box = make<Container>();
    box->setY(cell * 0.3);
    Ref<Shape> mask = shape(0, 0, cell * 0.9);
    mask->setY(cell * 0.3);
    g->addChild(box);
    g->addChild(mask);
    box->setMask(mask.get());
    for (int k = 0; k < 4; ++k) {
        Ref<Shape> s = shape(0x3366CC + unsigned(k * 0x202020), k % 3, cell * 0.35);
        s->setX((k % 2) * cell * 0.4);
        s->setY((k / 2) * cell * 0.3);
        s->setRotation(k * 15.0);
        box->addChild(s);
    }
    Ref<Clip> inner = make<Clip>();
    inner->stop();
    inner->setX(cell * 0.6);
    inner->addChild(shape(0x33AA55, 0, cell * 0.25));
    box->addChild(inner);
    // Most groups stand still, as most of a screen does; a tenth play.
    if (index % 10 != 0)
        g->stop();
    g->addEventListener(platform::events::Event::ENTER_FRAME, [box = box.get()] { box->setX(box->x() == 0 ? 0.5 : 0); });
    return g;
}

// The stage with `nodes` nodes below a root clip, groups nested three deep.
void build(Stage& stage, int nodes)
{
    Ref<Clip> root = make<Clip>();
    stage.addChild(root);
    const int groups = nodes / NODES_PER_GROUP;
    const int columns = static_cast<int>(std::ceil(std::sqrt(groups * 768.0 / 1024.0)));
    const double cell = 768.0 / columns;
    Ref<Container> row;
    for (int i = 0; i < groups; ++i) {
        if (i % columns == 0) {
            row = make<Container>();
            row->setY((i / columns) * cell);
            root->addChild(row);
        }
        Ref<Clip> g = group(i, cell);
        g->setX((i % columns) * cell);
        row->addChild(g);
    }
}

void BM_Tick(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    build(runtime.stage(), static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.clock().stepFrame();
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

void BM_Render(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    build(runtime.stage(), static_cast<int>(state.range(0)));
    QImage image(768, 1024, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // The playing clips move between drawings, outside the timing.
        state.PauseTiming();
        if (++frame % 4 == 0)
            runtime.clock().stepFrame();
        state.ResumeTiming();
        QPainter painter(&image);
        Renderer::renderStage(painter, runtime.stage());
    }
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_Tick)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
