// The pen tool of the photo editor over a 1024 x 768 picture: one stroke of
// 200 frames (each frame: the pointer moves, the frame ticks and the stage is
// drawn at the design size), then its flattening into the stored bitmap.
// Budgets: a drawing frame under a quarter of the 16.7 ms frame, the
// flattening under one frame. Frames are measured in the thread's CPU time.
#include "drawPad/Paper.h"
#include "photoEditor/EditorPencil.h"
#include "photoEditor/EditorToolbar.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <vector>

using photoEditor::PhotoEdit;
using platform::runtime::Runtime;

namespace {

constexpr int strokeFrames = 200;

struct PenTool {
    Runtime runtime{platform::runtime::ClockMode::Manual};
    platform::display::Ref<PhotoEdit> editor = platform::display::make<PhotoEdit>();
    QImage screen{768, 1024, QImage::Format_ARGB32_Premultiplied};

    PenTool()
    {
        runtime.stage().addChild(editor);
        PhotoEdit::setUp(QRectF(0, 0, 768, 1024), false);
        platform::graphics::Bitmap picture(1024, 768, false, 0xFF808080);
        PhotoEdit::Edit(picture, [] {}, QStringLiteral("pen_tools_mc"));
        for (int i = 0; i < 25; ++i)
            runtime.clock().stepFrame();  // the preview's fade
    }
    drawPad::Paper& paper()
    {
        return *qobject_cast<photoEditor::EditorPencil*>(editor->toolbar()->currentEditor())->paper();
    }
    void draw()
    {
        QPainter painter(&screen);
        platform::render::Renderer::renderStage(painter, runtime.stage());
    }
};

void BM_PenStrokeFrame(benchmark::State& state)
{
    PenTool tool;
    std::vector<double> took;
    double drawingMs = 0;
    for (auto _ : state) {
        tool.runtime.stage().pointerDown({100, 300});
        for (int f = 0; f < strokeFrames; ++f) {
            // A wavy line across the picture.
            const double t = double(f) / strokeFrames;
            const QPointF p(100 + 560 * t, 450 + 120 * std::sin(t * 12));
            const double start = bench::threadCpuMs();
            tool.runtime.stage().pointerMove(p);
            tool.runtime.clock().stepFrame();
            const double drawStart = bench::threadCpuMs();
            tool.draw();
            drawingMs += bench::threadCpuMs() - drawStart;
            took.push_back(bench::threadCpuMs() - start);
        }
        state.PauseTiming();
        tool.runtime.stage().pointerUp({660, 450});
        tool.paper().clear();
        tool.runtime.clock().advance(drawPad::Paper::captureDilay);
        state.ResumeTiming();
    }
    std::sort(took.begin(), took.end());
    double total = 0;
    for (const double ms : took)
        total += ms;
    state.counters["ms_per_frame"] = total / double(took.size());
    state.counters["p95_frame_ms"] = took[took.size() * 95 / 100];
    state.counters["worst_frame_ms"] = took.back();
    // Of which drawing the stage.
    state.counters["draw_ms_per_frame"] = drawingMs / double(took.size());
}
BENCHMARK(BM_PenStrokeFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FlattenStroke(benchmark::State& state)
{
    PenTool tool;
    for (auto _ : state) {
        state.PauseTiming();
        tool.runtime.stage().pointerDown({100, 300});
        for (int f = 0; f < strokeFrames; ++f) {
            const double t = double(f) / strokeFrames;
            tool.runtime.stage().pointerMove(QPointF(100 + 560 * t, 450 + 120 * std::sin(t * 12)));
            tool.runtime.clock().stepFrame();
        }
        tool.runtime.stage().pointerUp({660, 450});
        state.ResumeTiming();
        // The 200 ms wait ends: the stroke is flattened.
        tool.runtime.clock().advance(drawPad::Paper::captureDilay);
        state.PauseTiming();
        tool.paper().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlattenStroke)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
