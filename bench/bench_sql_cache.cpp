// The encrypted SQL cache writes through its asynchronous connection. These
// benchmarks time 10,000 cached answers of 2 KB saved through it until all are
// in the write file, and loaded back in the next run from the read copy,
// against plain inserts and lookups in one transaction on the same engine, so
// the ratio of the two shows what the cache's bookkeeping costs. The longest
// time one save, and one turn of the event loop handling the writes' outcomes,
// kept the application's thread are reported as well, and the cost of
// opening a file with its key.
#include "TamriskLogger.h"
#include "dataManager/SavedDatas2.h"
#include "dataManager/SavedDatas2Run.h"
#include "platform/runtime/Runtime.h"
#include "platform/sql/Connection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int answers = 10000;
const QString deviceId = QStringLiteral("3f2a9c1be07d4a55");

QString idOf(int i) { return QStringLiteral("https://api.example.test/api/mainapi/GetCity?Id=%1").arg(i); }

QString answerOf(int i) { return QString(2048, QChar(u'a' + i % 26)); }

// Runs the application's events until every save is written; gives the
// longest time one turn of the loop kept the application's thread.
qint64 waitWritten(SavedDatas2Run& run)
{
    qint64 longest = 0;
    QElapsedTimer turn;
    while (!run.isWriteConnectionOpen() || !run.asyncQue().isEmpty()) {
        turn.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed());
    }
    return longest;
}

void BM_CacheSaveThroughAsyncConnection(benchmark::State& state)
{
    qint64 longestSave = 0;
    qint64 allSaves = 0;
    qint64 longestTurn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        auto run = std::make_unique<SavedDatas2Run>(folder.path(), deviceId, SavedDatas2::tableBaseName);
        waitWritten(*run);
        state.ResumeTiming();

        QElapsedTimer one;
        for (int i = 0; i < answers; ++i) {
            one.start();
            run->save(idOf(i), answerOf(i));
            longestSave = std::max(longestSave, one.nsecsElapsed());
            allSaves += one.nsecsElapsed();
        }
        longestTurn = std::max(longestTurn, waitWritten(*run));

        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * answers);
    state.counters["longest_save_us"] = double(longestSave) / 1000.0;
    state.counters["mean_save_us"] = double(allSaves) / 1000.0 / double(state.iterations() * answers);
    state.counters["longest_write_turn_us"] = double(longestTurn) / 1000.0;
}

void BM_CacheLoadFromReadCopy(benchmark::State& state)
{
    QTemporaryDir folder;
    {
        SavedDatas2Run writer(folder.path(), deviceId, SavedDatas2::tableBaseName);
        for (int i = 0; i < answers; ++i)
            writer.save(idOf(i), answerOf(i));
        waitWritten(writer);
    }
    SavedDatas2Run reader(folder.path(), deviceId, SavedDatas2::tableBaseName);
    for (auto _ : state)
        for (int i = 0; i < answers; ++i)
            benchmark::DoNotOptimize(reader.load(idOf(i), std::nullopt));
    state.SetItemsProcessed(state.iterations() * answers);
}

// A table like the cache's, opened straight through the engine.
void openPlainTable(platform::sql::Connection& connection, const QString& file)
{
    connection.open(file, platform::sql::OpenOptions{SavedDatas2::encryptionKey(deviceId)});
    connection.execute({QStringLiteral("create table SAVED_DATA (ID VARCHAR(1), VALUE BLOB, DATE INT)")});
    connection.execute({QStringLiteral("create index SAVED_DATA_indexes ON SAVED_DATA (ID)")});
}

// The same rows as the cache's, inserted in one transaction.
void insertPlainRows(platform::sql::Connection& connection)
{
    QList<platform::sql::Statement> inserts;
    inserts.reserve(answers);
    for (int i = 0; i < answers; ++i)
        inserts.append({QStringLiteral("insert into SAVED_DATA (ID, VALUE, DATE) values (?, ?, ?)"),
                        {idOf(i), answerOf(i), qint64(i)}});
    connection.transaction(inserts);
}

void BM_PlainInsertsInOneTransaction(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        platform::sql::Connection connection;
        openPlainTable(connection, folder.filePath(QStringLiteral("plain")));
        state.ResumeTiming();
        insertPlainRows(connection);
    }
    state.SetItemsProcessed(state.iterations() * answers);
}

void BM_PlainLookups(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::sql::Connection connection;
    openPlainTable(connection, folder.filePath(QStringLiteral("plain")));
    insertPlainRows(connection);
    for (auto _ : state)
        for (int i = 0; i < answers; ++i)
            benchmark::DoNotOptimize(
                connection.execute({QStringLiteral("select VALUE, DATE from SAVED_DATA where ID = ?"), {idOf(i)}}));
    state.SetItemsProcessed(state.iterations() * answers);
}

// Every open derives the page key from the 16-byte key anew.
void BM_OpenWithKey(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("keyed"));
    const platform::sql::OpenOptions options{SavedDatas2::encryptionKey(deviceId)};
    {
        platform::sql::Connection connection;
        connection.open(file, options);
        connection.execute({QStringLiteral("create table T (V INT)")});
    }
    for (auto _ : state) {
        platform::sql::Connection connection;
        benchmark::DoNotOptimize(connection.open(file, options));
    }
}

BENCHMARK(BM_CacheSaveThroughAsyncConnection)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlainInsertsInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CacheLoadFromReadCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithKey)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The cache takes its save times from the runtime's clock.
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    TamriskLogger::deactiveTraces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
