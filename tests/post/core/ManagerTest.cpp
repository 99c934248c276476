#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/SessionLinkScope.h"
#include "post/core/SessionLink.h"
#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/LoginRespond.h"
#include "post/webservice/type/UserDestinationAddressRespond.h"
#include "restPymService/RestClientTesting.h"

#include "com/velqorapp/JSONParser.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

using post::core::EventManager;
using post::core::Manager;
using post::core::SessionLink;
using post::webservice::service::BaseCaller;
using post::webservice::type::LoginRespond;
using post::webservice::type::UserDestinationAddressRespond;
using restPymService::RestPymEvent;

namespace {

// A page that lets the test reach the bookkeeping of its base.
class TestPage : public Manager {
public:
    using Manager::addServecCalled;
    using Manager::chekError;
    using Manager::connectionError;
    using Manager::serverError;

    // The ids of the callers whose request was not sent again.
    QList<int> notSent;

protected:
    // Called in place of the hub event and the retry when a lost request must not be repeated.
    void notSentAgain(BaseCaller& caller) override { notSent.append(caller.id); }
};

class LoadableCaller : public BaseCaller {
public:
    LoadableCaller(const QString& location, int serviceId, bool useGet = false, bool reads = false)
        : BaseCaller(location, QVariant::fromValue(LoginRespond()), true, false, QDateTime(), useGet)
    {
        // The hub reports this id as servicId() and notSent collects it, so a test can tell which
        // caller an entry belongs to.
        id = serviceId;
        // Declares that the operation changes nothing on the server, which allows a retry even for
        // a POST whose answer was lost.
        onlyReads(reads);
    }
    void load() { loadParam(); }
};

// Everything the hub sends, with the moment it was sent.
struct HubLog {
    struct Entry {
        QString type;
        int servicId;
        QString errorMessage;
        int errorId;
        // Read from the runtime's timer, which moves with advance(), so gaps between entries can
        // be compared exactly.
        qint64 at;
    };
    // The callbacks capture this, so a log must not be moved or copied once built; the fixture
    // holds it by unique_ptr, which lets it be built late and still keep one address.
    HubLog()
    {
        for (const QString& type : {EventManager::ERROR, EventManager::SERVER_RESULT, EventManager::CONNECTION_ERROR,
                                    EventManager::SERVER_ERROR})
            Manager::eventDispacher->addEventListener(type, platform::events::Callback([this](EventManager* e) {
                entries.append({e->type(), e->servicId(), e->errorMessage(), e->errorId(),
                                platform::runtime::getTimer()});
            }));
    }
    QList<Entry> entries;
};

class ManagerTest : public RestClientTest {
protected:
    // The log attaches its listeners to Manager::eventDispacher, so it is built only after setup()
    // has run.
    void SetUp() override
    {
        RestClientTest::SetUp();
        Manager::setup();
        // Replaces the sign-out with a note of how many hub entries existed at that moment. The
        // null check covers a sign-out that comes before the log is built.
        SessionLink::logoff = [this] { signOuts.append(hub ? hub->entries.size() : 0); };
        hub = std::make_unique<HubLog>();
    }

    // The parser fills the QVariant in place, so it must already hold a Model: that type decides
    // which fields are read from the JSON.
    template <class Model>
    static QVariant reply(const QByteArray& json)
    {
        QVariant model = QVariant::fromValue(Model());
        com::velqorapp::JSONParser::parse(QString::fromUtf8(json), model);
        return model;
    }

    platform::display::Ref<TestPage> page = platform::display::make<TestPage>();
    std::unique_ptr<HubLog> hub;
    QList<qsizetype> signOuts; // how many hub events had gone out at each sign-out
    // Built with the fixture, before SetUp() replaces logoff, so it saves the function found
    // there. As the last member it is destroyed first, and the lambda that uses hub and signOuts
    // is gone before they are.
    SessionLinkScope sessionLink;
};

} // namespace

TEST_F(ManagerTest, ReplyCheckFollowsItsRulesInOrder)
{
    struct Case {
        const char* json;
        int service;
        bool fails;
        QString type;
        int errorId;
        QString message;
    };
    const QString notValid = QStringLiteral("نام کاربری و یا کلمه عبور شما معتبر نمی باشد.");
    // "IsNotValid" is an error only under service 1, where a fixed text replaces the title "t". A
    // missing Result is an error under service 0, yet with ErrorId 22 it passes under 1 and 3.
    // With a Result present, 22 and 7 pass and a negative id fails: -1.7 is cut to -1, not rounded
    // to -2.
    const QList<Case> cases = {
        {R"({"ErrorId":0,"ErrorTitle":"t","Result":"IsNotValid"})", 1, true, EventManager::ERROR, 0, notValid},
        {R"({"ErrorId":0,"ErrorTitle":"t","Result":"IsNotValid"})", 0, false, EventManager::SERVER_RESULT, 0, "t"},
        {R"({"ErrorId":22,"ErrorTitle":"t"})", 3, false, EventManager::SERVER_RESULT, 22, "t"},
        {R"({"ErrorId":22,"ErrorTitle":"t"})", 1, false, EventManager::SERVER_RESULT, 22, "t"},
        {R"({"ErrorId":22,"ErrorTitle":"t"})", 0, true, EventManager::ERROR, 22, "t"},
        {R"({"ErrorId":22,"ErrorTitle":"t","Result":"x"})", 0, false, EventManager::SERVER_RESULT, 22, "t"},
        {R"({"ErrorId":7,"ErrorTitle":"t","Result":"x"})", 0, false, EventManager::SERVER_RESULT, 7, "t"},
        {R"({"ErrorId":-1.7,"ErrorTitle":"bad","Result":"x"})", 0, true, EventManager::ERROR, -1, "bad"},
        {R"({})", 0, true, EventManager::ERROR, 0, ""},
        {R"({"Result":"x"})", 0, false, EventManager::SERVER_RESULT, 0, ""},
    };
    for (const Case& c : cases) {
        // Each check must send exactly one event whether it passes or fails, so the log is emptied
        // before every case.
        hub->entries.clear();
        EXPECT_EQ(page->chekError(reply<LoginRespond>(c.json), c.service), c.fails) << c.json << " " << c.service;
        ASSERT_EQ(hub->entries.size(), 1) << c.json;
        EXPECT_EQ(hub->entries[0].type, c.type) << c.json << " " << c.service;
        EXPECT_EQ(hub->entries[0].errorId, c.errorId) << c.json;
        EXPECT_EQ(hub->entries[0].errorMessage, c.message) << c.json;
        EXPECT_EQ(hub->entries[0].servicId, c.service);
    }
    // A list "Result" is missing only when the answer sends null, which the
    // mapper turns into an empty list: an answer without one passes.
    EXPECT_FALSE(page->chekError(reply<UserDestinationAddressRespond>(R"({"ErrorId":0})"), 0));
    // The case with ErrorId -1 failed without a sign-out: being negative is not enough to end the
    // session.
    EXPECT_TRUE(signOuts.isEmpty());
}

TEST_F(ManagerTest, ExpiredSessionSignsOutBeforeTheErrorExceptUnderTheSignOutId)
{
    const QVariant expired = reply<LoginRespond>(R"({"ErrorId":-21,"ErrorTitle":"expired","Result":"x"})");
    // The reply still counts as failed, but signing out here would let the answer to a sign-out
    // start another one.
    EXPECT_TRUE(page->chekError(expired, BaseCaller::logOffServiceId));
    EXPECT_TRUE(signOuts.isEmpty());
    EXPECT_TRUE(page->chekError(expired, 0));
    // The single 1 is the event of the first check. The second check's own event was not out yet
    // when logoff ran, so the sign-out came first.
    EXPECT_EQ(signOuts, (QList<qsizetype>{1}));
    ASSERT_EQ(hub->entries.size(), 2);
    EXPECT_EQ(hub->entries[1].type, EventManager::ERROR);
    EXPECT_EQ(hub->entries[1].errorId, -21);
}

TEST_F(ManagerTest, ConnectionFailuresRetryEveryTwentySecondsWithAHubEventEachTime)
{
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(QStringLiteral("*"), drop);
    LoadableCaller caller(QStringLiteral("/api/mainapi/Retry"), 9, true);
    page->addServecCalled(&caller);
    caller.addEventListener(RestPymEvent::CONNECTION_ERROR, platform::events::Callback::bind(page.get(), &TestPage::connectionError));
    caller.load();
    for (int failure = 0; failure < 3; ++failure) {
        ASSERT_TRUE(answered(caller));
        ASSERT_EQ(hub->entries.size(), failure + 1);
        // At 19999 ms after the failure nothing may be sent yet; one more millisecond starts the
        // retry, which the next pass sees dropped again.
        advance(19999);
        EXPECT_FALSE(caller.isLoading());
        advance(1);
        EXPECT_TRUE(caller.isLoading());
    }
    for (const auto& entry : hub->entries) {
        EXPECT_EQ(entry.type, EventManager::CONNECTION_ERROR);
        EXPECT_EQ(entry.servicId, 9);
    }
    // Waiting for an answer does not move the manual clock, so the gap is exactly the retry delay.
    EXPECT_EQ(hub->entries[1].at - hub->entries[0].at, 20000);
    EXPECT_EQ(hub->entries[2].at - hub->entries[1].at, 20000);
    EXPECT_TRUE(page->notSent.isEmpty());
    // The last pass left a request running, and the caller is a local object, so it is stopped
    // before it goes out of scope.
    page->cancelServic(&caller);
}

// A lost answer of a POST may belong to a request the server carried out
// (a complaint filed, an address saved, an SMS sent): it is not sent again,
// the hub still hears of it for the banner, and the page is told so that it
// stops waiting. Refused before it left, it is retried as ever; so is a
// POST whose operation only reads (a price, a list).
TEST_F(ManagerTest, APostThatMayHaveReachedTheServerIsNotRetriedUnlessItOnlyReads)
{
    struct Case {
        bool get;
        bool reachesServer;
        bool retried;
        bool reads = false;
    };
    const QString closed = closedAddress();
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(QStringLiteral("*"), drop);
    // Only the second case, a POST that reaches the server and does not merely read, must be given
    // up; the other five are retried.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, true}, Case{false, false, true},
                         Case{false, true, true, true}, Case{false, false, true, true}}) {
        const std::string what = std::string(c.get ? "GET" : "POST") + (c.reads ? " read" : "") +
                                 (c.reachesServer ? " dropped" : " refused");
        restPymService::RestPymService::setUp(c.reachesServer ? server.url().toString() : closed);
        hub->entries.clear();
        page->notSent.clear();
        LoadableCaller caller(QStringLiteral("/api/mainapi/Submit"), 6, c.get, c.reads);
        page->addServecCalled(&caller);
        caller.addEventListener(RestPymEvent::CONNECTION_ERROR,
                                platform::events::Callback::bind(page.get(), &TestPage::connectionError));
        caller.load();
        ASSERT_TRUE(answered(caller)) << what;
        // The banner's event goes out only for a call that is tried again.
        ASSERT_EQ(hub->entries.size(), c.retried ? 1 : 0) << what;
        if (c.retried)
            EXPECT_EQ(hub->entries[0].type, EventManager::CONNECTION_ERROR) << what;
        // The two reports exclude each other: a retried call gives one hub event and no id here, a
        // call given up gives its id 6 and no hub event.
        EXPECT_EQ(page->notSent, c.retried ? QList<int>{} : QList<int>{6}) << what;
        // This is the whole retry delay, so a caller still idle now will not be sent again.
        advance(20000);
        EXPECT_EQ(caller.isLoading(), c.retried) << what;
        page->cancelServic(&caller);
    }
}

TEST_F(ManagerTest, CancelServicStopsOnlyCallersMadeThroughBaseCaller)
{
    page->cancelServic(nullptr);
    TestCaller direct(QStringLiteral("/api/mainapi/Direct"), QVariant());
    LoadableCaller based(QStringLiteral("/api/mainapi/Based"), 0);
    // Both loads are due in 100 ms. Cancelling must drop the pending load of one and leave the
    // other to start on time.
    direct.reLoad(100);
    based.reLoad(100);
    page->cancelServic(&direct);
    page->cancelServic(&based);
    advance(100);
    EXPECT_TRUE(direct.isLoading());
    EXPECT_FALSE(based.isLoading());
    // This request is really under way, so its answer is awaited before the caller is destroyed.
    ASSERT_TRUE(answered(direct));
}

TEST_F(ManagerTest, ServerErrorOfABaseCallerGoesToTheHubWithoutRetry)
{
    // Status 200 does not save the reply: a body that cannot be parsed is reported as a server
    // error.
    answerWith(QStringLiteral("/api/mainapi/Garbled"), 200, "not json");
    LoadableCaller caller(QStringLiteral("/api/mainapi/Garbled"), 4);
    caller.addEventListener(RestPymEvent::SERVER_ERROR, platform::events::Callback::bind(page.get(), &TestPage::serverError));
    caller.load();
    ASSERT_TRUE(answered(caller));
    ASSERT_EQ(hub->entries.size(), 1);
    EXPECT_EQ(hub->entries[0].type, EventManager::SERVER_ERROR);
    EXPECT_EQ(hub->entries[0].servicId, 4);
    // Three times the delay used after connection failures, so a retry on that schedule would
    // show.
    advance(60000);
    EXPECT_FALSE(caller.isLoading());
}

