// Item tracking answered with 200 events, each with a three-part
// description: from the moment the answer's last byte arrives (reading it
// into the typed rows, the page's reply step, the list's set-up) to the
// first frame drawn with the rows, against the 16.7 ms of one frame at 60
// Hz. Only the rows near the view are laid out, so the frame should not
// grow with the events. The page is the shipped one on a 768 x 1024 stage.
#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayPages/LinkItem.h"
#include "Obj.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "popForm/PopField.h"
#include "post/core/Manager.h"
#include "post/ui/pages/Gettrack.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymService.h"
#include "restPymService/TransferEvents.h"
#include "support/EventPump.h"
#include "support/ScriptedTextInput.h"
#include "support/StandInBenchMain.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

namespace {

using platform::display::DisplayObject;
using post::ui::pages::Gettrack;

StandIn* server = nullptr;

QByteArray eventsAnswer(int count)
{
    QByteArray table;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            table += ',';
        table += "{\"DType\":1,\"Describe\":\"مرسوله وارد مرکز مبادلات شد،در انتظار ارسال به مقصد،ثبت شده در سامانه "
                 + QByteArray::number(i) + "\",\"PostnodeID\":1101,\"State\":\"تهران\",\"TDate\":\"14050920\","
                 "\"TFDate\":\"1405/09/20 08:12\",\"Type\":" + QByteArray::number(i % 5) + "}";
    }
    return "{\"ErrorId\":0,\"ErrorTitle\":\"\",\"Result\":{\"Table\":[" + table + "]}}";
}

int rowsIn(const platform::display::Container& container)
{
    int rows = 0;
    for (const auto& child : container.children()) {
        if (qobject_cast<const contents::displayPages::LinkItem*>(child.get()) != nullptr)
            ++rows;
        else if (const auto* inner = qobject_cast<const platform::display::Container*>(child.get()))
            rows += rowsIn(*inner);
    }
    return rows;
}

void BM_TrackingReplyToFirstFrame(benchmark::State& state)
{
    const int events = int(state.range(0));
    StandIn::Behaviour answer;
    answer.body = eventsAnswer(events);
    answer.contentType = "application/json";
    server->setBehaviour(QStringLiteral("/Api/MainApi/gettrack"), answer);

    // The fields' native views, as in the tests: the benchmark types nothing.
    ScriptedTextInputs inputs;
    auto& runtime = *platform::runtime::Runtime::current();
    runtime.stage().setFrameRate(60);
    contents::Contents::config().setStageRect(QRectF(0, 0, 768, 1024));
    auto page = platform::display::make<Gettrack>();
    runtime.stage().addChild(page);
    page->setUp(contents::PageData());
    auto& barcode = *qobject_cast<popForm::PopField*>(page->getChildByName(QStringLiteral("barCode_mc")));
    barcode.setText(QStringLiteral("118500123456789012345678"));
    barcode.dispatchEvent(platform::events::Event(popForm::PopField::RENDER));
    const QPointF send = page->getChildByName(QStringLiteral("sendRequest_mc"))->getBounds(&runtime.stage()).center();
    const auto* loader = Obj::findThisClass<post::ui::pages::PreLoader>(page.get());

    QElapsedTimer sinceLastByte;
    const platform::events::Callback lastByte([&](restPymService::ProgressEvent* e) {
        if (e->bytesTotal > 0 && e->bytesLoaded == e->bytesTotal)
            sinceLastByte.start();
    });
    auto& shared = restPymService::RestPymService::eventDispatcher();
    shared.addEventListener(restPymService::ProgressEvent::PROGRESS, lastByte);
    double replyMs = 0;
    for (auto _ : state) {
        runtime.stage().pointerDown(send);
        runtime.stage().pointerUp(send);
        pumpUntil([&] { return !loader->visible(); });
        replyMs += sinceLastByte.nsecsElapsed() / 1e6;
        runtime.clock().runFrames(1);
        const QImage frame = platform::render::Renderer::renderToImage(runtime.stage());
        benchmark::DoNotOptimize(frame.constBits());
        state.SetIterationTime(double(sinceLastByte.nsecsElapsed()) / 1e9);
    }
    shared.removeEventListener(restPymService::ProgressEvent::PROGRESS, lastByte);
    state.counters["reply_ms"] = replyMs / double(state.iterations());
    state.counters["rows_built"] = double(rowsIn(*page) - 1); // less the list's sample

    runtime.stage().removeChild(page.get());
}

BENCHMARK(BM_TrackingReplyToFirstFrame)->Arg(200)->Arg(20)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        server = &standIn;
        post::core::Manager::setup();
    });
}
