// A list of the shipped look (SampleList: rows of 140 with a shaped title)
// scrolled top to bottom in 5 s of frames at 60 per second: 1,000 links, then
// 10,000 links, in the same run, each frame's tick timed on its own.
//
// Counters, per list: the frame time's p50 and p99 (ms), on the clock and
// in the main thread's processor time ("cpu"), the most cells on
// the display at the end of a frame, the cells rebuilt and the re-flows. At
// the same 5 s a 10,000-link list moves ten times as far per frame and so
// builds ten times the rows each frame; "ratio" is the per-frame cost of the
// 10,000 links over the 1,000 (processor time), and "ratio_same_speed" the same for 10,000
// links moved at the 1,000-link speed (its first tenth), which is what a cost
// growing with the length of the list would show in.

#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "Obj.h"
#include "TextPutter.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// The list with its re-flows and rebuilds counted.
class CountingList : public contents::displayPages::DynamicLinks
{
    Q_OBJECT
public:
    Q_INVOKABLE CountingList() = default;
    void updateLinksPosition(Event* e = nullptr) override
    {
        ++reflows;
        DynamicLinks::updateLinksPosition(e);
    }
    bool showThempRemovedLink(int index) override
    {
        const bool rebuilt = DynamicLinks::showThempRemovedLink(index);
        rebuilds += rebuilt ? 1 : 0;
        return rebuilt;
    }
    double sensorY() const { return linksSensor->y(); }
    bool ended() const { return addingLinksOver; }
    int reflows = 0;
    int rebuilds = 0;
};

} // namespace bench

PLATFORM_REGISTER_CLASS(bench::CountingList)

namespace {

using platform::runtime::ClockMode;
using platform::runtime::Runtime;

constexpr int FRAMES = 5 * 60;
constexpr double ROW = 140;
constexpr double AREA = 700;

// The median and the 99th percentile.
std::pair<double, double> percentiles(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

struct Run {
    double p50 = 0;
    double p99 = 0;
    double cpuP50 = 0;
    double cpuP99 = 0;
    double perFrame = 0;
    int mostCells = 0;
    int rebuilds = 0;
    int reflows = 0;
};

contents::PageData links(int count)
{
    contents::PageData page;
    for (int i = 0; i < count; ++i) {
        contents::LinkData link;
        link.id = QStringLiteral("Tracking");
        link.name = QStringLiteral("مرسوله شماره ") + QString::number(i + 1);
        page.links1.append(link);
    }
    return page;
}

// Scrolls `count` links by `perFrame` px each frame for 5 s.
Run scroll(int count, double perFrame)
{
    Runtime runtime(ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    auto& library = platform::screens::Library::shared();
    auto list = std::dynamic_pointer_cast<bench::CountingList>(library.create("BenchList"));
    runtime.stage().addChild(list);
    list->setUp(links(count));
    std::vector<double> times;
    std::vector<double> cpuTimes;
    Run run;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        list->setAbsolutePose(0, -perFrame * frame);
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::threadCpuMs();
        runtime.clock().runFrames(1);
        cpuTimes.push_back(bench::threadCpuMs() - cpuStart);
        times.push_back(timer.nsecsElapsed() / 1e6);
        const auto cells = Obj::findAllClass(&contents::displayPages::LinkItem::staticMetaObject, list.get());
        run.mostCells = std::max(run.mostCells, static_cast<int>(cells.size()));
    }
    std::tie(run.p50, run.p99) = percentiles(times);
    std::tie(run.cpuP50, run.cpuP99) = percentiles(cpuTimes);
    for (double t : cpuTimes)
        run.perFrame += t / FRAMES;
    run.rebuilds = list->rebuilds;
    run.reflows = list->reflows;
    runtime.stage().removeChildren();
    return run;
}

void report(benchmark::State& state, const char* name, const Run& run)
{
    const std::string prefix(name);
    state.counters[prefix + "_p50_ms"] = run.p50;
    state.counters[prefix + "_p99_ms"] = run.p99;
    state.counters[prefix + "_cpu_p50_ms"] = run.cpuP50;
    state.counters[prefix + "_cpu_p99_ms"] = run.cpuP99;
    state.counters[prefix + "_cells"] = run.mostCells;
    state.counters[prefix + "_rebuilds"] = run.rebuilds;
    state.counters[prefix + "_reflows"] = run.reflows;
}

void addBenchList()
{
    static const bool added = platform::screens::Library::shared().add(R"(<screens>
  <symbol name="BenchList" base="bench.CountingList">
    <rect name="area_mc" width="720" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="SampleRow"/>
  </symbol>
</screens>)",
                                                                       "bench-lists.xml");
    (void)added;
    // The application's own settings (its entry class makes them): rows
    // touch, and snapshots of titles are drawn at resolution 1.
    contents::displayPages::DynamicLinks::deltaY = 0;
    TextPutter::defaultResolution = 1;
}

void BM_ScrollTopToBottom(benchmark::State& state)
{
    addBenchList();
    Run small, large, sameSpeed;
    // The shaped titles of the first thousand rows go into the text cache
    // once, so that the runs compared all find them there.
    scroll(1000, (1000 * ROW - AREA) / FRAMES);
    for (auto _ : state) {
        small = scroll(1000, (1000 * ROW - AREA) / FRAMES);
        sameSpeed = scroll(10000, (1000 * ROW - AREA) / FRAMES);
        large = scroll(10000, (10000 * ROW - AREA) / FRAMES);
    }
    report(state, "links1000", small);
    report(state, "links10000", large);
    state.counters["ratio"] = large.perFrame / small.perFrame;
    state.counters["ratio_same_speed"] = sameSpeed.perFrame / small.perFrame;
}

// Pages of 20 appended to a list held at its end, as a paging page fills it:
// each batch's addLink and the frames that build its rows, the content moved
// on with the rows so that the end comes into view again. The batches of the
// run are timed alike, in the main thread's processor time; "ratio" is the
// 50th batch over the first, and "ratio_tail" the last five over the first
// five (medians), which a busy machine disturbs less.
void BM_AppendBatchesAtTheEnd(benchmark::State& state)
{
    addBenchList();
    constexpr int BATCHES = 50;
    constexpr int BATCH = 20;
    std::vector<double> costs;
    int frames = 0;
    for (auto _ : state) {
        Runtime runtime(ClockMode::Manual);
        runtime.stage().setFrameRate(60);
        auto list = std::dynamic_pointer_cast<bench::CountingList>(
            platform::screens::Library::shared().create("BenchList"));
        runtime.stage().addChild(list);
        list->setUp(links(BATCH));
        const auto toTheEnd = [&] {
            while (!list->ended()) {
                list->setAbsolutePose(0, -(list->sensorY() - AREA + 1));
                runtime.clock().runFrames(1);
                ++frames;
            }
        };
        toTheEnd();
        costs.clear();
        frames = 0;
        for (int batch = 0; batch < BATCHES; ++batch) {
            const double start = bench::threadCpuMs();
            list->addLink(links(BATCH).links1);
            toTheEnd();
            costs.push_back(bench::threadCpuMs() - start);
        }
        runtime.stage().removeChildren();
    }
    const auto median5 = [](std::vector<double> five) {
        std::sort(five.begin(), five.end());
        return five[2];
    };
    state.counters["batch1_cpu_ms"] = costs.front();
    state.counters["batch50_cpu_ms"] = costs.back();
    state.counters["frames_per_batch"] = static_cast<double>(frames) / BATCHES;
    state.counters["ratio"] = costs.back() / costs.front();
    state.counters["ratio_tail"] = median5({costs.end() - 5, costs.end()}) / median5({costs.begin(), costs.begin() + 5});
}

} // namespace

BENCHMARK(BM_AppendBatchesAtTheEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(1);

#include "bench_lists.moc"
