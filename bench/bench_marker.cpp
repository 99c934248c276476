// Map points with icons: 1,000 markers made from a 16 KB icon file and 1,000
// from the data URIs the map page sends back, against one read of the file
// plus its MIME Base64, the least a marker from a path must do.
#include "TamriskLogger.h"
#include "com/Base64.h"
#include "map/Marker.h"
#include "platform/files/Folders.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <chrono>

namespace {

constexpr int markers = 1000;

// A 16 KB icon inside the application folder, where icons ship.
struct Icon {
    Icon() : file(QDir(platform::files::Folders::application()).filePath("benchIcon-XXXXXX.png"))
    {
        QByteArray bytes(16 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        file.open();
        file.write(bytes);
        file.flush();
        name = QFileInfo(file.fileName()).fileName();
        TamriskLogger::deactiveTraces();
    }
    QTemporaryFile file;
    QString name;
};

Icon& icon()
{
    static Icon shared;
    return shared;
}

void readAndEncodeOnce()
{
    QFile file(icon().file.fileName());
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(com::Base64::EncodeByteLines(file.readAll()));
}

void markerFromPathOnce() { benchmark::DoNotOptimize(map::Marker(35.7, 51.4, "", "", "", icon().name)); }

void readAndEncode(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < markers; ++i)
            readAndEncodeOnce();
    state.SetItemsProcessed(state.iterations() * markers);
}

void markersFromPath(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < markers; ++i)
            markerFromPathOnce();
    state.SetItemsProcessed(state.iterations() * markers);
}

// The two in turns of 50, so that a busy machine slows both alike: the
// counter "ratio" is the markers' time over the reference's.
void pathOverReference(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration reference{};
    Clock::duration fromPath{};
    for (auto _ : state)
        for (int turn = 0; turn < markers / 50; ++turn) {
            const auto start = Clock::now();
            for (int i = 0; i < 50; ++i)
                readAndEncodeOnce();
            const auto between = Clock::now();
            for (int i = 0; i < 50; ++i)
                markerFromPathOnce();
            reference += between - start;
            fromPath += Clock::now() - between;
        }
    state.counters["ratio"] = double(fromPath.count()) / double(reference.count());
}

void markersFromDataUri(benchmark::State& state)
{
    const QString dataUri = map::Marker(35.7, 51.4, "", "", "", icon().name).icon();
    for (auto _ : state)
        for (int i = 0; i < markers; ++i)
            benchmark::DoNotOptimize(map::Marker(35.7, 51.4, "", "", "", dataUri));
    state.SetItemsProcessed(state.iterations() * markers);
}

} // namespace

BENCHMARK(readAndEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(markersFromPath)->Unit(benchmark::kMillisecond);
BENCHMARK(markersFromDataUri)->Unit(benchmark::kMillisecond);
BENCHMARK(pathOverReference)->Unit(benchmark::kMillisecond);
