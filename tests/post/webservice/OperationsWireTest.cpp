// What each of the profile, address-book, order and packing-size operations
// puts on the wire, and which of them the offline cache may answer.
#include "OperationsTesting.h"

#include "post/webservice/service/AddUserAddress.h"
#include "post/webservice/service/CancelRequest.h"
#include "post/webservice/service/GetLafaf.h"
#include "post/webservice/service/PorterageOrder.h"
#include "post/webservice/service/PorterageRate.h"
#include "post/webservice/service/RemoveUserAddress.h"
#include "post/webservice/service/RequstPostman.h"
#include "post/webservice/service/SetPostman.h"
#include "post/webservice/service/SubmitPorterageOrder.h"
#include "post/webservice/service/UpdateUserAddress.h"
#include "post/webservice/service/UserAddressList.h"
#include "post/webservice/service/UserDestinationAddress.h"
#include "post/webservice/service/UserProfile.h"
#include "post/webservice/service/UserRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace post::webservice::service;
using restPymService::RestPymEvent;

namespace {

constexpr double bigId = 12345678901.0; // beyond 32 bits

// A loaded caller and the address it sent to.
struct Sent {
    std::unique_ptr<BaseCaller> caller;
    QString url;
};

template <class Caller>
struct Exposed : Caller {
    using Caller::pureRequest;
};

struct Operation {
    const char* name;
    std::function<Sent()> loadOne;
    QByteArray method;
    QByteArray path;  // as the caller writes it
    QByteArray query; // GET only
    QByteArray body;  // POST only, as JSON
};

template <class Caller, class Load>
std::function<Sent()> sending(Load load)
{
    return [load] {
        auto caller = std::make_unique<Exposed<Caller>>();
        load(*caller);
        const QString url = caller->pureRequest.url.toString(QUrl::RemoveQuery);
        return Sent{std::move(caller), url};
    };
}

QList<Operation> operations()
{
    return {
        {"UserProfile read", sending<UserProfile>([](UserProfile& c) { c.load(); }), "POST", "//api/mainapi/UserProfile", "",
         R"({"EmailAddress":null,"Id":0,"ImageFile":null,"FirstName":null,"NationalCode":null,"LastName":null,
             "BornDate":null,"Phone":null,"GenderTitle":null,"Gender":0})"},
        {"UserAddressList", sending<UserAddressList>([](UserAddressList& c) { c.load(); }), "GET",
         "/api/mainapi/UserAddressList", "", ""},
        {"AddUserAddress", sending<AddUserAddress>([](AddUserAddress& c) {
             c.load(QStringLiteral("تهران، آزادی"), QString(), QString(), 8, 301, QStringLiteral("1345678901"));
         }),
         "POST", "/api/mainapi/AddUserAddress", "",
         R"({"Address":"تهران، آزادی","Latitude":null,"Longitiude":null,"StateId":8,"TownId":301,"PostalCode":"1345678901"})"},
        {"UpdateUserAddress", sending<UpdateUserAddress>([](UpdateUserAddress& c) {
             c.load(bigId, QStringLiteral("x"), QStringLiteral("35.6997"), QStringLiteral("51.338"), 8, 301,
                    QStringLiteral("1345678901"));
         }),
         "POST", "/api/mainapi/UpdateUserAddress", "",
         R"({"Id":12345678901,"Address":"x","Latitude":"35.6997","Longitiude":"51.338","StateId":8,"TownId":301,
             "PostalCode":"1345678901"})"},
        {"RemoveUserAddress", sending<RemoveUserAddress>([](RemoveUserAddress& c) { c.load(bigId); }), "POST",
         "/api/mainapi/RemoveUserAddress", "", R"({"Id":12345678901})"},
        {"UserDestinationAddress", sending<UserDestinationAddress>([](UserDestinationAddress& c) { c.load(); }), "GET",
         "/api/mainapi/UserDestinationAddress", "", ""},
        {"UserRequest", sending<UserRequest>([](UserRequest& c) { c.load(); }), "GET", "/api/mainapi/UserRequest", "", ""},
        {"CancelRequest", sending<CancelRequest>([](CancelRequest& c) { c.load(bigId); }), "GET",
         "//api/mainapi/CancelRequest", "requestId=12345678901", ""},
        {"SetPostman", sending<SetPostman>([](SetPostman& c) { c.load(bigId); }), "GET", "/Api/MainApi/SetPostman",
         "requestId=12345678901", ""},
        {"RequstPostman", sending<RequstPostman>([](RequstPostman& c) { c.load(bigId); }), "GET",
         "/api/mainapi/RequstPostman", "requestId=12345678901", ""},
        {"PorterageOrder", sending<PorterageOrder>([](PorterageOrder& c) { c.load(bigId); }), "GET",
         "/api/mainapi/PorterageOrder", "userRequestId=12345678901", ""},
        {"SubmitPorterageOrder", sending<SubmitPorterageOrder>([](SubmitPorterageOrder& c) { c.load(bigId); }), "GET",
         "/api/mainapi/SubmitPorterageOrder", "porterageOrderId=12345678901", ""},
        {"PorterageRate", sending<PorterageRate>([](PorterageRate& c) { c.load(bigId, 0); }), "GET",
         "/api/mainapi/PorterageRate", "porterageOrderId=12345678901&rate=0", ""},
        {"GetLafaf", sending<GetLafaf>([](GetLafaf& c) { c.load(); }), "GET", "/api/mainapi/getlafaf", "", ""},
    };
}

} // namespace

TEST_F(OperationsTest, EachOperationSendsItsMethodPathFieldsAndTheSessionToken)
{
    for (const Operation& op : operations()) {
        const Sent call = op.loadOne();
        ASSERT_TRUE(answered(*call.caller)) << op.name;
        EXPECT_EQ(call.caller->HTTPStatus, 200) << op.name;
        EXPECT_EQ(call.url, server.url().toString() + QString::fromLatin1(op.path.mid(1))) << op.name;
        const StandIn::Request sent = server.requests().last();
        EXPECT_EQ(sent.method, op.method) << op.name;
        // Qt's HTTP stack sends a run of slashes in the path as one.
        EXPECT_EQ(sent.path, QByteArray(op.path).replace("//", "/")) << op.name;
        EXPECT_EQ(sent.query, op.query) << op.name;
        if (op.method == "POST")
            EXPECT_EQ(jsonOf(sent.body), jsonOf(op.body)) << op.name << ": " << sent.body.toStdString();
        else
            EXPECT_TRUE(sent.body.isEmpty()) << op.name;
        EXPECT_EQ(sent.header("Token"), validToken.toUtf8()) << op.name;
    }
}

TEST_F(OperationsTest, WithoutAValidTokenTheStandInEndsTheSession)
{
    for (const QString& wrong : {QString(), QStringLiteral("someone-else")}) {
        token = wrong;
        SetPostman caller;
        ASSERT_TRUE(loaded(caller, [](SetPostman& c) { c.load(7); }));
        EXPECT_EQ(caller.data().ErrorId, -21);
        EXPECT_TRUE(caller.data().Result.holdsNothing());
    }
}

TEST_F(OperationsTest, StateChangingOperationsAreNeverAnsweredFromTheCacheButReadsAre)
{
    struct Case {
        Operation op;
        bool cached;
    };
    QList<Case> cases;
    const QStringList changing = {"AddUserAddress", "UpdateUserAddress", "RemoveUserAddress", "CancelRequest",
                                  "SetPostman", "SubmitPorterageOrder", "PorterageRate"};
    for (const Operation& op : operations()) {
        if (changing.contains(op.name))
            cases.append({op, false});
        else if (QStringList{"GetLafaf", "RequstPostman", "UserProfile read"}.contains(op.name))
            cases.append({op, true});
    }
    cases.append({{"UserProfile save", sending<UserProfile>([](UserProfile& c) { c.load({}, 1); }), "", "", "", ""},
                  false});

    // Each answered once online, then retried with the server gone: a retry
    // allows cached answers unless the operation changes server state.
    std::vector<std::unique_ptr<BaseCaller>> callers;
    for (const Case& c : cases) {
        callers.push_back(c.op.loadOne().caller);
        ASSERT_TRUE(answered(*callers.back())) << c.op.name;
    }
    server.stop();
    for (qsizetype i = 0; i < cases.size(); ++i) {
        BaseCaller& caller = *callers[std::size_t(i)];
        OutcomeLog log(caller);
        caller.reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(caller)) << cases[i].op.name;
        const QString expected = cases[i].cached ? RestPymEvent::SERVER_RESULT : RestPymEvent::CONNECTION_ERROR;
        EXPECT_EQ(log.lines.value(0), "own:" + expected) << cases[i].op.name;
        EXPECT_EQ(log.codes.value(0), 502) << cases[i].op.name;
    }
}
