// Every operation that changes server state or carries credentials, in one
// table: its answers are never stored in the offline cache, a reload's
// included, so an identical call that finds the server gone hears a
// connection error and never a stored "done". The same table, with the reads
// sent as POST, also settles which lost requests may be sent again.
#include "LookupTesting.h"

#include "post/webservice/service/Activation.h"
#include "post/webservice/service/AddUserAddress.h"
#include "post/webservice/service/CalcPrice.h"
#include "post/webservice/service/CancelRequest.h"
#include "post/webservice/service/CheckSpecialService.h"
#include "post/webservice/service/GetCities.h"
#include "post/webservice/service/GetAddressByPostalCode.h"
#include "post/webservice/service/Login.h"
#include "post/webservice/service/Logout.h"
#include "post/webservice/service/OrderPostAddress.h"
#include "post/webservice/service/PorterageRate.h"
#include "post/webservice/service/PostAddress.h"
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveList.h"
#include "post/webservice/service/PostAdminQuestion.h"
#include "post/webservice/service/RecoveryPassword.h"
#include "post/webservice/service/RemoveUserAddress.h"
#include "post/webservice/service/ReservePost/ReservePost.h"
#include "post/webservice/service/SaveNewQvr.h"
#include "post/webservice/service/SetPass.h"
#include "post/webservice/service/SetPostman.h"
#include "post/webservice/service/SubmitPorterageOrder.h"
#include "post/webservice/service/SubmitRequest.h"
#include "post/webservice/service/SubmitRequestList.h"
#include "post/webservice/service/UpdateUserAddress.h"
#include "post/webservice/service/UserProfile.h"
#include "post/webservice/service/WorkBank.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace post::webservice;
using namespace post::webservice::service;
using restPymService::RestPymEvent;

namespace {

struct Operation {
    const char* name;
    std::function<std::unique_ptr<BaseCaller>()> make;
    std::function<void(BaseCaller&)> load;
};

template <class Caller, class Load, class... Arguments>
Operation operation(const char* name, Load load, Arguments... arguments)
{
    return {name, [=] { return std::unique_ptr<BaseCaller>(std::make_unique<Caller>(arguments...)); },
            [load](BaseCaller& caller) { load(static_cast<Caller&>(caller)); }};
}

QList<Operation> neverCached(const QString& token)
{
    const QString mobile = QStringLiteral("09121234567");
    const QDateTime slot(QDate(2026, 1, 10), QTime(9, 30));
    return {
        operation<Login>("Login", [=](Login& c) { c.load(mobile); }),
        operation<Activation>("Activation", [=](Activation& c) { c.load("1234", mobile, "", "", false); }),
        operation<RecoveryPassword>("RecoveryPassword", [=](RecoveryPassword& c) { c.load(mobile); }),
        operation<SetPass>("SetPass", [](SetPass& c) { c.load("secret"); }),
        operation<Logout>("Logout", [](Logout& c) { c.load(); }, token),
        operation<GetAddressByPostalCode>("GetAddressByPostalCode",
                                          [](GetAddressByPostalCode& c) { c.load("1345678901", 2); }),
        operation<UserProfile>("UserProfile save", [](UserProfile& c) { c.load({}, 1); }),
        operation<AddUserAddress>("AddUserAddress", [](AddUserAddress& c) { c.load("x", {}, {}, 8, 301, "1345678901"); }),
        operation<UpdateUserAddress>("UpdateUserAddress",
                                     [](UpdateUserAddress& c) { c.load(7, "x", {}, {}, 8, 301, "1345678901"); }),
        operation<RemoveUserAddress>("RemoveUserAddress", [](RemoveUserAddress& c) { c.load(7); }),
        operation<SubmitRequest>("SubmitRequest", [](SubmitRequest& c) { c.load(type::SubmitRequestRespondModel()); }),
        operation<SubmitRequestList>("SubmitRequestList",
                                     [](SubmitRequestList& c) { c.load({type::SubmitRequestRespondModel()}); }),
        operation<CancelRequest>("CancelRequest", [](CancelRequest& c) { c.load(7); }),
        operation<SetPostman>("SetPostman", [](SetPostman& c) { c.load(7); }),
        operation<SubmitPorterageOrder>("SubmitPorterageOrder", [](SubmitPorterageOrder& c) { c.load(7); }),
        operation<PorterageRate>("PorterageRate", [](PorterageRate& c) { c.load(7, 4); }),
        operation<ReservePost::ReservePost>("ReservePost", [=](ReservePost::ReservePost& c) { c.load(slot, 9); }),
        operation<SaveNewQvr>("SaveNewQvr", [=](SaveNewQvr& c) { c.load("0012345678", "1", "علی", "رضایی", mobile); }),
        operation<PostAdminQuestion>("PostAdminQuestion",
                                     [](PostAdminQuestion& c) { c.load({type::PostAdminQuestionRequest()}); }),
    };
}

// The operations sent as POST that only ask: the server changes nothing for them.
QList<Operation> readsSentAsPost()
{
    const QDateTime day(QDate(2026, 1, 10), QTime(0, 0));
    return {
        operation<CalcPrice>("CalcPrice",
                             [](CalcPrice& c) { c.load(1, 1, 0, false, 1, 1, "500", 301, 8, 302, 8, 0, 0, 0); }),
        operation<CheckSpecialService>("CheckSpecialService", [](CheckSpecialService& c) { c.load(8, 301, 8, 302, 1); }),
        operation<GetCities>("GetCities", [](GetCities& c) { c.load("1", "8"); }),
        operation<UserProfile>("UserProfile read", [](UserProfile& c) { c.load(); }),
        operation<PostAddress>("PostAddress", [](PostAddress& c) { c.load(0, 10); }),
        operation<OrderPostAddress>("OrderPostAddress", [](OrderPostAddress& c) { c.load(0, 10); }),
        operation<PostOfficeReserveList::PostOfficeReserveList>(
            "PostOfficeReserveList", [=](PostOfficeReserveList::PostOfficeReserveList& c) { c.load(day, 9); }),
        operation<WorkBank>("WorkBank", [](WorkBank& c) { c.load(); }),
    };
}

} // namespace

// Dropped after the server read it: a read (or any GET) may be asked again,
// a POST that changes state or carries credentials may not, since the
// server may have carried it out.
TEST_F(LookupTest, ALostRequestMayGoOutAgainOnlyWhenItOnlyReads)
{
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(QStringLiteral("*"), drop);
    for (const bool reads : {true, false}) {
        for (const Operation& op : reads ? readsSentAsPost() : neverCached(validToken)) {
            const auto caller = op.make();
            op.load(*caller);
            ASSERT_TRUE(answered(*caller)) << op.name;
            ASSERT_FALSE(caller->isConnected) << op.name;
            const QByteArray method = server.requests().last().method;
            if (reads)
                EXPECT_EQ(method, "POST") << op.name;
            EXPECT_EQ(caller->mayResend(), reads || method == "GET") << op.name;
        }
    }
}

TEST_F(LookupTest, NoAnswerOfAnOperationThatChangesStateOrCarriesCredentialsIsEverCached)
{
    const QList<Operation> operations = neverCached(validToken);
    for (const Operation& op : operations) {
        const auto caller = op.make();
        op.load(*caller);
        ASSERT_TRUE(answered(*caller)) << op.name;
        EXPECT_EQ(caller->HTTPStatus, 200) << op.name;
        caller->reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(*caller)) << op.name;
        EXPECT_EQ(caller->HTTPStatus, 200) << op.name;
    }
    // The same calls again with the server gone, and their retries, which
    // would take a stored answer.
    server.stop();
    for (const Operation& op : operations) {
        const auto caller = op.make();
        OutcomeLog log(*caller);
        op.load(*caller);
        ASSERT_TRUE(answered(*caller)) << op.name;
        caller->reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(*caller)) << op.name;
        EXPECT_EQ(log.lines.filter("own:").join(' '),
                  "own:" + RestPymEvent::CONNECTION_ERROR + " own:" + RestPymEvent::CONNECTION_ERROR)
            << op.name;
    }
}
