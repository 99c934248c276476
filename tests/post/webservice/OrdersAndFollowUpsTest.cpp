// The user's orders, the follow-ups on them and the packing sizes.
#include "OperationsTesting.h"

#include "platform/data/ModelClass.h"
#include "post/webservice/service/GetLafaf.h"
#include "post/webservice/service/PorterageOrder.h"
#include "post/webservice/service/SetPostman.h"
#include "post/webservice/service/UserRequest.h"
#include "post/webservice/type/PorterageRateRespond.h"

#include <gtest/gtest.h>

using namespace post::webservice::service;
using namespace post::webservice::type;
using platform::data::MemberKind;
using platform::data::ModelClass;

TEST_F(OperationsTest, AnOrderHasItsSeventySixFieldsInOrderWithTheirKinds)
{
    // Spellings such as DetinationCityId and NumberOfTruk belong to the declared names. Correcting
    // one on a single side, here or in the model, breaks the match.
    const QStringList names = {
        "DateTime", "Description", "Destination", "DestinationLatitude", "DestinationLongName",
        "DestinationLongitiude", "DestinationPlaceId", "DestinationShortName", "DetinationCityId", "Id", "ImageFile",
        "ImageName", "NumberOfTruk", "Origin", "OriginCityId", "OriginLatitude", "OriginLongName", "OriginLongitiude",
        "OriginPlaceId", "OriginShortName", "Status", "Title", "TrukType", "TrukTypeId", "BarTypeId", "BarType",
        "UserId", "Volume", "BarCode", "Weight", "AcceptOrderId", "RecieverFirstName", "RecieverLastName",
        "RecieverPostalCode", "SenderPostalCode", "Code", "StatusValue", "FirstName", "LastName", "ParcelTypeVal",
        "ParcelServiceTypeVal", "NonStandardPackageVal", "NonStandardPackage", "InsuranceTypeVal", "InsurSayAmount",
        "InsuranceType", "ParcelServiceType", "ParcelType", "OriginStateId", "DestinationStateId",
        "PostOfficeDescription", "PostOfficeNewDate", "PostOfficeNewTime", "GetDateTime", "IsLiquid", "IsBreakable",
        "RecieverMobileNumber", "SenderMobileNumber", "PriceSum", "HasAnswer", "HasPostman", "ExtraTime", "totalCount",
        "SendPlaceType", "Tls", "ServiceTable", "IsCOT", "ElectronicTwoReceiptant", "SmsService", "TwoReceiptant",
        "DestinationCode", "IsBulkConsign", "IsExpress", "ElectronicDue", "Lafaf", "Message"};
    const auto order = ModelClass::of(QMetaType::fromType<UserRequestRespondResultModel>());
    ASSERT_TRUE(order);
    QStringList declared;
    for (const auto& member : order->members())
        declared << member.name;
    // List equality covers order and length, so a field that is moved, added or declared twice
    // fails too.
    EXPECT_EQ(declared, names);
    // A sample of ten fields, chosen where similar ones differ: DestinationPlaceId accepts any
    // value while OriginPlaceId is text, and InsurSayAmount is text although it holds an amount.
    const QList<QPair<QString, MemberKind>> kinds = {
        {"DestinationLongitiude", MemberKind::Any}, {"DestinationPlaceId", MemberKind::Any},
        {"DetinationCityId", MemberKind::Real},     {"OriginPlaceId", MemberKind::Text},
        {"InsurSayAmount", MemberKind::Text},       {"Lafaf", MemberKind::Integer},
        {"NonStandardPackage", MemberKind::Boolean}, {"GetDateTime", MemberKind::Date},
        {"Status", MemberKind::Real},               {"AcceptOrderId", MemberKind::Integer}};
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(order->member(name)->kind, kind) << name.toStdString();
}

TEST_F(OperationsTest, OrdersAreMappedAndEachLinkKnowsHowManyOrdersCame)
{
    UserRequest caller(false, false);
    ASSERT_TRUE(loaded(caller, [](UserRequest& c) { c.load(); }));
    const contents::PageData page = caller.pageDataResult();
    // An assertion rather than an expectation, because the loop and Result[0] below index into
    // three rows.
    ASSERT_EQ(page.links1.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        // value() gives a default-made model when the variant holds another type, so a wrong
        // payload shows up as a wrong Id or totalCount.
        const auto order = page.links1[i].dynamicData.value<UserRequestRespondResultModel>();
        // The count of the whole reply is written into each order, so a link can tell it without
        // the list it came from.
        EXPECT_EQ(order.totalCount, 3);
        // The ids run from 12345678901 to 12345678903. A double holds whole numbers of this size
        // exactly, so plain equality works.
        EXPECT_EQ(order.Id, 12345678901.0 + double(i));
    }
    // This refers into the caller's own list. The next load empties that list, so first must not
    // be read after it.
    const UserRequestRespondResultModel& first = caller.data().Result[0];
    EXPECT_EQ(first.OriginPlaceId, QStringLiteral("301")); // a number on the wire, a text here
    EXPECT_EQ(first.InsurSayAmount, QStringLiteral("2000000"));
    EXPECT_EQ(first.DestinationLongitiude.toDouble(), 52.53);
    EXPECT_EQ(first.DestinationPlaceId.toString(), QStringLiteral("712"));
    EXPECT_EQ(first.Tls, -1);
    EXPECT_EQ(first.Lafaf, 12);

    // A "Result" that is no list leaves no orders, and the reply still passes.
    answerWith(QStringLiteral("/api/mainapi/UserRequest"), 200, R"({"ErrorId":0,"ErrorTitle":"","Result":"none"})", 1);
    // The caller is reused on purpose: an empty list now means the three earlier orders were
    // dropped as well.
    ASSERT_TRUE(loaded(caller, [](UserRequest& c) { c.load(); }));
    EXPECT_TRUE(caller.data().Result.isEmpty());
    EXPECT_TRUE(caller.pageDataResult().links1.isEmpty());
    // chekError() returns false when a reply passes.
    EXPECT_FALSE(platform::display::make<CheckingPage>()->chekError(caller.requestedData, caller.id));
}

TEST_F(OperationsTest, OffersFilterByTheAcceptedOfferId)
{
    PorterageOrder caller(true, true);
    ASSERT_TRUE(loaded(caller, [](PorterageOrder& c) { c.load(12345678901.0); }));
    // Without an id there is no filtering, and both offers are returned.
    EXPECT_EQ(caller.pageDataByFilterIdResult().links1.size(), 2);
    const contents::PageData accepted = caller.pageDataByFilterIdResult(12345678904.0);
    ASSERT_EQ(accepted.links1.size(), 1);
    EXPECT_EQ(accepted.links1[0].dynamicData.value<PorterageOrderRespondResultModel>().Porterage,
              QStringLiteral("باربری پارس"));
    // An id that matches no offer gives an empty page, not the unfiltered list.
    EXPECT_TRUE(caller.pageDataByFilterIdResult(999).links1.isEmpty());
}

TEST_F(OperationsTest, PostmanRequestTellsANullResultFromAnyObject)
{
    StandIn::Behaviour none;
    none.body = R"({"ErrorId":0,"ErrorTitle":"","Result":null})";
    none.contentType = "application/json";
    // The null answer serves the first two loads. The third gets the server's usual reply with an
    // object, which gives true, true, false below and shows that a null does not stop a later
    // Result from being filled.
    none.times = 2;
    server.setBehaviour(QStringLiteral("/Api/MainApi/SetPostman"), none);
    SetPostman caller;
    QList<bool> nothing;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(loaded(caller, [](SetPostman& c) { c.load(5); }));
        nothing << caller.data().Result.holdsNothing();
    }
    EXPECT_EQ(nothing, (QList<bool>{true, true, false}));
    EXPECT_EQ(caller.data().Result->PostmanId, 12345678902.0);

    answerWith(QStringLiteral("/Api/MainApi/SetPostman"), 200, R"({"ErrorId":0,"Result":{}})", 1);
    caller.data().Result.setPlain(QVariant()); // as after a null answer: an empty object must still count
    ASSERT_TRUE(loaded(caller, [](SetPostman& c) { c.load(5); }));
    EXPECT_FALSE(caller.data().Result.holdsNothing());
}

TEST_F(OperationsTest, PackingSizesKeepTheServersOrderAndAnErrorIdOfOneStillReachesTheUser)
{
    GetLafaf caller(true, true);
    ASSERT_TRUE(loaded(caller, [](GetLafaf& c) { c.load(); }));
    ASSERT_FALSE(caller.data().Result.holdsNothing());
    // A reference into the caller's Result, read before the next load changes it.
    const GetLafafResultModel& sizes = *caller.data().Result;
    ASSERT_EQ(sizes.Box.size(), 3);
    ASSERT_EQ(sizes.Pocket.size(), 2);
    EXPECT_EQ(sizes.Box[2].Id, 13);
    EXPECT_EQ(sizes.Pocket[0].Title, QStringLiteral("پاکت A5"));
    EXPECT_EQ(sizes.Pocket[1].Id, 22);

    // The reply names Box with an empty list and leaves Pocket out. Box is therefore emptied,
    // while Pocket keeps its two sizes from the first load.
    answerWith(QStringLiteral("/api/mainapi/getlafaf"), 200, R"({"ErrorId":1,"ErrorTitle":"بعدا","Result":{"Box":[]}})", 1);
    // The log is attached after the first load, so the single line expected below belongs to the
    // second reply. ErrorId 1 is still reported as SERVER_RESULT, which leaves the error text for
    // the listener to read.
    OutcomeLog log(caller);
    ASSERT_TRUE(loaded(caller, [](GetLafaf& c) { c.load(); }));
    EXPECT_EQ(log.lines.filter(QStringLiteral("own:")), QStringList{QStringLiteral("own:SERVER_RESULT")});
    EXPECT_EQ(caller.data().ErrorId, 1);
    EXPECT_EQ(caller.data().ErrorTitle.toString(), QStringLiteral("بعدا"));
    EXPECT_TRUE(caller.data().Result->Box.isEmpty());
    EXPECT_EQ(caller.data().Result->Pocket.size(), 2); // not named, so kept
}

TEST_F(OperationsTest, RatingReplyIsARowWithAnIntegerErrorIdFromZero)
{
    // Nothing is parsed into this reply, so the 0 is the model's own starting value.
    const PorterageRateRespond reply;
    EXPECT_EQ(reply.ErrorId, 0);
    EXPECT_TRUE(BaseResult::isRow(QVariant::fromValue(reply)));
    // The declared kind is tested apart from the value, since a 0 of another numeric type would
    // also equal 0.
    EXPECT_EQ(ModelClass::of(QMetaType::fromType<PorterageRateRespond>())->member("ErrorId")->kind, MemberKind::Integer);
}
