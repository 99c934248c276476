// Cost of opening the price calculator: its shipped screen built with its
// class and the first frame drawn, against an empty page built and drawn on
// the same stage in the same run. The goal: within two 16.7 ms frames and
// under ten times the empty page.

#include "support/CalculatorBench.h"

namespace {

void BM_CalculatorFirstFrame(benchmark::State& state)
{
    calculatorbench::measure(state, QStringLiteral("GetCalcPriceUi"));
}
void BM_EmptyPageFirstFrame(benchmark::State& state)
{
    calculatorbench::measure(state, QStringLiteral("BenchEmptyPage"));
}

} // namespace

BENCHMARK(BM_CalculatorFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPageFirstFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return calculatorbench::run(argc, argv);
}
