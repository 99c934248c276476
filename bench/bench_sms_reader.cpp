// The SMS reader over a fake inbox: a first-run catch-up over 10,000 messages
// of 160 characters, then 1,000 polls that each bring 5 new ones, against
// making the SMSObjects of the same records directly in the same run (the
// ratios x_every_record and x_announced). The log is counted in place of
// printed, to show that each answer logs the same few bytes whatever it holds.
#include "DevicePrefrence.h"
#include "dataManager/GlobalStorage.h"
#include "nativeClasses/sms/FakeInbox.h"
#include "nativeClasses/sms/SMSEvents.h"
#include "nativeClasses/sms/SMSHandlerNative.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

using nativeClasses::sms::SMSEvents;
using nativeClasses::sms::SMSHandlerNative;
using nativeClasses::sms::SMSObject;
using platform::data::Value;

constexpr int inboxSize = 10000;
constexpr int polls = 1000;
constexpr int perPoll = 5;

qint64& logBytes()
{
    static qint64 bytes = 0;
    return bytes;
}

void countLog(QtMsgType, const QMessageLogContext&, const QString& message) { logBytes() += message.size(); }

// Oldest first: the inbox of the catch-up, then the messages of the polls.
const Value::Array& records()
{
    static const Value::Array all = [] {
        Value::Array made;
        const QString body = QString(150, QChar(0x0633)) + QStringLiteral("code: 1234");
        for (int id = 1; id <= inboxSize + polls * perPoll; ++id)
            made.append(FakeInbox::record(id, body, QStringLiteral("+98912000") + QString::number(id % 10000)));
        return made;
    }();
    return all;
}

struct Run {
    QTemporaryDir folder;
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    std::shared_ptr<FakeInbox> inbox = FakeInbox::install();

    Run()
    {
        platform::storage::NamedStore::setDefaultFolder(folder.path());
        GlobalStorage::close();
        DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 Android 12");
        SMSHandlerNative::forgetRun();
        // The store is open long before the reader starts.
        GlobalStorage::load(QStringLiteral("id_bench_warm_up"));
        for (int i = 0; i < inboxSize; ++i)
            inbox->arrive(records().at(i));
    }
    ~Run()
    {
        SMSHandlerNative::forgetRun();
        FakeInbox::uninstall();
        GlobalStorage::close();
        DevicePrefrence::forgetRun();
    }
};

// The reference: the SMSObjects of records, made directly; milliseconds.
double objectsMadeDirectly(qsizetype first, qsizetype count, qint64& bytes)
{
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = first; i < first + count; ++i) {
        const SMSObject sms(records().at(i));
        bytes += sms.body.size();
    }
    return timer.nsecsElapsed() / 1e6;
}

void BM_ReaderCatchUpAndPolls(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(countLog);
    qint64 bytes = 0;
    platform::events::Callback heard = [&bytes](SMSEvents* event) { bytes += event->sms->body.size(); };
    SMSHandlerNative::dispatcher().addEventListener(SMSEvents::NEW_SMS, heard);
    qint64 catchUpLog = 0;
    qint64 pollLog = 0;
    double readerMs = 0;
    double everyRecordMs = 0;
    double announcedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        logBytes() = 0;
        SMSHandlerNative::setUp();
        run->inbox->deliverAll();
        catchUpLog = logBytes();
        SMSHandlerNative::listenToGetMessage();
        readerMs += timer.nsecsElapsed() / 1e6;
        logBytes() = 0;
        for (int poll = 0; poll < polls; ++poll) {
            // Messages reaching the inbox are the device's work, not the reader's.
            state.PauseTiming();
            for (int i = 0; i < perPoll; ++i)
                run->inbox->arrive(records().at(inboxSize + poll * perPoll + i));
            state.ResumeTiming();
            timer.restart();
            run->runtime.clock().advance(SMSHandlerNative::pollIntervalMs);
            run->inbox->deliverAll();
            readerMs += timer.nsecsElapsed() / 1e6;
        }
        pollLog = logBytes();

        state.PauseTiming();
        run.reset();
        everyRecordMs += objectsMadeDirectly(0, records().size(), bytes);
        announcedMs += objectsMadeDirectly(inboxSize, polls * perPoll, bytes);
        state.ResumeTiming();
    }
    SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::NEW_SMS, heard);
    qInstallMessageHandler(previous);
    benchmark::DoNotOptimize(bytes);
    // Against the objects of every record handed to the reader, and of those it announces.
    state.counters["x_every_record"] = readerMs / everyRecordMs;
    state.counters["x_announced"] = readerMs / announcedMs;
    state.counters["catch_up_log_bytes"] = double(catchUpLog);
    state.counters["log_bytes_per_poll"] = double(pollLog) / polls;
}
BENCHMARK(BM_ReaderCatchUpAndPolls)->Unit(benchmark::kMillisecond);

} // namespace
