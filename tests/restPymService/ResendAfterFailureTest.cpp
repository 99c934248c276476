#include "restPymService/RestClientTesting.h"

#include <gtest/gtest.h>

using restPymService::RestPymService;

namespace {

class ResendAfterFailureTest : public RestClientTest {
protected:
    qsizetype seen(const QString& path)
    {
        qsizetype count = 0;
        for (const StandIn::Request& request : server.requests())
            count += request.path == path.toUtf8() ? 1 : 0;
        return count;
    }
};

} // namespace

// After a failed try the same request may go out again only when that cannot
// repeat what the server did: a GET or HEAD, or any request that never
// reached the server. A new load is the user's own and starts afresh.
TEST_F(ResendAfterFailureTest, OnlyARepeatableOrUnsentRequestMayGoOutAgain)
{
    struct Case {
        const char* method;
        bool reachesServer;
        bool mayResend;
    };
    const Case cases[] = {
        {"GET", true, true},    {"HEAD", true, true},   {"POST", true, false}, {"PUT", true, false},
        {"PATCH", true, false}, {"DELETE", true, false}, {"GET", false, true},  {"POST", false, true},
        {"DELETE", false, true},
    };
    const QString closed = closedAddress();
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(QStringLiteral("*"), drop);
    int row = 0;
    for (const Case& c : cases) {
        const std::string what = std::string(c.method) + (c.reachesServer ? " dropped" : " refused");
        const QString path = QStringLiteral("/api/mainapi/Lost%1").arg(++row);
        RestPymService::setUp(c.reachesServer ? server.url().toString() : closed);
        TestCaller caller(path, QVariant(), true, false, QDateTime(), c.method);
        EXPECT_TRUE(caller.mayResend()) << what << ": nothing failed yet";
        std::optional<bool> duringFailure;
        caller.load(QVariantMap{{QStringLiteral("n"), 1}}).catch2(platform::events::Callback([&] {
            duringFailure = caller.mayResend();
        }));
        ASSERT_TRUE(answered(caller)) << what;
        EXPECT_EQ(seen(path) > 0, c.reachesServer) << what;
        EXPECT_EQ(duringFailure, std::optional<bool>(c.mayResend)) << what << ": known to the failure's own handler";
        EXPECT_EQ(caller.mayResend(), c.mayResend) << what;
        caller.load(QVariantMap{{QStringLiteral("n"), 2}});
        EXPECT_TRUE(caller.mayResend()) << what;
        caller.cancel();
    }
}

// A request the server answered with something unreadable was had by it;
// the error callback, which hears of it before the connection error, knows.
TEST_F(ResendAfterFailureTest, AnUnreadableAnswerToAPostMayNotGoOutAgain)
{
    const QString path = QStringLiteral("/api/mainapi/Garbled");
    answerWith(path, 200, "not json");
    TestCaller caller(path, QVariant::fromValue(QVariantMap()), true, false, QDateTime(), "POST");
    QList<bool> heard;
    caller.load(QVariantMap{{QStringLiteral("n"), 1}}).catch2(platform::events::Callback([&] {
        heard.append(caller.mayResend());
    }));
    ASSERT_TRUE(answered(caller));
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_FALSE(heard.contains(true)) << "every call of the error callback knows it";
    EXPECT_FALSE(caller.mayResend());
}
