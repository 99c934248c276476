// The carriers' offers page answered with 200 offers: from the reply's text
// through its mapping onto the offer models, the list's page record, the
// frame that builds the rows in view and the frame drawn; against the same
// reply shown in the list of plain one-title rows, alternately in the same
// run. The frame is drawn into one kept picture of the stage, as a window
// keeps its surface: a new one each time would be a fresh allocation of some
// megabytes, which the allocator hands back to the system or not depending
// on what was freed before it, and the page faults of filling it again made
// either list's figure two or three times as large in some processes.
//
// Counters: the medians of both in the main thread's processor time, their
// ratio (goal: under 2; the offers within two frames of 16.7 ms) and the rows
// each frame built (those in view).

#include "Obj.h"
#include "com/velqorapp/JSONParser.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/ui/linkItem/PorterageOrderLinkItem.h"
#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/PorterageOrderRespond.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTransform>

#include <vector>

namespace {

using contents::displayPages::DynamicLinks;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using post::webservice::type::PorterageOrderRespond;

constexpr int OFFERS = 200;
constexpr int RUNS = 15;

QString answer()
{
    QJsonArray offers;
    for (int i = 0; i < OFFERS; ++i)
        offers.append(QJsonObject{{"DateTime", "2023-05-02T09:00:00+03:30"},
                                  {"Description", "حمل با وانت مسقف، بارگیری از درب منزل و تحویل در مقصد"},
                                  {"FixPrice", 1500000 + i * 1000.5}, {"Id", 12345678900.0 + i},
                                  {"OrderPrice", 1400000}, {"Porterage", QStringLiteral("باربری %1").arg(i)},
                                  {"PorterageId", 55 + i}, {"Rate", i % 6}, {"Status", i % 5}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", offers}})
                                 .toJson(QJsonDocument::Compact));
}

struct Shown {
    double cpu = 0;
    std::size_t rows = 0;
};

// The reply mapped and shown on a fresh list of that symbol; plain rows show
// each offer's carrier as their one title.
Shown showOnce(Runtime& runtime, QImage& window, const QString& text, const char* listSymbol, bool plain)
{
    auto list = std::dynamic_pointer_cast<DynamicLinks>(platform::screens::Library::shared().create(listSymbol));
    runtime.stage().addChild(list);
    runtime.clock().runFrames(1);

    const double start = bench::threadCpuMs();
    QVariant reply = QVariant::fromValue(PorterageOrderRespond());
    com::velqorapp::JSONParser::parse(text, reply);
    contents::PageData page;
    for (const auto& offer : reply.value<PorterageOrderRespond>().Result) {
        contents::LinkData link = post::webservice::type::BaseResult::linkData(QVariant::fromValue(offer));
        if (plain)
            link.name = offer.Porterage;
        page.links1.append(link);
    }
    list->setUp(page);
    runtime.clock().runFrames(1);
    {
        QPainter painter(&window);
        platform::render::Renderer::renderStage(painter, runtime.stage(), QTransform());
    }
    benchmark::DoNotOptimize(window.constBits());
    Shown result{bench::threadCpuMs() - start,
                 Obj::findAllClass(&contents::displayPages::LinkItem::staticMetaObject, list.get()).size()};
    runtime.stage().removeChildren();
    return result;
}

void BM_OffersReplyToFirstFrame(benchmark::State& state)
{
    const QString text = answer();
    std::vector<double> offers;
    std::vector<double> plain;
    std::size_t offerRows = 0;
    std::size_t plainRows = 0;
    for (auto _ : state) {
        Runtime runtime(ClockMode::Manual);
        runtime.stage().setFrameRate(60);
        QImage window(runtime.stage().stageSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        // Warm the text caches alike for both.
        showOnce(runtime, window, text, "OfferList", false);
        showOnce(runtime, window, text, "SampleList", true);
        for (int run = 0; run < RUNS; ++run) {
            const Shown measured = showOnce(runtime, window, text, "OfferList", false);
            offers.push_back(measured.cpu);
            offerRows = measured.rows;
            const Shown reference = showOnce(runtime, window, text, "SampleList", true);
            plain.push_back(reference.cpu);
            plainRows = reference.rows;
        }
    }
    state.counters["offers_cpu_ms"] = bench::median(offers);
    state.counters["plain_cpu_ms"] = bench::median(plain);
    state.counters["ratio"] = bench::median(offers) / bench::median(plain);
    state.counters["offer_rows_built"] = double(offerRows);
    state.counters["plain_rows_built"] = double(plainRows);
}

} // namespace

BENCHMARK(BM_OffersReplyToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
