// Saving and loading through the key-value store, and writing its two stores
// out, for growing numbers of keys. Keys and values look like the system's:
// short keys, short texts (scrambled) and numbers.
#include "DevicePrefrence.h"
#include "dataManager/GlobalStorage.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

QString keyOf(int i) { return QStringLiteral("id_bench_key_") + QString::number(i); }

QVariant valueOf(int i)
{
    return i % 2 ? QVariant(i) : QVariant(QStringLiteral("09121234567 / parcel ") + QString::number(i));
}

// A run of its own in a fresh folder, with `keys` keys saved.
class FreshRun
{
public:
    explicit FreshRun(int keys)
    {
        platform::storage::NamedStore::setDefaultFolder(folder_.path());
        GlobalStorage::close();
        DevicePrefrence::forgetRun();
        for (int i = 0; i < keys; ++i)
            GlobalStorage::save(keyOf(i), valueOf(i));
    }
    // A new run over what was written out: loads read the stores.
    void restart()
    {
        GlobalStorage::writeOut();
        platform::storage::NamedStore::setDefaultFolder(folder_.path());
        GlobalStorage::close();
    }

private:
    QTemporaryDir folder_;
};

void BM_Save(benchmark::State& state)
{
    FreshRun run(0);
    int i = 0;
    for (auto _ : state) {
        GlobalStorage::save(keyOf(i % 10000), valueOf(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Save);

void BM_LoadSavedThisRun(benchmark::State& state)
{
    FreshRun run(10000);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalStorage::load(keyOf(i++ % 10000)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadSavedThisRun);

void BM_LoadFromTheStore(benchmark::State& state)
{
    FreshRun run(10000);
    run.restart();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalStorage::load(keyOf(i++ % 10000)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadFromTheStore);

// One write-out of both stores holding `range(0)` keys.
void BM_WriteOut(benchmark::State& state)
{
    FreshRun run(int(state.range(0)));
    for (auto _ : state)
        GlobalStorage::writeOut();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteOut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
