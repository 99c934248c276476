// What following a native web view costs a frame: a page of 2,000 nodes (500
// rows of a clip, a background, a divider and a text snapshot) ticked on a
// manual clock, first alone and then with an open web view over it (the
// recording fake, so only our own work is timed), in the same run. Each
// frame with the view runs the covering test (the hit list under the area's
// centre) and the view-port update. "plain_tick_us" and "view_tick_us" are
// the mean ticks, "follow_us" their difference and "frame_share_pct" that
// difference as a share of a 16.7 ms frame (goal: under 2 %);
// "viewports_handed" is the mean count of view ports given to the view in
// the 600 frames after it opened over a page that stands still (0: only when
// it changed; the opening gave it the first). WebView is the static front
// over a page's clip, URLPage the page type with its shared view.

#include "WebView.h"
#include "contents/PageData.h"
#include "contents/displayPages/URLPage.h"
#include "platform/display/Clip.h"
#include "platform/runtime/Runtime.h"
#include "support/RecordingWebView.h"
#include "support/RowsPage.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <functional>

using platform::display::Clip;
using platform::display::Ref;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int ROWS = 500;
constexpr int FRAMES = 600;
constexpr double FRAME_US = 16'700;

class Ticker
{
public:
    Ticker() { runtime.stage().setFrameRate(60); }
    // The mean tick of `FRAMES` frames, in microseconds.
    double meanTickUs()
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < FRAMES; ++i) {
            runtime.clock().advance(16);
            runtime.clock().stepFrame();
        }
        return timer.nsecsElapsed() / 1000.0 / FRAMES;
    }

    Runtime runtime{ClockMode::Manual};
};

// Ticks the page alone, then with the view that `open` gives it until
// `close`, run after run, and reports both.
void compare(benchmark::State& state, Ticker& app, const std::function<RecordingWebView&()>& open,
             const std::function<void()>& close)
{
    double plainUs = 0;
    double viewUs = 0;
    int runs = 0;
    qsizetype viewPorts = 0;
    for (auto _ : state) {
        plainUs += app.meanTickUs();
        RecordingWebView& view = open();
        const qsizetype before = view.viewPorts.size();
        viewUs += app.meanTickUs();
        viewPorts += view.viewPorts.size() - before;
        close();
        ++runs;
    }
    plainUs /= runs;
    viewUs /= runs;
    state.counters["plain_tick_us"] = plainUs;
    state.counters["view_tick_us"] = viewUs;
    state.counters["follow_us"] = viewUs - plainUs;
    state.counters["frame_share_pct"] = (viewUs - plainUs) / FRAME_US * 100;
    state.counters["viewports_handed"] = static_cast<double>(viewPorts) / runs;
}

void BM_WebViewOverAPage(benchmark::State& state)
{
    RecordingWebViews views;
    Ticker app;
    const Ref<Clip> page = benchsupport::rowsPage(ROWS);
    app.runtime.stage().addChild(page);
    compare(
        state, app,
        [&]() -> RecordingWebView& {
            WebView::setup(page.get(), QStringLiteral("https://example.org/help"), &app.runtime.stage());
            // Counted from its opening.
            return views.last();
        },
        [] { WebView::unload(); });
}
BENCHMARK(BM_WebViewOverAPage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_URLPageOverItsRows(benchmark::State& state)
{
    RecordingWebViews views;
    Ticker app;
    auto page = platform::display::make<contents::displayPages::URLPage>(QRectF(0, 0, 768, 1024));
    page->addChild(benchsupport::rowsPage(ROWS));
    contents::PageData record;
    record.content = QStringLiteral("https://example.org/help");
    page->setUp(record);
    // The page's view, made before the first run.
    RecordingWebView& shared = static_cast<RecordingWebView&>(contents::displayPages::URLPage::sharedView());
    compare(
        state, app,
        [&]() -> RecordingWebView& {
            app.runtime.stage().addChild(page);
            return shared;
        },
        [&] { app.runtime.stage().removeChild(page.get()); });
    shared.dispose();
}
BENCHMARK(BM_URLPageOverItsRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
