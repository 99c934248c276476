// Base64 of 10 MB: our codec against Qt's, which the platform ships.
#include "com/Base64.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>

namespace {

// Built on the first call and then shared by reference, so both codecs work on identical bytes;
// the fixed seed repeats them from run to run.
const QByteArray& tenMegabytes()
{
    static const QByteArray bytes = [] {
        QByteArray data(10 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(42);
        // fillRange counts 32-bit words, not bytes: 10,485,760 / 4 = 2,621,440 words. A size that
        // is no multiple of 4 would leave its last bytes uninitialized.
        generator.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        return data;
    }();
    return bytes;
}

void encodeByte(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(com::Base64::EncodeByte(tenMegabytes()));
    state.SetBytesProcessed(state.iterations() * tenMegabytes().size());
}

void qtToBase64(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tenMegabytes().toBase64());
    state.SetBytesProcessed(state.iterations() * tenMegabytes().size());
}

void decodeToByte(benchmark::State& state)
{
    // Encoded ahead of the loop, so the timing covers decoding alone.
    const QString text = com::Base64::EncodeByte(tenMegabytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(com::Base64::DecodeToByte(text));
    state.SetBytesProcessed(state.iterations() * tenMegabytes().size());
}

void qtFromBase64(benchmark::State& state)
{
    const QByteArray text = tenMegabytes().toBase64();
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArray::fromBase64(text));
    // The rate counts decoded bytes, as the encoders do, and not the 13,981,016 characters of
    // text, so all four figures compare directly.
    state.SetBytesProcessed(state.iterations() * tenMegabytes().size());
}

} // namespace

BENCHMARK(encodeByte)->Unit(benchmark::kMillisecond);
BENCHMARK(qtToBase64)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeToByte)->Unit(benchmark::kMillisecond);
BENCHMARK(qtFromBase64)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
