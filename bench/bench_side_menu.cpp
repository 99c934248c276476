// What the side menu costs a frame: a page of 2,000 nodes (500 rows of a
// clip, a background, a divider and a text snapshot) under the application
// root, with the 650-px right menu beside it. The menu is opened and closed
// 100 times by drag at 60 frames per second; every frame is one tick of the
// runtime and one drawing of the stage. "slide_ms" is the mean frame of the
// drags; "rest_shut_ms" and "rest_open_ms" the mean frames of the same page
// standing still with the menu shut and open, as many frames as the drags
// took; "ratio" is slide / the mean of the two rests (goal: under 1.2, the
// slide being a move of the root with no re-layout of the page), and
// "ratio_to_shut" slide / the shut rest alone, which also counts the drawing
// of the menu that the slide brings into view.

#include "platform/display/Clip.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "sliderMenu/SliderManager.h"
#include "support/RowsPage.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <functional>

using namespace platform::display;
using platform::render::Renderer;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using sliderMenu::SliderManager;

namespace {

constexpr int ROWS = 500;
constexpr int CYCLES = 100;

Ref<Clip> menu()
{
    Ref<Clip> side = make<Clip>();
    side->graphics().beginFill(0xFFFFFF);
    side->graphics().drawRect(0, 0, 650, 1024);
    side->graphics().endFill();
    side->setTotalFrames(10);
    side->setX(768);
    return side;
}

// The application on a manual clock at 60 frames per second; each frame
// ticks and draws.
class Application
{
public:
    Application()
    {
        runtime.stage().setFrameRate(60);
        root->addChild(benchsupport::rowsPage(ROWS));
        root->addChild(side);
        runtime.stage().addChild(root);
        SliderManager::setMenu(side.get(), 650, SliderManager::RIGHT_MENU, true, true);
    }
    // One frame, with the input that comes before it; its time in ns.
    qint64 frame(const std::function<void(Stage&)>& input = {})
    {
        QElapsedTimer timer;
        timer.start();
        runtime.clock().advance(16);
        if (input)
            input(runtime.stage());
        runtime.clock().stepFrame();
        QPainter painter(&image);
        Renderer::renderStage(painter, runtime.stage());
        return timer.nsecsElapsed();
    }
    // A drag of six moves from `from` to `to`, then 24 frames to settle; the
    // time of all its frames.
    qint64 drag(double from, double to, int& frames)
    {
        qint64 spent = frame([from](Stage& stage) { stage.pointerDown({from, 500}); });
        for (int step = 1; step <= 6; ++step)
            spent += frame([=](Stage& stage) { stage.pointerMove({from + (to - from) * step / 6, 500}); });
        spent += frame([to](Stage& stage) { stage.pointerUp({to, 500}); });
        for (int i = 0; i < 24; ++i)
            spent += frame();
        frames += 32;
        return spent;
    }

    Runtime runtime{ClockMode::Manual};
    Ref<Clip> root = make<Clip>();
    Ref<Clip> side = menu();
    QImage image{768, 1024, QImage::Format_ARGB32_Premultiplied};
};

// Frames of the page standing still, with the menu shut or open.
qint64 restFrames(Application& app, bool open, int count)
{
    if (open)
        SliderManager::openMenu();
    else
        SliderManager::hide(true);
    for (int i = 0; i < 120; ++i)
        app.frame();
    qint64 spent = 0;
    for (int i = 0; i < count; ++i)
        spent += app.frame();
    return spent;
}

void BM_SlideAgainstRest(benchmark::State& state)
{
    Application app;
    qint64 slide = 0;
    qint64 restShut = 0;
    qint64 restOpen = 0;
    int slideFrames = 0;
    bool opened = true;
    for (auto _ : state) {
        int frames = 0;
        for (int cycle = 0; cycle < CYCLES; ++cycle) {
            slide += app.drag(760, 200, frames);
            opened = opened && SliderManager::isOpen();
            slide += app.drag(60, 740, frames);
            opened = opened && !SliderManager::isOpen();
        }
        slideFrames += frames;
        restShut += restFrames(app, false, frames / 2);
        restOpen += restFrames(app, true, frames / 2);
    }
    if (!opened)
        state.SkipWithError("the drags did not open and close the menu");
    const double slideMs = slide / 1e6 / slideFrames;
    const double shutMs = restShut / 1e6 / (slideFrames / 2);
    const double openMs = restOpen / 1e6 / (slideFrames / 2);
    state.counters["slide_ms"] = slideMs;
    state.counters["rest_shut_ms"] = shutMs;
    state.counters["rest_open_ms"] = openMs;
    // The drags spend about half their frames on each side: the page at rest
    // with the menu shut and with it open, half of each.
    state.counters["ratio"] = slideMs / ((shutMs + openMs) / 2);
    state.counters["ratio_to_shut"] = slideMs / shutMs;
}

// A pointer move over the page of 2,000 nodes: finding what lies under the
// finger tests only the branches whose drawing reaches the point.
void BM_PointerMoveOverThePage(benchmark::State& state)
{
    Application app;
    app.runtime.stage().pointerDown({300, 500});
    double x = 300;
    for (auto _ : state) {
        x = x > 600 ? 300 : x + 1;
        app.runtime.stage().pointerMove({x, 500});
    }
    app.runtime.stage().pointerUp({x, 500});
}

}  // namespace

BENCHMARK(BM_SlideAgainstRest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PointerMoveOverThePage)->Unit(benchmark::kMicrosecond);
