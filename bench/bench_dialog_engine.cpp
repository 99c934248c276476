// What an open dialog costs a frame: a page of 2,000 nodes (500 rows of a
// clip, a background, a divider and a text snapshot) with the general dialog
// of the shipped screens over it, showing a message, for 600 frames at 60
// frames per second; every frame is one tick of the runtime (the backdrop's
// refresh included: a tenth-size drawing of the stage and its blur every
// fifth tick) and one drawing of the stage. The same page without the dialog,
// in the same run, is the reference. "dialog_mean_ms" and "dialog_worst_ms"
// against "page_mean_ms" and "page_worst_ms"; "ratio" is the two means'
// (goal: under 1.25, and no frame above 16.7 ms).

#include "PopMenu1.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "popForm/PopMenuContent.h"
#include "support/RowsPage.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace platform::display;
using platform::render::Renderer;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int ROWS = 500;
constexpr int FRAMES = 600;

struct Frames {
    double meanMs = 0;
    double worstMs = 0;
};

class Application
{
public:
    explicit Application(bool withDialog)
    {
        runtime.stage().setFrameRate(60);
        runtime.stage().addChild(benchsupport::rowsPage(ROWS));
        if (!withDialog)
            return;
        runtime.stage().addChild(platform::screens::Library::active().create(QStringLiteral("PopMenu1")));
        PopMenu1::popUp(QStringLiteral("Notice"), std::nullopt,
                        std::make_shared<popForm::PopMenuContent>(QStringLiteral("The order was saved."), nullptr,
                                                                  std::vector<popForm::PopButtonEntry>{"Back"}));
    }
    Frames run()
    {
        qint64 total = 0;
        qint64 worst = 0;
        for (int i = 0; i < FRAMES; ++i) {
            QElapsedTimer timer;
            timer.start();
            runtime.clock().advance(16);
            runtime.clock().stepFrame();
            QPainter painter(&image);
            Renderer::renderStage(painter, runtime.stage());
            const qint64 spent = timer.nsecsElapsed();
            total += spent;
            worst = std::max(worst, spent);
        }
        return {double(total) / FRAMES / 1e6, double(worst) / 1e6};
    }

private:
    Runtime runtime{ClockMode::Manual};
    QImage image{768, 1024, QImage::Format_ARGB32_Premultiplied};
};

void BM_OpenDialogAgainstThePage(benchmark::State& state)
{
    Frames page, dialog;
    for (auto _ : state) {
        page = Application(false).run();
        dialog = Application(true).run();
    }
    state.counters["page_mean_ms"] = page.meanMs;
    state.counters["page_worst_ms"] = page.worstMs;
    state.counters["dialog_mean_ms"] = dialog.meanMs;
    state.counters["dialog_worst_ms"] = dialog.worstMs;
    state.counters["ratio"] = dialog.meanMs / page.meanMs;
}

} // namespace

BENCHMARK(BM_OpenDialogAgainstThePage)->Unit(benchmark::kMillisecond)->Iterations(2);
