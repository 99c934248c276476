#include "post/SessionLinkScope.h"
#include "post/core/SessionLink.h"
#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/LoginRespond.h"
#include "restPymService/RestClientTesting.h"

#include "com/velqorapp/JSONParser.h"
#include "platform/data/ModelClass.h"

#include <gtest/gtest.h>

#include <cmath>

using post::core::SessionLink;
using post::webservice::service::BaseCaller;
using post::webservice::type::BaseResult;
using post::webservice::type::LoginRespond;
using restPymService::RestPymEvent;

namespace {

struct TestRow : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER Name)
public:
    QString Name;
    friend bool operator==(const TestRow&, const TestRow&) = default;
};

struct RowsReply {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<TestRow> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<TestRow> Result;
};

// An operation of the kind every caller class is: a path, an id, a typed model.
class ReadOperation : public BaseCaller {
public:
    explicit ReadOperation(int serviceId = 0, const QString& path = QStringLiteral("/rest-client/answer"))
        : BaseCaller(path, QVariant::fromValue(LoginRespond()))
    {
        id = serviceId;
    }
    void load() { loadParam(); }
    LoginRespond& data() { return dataAs<LoginRespond>(); }
};

// An operation that changes server state: never answered from the cache.
class SubmitOperation : public ReadOperation {
public:
    SubmitOperation() { neverCacheAnswers(); }
};

class RowsOperation : public BaseCaller {
public:
    RowsOperation() : BaseCaller(QStringLiteral("/api/mainapi/Rows"), QVariant::fromValue(RowsReply())) {}
    void load() { loadParam(); }
};

class BaseCallerTest : public RestClientTest {
protected:
    static void SetUpTestSuite()
    {
        platform::data::ModelClass::registerModel<TestRow>(QStringLiteral("tests.TestRow"));
        platform::data::ModelClass::registerModel<RowsReply>(QStringLiteral("tests.RowsReply"));
    }
    void SetUp() override
    {
        RestClientTest::SetUp();
        SessionLink::token = [this] { return token; };
    }

    QList<QByteArray> sentHeaderNames()
    {
        QList<QByteArray> names;
        const StandIn::Request sent = server.requests().last();
        for (const auto& header : sent.headers)
            if (header.first == "Accept" || header.first == "Token")
                names << header.first;
        return names;
    }

    QString token;
    SessionLinkScope sessionLink;
};

} // namespace

TEST_F(BaseCallerTest, TokenFollowsAcceptOnEveryCallButSignInAndIsReadAtEachLoad)
{
    ReadOperation caller;
    caller.load();
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(sentHeaderNames(), (QList<QByteArray>{"Accept", "Token"}));
    EXPECT_TRUE(server.requests().last().header("Token").has_value()); // sent, with no token in it

    token = QStringLiteral("session-1");
    caller.load();
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(server.requests().last().header("Token"), QByteArray("session-1"));

    ReadOperation signIn(BaseCaller::LoginServiceId);
    signIn.load();
    ASSERT_TRUE(answered(signIn));
    EXPECT_EQ(sentHeaderNames(), (QList<QByteArray>{"Accept"}));
}

TEST_F(BaseCallerTest, PageDataResultGivesOneLinkPerRowWithTheRowAsDynamicData)
{
    answerWith(QStringLiteral("/api/mainapi/Rows"), 200,
               R"({"ErrorId":0,"Result":[{"Name":"a"},{"Name":"b"},{"Name":"c"}]})", 1);
    RowsOperation caller;
    caller.load();
    ASSERT_TRUE(answered(caller));
    const contents::PageData page = caller.pageDataResult();
    ASSERT_EQ(page.links1.size(), 3);
    QStringList names;
    for (const contents::LinkData& link : page.links1) {
        names << link.dynamicData.value<TestRow>().Name;
        EXPECT_EQ(link.name, QString(""));
        EXPECT_EQ(link.level, -1);
    }
    EXPECT_EQ(names, (QStringList{"a", "b", "c"}));

    answerWith(QStringLiteral("/api/mainapi/Rows"), 200, R"({"ErrorId":0,"Result":[]})", 1);
    caller.load();
    ASSERT_TRUE(answered(caller));
    EXPECT_TRUE(caller.pageDataResult().links1.isEmpty());
}

TEST_F(BaseCallerTest, StoppedServerServesReadsFromTheCacheButNeverStateChangingCalls)
{
    token = QStringLiteral("session-1");
    ReadOperation read;
    SubmitOperation submit;
    for (ReadOperation* caller : {&read, static_cast<ReadOperation*>(&submit)}) {
        caller->load();
        ASSERT_TRUE(answered(*caller));
        EXPECT_EQ(caller->data().Result, QStringLiteral("from the server"));
        EXPECT_EQ(caller->data().ErrorTitle, QStringLiteral("online"));
    }
    server.stop();

    OutcomeLog readLog(read);
    read.reLoad(0);
    advance(0);
    ASSERT_TRUE(answered(read));
    EXPECT_EQ(readLog.lines.value(0), QStringLiteral("own:SERVER_RESULT"));
    EXPECT_EQ(readLog.codes.value(0), 502);
    EXPECT_EQ(read.data().Result, QStringLiteral("from the server"));

    OutcomeLog submitLog(submit);
    submit.data().Result = QString();
    submit.reLoad(0);
    advance(0);
    ASSERT_TRUE(answered(submit));
    EXPECT_EQ(submitLog.lines, (QStringList{"own:CONNECTION_ERROR", "shared:CONNECTION_ERROR"}));
    EXPECT_TRUE(submit.data().Result.isNull());
}

#include "BaseCallerTest.moc"
