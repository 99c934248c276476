#pragma once

// The loop of the page benchmarks that time an answer to the first frame
// drawn with rows on it: each iteration opens the page (not timed), hands it
// its answer, steps frames until a row stands (at least the one frame that
// shows it, at most ten) and draws the stage; the page is then taken down
// (not timed).

#include "platform/display/DisplayObject.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstddef>
#include <functional>

namespace benchsupport {

struct FirstFrame {
    int frames = 0;
    std::size_t rows = 0;
};

template <class Page>
FirstFrame timeToFirstFrame(benchmark::State& state, platform::runtime::Runtime& runtime,
                            const std::function<platform::display::Ref<Page>()>& open,
                            const std::function<void(Page&)>& answer,
                            const std::function<std::size_t(const Page&)>& rowsOn)
{
    FirstFrame last;
    for (auto _ : state) {
        state.PauseTiming();
        platform::display::Ref<Page> page = open();
        state.ResumeTiming();
        if (answer)
            answer(*page);
        int frame = 0;
        do {
            runtime.clock().stepFrame();
            ++frame;
        } while (rowsOn(*page) == 0 && frame < 10);
        benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime.stage()));
        state.PauseTiming();
        last = {frame, rowsOn(*page)};
        runtime.stage().removeChild(page.get());
        page.reset();
        runtime.clock().stepFrame();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    return last;
}

} // namespace benchsupport
