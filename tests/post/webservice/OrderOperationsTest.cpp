#include "post/ServiceTesting.h"

#include "post/webservice/service/CalcPrice.h"
#include "post/webservice/service/CheckSpecialService.h"
#include "post/webservice/service/SubmitRequest.h"
#include "post/webservice/service/SubmitRequestList.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using post::webservice::type::SubmitRequestRespondModel;
namespace service = post::webservice::service;

namespace {

// An order as the wizard leaves it, every field filled with a value of its own.
SubmitRequestRespondModel filledOrder()
{
    SubmitRequestRespondModel order;
    // Id is in none of the expected bodies, so a submit that started to send it would fail the
    // comparison.
    order.Id = QStringLiteral("kept-1");
    order.Description = QStringLiteral("کتاب");
    // The two notes have no member of their own on the wire. The single submit folds them into
    // Description, while the batch sends the plain Description and neither note.
    order.SenderDesc = QStringLiteral("زنگ بزنید");
    // A null note, to show that the single submit still writes the receiver's label with nothing
    // after it.
    order.ReciverDesc = QString();
    order.Destination = QStringLiteral("آدرس گیرنده");
    order.FileName = QStringLiteral("iVBORw0KGgo=");
    order.Origin = QStringLiteral("آدرس فرستنده");
    order.OriginId = 12;
    order.Title = QStringLiteral("عنوان");
    order.TrukTypeId = QStringLiteral("4");
    order.Weight = QStringLiteral("750");
    order.DestinationLatitude = QStringLiteral("35.7");
    order.DestinationLongitiude = QStringLiteral("51.4");
    order.OriginLatitude = QStringLiteral("32.6");
    order.OriginLongitiude = QStringLiteral("51.6");
    order.DestinationShortName = QStringLiteral("تهران");
    order.DestinationLongName = QStringLiteral("تهران، تهران");
    order.OriginShortName = QStringLiteral("اصفهان");
    order.OriginLongName = QStringLiteral("اصفهان، اصفهان");
    // The single submit sends this text twice, as OriginCityId "301" and as the number 301 in
    // OriginPlaceId. The batch sends it once, as text.
    order.OriginPlaceId = QStringLiteral("301");
    // Empty but not null: it goes out as "" where text is sent and as 0 where a number is sent. A
    // null text such as Volume becomes JSON null instead.
    order.DestinationPlaceId = QStringLiteral("");
    order.OriginStateId = 10;
    order.DestinationStateId = 8;
    order.RecieverFirstName = QStringLiteral("علی");
    order.RecieverLastName = QStringLiteral("رضایی");
    order.RecieverPostalCode = QStringLiteral("1234567890");
    order.SenderPostalCode = QStringLiteral("8134567890");
    order.Volume = QString();
    // The single submit turns this 0 into 1, and the batch sends it as it stands.
    order.InsuranceType = 0;
    order.ParcelType = 2;
    order.NonStandardPackage = true;
    order.ParcelServiceType = 1;
    order.InsurSayAmount = 500000;
    order.SenderFirstName = QStringLiteral("مریم");
    order.SenderLastName = QStringLiteral("احمدی");
    order.SenderMobileNumber = QStringLiteral("09121111111");
    order.RecieverMobileNumber = QStringLiteral("09122222222");
    order.IsBreakable = true;
    order.IsLiquid = false;
    order.PriceSum = QStringLiteral("141000");
    // From here the four Out amounts, and Lafaf further down, are expected from the single submit
    // but not from the batch.
    order.OutInsuranceAmount = QStringLiteral("5000");
    order.OutTaxAmount = QStringLiteral("9000");
    order.OutPostalCommAmount = QStringLiteral("30000");
    order.OutCustomerCommAmount = QStringLiteral("12000");
    order.Lafaf = 3;
    return order;
}

// The members a single submit and a batch send alike, for filledOrder().
QJsonObject commonMembers()
{
    // These are 33 members. The single submit replaces two of them (Description and InsuranceType)
    // and adds eleven to reach 44; the batch adds two to reach 35. QJsonObject equality ignores
    // the order of members, so the order of this list carries no meaning.
    return {{"Description", "کتاب"},
            {"Destination", "آدرس گیرنده"},
            {"ImageFile", "iVBORw0KGgo="},
            {"Origin", "آدرس فرستنده"},
            {"OriginId", 12},
            {"Title", "عنوان"},
            {"TrukTypeId", "4"},
            {"Weight", "750"},
            {"DestinationLatitude", "35.7"},
            {"DestinationLongitiude", "51.4"},
            {"OriginLatitude", "32.6"},
            {"OriginLongitiude", "51.6"},
            {"DestinationShortName", "تهران"},
            {"DestinationLongName", "تهران، تهران"},
            {"OriginShortName", "اصفهان"},
            {"OriginLongName", "اصفهان، اصفهان"},
            {"RecieverFirstName", "علی"},
            {"RecieverLastName", "رضایی"},
            {"RecieverPostalCode", "1234567890"},
            {"SenderPostalCode", "8134567890"},
            {"Volume", QJsonValue::Null},
            {"InsuranceType", 0},
            {"ParcelType", 2},
            {"NonStandardPackage", true},
            {"ParcelServiceType", 1},
            {"InsurSayAmount", 500000},
            {"FirstName", "مریم"},
            {"LastName", "احمدی"},
            {"SenderMobileNumber", "09121111111"},
            {"RecieverMobileNumber", "09122222222"},
            {"IsBreakable", true},
            {"IsLiquid", false},
            {"PriceSum", "141000"}};
}

class OrderOperationsTest : public PostServiceTest {
protected:
    // last() needs a non-empty list, so call this after a caller has been answered. The request is
    // returned by value and stays as it was when later ones arrive.
    StandIn::Request lastRequest() { return server.requests().last(); }
    // The submit paths begin with two slashes; the HTTP stack may send them as one.
    static QByteArray pathOf(const StandIn::Request& request) { return QByteArray(request.path).replace("//", "/"); }
};

} // namespace

TEST_F(OrderOperationsTest, SubmitSendsTheFortyFourMembersWithTheCombinedDescription)
{
    service::SubmitRequest caller;
    caller.load(filledOrder());
    ASSERT_TRUE(answered(caller));

    QJsonObject expected = commonMembers();
    // Three fields are joined: the description, then two spaces, the sender's label and note, then
    // two spaces and the receiver's label. ReciverDesc is null, so the text ends at that label's
    // colon.
    expected["Description"] = QStringLiteral("کتاب  توضیحات فرستنده:زنگ بزنید  توضیحات گیرنده:");
    expected["InsuranceType"] = 1;
    expected["OriginCityId"] = "301";
    expected["DestinationCityId"] = "";
    expected["OriginStateId"] = 10;
    expected["DestinationStateId"] = 8;
    // The place ids are converted to numbers here: "301" gives 301, and the empty destination
    // gives 0 rather than null or a missing member.
    expected["OriginPlaceId"] = 301;
    expected["DestinationPlaceId"] = 0;
    expected["OutInsuranceAmount"] = "5000";
    expected["OutTaxAmount"] = "9000";
    expected["OutPostalCommAmount"] = "30000";
    expected["OutCustomerCommAmount"] = "12000";
    expected["Lafaf"] = 3;
    // Guards the expected object itself. A misspelt key in the replacements above would add a
    // member instead of replacing one and give 45.
    ASSERT_EQ(expected.size(), 44);

    const StandIn::Request sent = lastRequest();
    EXPECT_EQ(pathOf(sent), "/api/mainapi/SubmitRequest");
    // The header has to be present; its value is not compared.
    EXPECT_TRUE(sent.header("Token").has_value());
    EXPECT_EQ(bodyOf(sent), expected);
    EXPECT_EQ(caller.data().Result, QStringLiteral("سفارش شما با کد رهگیری 1405123 ثبت شد."));
}

TEST_F(OrderOperationsTest, ASavedAddressIdBeyondThirtyTwoBitsGoesOutWhole)
{
    SubmitRequestRespondModel order = filledOrder();
    // The id needs more than 32 bits. Cut to its low 32 bits it would go out as 3755744309.
    order.OriginId = 12345678901;
    service::SubmitRequest caller;
    caller.load(order);
    ASSERT_TRUE(answered(caller));
    // The raw bytes are searched because a parsed number would also match a form such as
    // 1.2345678901e10. The comma after the digits rules out a fraction or an exponent.
    EXPECT_TRUE(lastRequest().body.contains("\"OriginId\":12345678901,")) << lastRequest().body.toStdString();
}

TEST_F(OrderOperationsTest, BatchSendsThirtyFiveMembersPerOrderInTheGivenOrder)
{
    SubmitRequestRespondModel second = filledOrder();
    // The title is the one difference between the two orders. Array comparison depends on
    // position, so a batch sent in reverse would fail.
    second.Title = QStringLiteral("دوم");
    service::SubmitRequestList caller;
    caller.load({filledOrder(), second});
    ASSERT_TRUE(answered(caller));

    QJsonObject first = commonMembers();
    // Both place ids keep the text form of the model, "301" and "", where the single submit sends
    // 301 and 0.
    first["OriginPlaceId"] = "301";
    first["DestinationPlaceId"] = "";
    ASSERT_EQ(first.size(), 35);
    QJsonObject secondExpected = first;
    secondExpected["Title"] = QStringLiteral("دوم");

    const StandIn::Request sent = lastRequest();
    EXPECT_EQ(pathOf(sent), "/api/mainapi/SubmitRequestList");
    EXPECT_EQ(bodyOf(sent), (QJsonObject{{"UserRequestViewModels", QJsonArray{first, secondExpected}}}));
}

TEST_F(OrderOperationsTest, SubmitsAreNeverAnsweredFromTheOfflineCacheRetriesIncluded)
{
    // This submit succeeds, so if submits were stored, an answer to the same order would now be
    // there for the later ones to find.
    service::SubmitRequest submit;
    submit.load(filledOrder());
    ASSERT_TRUE(answered(submit));

    StandIn::Behaviour drop;
    drop.mode = "drop";
    // Set after the first answer, because that submit had to get through.
    server.setBehaviour(QStringLiteral("*"), drop);
    QStringList outcomes;
    // The listeners are added after the first submit was answered, so outcomes covers just the
    // second load and its retry. They hold outcomes by reference, and it has to outlive the loads
    // below.
    submit.addEventListener(restPymService::RestPymEvent::SERVER_RESULT,
                            platform::events::Callback([&] { outcomes << "result"; }));
    submit.addEventListener(restPymService::RestPymEvent::CONNECTION_ERROR,
                            platform::events::Callback([&] { outcomes << "connection"; }));
    // The same order again, so that a stored answer would fit this request.
    submit.load(filledOrder());
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 1; }));
    submit.reLoad(0);
    advance(0);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2; }));
    // A stored answer would report an order that never reached the server as sent.
    EXPECT_EQ(outcomes, (QStringList{"connection", "connection"}));
}

TEST_F(OrderOperationsTest, PriceSendsTheTwentyFiveMembersAndReadsThePrice)
{
    service::CalcPrice caller;
    // The arguments follow the order of the expected members below, from Lafaf to
    // SenderPostalCode. City comes before state: 301, 10 for the origin and 1, 8 for the
    // destination. The options left out take their defaults: nine switches are false, Tls is -1
    // and ExtraTime is 0.
    caller.load(3, 1, 1, true, 2, 4, QStringLiteral("750"), 301, 10, 1, 8, 500000, 1234567890, 0);
    ASSERT_TRUE(answered(caller));
    const QJsonObject expected{{"Lafaf", 3},
                               {"DestinationCode", 1},
                               {"InsuranceType", 1},
                               {"NonStandardPackage", true},
                               {"ParcelServiceType", 2},
                               {"ParcelType", 4},
                               {"Weight", "750"},
                               {"OriginCityId", 301},
                               {"OriginStateId", 10},
                               {"DetinationCityId", 1},
                               {"DestinationStateId", 8},
                               {"InsurSayAmount", 500000},
                               {"RecieverPostalCode", 1234567890},
                               {"SenderPostalCode", 0},
                               {"SendPlaceType", false},
                               {"Tls", -1},
                               {"ServiceTable", false},
                               {"IsCOT", false},
                               {"ElectronicTwoReceiptant", false},
                               {"SmsService", false},
                               {"TwoReceiptant", false},
                               {"IsBulkConsign", false},
                               {"IsExpress", false},
                               {"ElectronicDue", false},
                               {"ExtraTime", 0}};
    // Fourteen passed arguments and eleven defaulted options make 25; a doubled key in the list
    // above would lower the count.
    ASSERT_EQ(expected.size(), 25);
    EXPECT_EQ(lastRequest().path, "/api/mainapi/CalcPrice");
    EXPECT_EQ(bodyOf(lastRequest()), expected);
    EXPECT_EQ(caller.data().Result->OutTotalAmount, 141000);
    EXPECT_EQ(caller.data().Result->OutTaxAmount, 9000);
    EXPECT_TRUE(caller.data().Result->OutErrorMessage.isNull());

    // A price that cannot be computed still passes the reply check: its text decides.
    answerWith(QStringLiteral("/api/mainapi/CalcPrice"), 200,
               R"({"ErrorId":0,"ErrorTitle":"","Result":{"OutErrorMessage":"وزن مجاز نیست","OutTotalAmount":0}})");
    // Every option now differs from its default, so one that load() failed to pass on would show
    // its default in the body.
    caller.load(0, 1, 1, false, 1, 1, QStringLiteral("99999"), 1, 1, 1, 1, 0, 0, 0, true, 2, true, true, true, true,
                true, true, true, true, 1);
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(caller.data().Result->OutErrorMessage.toString(), QStringLiteral("وزن مجاز نیست"));
    const QJsonObject all = bodyOf(lastRequest());
    for (const char* option : {"SendPlaceType", "ServiceTable", "IsCOT", "ElectronicTwoReceiptant", "SmsService",
                               "TwoReceiptant", "IsBulkConsign", "IsExpress", "ElectronicDue"})
        EXPECT_EQ(all.value(option), true) << option;
    EXPECT_EQ(all.value("Tls"), 2);
    EXPECT_EQ(all.value("ExtraTime"), 1);

    // The previous reply filled Result, so this one also shows that a null clears what the caller
    // held. Test holdsNothing() before reading through Result, as a reply can pass without one.
    answerWith(QStringLiteral("/api/mainapi/CalcPrice"), 200, R"({"ErrorId":0,"ErrorTitle":"","Result":null})");
    caller.load(0, 1, 1, false, 1, 1, QStringLiteral("1"), 1, 1, 1, 1, 0, 0, 0);
    ASSERT_TRUE(answered(caller));
    EXPECT_TRUE(caller.data().Result.holdsNothing());
}

TEST_F(OrderOperationsTest, SpecialServiceCheckSendsTheTwoPlacesAndTheTime)
{
    service::CheckSpecialService caller(false, false);
    // State comes before city here, 10, 301 and then 8, 1, which is the reverse of the order in
    // CalcPrice::load().
    caller.load(10, 301, 8, 1, 2);
    ASSERT_TRUE(answered(caller));
    EXPECT_EQ(lastRequest().path, "/api/mainapi/CheckSpecialService");
    EXPECT_EQ(bodyOf(lastRequest()), (QJsonObject{{"FirstStateCode", 10},
                                                  {"FirstCityCode", 301},
                                                  {"LastStateCode", 8},
                                                  {"LastCityCode", 1},
                                                  {"SPSTimeCode", 2}}));
    EXPECT_EQ(caller.data().ErrorId, 0);
}
