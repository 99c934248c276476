// A booking day of 12 hour rows with 4 slots each (08:00 to 20:00 by 15
// minutes) drawn against a taken list of 500 rows, then one change event of
// the booking state with the frame after it; the reference is the same day
// against an empty taken list, alternately in the same run. Every slot looks
// its state up in the taken list when it is set up and on each change.
//
// Counters: the medians of the day's drawing and of the redraw after the
// change in the main thread's processor time, with the taken list and
// without; their ratio (goal: under 1.5) and the redraw's share of a 16.7 ms
// frame (goal: under a quarter).

#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/ui/pages/signTurn/SignTurnStatics.h"
#include "post/webservice/type/OrderPostAddressRespondResultModelActivityModel.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace post::ui::pages::signTurn {

struct SignTurnStaticsPeer {
    static void hold(const QList<SignTurnStatics::TakenSlot>& list) { SignTurnStatics::setReservedList(list); }
};

} // namespace post::ui::pages::signTurn

namespace {

using contents::displayPages::DynamicLinks;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using post::ui::pages::signTurn::SignTurnStaticsPeer;
using Taken = post::webservice::service::PostOfficeReserveList::PostOfficeReserveListRespondResultModel;

constexpr int HOURS = 12;
constexpr int TAKEN = 500;
constexpr int RUNS = 15;
const QDateTime dayStart(QDate(2030, 3, 4), QTime(8, 0));

// Taken slots of the days before, none at a slot's start, dated as the
// server writes them (with its offset from UTC).
QList<Taken> takenList(int count)
{
    QList<Taken> list;
    for (int i = 0; i < count; ++i) {
        Taken row;
        row.ReservedDate = dayStart.toOffsetFromUtc(12600).addSecs(60LL * (i - count + 1) * 7 + 1);
        row.IsItYou = i % 3 == 0;
        list.append(row);
    }
    return list;
}

contents::PageData day()
{
    post::webservice::type::OrderPostAddressRespondResultModelActivityModel hours;
    hours.Start = QStringLiteral("08:00:00");
    hours.End = QStringLiteral("20:00:00");
    hours.Waiting = 15;
    contents::PageData rows;
    for (int hour = 0; hour < HOURS; ++hour)
        rows.links1.append(hours.linkData(dayStart.addSecs(3600LL * hour)));
    return rows;
}

struct Drawn {
    double day = 0;
    double change = 0;
};

Drawn drawOnce(Runtime& runtime, const QList<Taken>& taken)
{
    SignTurnStaticsPeer::hold(taken);
    auto list = std::dynamic_pointer_cast<DynamicLinks>(platform::screens::Library::shared().create("BookingHourList"));
    list->setHeight(HOURS * 140.0);
    runtime.stage().addChild(list);
    Drawn drawn;
    double start = bench::threadCpuMs();
    list->setUp(day());
    runtime.clock().runFrames(1);
    benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime.stage()));
    drawn.day = bench::threadCpuMs() - start;

    start = bench::threadCpuMs();
    SignTurnStaticsPeer::hold(taken);
    runtime.clock().runFrames(1);
    benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime.stage()));
    drawn.change = bench::threadCpuMs() - start;
    runtime.stage().removeChildren();
    return drawn;
}

void BM_BookingDayAgainstTakenSlots(benchmark::State& state)
{
    std::vector<double> takenDay, takenChange, emptyDay, emptyChange;
    const QList<Taken> taken = takenList(TAKEN);
    for (auto _ : state) {
        Runtime runtime(ClockMode::Manual);
        runtime.clock().setEpochStart(dayStart.addDays(-1).toMSecsSinceEpoch());
        runtime.stage().setFrameRate(60);
        drawOnce(runtime, taken);
        drawOnce(runtime, {});
        for (int run = 0; run < RUNS; ++run) {
            const Drawn withTaken = drawOnce(runtime, taken);
            takenDay.push_back(withTaken.day);
            takenChange.push_back(withTaken.change);
            const Drawn empty = drawOnce(runtime, {});
            emptyDay.push_back(empty.day);
            emptyChange.push_back(empty.change);
        }
    }
    state.counters["day_taken_cpu_ms"] = bench::median(takenDay);
    state.counters["day_empty_cpu_ms"] = bench::median(emptyDay);
    state.counters["day_ratio"] = bench::median(takenDay) / bench::median(emptyDay);
    state.counters["change_taken_cpu_ms"] = bench::median(takenChange);
    state.counters["change_empty_cpu_ms"] = bench::median(emptyChange);
    state.counters["change_ratio"] = bench::median(takenChange) / bench::median(emptyChange);
    state.counters["change_frame_share"] = bench::median(takenChange) / 16.7;
}

} // namespace

BENCHMARK(BM_BookingDayAgainstTakenSlots)->Unit(benchmark::kMillisecond)->Iterations(1);
