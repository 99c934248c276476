// Paging through the post-office locator and the counter-booking branch
// list from the local stand-in: 100 pages of 20 post offices and 100 pages
// of 20 branches with seven opening days each, through the callers (request,
// mapping onto the typed rows, the offline cache's store, the page record)
// and, in the same run, through a bare QNetworkAccessManager posting the same
// bodies followed by a plain JSON parse. CPU time is the application
// thread's own: the server runs in its own process.
#include "contents/Config.h"
#include "contents/Contents.h"
#include "post/core/SessionLink.h"
#include "post/webservice/service/OrderPostAddress.h"
#include "post/webservice/service/PostAddress.h"
#include "support/StandInBenchMain.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

using post::webservice::service::BaseCaller;
using post::webservice::service::OrderPostAddress;
using post::webservice::service::PostAddress;

constexpr int pages = 100;
// The session token the stand-in accepts; the branch list needs a session.
const QString sessionToken = QStringLiteral("standin-session-token-5f2c");
constexpr int pageSize = 20;

StandIn* server = nullptr;

// Waits for the caller's answer, whatever it is.
void waitFor(BaseCaller& caller, QEventLoop& loop)
{
    while (caller.isLoading())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

template <class Caller>
void pageThrough(benchmark::State& state)
{
    Caller caller(state.range(0) == 1, false);
    QEventLoop loop;
    int page = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const int skip = (page++ % pages) * pageSize;
        caller.load(skip, skip + pageSize, 35.6997, 51.338);
        waitFor(caller, loop);
        rows += caller.pageDataResult().links1.size();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_PostAddressPages(benchmark::State& state) { pageThrough<PostAddress>(state); }
void BM_OrderPostAddressPages(benchmark::State& state) { pageThrough<OrderPostAddress>(state); }

// The same bodies posted bare, each answer parsed into a plain JSON document.
void barePages(benchmark::State& state, const QString& path, const char* stateKey, const char* cityKey)
{
    QNetworkAccessManager manager;
    int page = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const int skip = (page++ % pages) * pageSize;
        QNetworkRequest request(server->url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Accept", "text/json,text/xml");
        request.setRawHeader("Token", sessionToken.toUtf8());
        const QByteArray body = QStringLiteral(R"({"Skip":%1,"Take":%2,"Lat":35.6997,"Lon":51.338,"Srch":"","%3":"","%4":""})")
                                    .arg(skip)
                                    .arg(skip + pageSize)
                                    .arg(QLatin1String(stateKey), QLatin1String(cityKey))
                                    .toUtf8();
        QNetworkReply* reply = manager.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        rows += QJsonDocument::fromJson(reply->readAll())[QStringLiteral("Result")].toArray().size();
        reply->deleteLater();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_BarePostAddressPages(benchmark::State& state)
{
    barePages(state, QStringLiteral("/api/mainapi/PostAddress"), "state", "city");
}
void BM_BareOrderPostAddressPages(benchmark::State& state)
{
    barePages(state, QStringLiteral("/reserve//api/mainapi/OrderPostAddress"), "State", "City");
}

// Argument 1: answers stored in the offline cache, as the pages ask; 0: not, to tell its share.
BENCHMARK(BM_PostAddressPages)->Arg(1)->Arg(0)->Iterations(pages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePostAddressPages)->Iterations(pages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrderPostAddressPages)->Arg(1)->Arg(0)->Iterations(pages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareOrderPostAddressPages)->Iterations(pages)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        server = &standIn;
        post::core::SessionLink::token = [] { return sessionToken; };
        contents::Contents::config().reserveDomain = standIn.url(QStringLiteral("/reserve/")).toString();
    });
}
