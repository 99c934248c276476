// The stand-in's own processor time per answer, with what makes it behave
// like the operator's servers (the variant chosen by a field, the date tokens
// filled, the demo customer's state), against the same fixture file served
// plainly by the same server from /__standin/static in the same run. The
// server runs in its own process: its time is read from /proc, all threads.
//
//   ./bench_standin        the ratio of each answer is the counter "ratio"
#include "support/StandIn.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace {

StandIn* server = nullptr;
const QByteArray token = "standin-session-token-5f2c";
constexpr int requestsPerRound = 200;

// User and system time of the whole server process, in microseconds.
double serverCpuUs()
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(server->processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) * 1e6 / double(sysconf(_SC_CLK_TCK));
}

struct Answer {
    const char* name;
    QByteArray method, path, body; // as the application asks
    QByteArray file;                // the fixture that answers it, under the fixtures folder
};

const Answer answers[] = {
    // Orders: the demo customer's list (one submitted, so served from state), with the dates filled.
    {"orders", "GET", "/api/mainapi/UserRequest", {}, "api/mainapi/userrequest.json"},
    // Tracking: a variant chosen by the barcode of the query.
    {"tracking", "GET", "/Api/MainApi/gettrack?barcode=118599999999999999999999", {},
     "api/mainapi/gettrack@barcode=118599999999999999999999.json"},
    // A province's cities: a variant of the demo folder chosen by a body field.
    {"cities", "POST", "//api/mainapi/GetCities", R"({"CountryId":"0","StateId":"8"})",
     "demo/api/mainapi/getcities@stateid=8.json"},
};

double round(const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    const double before = serverCpuUs();
    for (int i = 0; i < requestsPerRound; ++i)
        benchmark::DoNotOptimize(server->control(method, target, body, body.isEmpty() ? QByteArray() : "application/json", token));
    return (serverCpuUs() - before) / requestsPerRound;
}

void BM_StandInAnswer(benchmark::State& state)
{
    const Answer& answer = answers[state.range(0)];
    state.SetLabel(answer.name);
    double own = 0, plain = 0;
    for (auto _ : state) {
        own += round(answer.method, answer.path, answer.body);
        plain += round("GET", "/__standin/static/" + answer.file, {});
    }
    const double rounds = double(state.iterations());
    state.counters["standin_us"] = own / rounds;
    state.counters["static_us"] = plain / rounds;
    state.counters["ratio"] = plain > 0 ? own / plain : 0;
}
BENCHMARK(BM_StandInAnswer)->DenseRange(0, int(std::size(answers)) - 1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    StandIn standIn;
    standIn.setDemoCode(QStringLiteral("36925"));
    if (!standIn.start())
        return 1;
    server = &standIn;
    // The customer has submitted an order, so the orders come from its state.
    standIn.control("POST", "//api/mainapi/SubmitRequest", R"({"Description":"کتاب"})", "application/json", token);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
