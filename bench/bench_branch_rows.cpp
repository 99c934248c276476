// A page of 20 branches appended to the branch list of the shipped look that
// already holds 200, scrolled to its end as when the list asks for the next
// page: from the reply's rows (the page record the caller makes of the
// answer) through addLink, the frame that builds the new rows in view and the
// frame drawn. The rows measure their distance from the device when its
// position is known; the same append without a position (no distance worked
// out or drawn) runs alternately in the same run as the plain reference.
// Parsing the answer is the same for both and is measured by
// bench_post_offices.
//
// Counters: the medians of both in the main thread's processor time, their
// ratio (goal: under 1.2; the whole within a frame of 16.7 ms) and the new
// rows the frame built (those in view).

#include "Obj.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/ui/linkItem/OrderPostLocationLinkItem.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

using com::velqorapp::gps::MyLocation;
using contents::displayPages::DynamicLinks;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using post::webservice::type::OrderPostAddressRespondResultModel;

constexpr int HELD = 200;
constexpr int PAGE = 20;
constexpr int RUNS = 15;

OrderPostAddressRespondResultModel branch(int id)
{
    OrderPostAddressRespondResultModel row;
    row.Id = id;
    row.Name = QStringLiteral("باجه نوبت دهی ") + QString::number(id);
    row.Address = QStringLiteral("میدان انقلاب، خیابان ") + QString::number(id);
    row.State = QStringLiteral("تهران");
    row.City = QStringLiteral("تهران");
    row.Phone = 2166400000.0 + id;
    row.Latitude = 35.7 + id * 0.0001;
    row.Longitude = 51.39 + id * 0.0001;
    for (const char* day : {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
        OrderPostAddressRespondResultModel::ActivityModel activity;
        activity.Day = QString::fromLatin1(day);
        activity.Start = QStringLiteral("08:00:00");
        activity.End = QStringLiteral("16:30:00");
        row.Activity.append(activity);
    }
    return row;
}

QList<contents::LinkData> branches(int first, int count)
{
    QList<contents::LinkData> links;
    for (int i = 0; i < count; ++i) {
        contents::LinkData link;
        link.dynamicData = QVariant::fromValue(branch(first + i));
        links.append(link);
    }
    return links;
}

// The rows on the list that show a branch of the appended page.
std::size_t appendedRows(const DynamicLinks& list)
{
    std::size_t count = 0;
    for (auto* found : Obj::findAllClass(&post::ui::linkItem::OrderPostLocationLinkItem::staticMetaObject, &list)) {
        const auto& link = static_cast<post::ui::linkItem::OrderPostLocationLinkItem*>(found)->myLinkData;
        if (link && link->dynamicData.value<OrderPostAddressRespondResultModel>().Id > HELD)
            ++count;
    }
    return count;
}

struct Append {
    double cpu = 0;
    std::size_t rowsBuilt = 0;
};

// One append to a fresh list of HELD rows scrolled to its end.
Append appendOnce(Runtime& runtime, bool withPosition)
{
    MyLocation::GPSLatitude = withPosition ? MyLocation::debugLatitude : 0;
    MyLocation::GPSLongitude = withPosition ? MyLocation::debugLongitude : 0;
    auto list = std::dynamic_pointer_cast<DynamicLinks>(platform::screens::Library::shared().create("BranchList"));
    runtime.stage().addChild(list);
    contents::PageData held;
    held.links1 = branches(1, HELD);
    list->setUp(held);
    // The held rows' end at the top of the area, as a fling past the end
    // leaves it: the whole area waits for the new page's rows.
    const double end = -HELD * list->getLinkItemsSize().height();
    for (double y = 0; y > end; y -= list->height()) {
        list->setAbsolutePose(0, y);
        runtime.clock().runFrames(1);
    }
    list->setAbsolutePose(0, end);
    runtime.clock().runFrames(2);

    const double start = bench::threadCpuMs();
    list->addLink(branches(HELD + 1, PAGE));
    runtime.clock().runFrames(1);
    benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime.stage()));
    Append result{bench::threadCpuMs() - start, appendedRows(*list)};
    runtime.stage().removeChildren();
    return result;
}

void BM_AppendBranchesWithDistances(benchmark::State& state)
{
    std::vector<double> withDistances;
    std::vector<double> plain;
    std::size_t built = 0;
    for (auto _ : state) {
        Runtime runtime(ClockMode::Manual);
        runtime.stage().setFrameRate(60);
        // Warm the text caches alike for both.
        appendOnce(runtime, true);
        appendOnce(runtime, false);
        for (int run = 0; run < RUNS; ++run) {
            const Append measured = appendOnce(runtime, true);
            withDistances.push_back(measured.cpu);
            built = measured.rowsBuilt;
            plain.push_back(appendOnce(runtime, false).cpu);
        }
    }
    MyLocation::GPSLatitude = 0;
    MyLocation::GPSLongitude = 0;
    state.counters["distances_cpu_ms"] = bench::median(withDistances);
    state.counters["plain_cpu_ms"] = bench::median(plain);
    state.counters["ratio"] = bench::median(withDistances) / bench::median(plain);
    state.counters["rows_built"] = double(built);
}

} // namespace

BENCHMARK(BM_AppendBranchesWithDistances)->Unit(benchmark::kMillisecond)->Iterations(1);
