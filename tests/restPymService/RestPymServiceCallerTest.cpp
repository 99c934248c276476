#include "restPymService/RestClientTesting.h"

#include "LogCapture.h"
#include "com/velqorapp/JSONParser.h"
#include "platform/data/ModelClass.h"
#include "support/ShortIdleTimeout.h"

#include <gtest/gtest.h>

using restPymService::RestPymEvent;
using restPymService::RestPymService;
using restPymService::RestPymServiceCaller;

namespace {

// A reply model in the web API's envelope.
struct RestTestReply {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QString Result MEMBER Result)
public:
    // Starts as NaN, which equals nothing, so a check for 0 passes only when the answer's ErrorId
    // was really mapped.
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QString Result;
};

// A request object with a text and a number.
struct RestTestRequest {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(int Methode MEMBER Methode)
public:
    QString code;
    int Methode = 0;
};

void registerRestTestModels()
{
    // The static's initialiser runs once per process, so calling this function again registers
    // nothing twice.
    static const bool registered = [] {
        platform::data::ModelClass::registerModel<RestTestReply>(QStringLiteral("tests.RestTestReply"));
        platform::data::ModelClass::registerModel<RestTestRequest>(QStringLiteral("tests.RestTestRequest"));
        return true;
    }();
    (void)registered;
}


// The two answers differ only in Result, so "first" or "second" in a model tells which of them was
// mapped last.
const QByteArray goodAnswer = R"({"ErrorId":0,"ErrorTitle":"ok","Result":"first"})";
const QByteArray otherAnswer = R"({"ErrorId":0,"ErrorTitle":"ok","Result":"second"})";

class RestCallerTest : public RestClientTest {
protected:
    // Runs before the first test of the suite, so both models are registered before a caller maps
    // into one.
    static void SetUpTestSuite() { registerRestTestModels(); }
    // Gives a new, empty model each time, so a value seen in it must come from the caller that was
    // given it.
    static QVariant newReply() { return QVariant::fromValue(RestTestReply()); }

    // A good answer of the path, stored in the offline cache by a first call.
    void seedCache(const QString& path)
    {
        // This sets the path's behaviour, so a test must seed first and set the behaviour it wants
        // to examine afterwards. A failed ASSERT below leaves only this helper, not the test that
        // called it.
        answerWith(path, 200, goodAnswer, 1);
        TestCaller seed(path, newReply());
        seed.load();
        ASSERT_TRUE(answered(seed));
    }
    // Connections to the path are closed without an answer.
    void dropConnections(const QString& path)
    {
        StandIn::Behaviour drop;
        drop.mode = "drop";
        server.setBehaviour(path, drop);
    }
    // The answer is held back so that the next frame comes first.
    void answerSlowly(const QString& path, const QByteArray& body)
    {
        StandIn::Behaviour slow;
        slow.delayMs = 300;
        slow.body = body;
        slow.contentType = "application/json";
        server.setBehaviour(path, slow);
    }
};

// Returns a copy of the caller's current model. If the variant held some other type, value() would
// give a default reply, with ErrorId NaN and a null Result.
RestTestReply replyOf(const TestCaller& caller) { return caller.requestedData.value<RestTestReply>(); }

// A caller that adds a header of its own after the base's.
class CallerWithOwnHeader : public TestCaller {
public:
    using TestCaller::TestCaller;

protected:
    void addHeader() override
    {
        // The base goes first so that Accept is in the list before X-Own; the test of the header
        // order relies on this.
        TestCaller::addHeader();
        headerList.append({QStringLiteral("X-Own"), QStringLiteral("own-header-value")});
    }
};

QVariantMap codeRequest() { return {{"code", "123"}, {"Methode", 2}}; }

} // namespace

using RestPymServiceBeforeSetUp = ManualRuntimeTest;

// Uses the plain runtime fixture under a name of its own, because RestClientTest::SetUp would
// already have set the client up.
TEST_F(RestPymServiceBeforeSetUp, DomainThrowsTheSetUpText)
{
    // The base URL is kept for the whole process, so this can be tested only while no earlier test
    // has set one.
    if (!RestPymService::serverDomain().isNull())
        GTEST_SKIP() << "another test of this process has set the client up";
    // Caught by hand because the thrown value is a QString whose text is compared. The constructor
    // is what throws; no load is needed.
    try {
        TestCaller caller(QStringLiteral("api/mainapi/Login"), QVariant());
        FAIL() << "no throw";
    } catch (const QString& text) {
        EXPECT_EQ(text, QStringLiteral("You Should setUp RestPymService first!\nUse RestService.setUp() function."));
    }
}

TEST(RestPymService, SetUpAddsTheFinalSlash)
{
    RestPymService::setUp(QStringLiteral("http://example.test/base"));
    EXPECT_EQ(RestPymService::domain(), QStringLiteral("http://example.test/base/"));
    RestPymService::setUp(QStringLiteral("http://example.test/"));
    EXPECT_EQ(RestPymService::domain(), QStringLiteral("http://example.test/"));
    RestPymService::setUp(QString(""));
    EXPECT_EQ(RestPymService::domain(), QStringLiteral("/"));
}

TEST_F(RestCallerTest, LocationsAreJoinedToTheBaseUrl)
{
    const QString base = RestPymService::domain();
    // The base ends in a slash, so one leading slash of a location is dropped and "/api" and "api"
    // give the same URL. Only one is dropped: "//api/mainapi/X" keeps its second slash and so has
    // two after the port. A whole URL is taken unchanged.
    const QList<QPair<QString, QString>> cases = {
        {"/api/mainapi/Login", base + "api/mainapi/Login"},
        {"api/mainapi/Login", base + "api/mainapi/Login"},
        {"//api/mainapi/X", base + "/api/mainapi/X"},
        {"https://elsewhere.test/Whole", "https://elsewhere.test/Whole"},
    };
    // These callers are never loaded; the URL is already complete after construction.
    for (const auto& [location, url] : cases)
        EXPECT_EQ(TestCaller(location, newReply()).url(), url) << location.toStdString();

    TestCaller caller(QStringLiteral("api/mainapi/Login"), newReply());
    caller.load();
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(server.requests().last().path, QByteArray("/api/mainapi/Login"));
}

TEST_F(RestCallerTest, GetSendsTheMembersAsQueryAndPostSendsJson)
{
    // The last argument, true, makes this a GET; the caller below leaves it out and sends a POST.
    TestCaller get(QStringLiteral("/api/mainapi/Find"), newReply(), true, false, QDateTime(), true);
    get.load(codeRequest());
    ASSERT_TRUE(answered(get));
    StandIn::Request sent = server.requests().last();
    EXPECT_EQ(sent.method, QByteArray("GET"));
    EXPECT_EQ(sent.queryValue(QStringLiteral("code")), QStringLiteral("123"));
    // The number 2 of the request object arrives as the text "2", since a query holds only text.
    EXPECT_EQ(sent.queryValue(QStringLiteral("Methode")), QStringLiteral("2"));
    EXPECT_TRUE(sent.body.isEmpty());

    RestTestRequest request;
    request.code = QStringLiteral("7");
    request.Methode = 3;
    TestCaller post(QStringLiteral("/api/mainapi/Send"), newReply());
    post.load(QVariant::fromValue(request));
    ASSERT_TRUE(answered(post));
    sent = server.requests().last();
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(sent.body, com::velqorapp::JSONParser::stringify(QVariant::fromValue(request)).toUtf8());

    // Without an object, and on a reload, the same body goes out again.
    post.load();
    ASSERT_TRUE(answered(post));
    EXPECT_EQ(server.requests().last().body, sent.body);
    post.reLoad(100);
    // The call does not count as loading until the delay has run out on the manual clock, so
    // without this step answered() would return at once and the last request would still be the
    // earlier one.
    advance(100);
    ASSERT_TRUE(answered(post));
    // One GET and three POSTs: with the object, without one, and by the reload.
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests().last().body, sent.body);
}

TEST_F(RestCallerTest, HeadersAreAcceptThenTheCallersOwnThenTheSharedOnes)
{
    RestPymService::addHeader(QStringLiteral("X-Shared"), QStringLiteral("all"));
    CallerWithOwnHeader caller(QStringLiteral("/api/mainapi/H"), newReply());
    caller.load();
    // Reset before the ASSERT, so a failed wait cannot leave X-Shared on the requests of later
    // tests. The load has already taken the header by now, as the check on X-Shared shows.
    RestPymService::resetHeaders();
    ASSERT_TRUE(answered(caller));
    // Only Accept and the X- headers are compared, because the network library adds others, such
    // as Host, whose place is not the subject here.
    QList<QByteArray> names;
    const StandIn::Request sent = server.requests().last();
    for (const auto& header : sent.headers)
        if (header.first == "Accept" || header.first.startsWith("X-"))
            names << header.first;
    EXPECT_EQ(names, (QList<QByteArray>{"Accept", "X-Own", "X-Shared"}));
    EXPECT_TRUE(sent.header("Accept")->startsWith("text/json,text/xml"));
}

TEST_F(RestCallerTest, AnswerBodiesAreJudgedByTheirText)
{
    struct Case {
        QByteArray body;
        QString outcome;
        QString result; // the model's Result afterwards
    };
    // Every body is sent with status 200, so the text alone decides. The first two hold the same
    // message, but only the bare one counts as a server error; the other, spaced differently and
    // with a Result, is mapped. TRUE counts as a result yet leaves the model's Result unset.
    const QList<Case> cases = {
        {R"({"Message":"An error has occurred."})", RestPymEvent::SERVER_ERROR, QString()},
        {R"({"Message": "An error has occurred.","Result":"mapped"})", RestPymEvent::SERVER_RESULT, QStringLiteral("mapped")},
        {"TRUE", RestPymEvent::SERVER_RESULT, QString()},
        {"", RestPymEvent::SERVER_RESULT, QString()},
        {"<html>", RestPymEvent::SERVER_ERROR, QString()},
    };
    for (const Case& c : cases) {
        answerWith(QStringLiteral("/api/mainapi/Judge"), 200, c.body);
        TestCaller caller(QStringLiteral("/api/mainapi/Judge"), newReply());
        OutcomeLog log(caller);
        caller.load();
        ASSERT_TRUE(answered(caller));
        // No then or catch2 callback is given here, so the first line is the caller's own event.
        EXPECT_EQ(log.lines.value(0), "own:" + c.outcome) << c.body.toStdString();
        EXPECT_EQ(replyOf(caller).Result, c.result) << c.body.toStdString();
        // The raw text is kept even when the answer was judged an error.
        EXPECT_EQ(caller.pureData(), QString::fromUtf8(c.body));
    }
}

TEST_F(RestCallerTest, GoodAnswerReportsInTheFixedOrder)
{
    answerWith(QStringLiteral("/api/mainapi/Good"), 200, goodAnswer);
    TestCaller caller(QStringLiteral("/api/mainapi/Good"), newReply());
    OutcomeLog log(caller);
    // Callbacks may be added after load has returned, because the answer is reported only once
    // events are pumped.
    caller.load().then(log.result()).onConnected(log.connected());
    ASSERT_TRUE(answered(caller));
    // The callback given to then comes first, next the caller's listeners, then the shared
    // dispatcher's, and onConnected last.
    EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT", "connected"}));
    EXPECT_EQ(log.codes.value(0), 200);
    EXPECT_EQ(replyOf(caller).Result, QStringLiteral("first"));
    EXPECT_EQ(replyOf(caller).ErrorId, 0);
    EXPECT_TRUE(caller.isConnected);
}

TEST_F(RestCallerTest, ServerFailureStatusServesTheCachedAnswerWith502)
{
    const QString path = QStringLiteral("/api/mainapi/Cached");
    seedCache(path);
    TestCaller caller(path, newReply());
    answerWith(path, 500, "broken");
    OutcomeLog log(caller);
    caller.load().then(log.result()).catch2(log.error()).onConnected(log.connected());
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT", "connected"}));
    // The server sent 500, but the report carries 502. With a SERVER_RESULT this code tells a
    // cached answer from a live one, which has 200.
    EXPECT_EQ(log.codes.value(0), 502);
    // The server did answer, if only with a failure, so the event counts as connected and
    // onConnected is called.
    EXPECT_TRUE(log.connectedFlags.value(0));
    EXPECT_EQ(replyOf(caller).Result, QStringLiteral("first"));

    // Without a stored answer the same status is a connection error.
    TestCaller fresh(QStringLiteral("/api/mainapi/Cached2"), newReply());
    // A path of its own, so the answer stored above cannot stand in for this one.
    answerWith(QStringLiteral("/api/mainapi/Cached2"), 500, "broken");
    OutcomeLog freshLog(fresh);
    fresh.load().catch2(freshLog.error()).onConnected(freshLog.connected());
    ASSERT_TRUE(answered(fresh));
    EXPECT_EQ(freshLog.lines,
              (QStringList{"error:CONNECTION_ERROR", "own:CONNECTION_ERROR", "shared:CONNECTION_ERROR", "connected"}));
    EXPECT_EQ(freshLog.codes.value(0), 502);
}

TEST_F(RestCallerTest, NoAnswerAtAllServesTheCachedAnswerWithoutConnecting)
{
    // A server that takes the request and never answers ends the call after
    // the idle time-out, like one that drops the connection.
    const ShortIdleTimeout idle;
    // Each mode has its own path, so neither the stored answer nor the behaviour of one round
    // reaches the other.
    for (const QByteArray mode : {"drop", "hang"}) {
        const QString path = QStringLiteral("/api/mainapi/NoAnswer-") + QString::fromLatin1(mode);
        seedCache(path);
        TestCaller caller(path, newReply());
        StandIn::Behaviour none;
        none.mode = mode;
        server.setBehaviour(path, none);
        OutcomeLog log(caller);
        caller.load().then(log.result()).onConnected(log.connected());
        ASSERT_TRUE(answered(caller)) << mode.constData();
        // There is no "connected" line: unlike after a status 500, nothing came back from the
        // server, so onConnected is not called.
        EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}))
            << mode.constData();
        EXPECT_EQ(log.codes.value(0), 502);
        EXPECT_FALSE(log.connectedFlags.value(0));
        EXPECT_EQ(replyOf(caller).Result, QStringLiteral("first"));
    }
}

TEST_F(RestCallerTest, NonJsonAnswerWithoutAServerErrorListenerBecomesAConnectionError)
{
    const QString path = QStringLiteral("/api/mainapi/Garbage");
    answerWith(path, 200, "not json");
    TestCaller caller(path, newReply());
    // With false the log does not listen for SERVER_ERROR on the caller. That choice is what makes
    // the caller go on to a connection error.
    OutcomeLog log(caller, false);
    int calls = 0;
    caller.load().catch2([&calls] { ++calls; }).onConnected(log.connected());
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(log.lines, (QStringList{"shared:SERVER_ERROR", "own:CONNECTION_ERROR", "shared:CONNECTION_ERROR", "connected"}));
    // The error callback hears both the server error and the connection error that follows it.
    EXPECT_EQ(calls, 2);
    // Index 1 is the caller's own CONNECTION_ERROR; index 0 belongs to the shared SERVER_ERROR.
    // The "connected" line adds no code, so codes and lines match only up to it.
    EXPECT_EQ(log.codes.value(1), 502);

    TestCaller listening(path, newReply());
    OutcomeLog listened(listening);
    listening.load().catch2(listened.error());
    ASSERT_TRUE(answered(listening));
    // With a listener on the caller the matter ends at the server error, and no connection error
    // follows.
    EXPECT_EQ(listened.lines, (QStringList{"error:SERVER_ERROR", "own:SERVER_ERROR", "shared:SERVER_ERROR"}));
}

TEST_F(RestCallerTest, UnauthorizedIsReportedAndItsBodyNeverCached)
{
    const QString path = QStringLiteral("/api/mainapi/Secret");
    answerWith(path, 401, goodAnswer, 1);
    TestCaller caller(path, newReply());
    OutcomeLog log(caller);
    caller.load().catch2(log.error()).then(log.result());
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(log.lines.mid(0, 3), (QStringList{"error:SERVER_UNAUTHORIZED", "own:SERVER_UNAUTHORIZED", "shared:SERVER_UNAUTHORIZED"}));
    // The body of the 401 is still mapped and reported as a result after the three unauthorized
    // reports; it is only kept out of the cache.
    EXPECT_EQ(log.lines.value(3), QStringLiteral("result:SERVER_RESULT"));

    // Nothing was stored: an unreachable server now gives a connection error.
    dropConnections(path);
    // A second log on the same caller starts empty, so its first line belongs to the load below.
    // Had the 401's body been stored, that line would be own:SERVER_RESULT.
    OutcomeLog later(caller);
    caller.load();
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(later.lines.value(0), QStringLiteral("own:CONNECTION_ERROR"));
}

TEST_F(RestCallerTest, InstantCachedAnswerArrivesOnALaterFrameAndTheNetworkAnswerIsComparedWithIt)
{
    struct Case {
        QByteArray network;
        bool listensForUpdate;
        QStringList then; // what the network answer gives after the cached one
        QString result;
    };
    // An equal network answer gives only SERVER_WAS_UPDATED, and the then callback is not called
    // again. A different one gives SERVER_RESULT_UPDATE if the caller has a listener for it, and
    // otherwise a second plain SERVER_RESULT.
    const QList<Case> cases = {
        {goodAnswer, true, {"own:SERVER_WAS_UPDATED", "shared:SERVER_WAS_UPDATED"}, "first"},
        {otherAnswer, true, {"result:SERVER_RESULT_UPDATE", "own:SERVER_RESULT_UPDATE", "shared:SERVER_RESULT_UPDATE"}, "second"},
        {otherAnswer, false, {"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}, "second"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = QStringLiteral("/api/mainapi/Instant%1").arg(n++);
        seedCache(path);
        // Must come after seedCache, which sets a behaviour for the same path.
        answerSlowly(path, c.network);
        advance(10); // the stored answer is older than the caller: stale
        TestCaller caller(path, newReply(), true, true);
        OutcomeLog log(caller, true, c.listensForUpdate);
        caller.load().then(log.result());
        // Even a stored answer is not reported from inside load, so callbacks added after it miss
        // nothing.
        EXPECT_TRUE(log.lines.isEmpty());
        stepFrames(1);
        EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}));
        EXPECT_EQ(replyOf(caller).Result, QStringLiteral("first"));
        ASSERT_TRUE(answered(caller));
        // The first three lines are the cached answer's reports; what follows them is the
        // network's.
        EXPECT_EQ(log.lines.mid(3), c.then) << c.network.toStdString();
        EXPECT_EQ(replyOf(caller).Result, c.result);
    }
}

// The cached answer waits for the next frame; when the network answers first,
// the cached one is out of date and never delivered over it.
TEST_F(RestCallerTest, ANetworkAnswerBeforeTheFrameWinsOverTheInstantCachedOne)
{
    const QString path = QStringLiteral("/api/mainapi/Early");
    seedCache(path);
    // Sent without a delay, and no frame is stepped before the wait below, so the network answer
    // comes first.
    answerWith(path, 200, otherAnswer);
    TestCaller caller(path, newReply(), true, true);
    OutcomeLog log(caller, true, true);
    caller.load().then(log.result());
    ASSERT_TRUE(answered(caller));
    // Gives the queued cached answer several frames in which to appear. If it did, there would be
    // more lines and Result would be back at "first".
    stepFrames(3);
    EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}));
    EXPECT_EQ(replyOf(caller).Result, QStringLiteral("second"));
}

TEST_F(RestCallerTest, CancelAfterLoadStillDeliversTheQueuedCachedAnswerWithoutCallbacks)
{
    const QString path = QStringLiteral("/api/mainapi/Cancel");
    seedCache(path);

    TestCaller caller(path, newReply(), true, true);
    OutcomeLog log(caller);
    caller.load().then(log.result());
    caller.cancel();
    stepFrames(1);
    // Cancelling drops the callback given to then, so there is no "result:" line, but the
    // listeners still hear the cached answer.
    EXPECT_EQ(log.lines, (QStringList{"own:SERVER_RESULT", "shared:SERVER_RESULT"}));
    pumpPending();
    // Besides the seed, the cancelled request may or may not have reached the
    // server by then; it is never sent again.
    EXPECT_LE(server.requests().size(), 2);
}

TEST_F(RestCallerTest, TwoReloadsInARowSendOneRequestAfterTheSecond)
{
    TestCaller caller(QStringLiteral("/api/mainapi/Retry"), newReply());
    // This reload is due at 20000. The second, asked for at 10000, replaces it and is due at
    // 30000: at 29999 nothing is loading, though the first one's time has passed, and one step
    // later the request starts.
    caller.reLoad(20000);
    advance(10000);
    caller.reLoad(20000);
    advance(19999);
    EXPECT_FALSE(caller.isLoading());
    advance(1);
    EXPECT_TRUE(caller.isLoading());
    ASSERT_TRUE(answered(caller));
    // Goes well beyond both delays, to show that no reload is left waiting.
    advance(40000);
    pumpPending();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(RestCallerTest, OfflineAnswersStayOffUntilAReloadAllowsThemButNeverForUncachedOperations)
{
    for (const bool uncached : {false, true}) {
        const QString path = uncached ? QStringLiteral("/api/mainapi/Submit") : QStringLiteral("/api/mainapi/NotAllowed");
        answerWith(path, 200, goodAnswer);
        // The third argument, false, turns offline answers off, so the good answer of the first
        // load does not help when the connection is dropped.
        TestCaller caller(path, newReply(), false);
        if (uncached)
            caller.neverCacheAnswers();
        caller.load();
        ASSERT_TRUE(answered(caller));

        dropConnections(path);
        OutcomeLog before(caller);
        caller.load();
        ASSERT_TRUE(answered(caller));
        EXPECT_EQ(before.lines.value(0), QStringLiteral("own:CONNECTION_ERROR"));

        // A reload's good answer is stored, and stands in once the server is gone.
        answerWith(path, 200, goodAnswer, 1);
        // Asking for a reload is what allows offline answers from here on, except for the caller
        // that called neverCacheAnswers.
        caller.reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(caller));
        dropConnections(path);
        OutcomeLog after(caller);
        caller.reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(caller));
        // The same steps end differently: the ordinary caller is served its stored answer, the
        // uncached one still reports a connection error.
        EXPECT_EQ(after.lines.value(0), uncached ? QStringLiteral("own:CONNECTION_ERROR") : QStringLiteral("own:SERVER_RESULT"))
            << path.toStdString();
    }
}


TEST_F(RestCallerTest, NoLogLineHoldsARequestAnAnswerAHeaderValueOrAQuery)
{
    const QString path = QStringLiteral("/api/mainapi/Private");
    answerWith(path, 200, R"({"ErrorId":0,"Result":"answer-secret"})");
    RestPymServiceCaller::logger = true;
    LogCapture log;
    // The location brings a query of its own and the request object adds a second one, so both
    // sources of query text are covered.
    CallerWithOwnHeader get(server.url(path).toString() + QStringLiteral("?key=places-key"), newReply(), true, false,
                            QDateTime(), true);
    get.load(QVariantMap{{"code", "query-secret"}});
    ASSERT_TRUE(answered(get));
    CallerWithOwnHeader post(path, newReply());
    post.load(QVariantMap{{"code", "body-secret"}});
    ASSERT_TRUE(answered(post));
    dropConnections(path);
    // Loading without an object sends the previous body again, so the lines written about a failed
    // request are checked for it too.
    post.load();
    ASSERT_TRUE(answered(post));
    RestPymServiceCaller::logger = false;
    // With nothing captured the loop below would pass without checking a single line.
    ASSERT_FALSE(log.captured().isEmpty());
    for (const QString& line : log.captured())
        for (const char* secret : {"places-key", "query-secret", "body-secret", "answer-secret", "own-header-value"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
}

#include "RestPymServiceCallerTest.moc"
