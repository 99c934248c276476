// The address book's list filled with 100 saved addresses against the same
// list widget filled with 100 plain rows of the shipped look (SampleList), in
// the same run: the set-up and the first two frames at 60 per second, which
// build the first screen of rows, timed in the main thread's processor time.
//
// Counters, per list: "first_screen_ms" (set-up and two frames, the median of
// the runs), "rows" (the rows built by then) and "ratio", the address list's
// first screen over the plain list's. The addresses' shaped texts go into the
// text cache in a first run that is not counted, as they would after the
// list was shown once.

#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "Obj.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/webservice/type/UserAddressListRespondResultModel.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

using contents::displayPages::DynamicLinks;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

constexpr int ADDRESSES = 100;
constexpr int RUNS = 15;

contents::PageData savedAddresses()
{
    contents::PageData page;
    for (int i = 0; i < ADDRESSES; ++i) {
        post::webservice::type::UserAddressListRespondResultModel address;
        address.Address = QStringLiteral("تهران، خیابان آزادی، کوچه یاس شماره %1، پلاک %2، طبقه دوم").arg(i + 1).arg(i + 12);
        address.Id = 100 + i;
        address.StateId = 8;
        address.TownId = 301;
        address.State = QStringLiteral("تهران");
        address.Town = QStringLiteral("تهران");
        address.PostalCode = QString::number(1345678901LL + i);
        contents::LinkData link;
        link.dynamicData = QVariant::fromValue(address);
        page.links1.append(link);
    }
    return page;
}

contents::PageData plainRows()
{
    contents::PageData page;
    for (int i = 0; i < ADDRESSES; ++i) {
        contents::LinkData link;
        link.id = QStringLiteral("Tracking");
        link.name = QStringLiteral("مرسوله شماره ") + QString::number(i + 1);
        page.links1.append(link);
    }
    return page;
}

struct FirstScreen {
    double ms = 0;
    int rows = 0;
};

FirstScreen fill(const QString& symbol, const contents::PageData& page)
{
    Runtime runtime(ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    auto list = std::dynamic_pointer_cast<DynamicLinks>(platform::screens::Library::shared().create(symbol));
    runtime.stage().addChild(list);
    const double start = bench::threadCpuMs();
    list->setUp(page);
    runtime.clock().runFrames(2);
    FirstScreen shown;
    shown.ms = bench::threadCpuMs() - start;
    shown.rows = int(Obj::findAllClass(&contents::displayPages::LinkItem::staticMetaObject, list.get()).size());
    runtime.stage().removeChildren();
    return shown;
}

void BM_AddressListFirstScreen(benchmark::State& state)
{
    DynamicLinks::deltaY = 20;
    const contents::PageData addresses = savedAddresses();
    const contents::PageData plain = plainRows();
    fill(QStringLiteral("UserAddressList"), addresses);
    fill(QStringLiteral("SampleList"), plain);
    std::vector<double> addressTimes;
    std::vector<double> plainTimes;
    FirstScreen address;
    FirstScreen sample;
    for (auto _ : state) {
        for (int run = 0; run < RUNS; ++run) {
            address = fill(QStringLiteral("UserAddressList"), addresses);
            sample = fill(QStringLiteral("SampleList"), plain);
            addressTimes.push_back(address.ms);
            plainTimes.push_back(sample.ms);
        }
    }
    state.counters["addresses_first_screen_ms"] = bench::median(addressTimes);
    state.counters["addresses_rows"] = address.rows;
    state.counters["plain_first_screen_ms"] = bench::median(plainTimes);
    state.counters["plain_rows"] = sample.rows;
    state.counters["ratio"] = bench::median(addressTimes) / bench::median(plainTimes);
}

} // namespace

BENCHMARK(BM_AddressListFirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
