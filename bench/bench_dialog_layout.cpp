// What a pick list of cities costs in a dialog: the shipped dialog body lays
// out a content of 400 list buttons and one of 20 (Persian titles, the list
// look), then each is scrolled 10 px a frame (within the shorter list) for 120 frames, every frame one
// tick of the runtime and one drawing of the stage.
// "layout_20_ms" and "layout_400_ms" are the mean layouts, "layout_ratio"
// their ratio (goal: linear, under 25 for 20 times the buttons);
// "frame_20_ms" and "frame_400_ms" the mean scrolling frames and
// "frame_ratio" their ratio (goal: under 1.5: titles render only as their
// buttons come near the screen).

#include "ScrollVQ.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "popForm/PopMenuContenDisplay.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <memory>

using platform::display::Ref;
using platform::render::Renderer;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using popForm::PopButtonEntry;
using popForm::PopMenuContenDisplay;
using popForm::PopMenuContent;

namespace {

constexpr int FRAMES = 120;
constexpr double STEP = 10;
constexpr unsigned LIST_LOOK = 2;

std::shared_ptr<PopMenuContent> cities(int count)
{
    std::vector<PopButtonEntry> buttons;
    for (int i = 0; i < count; ++i)
        buttons.emplace_back(QStringLiteral("شهر شماره %1").arg(i + 1));
    return std::make_shared<PopMenuContent>(QStringLiteral("شهر خود را انتخاب کنید"), nullptr, buttons, nullptr,
                                            std::vector<unsigned>{LIST_LOOK});
}

struct Timings {
    double layoutMs = 0;
    double frameMs = 0;
};

// A dialog body on the stage of a manual clock at 60 frames per second.
class Dialog
{
public:
    Dialog()
    {
        runtime.stage().setFrameRate(60);
        library.addFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/screens/palette.xml"));
        for (const char* file : {"kit.xml", "elements.xml", "dialogs.xml"})
            library.addFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/screens/") + file);
        platform::screens::Library::setActive(&library);
        body = std::static_pointer_cast<PopMenuContenDisplay>(library.create(QStringLiteral("PopMenuContenDisplay")));
        body->setX(384);
        body->setY(200);
        runtime.stage().addChild(body);
    }

    Timings run(int buttons, int layouts)
    {
        Timings timings;
        QElapsedTimer timer;
        for (int i = 0; i < layouts; ++i) {
            const auto content = cities(buttons);
            timer.start();
            body->setUp(content);
            timings.layoutMs += double(timer.nsecsElapsed()) / 1e6 / layouts;
            runtime.clock().stepFrame();
        }
        for (int frame = 1; frame <= FRAMES; ++frame) {
            timer.start();
            runtime.clock().advance(16);
            body->scroller()->setPose(ScrollVQ::keep, -STEP * frame);
            runtime.clock().stepFrame();
            QPainter painter(&image);
            Renderer::renderStage(painter, runtime.stage());
            timings.frameMs += double(timer.nsecsElapsed()) / 1e6 / FRAMES;
        }
        return timings;
    }

private:
    Runtime runtime{ClockMode::Manual};
    platform::screens::Library library;
    Ref<PopMenuContenDisplay> body;
    QImage image{768, 1024, QImage::Format_ARGB32_Premultiplied};
};

void BM_PickListLayoutAndScroll(benchmark::State& state)
{
    Timings few;
    Timings many;
    for (auto _ : state) {
        Dialog dialog;
        few = dialog.run(20, 20);
        many = dialog.run(400, 3);
    }
    state.counters["layout_20_ms"] = few.layoutMs;
    state.counters["layout_400_ms"] = many.layoutMs;
    state.counters["layout_ratio"] = many.layoutMs / few.layoutMs;
    state.counters["frame_20_ms"] = few.frameMs;
    state.counters["frame_400_ms"] = many.frameMs;
    state.counters["frame_ratio"] = many.frameMs / few.frameMs;
}

} // namespace

BENCHMARK(BM_PickListLayoutAndScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
