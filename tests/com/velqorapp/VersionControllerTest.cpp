#include "com/velqorapp/VersionController.h"

#include "platform/storage/NamedStore.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/ShortIdleTimeout.h"
#include "support/StandIn.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using com::velqorapp::VersionController;
using platform::storage::NamedStore;

namespace {

TEST(VersionControllerCompare, VersionsCompareByTheirFirstTwoParts)
{
    struct Case {
        const char* application;
        const char* service;
        bool current;
    };
    // A text that is no number is current only against the very same text; an empty service id
    // does not help it.
    const Case cases[] = {
        {"1.2.3", "1.2.9", true},  // the third part never counts
        {"1.2.3", "1.3.0", false},
        {"1.10.0", "1.9.0", true}, // 1.00010 against 1.00009
        {"1.10", "1.9", false},    // two parts are plain decimals: 1.1 against 1.9
        {"1.2.0", "1.2", false},   // 1.00002 against 1.2
        {"1.2.0", "", true},       // no id reads as 0
        {"0.0.1", "", true},
        {"1.2.0", "beta", false},
        {"9.9.9", "beta", false},
        {"beta", "beta", true},
        {"beta", "1.0.0", false},
        {"beta", "", false},
        {" 2.5 ", "2.5", true},
    };
    // isCurrent takes the service's id first, the reverse of the order in the table.
    for (const Case& c : cases)
        EXPECT_EQ(VersionController::isCurrent(c.service, c.application), c.current)
            << c.application << " against " << c.service;

    // With three or more parts the second is padded to five digits and the rest is dropped. A
    // second part longer than that, as in the next line, is kept whole, and an id of two parts is
    // returned unchanged.
    EXPECT_EQ(VersionController::convertedVersion(QStringLiteral("1.2.3.4")), QStringLiteral("1.00002"));
    EXPECT_EQ(VersionController::convertedVersion(QStringLiteral("3.1234567.0")), QStringLiteral("3.1234567"));
    EXPECT_EQ(VersionController::convertedVersion(QStringLiteral("1.10")), QStringLiteral("1.10"));
}

TEST(VersionControllerRequest, IsAJsonPostOfTheApplicationId)
{
    // The request is only built, so nothing has to listen at this address.
    const auto request = VersionController::versionRequest(QStringLiteral("http://127.0.0.1:1/version/check"),
                                                           QStringLiteral("app1"));
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.contentType, QByteArray("application/json"));
    EXPECT_EQ(request.body, QByteArray("{\"AppId\":\"app1\"}"));
    EXPECT_EQ(request.url, QUrl(QStringLiteral("http://127.0.0.1:1/version/check")));
}

class VersionControllerTest : public ManualRuntimeTest {
protected:
    QTemporaryDir stores;
    StandIn server;
    QStringList outcomes;

    void SetUp() override
    {
        // Each test has its own temporary folder, so no stored answer can reach the next test and
        // decide its outcome.
        NamedStore::setDefaultFolder(stores.path());
        VersionController::hintText.clear();
        VersionController::appStoreURL.clear();
        ASSERT_TRUE(server.start());
    }
    // The folder is given back before the fixture's members are destroyed, and the temporary
    // directory with them.
    void TearDown() override { NamedStore::setDefaultFolder({}); }

    // Checks against the service at `path` and waits for `count` outcomes in all.
    void check(const QString& path, bool repeat = false, qsizetype count = 1)
    {
        VersionController::controllVersion(
            [this] { outcomes << QStringLiteral("current"); },
            [this](const QString& message, const QString& link) {
                EXPECT_EQ(link, VersionController::appStoreURL); // set before the call
                outcomes << QStringLiteral("old|") + message + QLatin1Char('|') + link;
            },
            VersionController::versionRequest(server.url(path).toString(), QStringLiteral("org.example.postapp")),
            QStringLiteral("1.2.0"), repeat);
        waitFor(count);
    }
    // `count` is the total since the start of the test, not the number of new outcomes. Pending
    // events are handled once more before the exact comparison, so a callback that comes twice
    // fails the test.
    void waitFor(qsizetype count)
    {
        ASSERT_TRUE(pumpUntil([&] { return outcomes.size() >= count; }));
        pumpPending();
        ASSERT_EQ(outcomes.size(), count);
    }
    // The key is "version" followed by the full address, so each path of the server has an answer
    // of its own.
    QString stored(const QString& path)
    {
        return NamedStore::shared(VersionController::storeName)
            .value(QStringLiteral("version") + server.url(path).toString())
            .toText();
    }
    // Gives an empty text if the file cannot be opened.
    static QString fixture(const QString& name)
    {
        QFile file(StandIn::defaultFixtures() + QStringLiteral("/version/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void goOffline(const QString& path) { server.setBehaviour(path, {0, 0, "drop", std::nullopt, {}, -1}); }
    void answerWith(const QString& path, const QByteArray& body)
    {
        server.setBehaviour(path, {200, 0, "normal", body, "application/xml", -1});
    }
};

const QString oldMessage = QStringLiteral("این نسخه دیگر پشتیبانی نمی شود. لطفا نسخه جدید را نصب کنید.");
const QString oldLink = QStringLiteral("https://127.0.0.1/play/store/apps/details?id=org.example.postapp");

TEST_F(VersionControllerTest, PostsTheApplicationIdAndKeepsTheAnswer)
{
    check(QStringLiteral("/version/check"));
    EXPECT_EQ(outcomes, QStringList({"current"}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, QByteArray("POST"));
    EXPECT_EQ(requests[0].path, QByteArray("/version/check"));
    EXPECT_EQ(requests[0].header("content-type"), QByteArray("application/json"));
    EXPECT_EQ(requests[0].body, QByteArray("{\"AppId\":\"org.example.postapp\"}"));
    // The answer is stored word for word, not in a parsed form.
    EXPECT_EQ(stored(QStringLiteral("/version/check")), fixture(QStringLiteral("check.xml")));
}

TEST_F(VersionControllerTest, OldVersionGetsTheMessageAndTheStoreLink)
{
    check(QStringLiteral("/version/old"));
    EXPECT_EQ(outcomes, QStringList({QStringLiteral("old|") + oldMessage + QLatin1Char('|') + oldLink}));
    // The static members keep the same message and link that the callback received.
    EXPECT_EQ(VersionController::hintText, oldMessage);
    EXPECT_EQ(VersionController::appStoreURL, oldLink);

    // A callback of one argument gets the message alone; one of none, nothing.
    QStringList messages;
    VersionController::controllVersion([] {}, [&](const QString& message) { messages << message; },
                                       VersionController::versionRequest(server.url(QStringLiteral("/version/old")).toString(),
                                                                         QStringLiteral("org.example.postapp")),
                                       QStringLiteral("1.2.0"));
    ASSERT_TRUE(pumpUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList({oldMessage}));
    bool called = false;
    VersionController::controllVersion([] {}, [&] { called = true; },
                                       VersionController::versionRequest(server.url(QStringLiteral("/version/old")).toString(),
                                                                         QStringLiteral("org.example.postapp")),
                                       QStringLiteral("1.2.0"));
    EXPECT_TRUE(pumpUntil([&] { return called; }));
}

// A message too short to show must not let an old version pass: the callback still comes, with an
// empty message and the link, while hintText holds the single character.
TEST_F(VersionControllerTest, ShortMessageStillStopsTheVersionWithTheStoreLink)
{
    check(QStringLiteral("/version/nomessage"));
    EXPECT_EQ(outcomes, QStringList({QStringLiteral("old||") + oldLink}));
    EXPECT_EQ(VersionController::hintText, QStringLiteral("!"));
}

TEST_F(VersionControllerTest, OfflineTheStoredAnswerDecides)
{
    const QString path = QStringLiteral("/version/old");
    goOffline(path);
    check(path, false, 1);
    EXPECT_EQ(outcomes, QStringList({"current"})); // never reached: current

    // The server answers again, and this check fills the store. Without it the third outcome would
    // be "current" like the first.
    server.reset();
    check(path, false, 2);
    goOffline(path);
    check(path, false, 3);
    EXPECT_EQ(outcomes[2], QStringLiteral("old|") + oldMessage + QLatin1Char('|') + oldLink);
}

TEST_F(VersionControllerTest, AFailedServiceIsNoAnswerSoTheStoredOneDecides)
{
    const QString path = QStringLiteral("/version/old");
    check(path);
    const QString old = outcomes[0];
    ASSERT_TRUE(old.startsWith(QStringLiteral("old|")));
    // Has to live through the whole loop, since the hanging case can end only by a time-out.
    const ShortIdleTimeout idle;
    // Well formed and sent with status 200, about 7 MB long; only its depth makes it a failed
    // answer.
    const QByteArray deep = QByteArray("<a>").repeated(1000000) + QByteArray("</a>").repeated(1000000);
    // The 502 page holds a readable answer whose id 0 would make the version current. Expecting
    // the old outcome shows that the status is judged before the body.
    const struct {
        const char* name;
        StandIn::Behaviour behaviour;
    } failures[] = {
        {"truncated", {0, 0, "truncated", std::nullopt, {}, -1}},
        {"dropped", {0, 0, "drop", std::nullopt, {}, -1}},
        {"500 page", {500, 0, "normal", QByteArray("<html><body>Internal error</body></html>"), "text/html", -1}},
        {"502 page", {502, 0, "normal", QByteArray("<v><id>0</id></v>"), "application/xml", -1}},
        {"empty 503", {503, 0, "normal", QByteArray(""), "text/plain", -1}},
        {"time-out", {0, 0, "hang", std::nullopt, {}, -1}},
        {"a million levels", {200, 0, "normal", deep, "application/xml", -1}},
    };
    // The first check has already left one outcome, and each failure must add exactly one more.
    qsizetype count = 1;
    for (const auto& failure : failures) {
        server.setBehaviour(path, failure.behaviour);
        check(path, false, ++count);
        EXPECT_EQ(outcomes.last(), old) << failure.name;
        EXPECT_EQ(stored(path), fixture(QStringLiteral("old.xml"))) << failure.name;
    }
}

TEST_F(VersionControllerTest, BrokenAnswerIsCurrentAndKeepsTheStoredOne)
{
    const QString path = QStringLiteral("/version/old");
    check(path);
    // Unlike a failed service, an answer that arrives but cannot be read does not fall back on the
    // store: the version is current although the stored answer says old, and that answer is kept.
    answerWith(path, fixture(QStringLiteral("broken.xml")).toUtf8());
    check(path, false, 2);
    EXPECT_EQ(outcomes[1], QStringLiteral("current"));
    EXPECT_EQ(stored(path), fixture(QStringLiteral("old.xml")));

    // Text without markup is a document without elements: stored, and no id is current.
    answerWith(path, "maintenance");
    check(path, false, 3);
    EXPECT_EQ(outcomes[2], QStringLiteral("current"));
    EXPECT_EQ(stored(path), QStringLiteral("maintenance"));
}

TEST_F(VersionControllerTest, StoreLinkThatIsNoWebAddressIsNotKept)
{
    const QString path = QStringLiteral("/version/old");
    // 9.0 is above 1.2.0, so the version is old and the message gets through. The link has no web
    // scheme, so the callback and appStoreURL both get an empty one.
    answerWith(path, "<v><id>9.0</id><url_android>javascript:alert(1)</url_android><text>update</text></v>");
    check(path);
    EXPECT_EQ(outcomes, QStringList({"old|update|"}));
    EXPECT_TRUE(VersionController::appStoreURL.isEmpty());
}

TEST_F(VersionControllerTest, EveryReturnToTheForegroundChecksAgainWhenAskedTo)
{
    check(QStringLiteral("/version/check"), true, 1);
    // Leaving and returning is what sends the next request, so each pair adds one outcome without
    // another call to check.
    runtime.application().deactivate();
    runtime.application().activate();
    waitFor(2);
    runtime.application().deactivate();
    runtime.application().activate();
    waitFor(3);
    EXPECT_EQ(server.requests().size(), 3);

    // A check without repetition replaces the armed one: activations send nothing.
    check(QStringLiteral("/version/check"), false, 4);
    runtime.application().deactivate();
    runtime.application().activate();
    // This last check gives a stray request from the activation time to arrive. The total must
    // then be 3 + 1 + 1 = 5.
    check(QStringLiteral("/version/old"), false, 5);
    EXPECT_EQ(server.requests().size(), 5);
}

} // namespace
