#include "restPymService/RestClientTesting.h"

#include "com/velqorapp/JSONParser.h"
#include "platform/data/ModelClass.h"
#include "restPymService/TransferEvents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

#include <sched.h>

using restPymService::RestPymEvent;
using restPymService::RestPymService;

namespace {

bool onApplicationThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Where a model's member was last written, and a hold the test can put on
// the first write made off the application's thread, to act while that
// answer is being mapped.
struct WriteGate {
    static inline std::atomic<bool> offThread = false;
    static inline std::atomic<int> policy = -1;
    static inline std::atomic<bool> armed = false;
    static inline std::atomic<bool> holding = false;
    static inline QSemaphore release{0};

    static void pass()
    {
        offThread = !onApplicationThread();
        policy = sched_getscheduler(0);
        if (offThread && armed.exchange(false)) {
            holding = true;
            release.acquire();
            holding = false;
        }
    }
};

struct GatedReply {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString Result READ result WRITE setResult)
    Q_PROPERTY(QString Kept MEMBER Kept)
    Q_PROPERTY(QDateTime When MEMBER When)
public:
    double ErrorId = std::nan("");
    QString Result;
    QString Kept;
    QDateTime When;

    QString result() const { return Result; }
    void setResult(const QString& value)
    {
        WriteGate::pass();
        Result = value;
    }
};

// Every console line with whether it was written on the application's thread.
class ThreadedLog {
public:
    ThreadedLog() { previous_ = qInstallMessageHandler(&ThreadedLog::collect); }
    ~ThreadedLog() { qInstallMessageHandler(previous_); }

    static QStringList lines()
    {
        QMutexLocker hold(&mutex());
        return kept().lines;
    }
    static int offThread()
    {
        QMutexLocker hold(&mutex());
        return kept().offThread;
    }
    static void clear()
    {
        QMutexLocker hold(&mutex());
        kept() = {};
    }

private:
    struct Kept {
        QStringList lines;
        int offThread = 0;
    };
    static Kept& kept()
    {
        static Kept k;
        return k;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker hold(&mutex());
        kept().lines += message;
        if (!onApplicationThread())
            ++kept().offThread;
    }
    QtMessageHandler previous_ = nullptr;
};

const QByteArray goodAnswer = R"({"ErrorId":0,"Result":"mapped"})";

class OffThreadMappingTest : public RestClientTest {
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            platform::data::ModelClass::registerModel<GatedReply>(QStringLiteral("tests.GatedReply"));
            return true;
        }();
        (void)registered;
    }
    void TearDown() override
    {
        // A hold left by a failed expectation must not stall the next test.
        WriteGate::armed = false;
        if (WriteGate::holding)
            WriteGate::release.release();
    }
    static QVariant newReply(const QString& kept = QString())
    {
        GatedReply reply;
        reply.Kept = kept;
        return QVariant::fromValue(reply);
    }
    static GatedReply replyOf(const TestCaller& caller) { return caller.requestedData.value<GatedReply>(); }

    // Loads and waits until the answer is held on the mapping thread.
    static bool loadAndHold(TestCaller& caller)
    {
        WriteGate::armed = true;
        caller.load();
        return pumpUntil([] { return WriteGate::holding.load(); });
    }
    static void letGo() { WriteGate::release.release(); }
    // Once a later answer has been reported, every earlier one has been
    // reported or dropped: answers are mapped, and come back, in turn.
    bool earlierAnswersSettled()
    {
        const QString path = QStringLiteral("/api/mainapi/Later");
        answerWith(path, 200, goodAnswer);
        TestCaller later(path, newReply());
        later.load();
        return answered(later);
    }
};

} // namespace

// The notes of a mapping, the date that cannot be read among them, come out
// on the application's thread where the value-tree mapper wrote them: after
// the answer's own line and before the result.
TEST_F(OffThreadMappingTest, AnAnswerIsMappedOffTheThreadAndItsNotesAreWrittenOnIt)
{
    const QByteArray answer = R"({"ErrorId":0,"Result":"mapped","When":"2020-13-45T99:99:99","Kept":[1,2]})";
    QStringList mappedHere;
    {
        ThreadedLog log;
        ThreadedLog::clear();
        QVariant model = newReply();
        com::velqorapp::JSONParser::parse(QString::fromUtf8(answer), model);
        mappedHere = ThreadedLog::lines();
    }
    ASSERT_GE(mappedHere.size(), 2);

    const QString path = QStringLiteral("/api/mainapi/Notes");
    answerWith(path, 200, answer);
    TestCaller caller(path, newReply());
    bool reportedHere = false;
    ThreadedLog log;
    ThreadedLog::clear();
    caller.load().then(platform::events::Callback([&reportedHere] { reportedHere = onApplicationThread(); }));
    ASSERT_TRUE(answered(caller));

    EXPECT_TRUE(WriteGate::offThread);
    // A thread that does not take the processor from the one that woke it.
    EXPECT_EQ(WriteGate::policy, SCHED_BATCH);
    EXPECT_TRUE(reportedHere);
    EXPECT_EQ(replyOf(caller).Result, QStringLiteral("mapped"));
    EXPECT_EQ(ThreadedLog::offThread(), 0);
    const QStringList lines = ThreadedLog::lines();
    const qsizetype answerLine = lines.indexOf(QStringLiteral("Answer of /api/mainapi/Notes : %1 bytes").arg(answer.size()));
    ASSERT_GE(answerLine, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(answerLine + 1, mappedHere.size()), mappedHere) << lines.join(u'\n').toStdString();
}

// One thread maps the answers one after another, so the reports of two calls
// come in the order their answers did.
TEST_F(OffThreadMappingTest, ReportsComeInTheOrderTheAnswersCame)
{
    const QString first = QStringLiteral("/api/mainapi/First");
    const QString second = QStringLiteral("/api/mainapi/Second");
    answerWith(first, 200, goodAnswer);
    answerWith(second, 200, R"({"ErrorId":0,"Result":"second"})");
    TestCaller a(first, newReply());
    TestCaller b(second, newReply());
    QStringList order;
    ASSERT_TRUE(loadAndHold(a));
    a.then(platform::events::Callback([&order] { order << "first"; }));
    bool secondIn = false;
    b.addEventListener(restPymService::ProgressEvent::PROGRESS,
                       platform::events::Callback([&secondIn](restPymService::ProgressEvent* e) {
                           secondIn = e->bytesTotal > 0 && e->bytesLoaded == e->bytesTotal;
                       }));
    b.load().then(platform::events::Callback([&order] { order << "second"; }));
    // The second answer is in and waits for the first.
    ASSERT_TRUE(pumpUntil([&secondIn] { return secondIn; }));
    pumpPending();
    EXPECT_TRUE(order.isEmpty());
    letGo();
    ASSERT_TRUE(answered(a));
    ASSERT_TRUE(answered(b));
    EXPECT_EQ(order, (QStringList{"first", "second"}));
}

// While its answer is mapped the call is still loading: what would end a
// transfer under way ends it, and a model changed meanwhile is mapped again.
TEST_F(OffThreadMappingTest, WhatIsDoneWhileAnAnswerIsMappedCountsAsDoneBeforeItCame)
{
    const QString path = QStringLiteral("/api/mainapi/Window");
    answerWith(path, 200, goodAnswer);
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<TestCaller>&)> act;
        QStringList reports;
        QString kept; // the model's Kept afterwards
        QString result;
    };
    const QList<Case> cases = {
        {"cancelled", [](auto& caller) { caller->cancel(); }, {}, QString(), QString()},
        {"loaded again", [](auto& caller) { caller->load(); },
         {"own:SERVER_RESULT", "shared:SERVER_RESULT"}, QString(), "mapped"},
        {"given a new model", [](auto& caller) { caller->requestedData = newReply("new"); },
         {"own:SERVER_RESULT", "shared:SERVER_RESULT"}, "new", "mapped"},
        {"model changed in place",
         [](auto& caller) { static_cast<GatedReply*>(caller->requestedData.data())->Kept = "changed"; },
         {"own:SERVER_RESULT", "shared:SERVER_RESULT"}, "changed", "mapped"},
        {"deleted", [](auto& caller) { caller.reset(); }, {}, QString(), QString()},
    };
    for (const Case& c : cases) {
        auto caller = std::make_unique<TestCaller>(path, newReply());
        OutcomeLog log(*caller);
        ASSERT_TRUE(loadAndHold(*caller)) << c.name;
        EXPECT_TRUE(caller->isLoading()) << c.name;
        c.act(caller);
        letGo();
        if (!c.reports.isEmpty())
            ASSERT_TRUE(answered(*caller)) << c.name;
        ASSERT_TRUE(earlierAnswersSettled()) << c.name;
        // The later call's report closes every list.
        EXPECT_EQ(log.lines, c.reports + QStringList{"shared:SERVER_RESULT"}) << c.name;
        if (caller) {
            EXPECT_EQ(replyOf(*caller).Kept, c.kept) << c.name;
            EXPECT_EQ(replyOf(*caller).Result, c.result) << c.name;
        }
    }
}

#include "OffThreadMappingTest.moc"
