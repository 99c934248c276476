// The map widget's answer path: 500 answers of the shipped page, each of 200
// markers, taken whole (decode, parse, markers, the event, the next options
// object, its place in the page, the load into a view that only records),
// against parsing and writing the same JSON with the value tree, the least
// any reading and answering of it must do.
#include "TamriskLogger.h"
#include "map/AddMarker.h"
#include "map/MapEvent.h"
#include "platform/data/Json.h"
#include "platform/display/Container.h"
#include "platform/runtime/Runtime.h"
#include "support/RecordingWebView.h"

#include <benchmark/benchmark.h>

#include <QUrl>

#include <chrono>

namespace {

using platform::data::Json;
using platform::data::Value;

constexpr int answers = 500;
constexpr int markersPerAnswer = 200;

// The answers' JSON texts, each with the chosen point (the last marker) somewhere else.
const QStringList& answerTexts()
{
    static const QStringList texts = [] {
        QStringList made;
        for (int a = 0; a < answers; ++a) {
            Value::Array markers;
            for (int m = 0; m < markersPerAnswer; ++m)
                markers.append(Value::Object{{"lat", 35.6 + m * 0.001 + (m + 1 == markersPerAnswer ? a * 1e-5 : 0)},
                                             {"lng", 51.3 + m * 0.001},
                                             {"id", QString::number(m)},
                                             {"label", QString::number(m % 10)},
                                             {"title", QStringLiteral("دفتر پست شماره %1").arg(m)},
                                             {"icon", ""},
                                             {"useSetIconPath", false},
                                             {"infowindow", QStringLiteral("شنبه تا چهارشنبه <b>۸ تا ۱۶</b>")}});
            made << Json::write(Value::Object{{"loaction", markers}, {"seledted", Value()}, {"fullScreen", false}});
        }
        return made;
    }();
    return texts;
}

const QStringList& answerUrls()
{
    static const QStringList urls = [] {
        QStringList made;
        for (const QString& text : answerTexts())
            made << QStringLiteral("unknown:/") + QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
        return made;
    }();
    return urls;
}

// One widget on the stage with the shipped page, open in a recording view.
struct OpenMap {
    OpenMap()
    {
        TamriskLogger::deactiveTraces();
        map::Map::setup("Data/", "markerAndPanTo.html");
        map::DisplayMapOption option;
        option.area = QRectF(0, 0, 768, 600);
        option.marker = true;
        option.markerAndPanTo = true;
        option.sendButton = true;
        widget.addEventListener(map::MapEvent::GET_MARKER_LIST, platform::events::Callback([this](map::MapEvent* e) {
                                    chosen += e->makerList().constLast().lat;
                                }));
        runtime.stage().addChild(target);
        widget.setup(target.get(), option);
    }

    void answer(const QString& url)
    {
        RecordingWebView& view = views.last();
        view.navigate(url);
        view.loads.clear();
    }

    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    RecordingWebViews views;
    platform::display::Ref<platform::display::Container> target = platform::display::make<platform::display::Container>();
    map::AddMarker widget;
    double chosen = 0;
};

void parseAndWrite(const QString& text)
{
    benchmark::DoNotOptimize(Json::write(Json::parse(text).value()));
}

void widgetAnswers(benchmark::State& state)
{
    OpenMap map;
    answerUrls();
    for (auto _ : state)
        for (const QString& url : answerUrls())
            map.answer(url);
    benchmark::DoNotOptimize(map.chosen);
    state.SetItemsProcessed(state.iterations() * answers);
}

void valueTreeReference(benchmark::State& state)
{
    answerTexts();
    for (auto _ : state)
        for (const QString& text : answerTexts())
            parseAndWrite(text);
    state.SetItemsProcessed(state.iterations() * answers);
}

// The two in turns of 50 answers, so that a busy machine slows both alike:
// the counter "ratio" is the widget's time over the reference's.
void widgetOverReference(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    OpenMap map;
    answerUrls();
    Clock::duration reference{};
    Clock::duration widget{};
    for (auto _ : state)
        for (int turn = 0; turn < answers; turn += 50) {
            const auto start = Clock::now();
            for (int i = turn; i < turn + 50; ++i)
                parseAndWrite(answerTexts().at(i));
            const auto between = Clock::now();
            for (int i = turn; i < turn + 50; ++i)
                map.answer(answerUrls().at(i));
            reference += between - start;
            widget += Clock::now() - between;
        }
    state.counters["ratio"] = double(widget.count()) / double(reference.count());
}

} // namespace

BENCHMARK(widgetAnswers)->Unit(benchmark::kMillisecond);
BENCHMARK(valueTreeReference)->Unit(benchmark::kMillisecond);
BENCHMARK(widgetOverReference)->Unit(benchmark::kMillisecond);
