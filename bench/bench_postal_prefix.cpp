// The postal-code test of the sender and receiver page for a prefix that no
// row holds, so that all 9,084 rows of the shipped table are read, against a
// look-up of the same prefix in a hash of the same rows, in the same run. The
// frame is 16.7 ms: the scan should stay under 1 % of it (167 us).
#include "TamriskLogger.h"
#include "post/utility/PostalCodePrefixes.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

using post::utility::PostalCodePrefixes;

const PostalCodePrefixes& table()
{
    static const PostalCodePrefixes shipped = [] {
        TamriskLogger::deactiveTraces();
        return PostalCodePrefixes::load();
    }();
    return shipped;
}

const QString unknownCode = QStringLiteral("1000012345");

void BM_ScanOfAllRows(benchmark::State& state)
{
    if (table().rows().size() != 9084)
        state.SkipWithError("the shipped table did not load");
    for (auto _ : state)
        benchmark::DoNotOptimize(table().provinceOf(unknownCode));
}
BENCHMARK(BM_ScanOfAllRows)->Unit(benchmark::kMicrosecond);

void BM_HashLookUp(benchmark::State& state)
{
    QHash<int, QString> byPrefix;
    for (const PostalCodePrefixes::Row& row : table().rows())
        if (!byPrefix.contains(row.id)) // the first row of a prefix decides
            byPrefix.insert(row.id, row.title);
    const QString last = table().rows().back().title;
    for (auto _ : state) {
        const int prefix = QStringView(unknownCode).left(5).toInt();
        benchmark::DoNotOptimize(byPrefix.value(prefix, last));
    }
}
BENCHMARK(BM_HashLookUp)->Unit(benchmark::kMicrosecond);

} // namespace
