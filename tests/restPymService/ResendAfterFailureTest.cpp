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

// A try that failed goes out again only when that cannot repeat what the
// server did: a GET or HEAD, or any request that never reached the server.
// The rule sits in the retry itself, so catchAndReload, an owner's own
// reLoad and the hub's 20 s rule all keep it, and a new load is the user's.
TEST_F(ResendAfterFailureTest, OnlyARepeatableOrUnsentRequestGoesOutAgain)
{
    struct Case {
        const char* method;
        bool reachesServer;
        bool sentAgain;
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
        caller.load(QVariantMap{{QStringLiteral("n"), 1}}).catchAndReload(20000);
        ASSERT_TRUE(answered(caller)) << what;
        const qsizetype first = seen(path);
        EXPECT_EQ(first > 0, c.reachesServer) << what;
        EXPECT_EQ(caller.mayResend(), c.sentAgain) << what;

        advance(20000);
        EXPECT_EQ(caller.isLoading(), c.sentAgain) << what;
        ASSERT_TRUE(answered(caller)) << what;
        pumpUntil([] { return false; }, 50);
        if (c.reachesServer) {
            EXPECT_EQ(seen(path) > first, c.sentAgain) << what;
        }

        if (!c.sentAgain) {
            caller.reLoad(0);
            advance(0);
            EXPECT_FALSE(caller.isLoading()) << what << ": an owner's own retry is refused too";
            caller.load(QVariantMap{{QStringLiteral("n"), 2}});
            EXPECT_TRUE(caller.isLoading()) << what << ": the user may send again";
            ASSERT_TRUE(answered(caller)) << what;
            EXPECT_EQ(seen(path), first + 1) << what;
        }
        caller.cancel();
    }
}

// A request the server answered with something unreadable was had by it.
TEST_F(ResendAfterFailureTest, AnUnreadableAnswerToAPostIsNotSentAgain)
{
    const QString path = QStringLiteral("/api/mainapi/Garbled");
    answerWith(path, 200, "not json");
    TestCaller caller(path, QVariant::fromValue(QVariantMap()), true, false, QDateTime(), "POST");
    caller.load(QVariantMap{{QStringLiteral("n"), 1}}).catchAndReload(0);
    ASSERT_TRUE(answered(caller));
    advance(0);
    EXPECT_FALSE(caller.isLoading());
    EXPECT_EQ(seen(path), 1);
}
