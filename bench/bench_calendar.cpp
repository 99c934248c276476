// Gregorian to Solar Hijri and back for one million dates, by our arithmetic
// and by ICU's Persian calendar in the same run; prints how many times faster
// ours is, and counts heap allocations during our conversions.

#include "Shamsi.h"

#include <benchmark/benchmark.h>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

// Atomic because any thread may allocate; relaxed order is enough for a bare count.
std::atomic<long> allocations{0};

} // namespace

// Replaces the global operator for the whole program, ICU and the benchmark library included, so
// only the difference between two readings says anything about one stretch of code.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // takes one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Has to pair with the malloc above: both delete forms end in free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr int dateCount = 1'000'000;

// Random days from 1900 to 2100, the same ones in every run.
const std::vector<Shamsi::YearMonthDay>& gregorianDates()
{
    static const std::vector<Shamsi::YearMonthDay> dates = [] {
        std::mt19937 random(1404);
        // Days stop at 28 so that every drawn triple is a real date, February included.
        std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28);
        std::vector<Shamsi::YearMonthDay> made(dateCount);
        for (Shamsi::YearMonthDay& date : made)
            date = {year(random), month(random), day(random)};
        return made;
    }();
    return dates;
}

void BM_Shamsi(benchmark::State& state)
{
    // Fetched before the loop, which keeps generating the dates out of both the time and the
    // allocation count.
    const auto& dates = gregorianDates();
    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        int checksum = 0;
        for (const Shamsi::YearMonthDay& date : dates) {
            const Shamsi::YearMonthDay shamsi = Shamsi::MiladiToShamsi(date.year, date.month, date.day);
            const Shamsi::YearMonthDay back = Shamsi::ShamsiToMiladi(shamsi.year, shamsi.month, shamsi.day);
            checksum += back.day;
        }
        benchmark::DoNotOptimize(checksum);
        allocated += allocations.load() - before;
    }
    // One item is a date converted there and back, so two conversions.
    state.SetItemsProcessed(state.iterations() * dateCount);
    // A plain counter is a total over all iterations, not an average; 0 means that no conversion
    // allocated.
    state.counters["allocations"] = benchmark::Counter(double(allocated));
}
BENCHMARK(BM_Shamsi)->Unit(benchmark::kMillisecond);

void BM_IcuPersian(benchmark::State& state)
{
    const auto& dates = gregorianDates();
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone. Both calendars use UTC, so midnight in one falls
    // on the same day in the other.
    icu::GregorianCalendar gregorian(icu::TimeZone::createTimeZone("UTC"), status);
    gregorian.setGregorianChange(-1e300, status); // proleptic, like ours
    std::unique_ptr<icu::Calendar> persian(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale("fa_IR@calendar=persian"), status));
    for (auto _ : state) {
        int checksum = 0;
        for (const Shamsi::YearMonthDay& date : dates) {
            // Drops the fields left by the previous date, time of day included, before new ones
            // are set.
            gregorian.clear();
            // ICU counts months from 0, so March goes in as 2. The Persian month read below is
            // 0-based too and is set back unchanged.
            gregorian.set(date.year, date.month - 1, date.day);
            persian->setTime(gregorian.getTime(status), status);
            const int year = persian->get(UCAL_YEAR, status);
            const int month = persian->get(UCAL_MONTH, status);
            const int day = persian->get(UCAL_DATE, status);
            persian->clear();
            persian->set(year, month, day);
            gregorian.setTime(persian->getTime(status), status);
            checksum += gregorian.get(UCAL_DATE, status);
        }
        benchmark::DoNotOptimize(checksum);
    }
    // ICU calls leave an already failed status alone, so one check after the loop reports a
    // failure from any iteration.
    if (U_FAILURE(status))
        state.SkipWithError(u_errorName(status));
    state.SetItemsProcessed(state.iterations() * dateCount);
}
BENCHMARK(BM_IcuPersian)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so the ratio can follow the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class still prints the usual table; without this call there would be none.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looked up by the bare function name. Options such as MinTime or Iterations append a suffix
    // to the reported name, and the lookup would then miss.
    const auto ours = reporter.times.find("BM_Shamsi");
    const auto icu = reporter.times.find("BM_IcuPersian");
    // A filter on the command line can leave out either benchmark, in which case no ratio is
    // printed. Both times are in milliseconds, so 60 against 10 prints 6.0.
    if (ours != reporter.times.end() && icu != reporter.times.end() && ours->second > 0)
        std::printf("ICU's Persian calendar takes %.1f times as long as Shamsi (goal: at least 5)\n",
                    icu->second / ours->second);
    benchmark::Shutdown();
    return 0;
}
