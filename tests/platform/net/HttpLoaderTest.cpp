#include "platform/net/HttpLoader.h"

#include "support/EventPump.h"
#include "support/ShortIdleTimeout.h"
#include "support/StandIn.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using platform::data::Value;
using platform::net::HttpLoader;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

namespace {

// Everything a loader reported, in order.
struct Recorder {
    QStringList events;
    // Filled by a completion alone, so it stays empty after a failure; a test has to know that the
    // transfer completed before it dereferences this.
    std::optional<HttpResponse> response;
    // Set by completion and by failure alike, so a wait on it ends whichever way the transfer
    // goes.
    bool done = false;

    // The handlers capture this recorder's address, so it must stay where it is for as long as the
    // loader may report. A test that needs a different reaction assigns its own handler after this
    // call, which replaces the one set here.
    void attach(HttpLoader& loader)
    {
        loader.onStatus = [this](int status) { events << QStringLiteral("status %1").arg(status); };
        // How many pieces a body comes in is up to the network, so a run of progress reports is
        // kept as one entry: status, progress, progress, complete is recorded as status, progress,
        // complete. Exact comparisons of the list depend on this.
        loader.onProgress = [this](qint64, qint64) {
            if (events.isEmpty() || events.last() != QLatin1String("progress"))
                events << QStringLiteral("progress");
        };
        loader.onComplete = [this](const HttpResponse& r) {
            events << QStringLiteral("complete");
            response = r;
            done = true;
        };
        loader.onFailure = [this](const QString&) {
            events << QStringLiteral("failure");
            done = true;
        };
    }
};

class HttpLoaderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // A transfer on another loader, waited for, and what came of it: it marks
    // the point by which anything an earlier transfer had pending would have
    // been reported.
    Recorder witness(const QString& path)
    {
        HttpLoader loader;
        Recorder seen;
        seen.attach(loader);
        HttpRequest request;
        request.url = server.url(path);
        loader.load(request);
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot stand
        // in a function that returns one. After a failed wait the response is empty, which is why
        // callers assert on it before reading it.
        EXPECT_TRUE(pumpUntil([&] { return seen.done; }));
        // Delivers what is still queued once this transfer is done, so that a stray report of an
        // earlier loader lands in its recorder before the caller looks there.
        pumpPending();
        return seen;
    }

    // A member, so it is made anew for each test and outlives the loaders that are local to the
    // test body.
    StandIn server;
};

} // namespace

TEST_F(HttpLoaderTest, GetSendsTheRecordAsAFormEncodedQuery)
{
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = server.url(QStringLiteral("/api/mainapi/Echo"));
    // The values cover text, a whole number, a fraction and characters that need escaping.
    // Unescaped, the ampersand in the name would end the value at "a b" and start a second
    // parameter called c.
    request.setQuery({{QStringLiteral("code"), QStringLiteral("123")},
                      {QStringLiteral("Methode"), 2},
                      {QStringLiteral("name"), QStringLiteral("a b&c=پ")},
                      {QStringLiteral("rate"), 0.5}});
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));

    const auto requests = server.requests();
    // Fatal, because the lines below index the first request.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/mainapi/Echo");
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("code")), QStringLiteral("123"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("Methode")), QStringLiteral("2"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("name")), QStringLiteral("a b&c=پ"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("rate")), QStringLiteral("0.5"));
}

TEST_F(HttpLoaderTest, PostArrivesByteForByteWithItsHeadersInOrder)
{
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = server.url(QStringLiteral("/api/mainapi/Echo"));
    request.method = "POST";
    request.contentType = "application/json";
    request.addHeader("Token", "t-1");
    request.addHeader("Accept", "text/json,text/xml");
    // The leading zeros show that the value travels as text; passed through a number it would
    // arrive as 12345678.
    request.addHeader("user", "0012345678");
    // The space after the comma and the non-ASCII letter are there on purpose: a body that was
    // parsed and written again, or put in another encoding, would no longer match byte for byte.
    request.setTextBody(QStringLiteral("{\"AppId\":\"پ\",\"n\":[1, 2.5]}"));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, request.body);
    EXPECT_EQ(requests[0].header("Content-Type"), QByteArray("application/json"));
    // The network library adds headers of its own, such as Host, so the three set here are picked
    // out first. Comparing them as a list checks their order as well as their values.
    QList<QByteArray> ours;
    for (const auto& [name, value] : requests[0].headers)
        if (name == "Token" || name == "Accept" || name == "user")
            ours << name + ": " + value;
    EXPECT_EQ(ours, (QList<QByteArray>{"Token: t-1", "Accept: text/json,text/xml", "user: 0012345678"}));
}

TEST_F(HttpLoaderTest, ServerErrorStatusIsReportedBeforeCompletion)
{
    server.setBehaviour(QStringLiteral("/api/mainapi/Fails"),
                        {500, 0, "normal", QByteArray("{\"Message\":\"An error has occurred.\"}"), "application/json"});
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = server.url(QStringLiteral("/api/mainapi/Fails"));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    // Progress may be reported between the two, so the test fixes the first and the last event and
    // not the whole list. An HTTP error still ends in onComplete; onFailure is for transfers that
    // break.
    ASSERT_GE(seen.events.size(), 2);
    EXPECT_EQ(seen.events.first(), QStringLiteral("status 500"));
    EXPECT_EQ(seen.events.last(), QStringLiteral("complete"));
    EXPECT_EQ(seen.response->status, 500);
    EXPECT_EQ(seen.response->text(), QStringLiteral("{\"Message\":\"An error has occurred.\"}"));
}

TEST_F(HttpLoaderTest, ClosedLoaderReportsNothingAndCanBeReused)
{
    // The closing 1 limits the behaviour to one request. The server takes the request and holds
    // back the answer, which leaves the transfer open for close() to end.
    server.setBehaviour(QStringLiteral("/slow"), {0, 0, "hang", QByteArray("late"), "text/plain", 1});
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = server.url(QStringLiteral("/slow"));
    loader.load(request);
    // Waiting for the server to have the request makes sure that close() meets a transfer under
    // way and not one that has yet to be sent.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
    loader.close();
    // Checked without pumping in between: close() takes effect at once and not at a later turn of
    // the event loop.
    EXPECT_FALSE(loader.isLoading());

    // Silence cannot be waited for, so another transfer is run to its end first. A path with no
    // fixture will do, as a 404 is a completion too.
    const Recorder witnessed = witness(QStringLiteral("/missing"));
    EXPECT_TRUE(seen.events.isEmpty());
    ASSERT_TRUE(witnessed.response);
    EXPECT_EQ(witnessed.response->status, 404);

    // The recorder is still attached, and its done flag is still false because the closed transfer
    // reported nothing, so the wait below really waits for the second answer.
    request.url = server.url(QStringLiteral("/slow"));
    server.setBehaviour(QStringLiteral("/slow"), {0, 0, "normal", QByteArray("now"), "text/plain"});
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    EXPECT_EQ(seen.response->text(), QStringLiteral("now"));
}

// A handler may reload: what the replaced transfer still had on its way
// (its completion, often sent together with its status) is dropped.
TEST_F(HttpLoaderTest, ALoadFromAHandlerReplacesTheTransferAndOnlyTheNewOneReports)
{
    // The two statuses differ so that the event list shows which transfer each report belongs to.
    server.setBehaviour(QStringLiteral("/first"), {200, 0, "normal", QByteArray("first"), "text/plain"});
    server.setBehaviour(QStringLiteral("/second"), {201, 0, "normal", QByteArray("second"), "text/plain"});
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest second;
    second.url = server.url(QStringLiteral("/second"));
    // Takes the place of the recorder's status handler and so has to record the status itself. It
    // loads again on 200 only; the second answer has 201, which ends the chain where an
    // unconditional load would repeat itself without end.
    loader.onStatus = [&](int status) {
        seen.events << QStringLiteral("status %1").arg(status);
        if (status == 200)
            loader.load(second);
    };
    HttpRequest first;
    first.url = server.url(QStringLiteral("/first"));
    loader.load(first);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    // A late completion of the first transfer could still be queued when the second is done;
    // pumping brings it into the list before the comparison.
    pumpPending();
    EXPECT_EQ(seen.events, (QStringList{QStringLiteral("status 200"), QStringLiteral("status 201"),
                                        QStringLiteral("progress"), QStringLiteral("complete")}));
    EXPECT_EQ(seen.response->text(), QStringLiteral("second"));
}

// A loader may go while its transfer runs, or from its own handler: nothing
// is reported to it after, and other loaders go on.
TEST_F(HttpLoaderTest, ALoaderDeletedWhileItsTransferRunsReportsNothingMore)
{
    // No count is given, so the path keeps hanging for both loads of it in this test, the one
    // below and the one at the end.
    server.setBehaviour(QStringLiteral("/slow"), {0, 0, "hang", QByteArray("late"), "text/plain"});
    HttpRequest slow;
    slow.url = server.url(QStringLiteral("/slow"));
    auto hanging = std::make_unique<HttpLoader>();
    Recorder hung;
    hung.attach(*hanging);
    hanging->load(slow);
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
    // Destroys the loader while the server still holds its request open.
    hanging.reset();

    auto selfEnding = std::make_unique<HttpLoader>();
    Recorder ended;
    ended.attach(*selfEnding);
    // The event is recorded before the reset, and nothing follows the reset: the loader holds this
    // handler, so the captured references may go with it.
    selfEnding->onStatus = [&](int status) {
        ended.events << QStringLiteral("status %1").arg(status);
        selfEnding.reset();
    };
    HttpRequest request;
    request.url = server.url(QStringLiteral("/version/check"));
    selfEnding->load(request);
    // Waits on the pointer and not on the done flag, which stays false here because the loader is
    // gone before it can complete.
    ASSERT_TRUE(pumpUntil([&] { return !selfEnding; }));

    const Recorder witnessed = witness(QStringLiteral("/version/check"));
    EXPECT_TRUE(hung.events.isEmpty());
    // The status alone: neither progress nor completion follows once the handler has destroyed its
    // loader.
    EXPECT_EQ(ended.events, QStringList{QStringLiteral("status 200")});
    ASSERT_TRUE(witnessed.response);
    EXPECT_EQ(witnessed.response->status, 200);

    // One more left under way as the application ends: the program must
    // still end, without a report to a loader that is gone.
    auto* lingering = new HttpLoader(QCoreApplication::instance());
    // Captures nothing, because it would run after the locals of this test are gone. The loader's
    // parent is the application object, which deletes it when the application object itself is
    // destroyed.
    lingering->onComplete = [](const HttpResponse&) { ADD_FAILURE() << "reported after its end"; };
    lingering->load(slow);
    // The fourth request: the hanging one, the one whose loader ended itself, the witness and this
    // one. Waiting for it ensures the transfer has really begun.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 4; }));
}

TEST_F(HttpLoaderTest, BrokenTransfersAreFailures)
{
    // One mode per pass, each with a new loader and recorder, so the done flag starts out false
    // every time.
    for (const QByteArray mode : {"drop", "truncated"}) {
        server.setBehaviour(QStringLiteral("/broken"), {0, 0, mode, QByteArray("a body that gets cut"), "text/plain"});
        HttpLoader loader;
        Recorder seen;
        seen.attach(loader);
        HttpRequest request;
        request.url = server.url(QStringLiteral("/broken"));
        loader.load(request);
        ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
        // Only the last event is fixed, since a status or some progress may have been reported
        // before the connection broke. The mode is printed to tell which pass failed.
        EXPECT_EQ(seen.events.last(), QStringLiteral("failure")) << mode.constData();
    }
}

TEST_F(HttpLoaderTest, AServerThatNeverAnswersFailsAfterTheIdleTimeOut)
{
    // Lives until the end of the test, so both loads below run under the 300 ms limit that the
    // failure text names.
    const ShortIdleTimeout idle(300);
    server.setBehaviour(QStringLiteral("/hang"), {0, 0, "hang", QByteArray("never"), "text/plain"});
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    QString reason;
    // Replaces the recorder's handler, which drops the error text; this one keeps it for the
    // comparison and sets the flag that ends the wait.
    loader.onFailure = [&](const QString& error) {
        reason = error;
        seen.done = true;
    };
    HttpRequest request;
    request.url = server.url(QStringLiteral("/hang"));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    // The loader gives the transfer up by itself; no close() is needed before it is used again.
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(reason, QStringLiteral("no data for 300 ms"));

    // The same limit does not cut a server that answers.
    request.url = server.url(QStringLiteral("/version/check"));
    // Still true from the failure. Left that way, the next wait would return at once and the
    // response would be read while empty.
    seen.done = false;
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    EXPECT_EQ(seen.response->status, 200);
}

// The idle time-out starts again with every piece that comes: a slow answer
// that keeps coming outlasts it many times over.
TEST_F(HttpLoaderTest, AnAnswerThatKeepsComingOutlastsTheIdleTimeOut)
{
    // Twelve pieces 150 ms apart take about 1800 ms, well over this limit of 1000, while each
    // single gap stays far below it. A limit on the whole transfer would fail the test, a limit on
    // silence does not.
    const ShortIdleTimeout idle(1000);
    // A bare TCP server, because the test itself has to set the pace at which the bytes of the
    // body go out.
    QTcpServer trickling;
    // No port is given, so the system picks a free one; the request's address is built from it
    // below.
    ASSERT_TRUE(trickling.listen(QHostAddress::LocalHost));
    QTcpSocket* client = nullptr;
    QTimer nextPiece;
    int sent = 0;
    // The timer starts only after the client is set, so the timeout handler never meets a null
    // pointer. The socket belongs to the server object and needs no deletion here.
    QObject::connect(&trickling, &QTcpServer::newConnection, [&] {
        client = trickling.nextPendingConnection();
        // The connection is left open, so the declared length of 12 is what tells the client that
        // the body is whole.
        client->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 12\r\n\r\n");
        nextPiece.start(150);
    });
    QObject::connect(&nextPiece, &QTimer::timeout, [&] {
        client->write("x");
        // Stops with the twelfth byte; one more would go beyond the declared length.
        if (++sent == 12)
            nextPiece.stop();
    });
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/slow").arg(trickling.serverPort()));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    ASSERT_TRUE(seen.response) << seen.events.join(u',').toStdString();
    EXPECT_EQ(seen.response->status, 200);
    EXPECT_EQ(seen.response->bytes, QByteArray(12, 'x'));
}

TEST_F(HttpLoaderTest, GarbledBodyStillCompletes)
{
    server.setBehaviour(QStringLiteral("/garbled"), {0, 0, "garbled", QByteArray("{\"ErrorId\":0}"), "application/json"});
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = server.url(QStringLiteral("/garbled"));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    // The first 6 of the 13 bytes set above. In contrast to the truncated mode this counts as a
    // completion, and the loader hands on the broken JSON as it came: judging the content is left
    // to whoever reads the response.
    EXPECT_EQ(seen.response->bytes, QByteArray("{\"Erro"));
}

TEST_F(HttpLoaderTest, RefusedConnectionIsAFailure)
{
    // Taken while the server still runs, so the address carries a port that was in use and on
    // which nothing listens after stop().
    const QUrl gone = server.url(QStringLiteral("/x"));
    server.stop();
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    request.url = gone;
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    // The whole list is compared: without a connection there is no status and no progress, just
    // the failure.
    EXPECT_EQ(seen.events, QStringList{QStringLiteral("failure")});
}

TEST_F(HttpLoaderTest, FixturesAreServedByPathInAnyCase)
{
    HttpLoader loader;
    Recorder seen;
    seen.attach(loader);
    HttpRequest request;
    // The doubled slash and the capitals must lead to the same fixture as /version/check, and a
    // POST must be answered from it as a GET is.
    request.url = server.url(QStringLiteral("//Version/Check"));
    request.method = "POST";
    request.contentType = "application/json";
    request.setTextBody(QStringLiteral("{\"AppId\":\"org.example.postapp\"}"));
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return seen.done; }));
    EXPECT_EQ(seen.response->status, 200);
    EXPECT_TRUE(seen.response->text().contains(QStringLiteral("<url_android>")));
}
