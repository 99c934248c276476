// Dragging a list of 30 shadowed cards (the kept-orders card as shipped: a
// rounded surface casting a drop shadow, its icon, title and buttons) in a
// scroller, drawn into a phone window of 1080 x 1440 pixels (the stage at
// 1.40625). The finger moves 1.3 stage pixels a frame, 1.83 device pixels:
// every frame lands the cards on a fraction of a device pixel. "rest" is the
// same list standing still, for comparison.
//
// Counters: the median of the frames' main-thread processor time (the frame
// tick with the pointer move, and the drawing), and that as a share of a
// 16.7 ms frame. Argument: 1 dragging, 0 at rest.

#include "ScrollVQ.h"
#include "contents/LinkData.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/linkItem/SubmitRequestListLinkItem.h"
#include "post/ui/pages/ChekButton.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <vector>

namespace {

using platform::display::Container;
using platform::display::Ref;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using post::core::SubmitRequestManager;

constexpr int CARDS = 30;
constexpr int FRAMES = 240;
constexpr double FINGER_STEP = 1.3;
constexpr double frameMs = 1000.0 / 60;

Ref<Container> cards()
{
    Ref<Container> list = platform::display::make<Container>();
    const double pitch = post::ui::linkItem::SubmitRequestListLinkItem::closedHeight +
                         post::ui::linkItem::SubmitRequestListLinkItem::rowGap;
    for (int i = 0; i < CARDS; ++i) {
        auto order = std::make_shared<SubmitRequestManager::Order>();
        order->Title = QStringLiteral("کتاب درسی ") + QString::number(i);
        order->Weight = QStringLiteral("1200");
        contents::LinkData link;
        link.dynamicData = QVariant::fromValue(SubmitRequestManager::OrderRef(order));
        auto card = std::dynamic_pointer_cast<post::ui::linkItem::SubmitRequestListLinkItem>(
            platform::screens::Library::shared().create(QStringLiteral("SubmitRequestListLinkItem")));
        card->setUp(link);
        card->setX(24);
        card->setY(16 + i * pitch);
        list->addChild(card);
    }
    return list;
}

void BM_DragShadowedCards(benchmark::State& state)
{
    const bool dragging = state.range(0) == 1;
    Runtime runtime(ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    runtime.stage().setColor(0xF2F2F2);
    const Ref<Container> list = cards();
    runtime.stage().addChild(list);
    const QPointer<ScrollVQ> scroller =
        new ScrollVQ(list.get(), QRectF(0, 0, runtime.stage().stageWidth(), runtime.stage().stageHeight()),
                      std::nullopt, true);
    QImage window(1080, 1440, QImage::Format_ARGB32_Premultiplied);
    const QTransform view = platform::render::letterbox(runtime.stage().stageSize(), window.size());
    std::vector<double> frames;
    for (auto _ : state) {
        platform::display::Stage& stage = runtime.stage();
        const QPointF start(384, 900);
        stage.pointerDown(start);
        // Past the scroller's drag lock first.
        QPointF finger = start;
        for (int i = 0; i < 4; ++i) {
            runtime.clock().runFrames(1);
            finger.ry() -= 16;
            stage.pointerMove(finger);
        }
        for (int i = 0; i < FRAMES; ++i) {
            const double begin = bench::threadCpuMs();
            if (dragging) {
                finger.ry() -= FINGER_STEP;
                stage.pointerMove(finger);
            }
            runtime.clock().runFrames(1);
            QPainter painter(&window);
            platform::render::Renderer::renderStage(painter, stage, view);
            painter.end();
            frames.push_back(bench::threadCpuMs() - begin);
        }
        state.counters["travel"] = list->y();
        stage.pointerUp(finger);
        scroller->stopFloat();
        runtime.clock().runFrames(30);
    }
    const double median = bench::median(frames);
    state.counters["frame_cpu_ms"] = median;
    state.counters["share_of_frame"] = median / frameMs;
}

}  // namespace

BENCHMARK(BM_DragShadowedCards)->Arg(1)->Arg(0)->ArgName("dragging")->Iterations(3)->Unit(benchmark::kMillisecond);
