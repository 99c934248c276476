// Cost of the price calculator's restore: the page built from a full form
// cache (every key set, all four tab groups selected again) against the same
// page from an empty cache, in the same run, each to its first frame drawn.
// The goal: the restore adds under half of the empty build, and the whole
// stays within two 16.7 ms frames.

#include "support/CalculatorBench.h"

namespace {

QVariantMap fullCache()
{
    QVariantMap entries{{"status", true},
                        {"amount", "10000"},
                        {"tls", 2},
                        {"Weight", "1500"},
                        {"SenderPostalCode", "1345678901"},
                        {"RecieverPostalCode", "8134567890"},
                        {"group1_stateMc", 2},
                        {"group1_cityMc", 3},
                        {"group2_stateMc", 1},
                        {"group2_cityMc", 2},
                        {"group2_contryMc", 1},
                        {"ParcelType", "B2"},
                        {"Volume", QStringLiteral("کارتن سایز ۲")},
                        {"Lafaf", 12},
                        {"ParcelServiceType", "T3"},
                        {"InsuranceType", "R2"},
                        {"ExtraTime", "ExtraTime2"}};
    for (int box = 1; box <= 15; ++box)
        entries.insert(QStringLiteral("c_%1Mc").arg(box), box % 2 == 1);
    return entries;
}

void BM_CalculatorFromFullCache(benchmark::State& state)
{
    calculatorbench::measure(state, QStringLiteral("GetCalcPriceUi"), fullCache());
}
void BM_CalculatorFromEmptyCache(benchmark::State& state)
{
    calculatorbench::measure(state, QStringLiteral("GetCalcPriceUi"));
}

} // namespace

BENCHMARK(BM_CalculatorFromFullCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorFromEmptyCache)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return calculatorbench::run(argc, argv);
}
