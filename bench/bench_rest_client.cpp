// One thousand GETs of a 2 KB JSON answer to the local stand-in server: through
// the REST client (query, headers, mapping onto a typed model, the offline
// cache's store, the events) and through a bare QNetworkAccessManager in the
// same run; once more with the cache left out, to tell its share. CPU time is
// the application thread's own: the network runs on Qt's HTTP thread, the
// client's transfers on its loader's network thread (the bare GET's replies
// report on the application's thread), the answer is mapped on the client's
// mapping thread, the cache writes on its own and the server runs in its own
// process, so the difference of the two is what the client costs the
// application's thread per call. Each benchmark makes one call before it
// measures: what a run pays once (Qt's first request, deriving the offline
// cache's key when the cache opens) is no cost per call.
#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "dataManager/SavedDatas2.h"
#include "platform/data/ModelClass.h"
#include "platform/runtime/Runtime.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "restPymService/RestPymService.h"
#include "restPymService/RestPymServiceCaller.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <sys/resource.h>

namespace {

constexpr int calls = 1000;
const QString answerPath = QStringLiteral("/rest-client/rows2k");

struct BenchRow {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(QString Code MEMBER Code)
public:
    int Id = 0;
    QString Name, City, Code;
    friend bool operator==(const BenchRow&, const BenchRow&) = default;
};

struct BenchReply {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<BenchRow> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<BenchRow> Result;
};

class RowsCaller : public restPymService::RestPymServiceCaller {
public:
    explicit RowsCaller(bool cached, const QString& path = answerPath)
        : RestPymServiceCaller(path, QVariant::fromValue(BenchReply()), cached, false, QDateTime(), true)
    {
    }
    void load(int page) { loadParam(QVariantMap{{"page", page}}); }
};

// The stand-in server on a free loopback port.
class Server {
public:
    bool start()
    {
        process_.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/post-standin"));
        process_.setArguments({QStringLiteral("--fixtures"), QCoreApplication::applicationDirPath()
                                                                 + QStringLiteral("/Data/../tools/standin/fixtures")});
        process_.start();
        if (!process_.waitForStarted() || !process_.waitForReadyRead())
            return false;
        port_ = process_.readLine().trimmed().mid(5).toUInt();
        return port_ != 0;
    }
    ~Server()
    {
        process_.terminate();
        process_.waitForFinished();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

private:
    QProcess process_;
    uint port_ = 0;
};

Server* server = nullptr;

// The application thread's CPU split into user and kernel time, and how often
// it slept (vcsw) or was put aside (ivcsw), per call: a hand-off to another
// thread costs the kernel's time and wake-ups, which instruction counts miss.
// The process's CPU (all its threads, the server's process left out) tells
// whether work handed off grew on the way.
struct Usage {
    double user, sys;
    long vcsw, ivcsw;
    double process;
};

double microseconds(const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; }

Usage usage()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    rusage all{};
    getrusage(RUSAGE_SELF, &all);
    return {microseconds(u.ru_utime), microseconds(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw,
            microseconds(all.ru_utime) + microseconds(all.ru_stime)};
}

void report(benchmark::State& state, const Usage& a)
{
    const Usage b = usage();
    const double n = double(state.iterations());
    state.counters["user"] = (b.user - a.user) / n;
    state.counters["sys"] = (b.sys - a.sys) / n;
    state.counters["vcsw"] = double(b.vcsw - a.vcsw) / n;
    state.counters["ivcsw"] = double(b.ivcsw - a.ivcsw) / n;
    state.counters["process"] = (b.process - a.process) / n;
}

// The calls of one caller, each waited for.
void measureCalls(benchmark::State& state, RowsCaller& caller)
{
    QEventLoop loop;
    const platform::events::Callback answered([&loop] { loop.quit(); });
    for (const QString& type : {restPymService::RestPymEvent::SERVER_RESULT, restPymService::RestPymEvent::SERVER_ERROR,
                                restPymService::RestPymEvent::CONNECTION_ERROR})
        caller.addEventListener(type, answered);
    caller.load(0);
    loop.exec();
    int page = 0;
    qint64 rows = 0;
    const Usage start = usage();
    for (auto _ : state) {
        caller.load(page++ % 50);
        loop.exec();
        rows += caller.requestedData.value<BenchReply>().Result.size();
    }
    report(state, start);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_RestClientGet(benchmark::State& state)
{
    RowsCaller caller(state.range(0) == 1);
    measureCalls(state, caller);
}

// Answers of 1, 3, 6 and 12 rows (102, 222, 402 and 766 bytes), offline cache
// on: the smaller the answer, the more its hand-off to the mapping thread and
// back weighs against the mapping it spares the application's thread.
void BM_RestClientGetSmall(benchmark::State& state)
{
    RowsCaller caller(true, QStringLiteral("/rest-client/rows%1").arg(state.range(0)));
    measureCalls(state, caller);
}

qsizetype bareGet(QNetworkAccessManager& manager, int page)
{
    QUrl url(server->base() + answerPath.mid(1));
    url.setQuery(QStringLiteral("page=%1").arg(page));
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/json,text/xml");
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const qsizetype size = reply->readAll().size();
    reply->deleteLater();
    return size;
}

void BM_BareNetworkAccessManagerGet(benchmark::State& state)
{
    QNetworkAccessManager manager;
    bareGet(manager, 0);
    int page = 0;
    qint64 bytes = 0;
    const Usage start = usage();
    for (auto _ : state)
        bytes += bareGet(manager, page++ % 50);
    report(state, start);
    state.counters["bytes"] = double(bytes) / double(state.iterations());
}

// Argument 1: the answers are stored in the offline cache, as by default; 0: not.
BENCHMARK(BM_RestClientGet)->Arg(1)->Arg(0)->Iterations(calls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNetworkAccessManagerGet)->Iterations(calls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestClientGetSmall)->Arg(1)->Arg(3)->Arg(6)->Arg(12)->Iterations(calls)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir storage;
    platform::secrets::SecretStore::useFile();
    platform::storage::NamedStore::setDefaultFolder(storage.path());
    SavedDatas2::setStorageFolder(storage.path());
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    platform::data::ModelClass::registerModel<BenchRow>(QStringLiteral("bench.BenchRow"));
    platform::data::ModelClass::registerModel<BenchReply>(QStringLiteral("bench.BenchReply"));
    TamriskLogger::deactiveTraces();

    Server standIn;
    if (!standIn.start())
        return 1;
    server = &standIn;
    restPymService::RestPymService::setUp(standIn.base());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SavedDatas2::close();
    return 0;
}

#include "bench_rest_client.moc"
