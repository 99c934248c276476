#include "post/ServiceTesting.h"

#include "dataManager/SavedDatas2.h"

#include "post/webservice/service/BaseCaller.h"
#include "PopMenu1.h"
#include "platform/screens/Library.h"
#include "popForm/Hints.h"
#include "popForm/PopMenuContent.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using post::core::UserManager;

namespace {

const QString mobile = QStringLiteral("09121234567");
const QString standInToken = QStringLiteral("standin-session-token-5f2c");

class UserManagerTest : public PostServiceTest {
protected:
    StandIn::Request lastRequest() { return server.requests().last(); }

    // The stored session as a restart would read it.
    static QVariant stored(const QString& key) { return GlobalStorage::load(key); }

    void signIn()
    {
        session().login(mobile);
        ASSERT_TRUE(logged("LOGGED"));
        session().activation(QStringLiteral("48213"));
        ASSERT_TRUE(logged("ACTIVE"));
        events.lines.clear();
    }
};

} // namespace

TEST_F(UserManagerTest, SignInByCodeThenRestartThenSignOutAgainstTheStandIn)
{
    session().login(mobile);
    EXPECT_EQ(events.lines, QStringList{"TRY_TO_LOGGED"});
    EXPECT_TRUE(UserManager::isLogged()) << "the number is held from the start of the request";
    ASSERT_TRUE(logged("LOGGED"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_LOGGED", "hub:SERVER_RESULT", "LOGGED"}));

    StandIn::Request sent = lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/mainapi/Login");
    EXPECT_FALSE(sent.header("Token").has_value());
    EXPECT_EQ(bodyOf(sent), (QJsonObject{{"MobileNumber", mobile}, {"ReagentCode", QJsonValue::Null},
                                         {"FirstName", QJsonValue::Null}, {"LastName", QJsonValue::Null},
                                         {"NationalCode", QJsonValue::Null}, {"PostalCode", QJsonValue::Null},
                                         {"BornDate", QJsonValue::Null}}));
    EXPECT_EQ(stored(UserManager::userMobileKey).toString(), mobile);
    EXPECT_EQ(UserManager::activeCode(), "48213");
    EXPECT_FALSE(UserManager::recovery);

    events.lines.clear();
    session().activation(QStringLiteral("48213"), QStringLiteral(""), false);
    ASSERT_TRUE(logged("ACTIVE"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_ACTIVE", "hub:SERVER_RESULT", "ACTIVE"}));
    sent = lastRequest();
    EXPECT_EQ(sent.path, "/api/mainapi/activation");
    EXPECT_EQ(bodyOf(sent), (QJsonObject{{"ActiveCode", "48213"}, {"MobileNumber", mobile},
                                         {"OneSignalId", QJsonValue::Null}, {"pass", ""}, {"Recovery", false}}));
    EXPECT_EQ(UserManager::token(), standInToken);
    EXPECT_EQ(stored(UserManager::tokenKey).toString(), standInToken);
    EXPECT_TRUE(UserManager::isActive());

    restart();
    EXPECT_TRUE(events.lines.isEmpty());
    EXPECT_TRUE(UserManager::isActive());
    EXPECT_EQ(UserManager::token(), standInToken);
    EXPECT_EQ(UserManager::userMobile(), mobile);

    SavedDatas2::save(QStringLiteral("an offline answer"), QStringLiteral("the user's addresses"));
    const qsizetype before = server.requests().size();
    session().logoff();
    EXPECT_FALSE(SavedDatas2::load(QStringLiteral("an offline answer")).isValid())
        << "the offline answers hold the user's data and go with the session";
    EXPECT_EQ(events.lines, QStringList{"LOGOUT"}) << "sign-out does not wait for the server";
    EXPECT_FALSE(UserManager::isActive() || UserManager::isLogged() || UserManager::isGetPass());
    ASSERT_TRUE(requestsReached(before + 1));
    sent = lastRequest();
    EXPECT_EQ(sent.path, "/api/mainapi/logout");
    EXPECT_TRUE(sent.body.isEmpty());
    EXPECT_EQ(sent.header("Token"), standInToken.toUtf8());

    restart();
    EXPECT_FALSE(stored(UserManager::tokenKey).isValid());
    EXPECT_FALSE(stored(UserManager::userMobileKey).isValid());
    EXPECT_EQ(stored(UserManager::getPassKey), QVariant(false));
    EXPECT_FALSE(UserManager::isActive() || UserManager::isLogged() || UserManager::isGetPass());
}

TEST_F(UserManagerTest, PasswordAccountSignsInWithThePasswordAndMustCreateOne)
{
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"pass","Result":"x"})");
    session().login(mobile);
    ASSERT_TRUE(logged("GET_PASS"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_LOGGED", "hub:SERVER_RESULT", "GET_PASS"}));
    EXPECT_TRUE(UserManager::isGetPass());
    EXPECT_FALSE(UserManager::isLogged());

    restart();
    EXPECT_TRUE(UserManager::isGetPass()) << "the password-expected state survives a restart";
    EXPECT_EQ(UserManager::userMobile(), mobile);

    answerWith(QStringLiteral("/api/mainapi/activation"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"tok-22"})");
    session().activation(QStringLiteral(""), QStringLiteral("my-pass"));
    ASSERT_TRUE(logged("ACTIVE_BY_PASS"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_ACTIVE", "hub:SERVER_RESULT", "CREAT_PASS", "ACTIVE_BY_PASS"}));
    EXPECT_EQ(bodyOf(lastRequest()).value("ActiveCode"), "");
    EXPECT_EQ(bodyOf(lastRequest()).value("pass"), "my-pass");
    EXPECT_EQ(UserManager::token(), "tok-22");
    EXPECT_TRUE(UserManager::isActive());

    events.lines.clear();
    session().setPass(QStringLiteral("new-pass"));
    ASSERT_TRUE(logged("SET_PASS"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_SET_PASS", "hub:SERVER_RESULT", "SET_PASS"}));
    EXPECT_EQ(lastRequest().path, "/api/mainapi/SetPass");
    EXPECT_EQ(lastRequest().header("Token"), "tok-22");
    EXPECT_EQ(bodyOf(lastRequest()), (QJsonObject{{"pass", "new-pass"}}));
}

TEST_F(UserManagerTest, ACodeAccountAfterAPasswordAccountExpectsACode)
{
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"x"})", 1);
    session().login(QStringLiteral("09350000000"));
    ASSERT_TRUE(logged("GET_PASS"));
    session().login(mobile);
    ASSERT_TRUE(logged("LOGGED"));
    EXPECT_TRUE(UserManager::isLogged());
    EXPECT_FALSE(UserManager::isGetPass());
    EXPECT_EQ(stored(UserManager::getPassKey), QVariant(false));
}

TEST_F(UserManagerTest, AFailedSignInGivesTheNumberBackToTheStoredOne)
{
    session().login(mobile);
    ASSERT_TRUE(logged("LOGGED"));
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":-3,"ErrorTitle":"no","Result":"x"})");
    session().login(QStringLiteral("09350000000"));
    EXPECT_EQ(UserManager::userMobile(), "09350000000");
    ASSERT_TRUE(logged("hub:ERROR"));
    EXPECT_EQ(UserManager::userMobile(), mobile);
    EXPECT_EQ(stored(UserManager::userMobileKey).toString(), mobile);

    session().logoff();
    answerWith(QStringLiteral("/api/mainapi/RecoveryPassword"), 200, R"({"ErrorId":-3,"ErrorTitle":"no","Result":"x"})");
    session().recoveryPassword(QStringLiteral("09350000000"));
    events.lines.clear();
    ASSERT_TRUE(logged("hub:ERROR"));
    EXPECT_TRUE(UserManager::userMobile().isNull());
    EXPECT_FALSE(UserManager::isLogged()) << "no code was sent";
}

// A sign-in, recovery, code or password request whose answer was lost may
// have been carried out (an SMS sent, a password set): it is not sent again
// and fails as a refused reply does, so the sign-in pages stop waiting.
TEST_F(UserManagerTest, ALostSessionRequestIsNotSentAgainAndFailsLikeARefusal)
{
    using post::webservice::service::BaseCaller;
    session().login(mobile);
    ASSERT_TRUE(logged("LOGGED"));
    QList<std::pair<int, QString>> errors;
    const platform::events::Callback heard([&errors](post::core::EventManager* e) {
        errors.append({e->servicId(), e->errorMessage()});
    });
    post::core::Manager::eventDispacher->addEventListener(post::core::EventManager::ERROR, heard);
    struct Case {
        const char* path;
        std::function<void()> send;
        int id;
    };
    const QString other = QStringLiteral("09350000000");
    const QString noInternet = popForm::Hints::text(popForm::Hints::id_no_internet);
    const Case cases[] = {
        {"/api/mainapi/Login", [&] { session().login(other); }, BaseCaller::LoginServiceId},
        {"/api/mainapi/RecoveryPassword", [&] { session().recoveryPassword(other); }, BaseCaller::recoveryPasswordServiceId},
        {"/api/mainapi/activation", [&] { session().activation(QStringLiteral("48213")); }, BaseCaller::activationServiceId},
        {"/api/mainapi/SetPass", [&] { session().setPass(QStringLiteral("p")); }, BaseCaller::setPassServerId},
    };
    StandIn::Behaviour drop;
    drop.mode = "drop";
    for (const Case& c : cases) {
        server.setBehaviour(QString::fromLatin1(c.path), drop);
        events.lines.clear();
        errors.clear();
        const qsizetype before = server.requests().size();
        c.send();
        ASSERT_TRUE(logged("hub:ERROR")) << c.path;
        EXPECT_EQ(events.lines.mid(1), (QStringList{"hub:ERROR"})) << c.path << ": no banner, nothing is tried again";
        EXPECT_EQ(errors, (QList<std::pair<int, QString>>{{c.id, noInternet}})) << c.path;
        EXPECT_EQ(UserManager::userMobile(), mobile) << c.path << ": the number goes back to the stored one";
        advance(20000);
        pumpUntil([] { return false; }, 200);
        EXPECT_EQ(server.requests().size(), before + 1) << c.path;
    }
    post::core::Manager::eventDispacher->removeEventListener(post::core::EventManager::ERROR, heard);
}

TEST_F(UserManagerTest, RecoverySendsTheNumberAndExpectsARecoveryCode)
{
    session().recoveryPassword(mobile);
    ASSERT_TRUE(logged("RECOVERY_PASSWORD"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_LOGGED", "hub:SERVER_RESULT", "RECOVERY_PASSWORD"}));
    EXPECT_EQ(lastRequest().path, "/api/mainapi/RecoveryPassword");
    EXPECT_EQ(bodyOf(lastRequest()), (QJsonObject{{"MobileNumber", mobile}}));
    EXPECT_TRUE(UserManager::recovery);
    EXPECT_EQ(UserManager::activeCode(), "77410");
    EXPECT_EQ(stored(UserManager::userMobileKey).toString(), mobile);

    session().activation(QStringLiteral("77410"), QStringLiteral(""), UserManager::recovery);
    ASSERT_TRUE(logged("ACTIVE"));
    EXPECT_EQ(bodyOf(lastRequest()).value("Recovery"), true);
}

TEST_F(UserManagerTest, TheTestsFollowTheStoredSession)
{
    struct Case {
        QVariant token, mobile, getPass;
        bool active, isLogged, getPassTest;
    };
    const QVariant none;
    const QList<Case> cases = {
        {none, none, none, false, false, false},
        {none, mobile, false, false, true, false},
        {none, mobile, true, false, false, true},
        {"t", mobile, false, true, false, false},
        {"t", mobile, true, true, false, true},
        {"", mobile, false, false, false, false}, // an empty token is neither a session nor none
    };
    for (const Case& c : cases) {
        GlobalStorage::save(UserManager::tokenKey, c.token);
        GlobalStorage::save(UserManager::userMobileKey, c.mobile);
        GlobalStorage::save(UserManager::getPassKey, c.getPass);
        restart();
        EXPECT_EQ(UserManager::isActive(), c.active) << c.token.toString().toStdString();
        EXPECT_EQ(UserManager::isLogged(), c.isLogged) << c.token.toString().toStdString();
        EXPECT_EQ(UserManager::isGetPass(), c.getPassTest) << c.token.toString().toStdString();
    }
}

TEST_F(UserManagerTest, AnExpiredSessionSignsOutBeforeTheHubError)
{
    signIn();
    answerWith(QStringLiteral("/api/mainapi/SetPass"), 200, R"({"ErrorId":-21,"ErrorTitle":"expired","Result":""})");
    session().setPass(QStringLiteral("p"));
    ASSERT_TRUE(logged("hub:ERROR"));
    EXPECT_EQ(events.lines, (QStringList{"TRY_TO_SET_PASS", "LOGOUT", "hub:ERROR"}));
    EXPECT_FALSE(UserManager::isActive());
}

// The server may have ended the session of a sign-out whose answer was lost:
// it is not sent again (the session has ended here already), and the
// offline cache never stands in for its answer.
TEST_F(UserManagerTest, ALostSignOutIsNotSentAgainAndNeverAnsweredFromTheCache)
{
    signIn();
    // A good logout answer first, so that a cache could hold one.
    session().logoff();
    ASSERT_TRUE(requestsReached(3));
    pumpPending();
    signIn();

    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(QStringLiteral("/api/mainapi/logout"), drop);
    SavedDatas2::save(QStringLiteral("an offline answer"), QStringLiteral("the user's addresses"));
    const qsizetype before = server.requests().size();
    session().logoff();
    EXPECT_FALSE(SavedDatas2::load(QStringLiteral("an offline answer")).isValid())
        << "the offline answers hold the user's data and go with the session";
    ASSERT_TRUE(requestsReached(before + 1));
    EXPECT_EQ(server.requests().last().header("Token"), standInToken.toUtf8());
    pumpUntil([] { return false; }, 200);
    advance(20000);
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(server.requests().size(), before + 1);
    EXPECT_EQ(events.lines, (QStringList{"LOGOUT"})) << "no banner and no error for a sign-out";

    // A new sign-out has no token left to end.
    session().logoff();
    EXPECT_EQ(events.lines.count("LOGOUT"), 2);
    ASSERT_TRUE(requestsReached(before + 2));
    EXPECT_EQ(server.requests().last().header("Token").value_or("absent").trimmed(), QByteArray(""));
}

TEST_F(UserManagerTest, AddressLookupSendsItsQueryAndUserHeaderAndJudgesByErrorIdAlone)
{
    signIn();
    session().getAddressByPostalCode(QStringLiteral("1234567890"), QStringLiteral("0012345678"), 5);
    ASSERT_TRUE(logged("GET_ADDRESS"));
    EXPECT_EQ(events.lines, QStringList{"GET_ADDRESS"}) << "no hub event follows the lookup";
    EXPECT_EQ(events.last->servicId(), post::webservice::service::BaseCaller::activationServiceId);
    EXPECT_EQ(events.last->title(), QStringLiteral("تهران,تهران,8,1"));
    EXPECT_EQ(events.last->serviceMessage(), QStringLiteral("خیابان آزادی، کوچه یاس، پلاک ۱۲"));

    const StandIn::Request sent = lastRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/api/mainapi/GetAddressByPostalCodev2");
    EXPECT_EQ(sent.queryValue("code"), QStringLiteral("1234567890"));
    EXPECT_EQ(sent.queryValue("Methode"), QStringLiteral("5"));
    QList<QByteArray> order;
    for (const auto& header : sent.headers)
        if (header.first == "Accept" || header.first == "Token" || header.first == "user")
            order << header.first;
    EXPECT_EQ(order, (QList<QByteArray>{"Accept", "Token", "user"}));
    EXPECT_EQ(sent.header("user"), "0012345678");

    struct Case {
        QByteArray answer;
        QString outcome;
        QString title;
        QString shown; // the message dialog's text, none when no dialog opens
    };
    const QList<Case> cases = {
        {R"({"ErrorId":0,"Result":{"Town":"T","Address":"A"}})", "GET_ADDRESS", "null,T,null,null", QString()},
        {R"({"ErrorId":0,"Result":null})", "NULL_ADDRESS", "", QString()},
        {R"({"ErrorId":-21,"ErrorTitle":"expired","Result":{"Address":"A"}})", "NULL_ADDRESS", "", "expired"},
        {R"({"ErrorId":5,"ErrorTitle":"not found"})", "NULL_ADDRESS", "", "not found"},
    };
    const auto dialog = platform::screens::Library::active().create(QStringLiteral("PopMenu1"));
    auto& general = *qobject_cast<PopMenu1*>(dialog.get());
    for (const Case& c : cases) {
        general.popUp2(QString(""), std::nullopt, std::make_shared<popForm::PopMenuContent>(QString("before")));
        answerWith(QStringLiteral("/api/mainapi/GetAddressByPostalCodev2"), 200, c.answer);
        events.lines.clear();
        session().getAddressByPostalCode(QStringLiteral("1234567890"), UserManager::token(), 2);
        ASSERT_TRUE(pumpUntil([&] { return !events.lines.isEmpty(); })) << c.answer.toStdString();
        EXPECT_EQ(events.lines, QStringList{c.outcome}) << c.answer.toStdString();
        EXPECT_EQ(events.last->title(), c.title) << c.answer.toStdString();
        EXPECT_EQ(general.shownContent()->mainTXT, c.shown.isNull() ? QString("before") : c.shown)
            << c.answer.toStdString();
    }
    EXPECT_TRUE(UserManager::isActive()) << "an expired session does not end through the lookup";
}
