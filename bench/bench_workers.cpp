// Decoding and resizing 50 JPEG pictures of 1024 x 768 through the four
// background workers and through the in-process stand-by. What counts is the
// application thread's own CPU time per picture (sending, receiving and the
// receiver), and the wall time of the whole batch.
#include "platform/files/File.h"
#include "platform/runtime/Runtime.h"
#include "wrokersJob/WorkerPool.h"

#include "support/BandedPhoto.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using wrokersJob::WorkerPool;

namespace {

constexpr int pictures = 50;

// The list is a function-local static, so the pictures are encoded on the first call only and both
// benchmarks work on the same bytes.
const QList<QByteArray>& photos()
{
    static const QList<QByteArray> list = [] {
        QList<QByteArray> made;
        for (int i = 0; i < pictures; ++i)
            made.append(bandedPhoto(i));
        return made;
    }();
    return list;
}

void decodeBatch(benchmark::State& state, bool throughWorkers)
{
    Runtime runtime(ClockMode::Manual);
    // Declared before the pool, so the folder is still there while the pool is destroyed.
    QTemporaryDir modules;
    platform::files::File(modules.path()).child(WorkerPool::moduleName).writeAll("worker module");
    WorkerPool pool(modules.path(), false);
    if (throughWorkers) {
        pool.setUp();
        // The manual clock moves only when told to, so the poll interval and the start delay are
        // stepped over in one go; the workers' readiness is then awaited through real events.
        runtime.clock().advance(WorkerPool::permissionPollMs + WorkerPool::startDelayMs);
        while (!pool.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Encodes the pictures now; otherwise the first timed batch would pay for it.
    photos();

    int answered = 0;
    // An answer holds the pixels at 0, the width at 1 and the height at 2.
    WorkerPool::Receiver receiver([&answered](const QVariantList& result) {
        // What the main side does with an answer: copy the pixels into a picture.
        QImage picture(result.value(1).toInt(), result.value(2).toInt(), QImage::Format_ARGB32);
        const QByteArray pixels = result.value(0).toByteArray();
        // The smaller of the two sizes bounds the copy, so neither buffer is overrun when they
        // differ.
        memcpy(picture.bits(), pixels.constData(), size_t(std::min<qsizetype>(pixels.size(), picture.sizeInBytes())));
        benchmark::DoNotOptimize(picture.constBits());
        ++answered;
    });
    double mainMs = 0;
    QElapsedTimer wall;
    qint64 wallMs = 0;
    for (auto _ : state) {
        // The wait below counts up to one batch, so each batch has to start from zero.
        answered = 0;
        wall.start();
        const double before = bench::threadCpuMs();
        for (const QByteArray& photo : photos())
            pool.createBitmapFromByte(photo, receiver, false, 256, 0);
        // Time spent blocked here adds to the wall time but hardly to the thread's CPU time. If
        // the answers came during the calls above, the loop is skipped.
        while (answered < pictures)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        mainMs += bench::threadCpuMs() - before;
        wallMs += wall.elapsed();
    }
    const double batches = double(state.iterations());
    state.counters["main_ms_per_picture"] = mainMs / (batches * pictures);
    // Four batches make 200 pictures; in 4000 ms that gives 50 per second. The floor of 1 ms
    // avoids dividing by zero.
    state.counters["pictures_per_s"] = batches * pictures * 1000.0 / double(std::max<qint64>(wallMs, 1));
}

void BM_DecodeThroughWorkers(benchmark::State& state) { decodeBatch(state, true); }
void BM_DecodeThroughStandBy(benchmark::State& state) { decodeBatch(state, false); }

} // namespace

BENCHMARK(BM_DecodeThroughWorkers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_DecodeThroughStandBy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
