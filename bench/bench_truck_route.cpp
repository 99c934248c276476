// The truck order's route page fed canned city suggestions of 20 rows by the
// local stand-in, while a 10-character search is typed one character at a
// time: the page's work per keystroke (the places request built, the answer
// read and the suggestion list refilled, or emptied for the first character)
// against filling the same list widget with the same 20 rows directly, in
// the same run. CPU time is the application thread's own: the network runs
// on Qt's HTTP thread and the server in its own process. Both roads draw the
// frame after each fill, so the rows the list builds as they come into view
// count on both. Goals: "page_per_direct" under 1.5 and "keystroke_cpu_ms"
// within one frame (16.7 ms).

#include "DevicePrefrence.h"
#include "contents/Contents.h"
#include "googleAPI/GoogleServices.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/core/Manager.h"
#include "post/ui/pages/SubmitReuestPage1Ui.h"
#include "restPymService/RestPymEvent.h"
#include "restPymService/RestServiceSaver.h"
#include "support/StandInBenchMain.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

namespace {

using post::ui::pages::SubmitReuestPage1Ui;
using restPymService::RestPymEvent;

constexpr int ROWS = 20;
const QString typed = QStringLiteral("Tehran Pro"); // ten characters

StandIn* server = nullptr;
platform::runtime::Runtime* runtime = nullptr;

QString cityName(int i)
{
    return QStringLiteral("شهر نمونه شماره %1، استان نمونه، ایران").arg(i);
}

QByteArray suggestionsAnswer()
{
    QByteArray body = R"({"predictions":[)";
    for (int i = 0; i < ROWS; ++i)
        body += (i ? "," : "")
                + QStringLiteral(R"({"description":"%1","id":"c%2","place_id":"place-%2","reference":"r%2",)"
                                 R"("structured_formatting":{"main_text":"شهر %2","secondary_text":"ایران"},)"
                                 R"("terms":[{"offset":0,"value":"شهر %2"}],"types":["locality","political"]})")
                      .arg(cityName(i))
                      .arg(i)
                      .toUtf8();
    return body + R"(],"status":"OK"})";
}

// The rows the page shows, made as the places client makes them.
contents::PageData rowsDirectly()
{
    contents::PageData page;
    for (int i = 0; i < ROWS; ++i) {
        googleAPI::type::predictionClass prediction;
        prediction.description = cityName(i);
        prediction.place_id = QStringLiteral("place-%1").arg(i);
        page.links1.append(prediction.linkData());
    }
    return page;
}

// Both roads in every iteration, so that the machine's load falls on both alike.
void BM_RouteSearchKeystrokesAgainstFillingTheListDirectly(benchmark::State& state)
{
    StandIn::Behaviour behaviour;
    behaviour.body = suggestionsAnswer();
    behaviour.contentType = "application/json";
    server->setBehaviour(QStringLiteral("/places/maps/api/place/autocomplete/json"), behaviour);
    post::core::Manager::eventDispacher = platform::display::make<post::core::Manager>();

    const auto clip = platform::screens::Library::active().create(QStringLiteral("SubmitReuestPage1Ui"));
    runtime->stage().addChild(clip);
    auto& page = *qobject_cast<SubmitReuestPage1Ui*>(clip.get());
    runtime->frame();

    QEventLoop loop;
    const platform::events::Callback answered([&loop] { loop.quit(); });
    const QStringList types{RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_ERROR, RestPymEvent::CONNECTION_ERROR};
    for (const QString& type : types)
        page.suggestions().addEventListener(type, answered);
    const contents::PageData direct = rowsDirectly();
    double pageMs = 0;
    double directMs = 0;
    for (auto _ : state) {
        // Each run types anew: no answer comes from the cache.
        restPymService::RestServiceSaver::clear();
        for (int length = 1; length <= typed.size(); ++length) {
            double start = bench::threadCpuMs();
            page.searchTyped(SubmitReuestPage1Ui::destination, typed.left(length));
            if (length > 1)
                loop.exec();
            runtime->frame();
            pageMs += bench::threadCpuMs() - start;

            start = bench::threadCpuMs();
            page.suggestionList()->setUp(direct);
            runtime->frame();
            directMs += bench::threadCpuMs() - start;
        }
        if (page.suggestions().pageData().links1.size() != ROWS)
            state.SkipWithError("the suggestions did not arrive");
    }
    for (const QString& type : types)
        page.suggestions().removeEventListener(type, answered);
    runtime->stage().removeChild(clip.get());
    post::core::Manager::eventDispacher.reset();

    const double keystrokes = double(state.iterations()) * double(typed.size());
    state.counters["keystroke_cpu_ms"] = pageMs / keystrokes;
    state.counters["direct_fill_cpu_ms"] = directMs / keystrokes;
    state.counters["page_per_direct"] = pageMs / directMs;
}

BENCHMARK(BM_RouteSearchKeystrokesAgainstFillingTheListDirectly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        server = &standIn;
        DevicePrefrence::forgetRun();
        contents::Contents::setUp({}, false, false, false);
        contents::Contents::config().placesApiDomain = standIn.url(QStringLiteral("/places")).toString();
        googleAPI::GoogleServices::setAPIKey(QStringLiteral("bench-key"));
    });
}
