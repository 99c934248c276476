/*
 * Tests the price page, which prices either an order row or, when it has none, the order being
 * built. openWith() puts a row in the page's record and opens the page; nextRequest() runs an
 * action and returns the body of the request it led to. Bodies are compared with the order's
 * values plus a fixed set of options, and replies set on the server are followed to the shown
 * amounts or to the way back. The order being built is shared state, so the test that uses it
 * clears it first.
 */
#include "CalculatorTesting.h"

#include "contents/Contents.h"
#include "platform/screens/Library.h"
#include "post/ui/pages/CalcPriceUi.h"
#include "post/ui/pages/ShowCalPricePage.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Row = CalcPriceUi::Row;

const QByteArray pricePath = "/api/mainapi/CalcPrice";

// An order row whose own options and destination code are all set, so that
// none of them can reach the request unseen.
Row aRow()
{
    // DestinationCode 99 differs from place id 120, so the request shows which of them was used;
    // likewise Tls 3 and ExtraTime 2 differ from the fixed -1 and 0, and the flags set to true
    // from the fixed false.
    Row row;
    row.Lafaf = 3;
    row.DestinationCode = 99;
    row.InsuranceType = 0;
    row.NonStandardPackage = true;
    row.ParcelServiceType = 2;
    row.ParcelType = 1;
    row.Weight = "800";
    row.OriginPlaceId = "12";
    row.OriginStateId = 8;
    row.DestinationPlaceId = "120";
    row.DestinationStateId = 4;
    row.InsurSayAmount = "25000.5";
    row.RecieverPostalCode = "";
    row.SenderPostalCode = "1345678901";
    row.SendPlaceType = row.ServiceTable = row.IsCOT = row.ElectronicTwoReceiptant = row.SmsService = true;
    row.TwoReceiptant = row.IsBulkConsign = row.IsExpress = row.ElectronicDue = true;
    row.Tls = 3;
    row.ExtraTime = 2;
    return row;
}

// Sent whatever the row holds: these eleven and the fourteen values of the order make up the whole
// body.
const QJsonObject fixedOptions{{"SendPlaceType", false}, {"Tls", -1},           {"ServiceTable", false},
                               {"IsCOT", false},         {"ElectronicTwoReceiptant", false},
                               {"SmsService", false},    {"TwoReceiptant", false}, {"IsBulkConsign", false},
                               {"IsExpress", false},     {"ElectronicDue", false}, {"ExtraTime", 0}};

QJsonObject withOptions(QJsonObject first)
{
    for (auto it = fixedOptions.begin(); it != fixedOptions.end(); ++it)
        first.insert(it.key(), it.value());
    return first;
}

class CalcPriceUiTest : public CalculatorTest {
protected:
    CalcPriceUi* pricePage() const { return page<CalcPriceUi>(); }
    void openWith(const QVariant& row)
    {
        contents::PageData record = contents::Contents::getPage(CalcPriceUi::pageId);
        record.dynamicData = row;
        contents::Contents::addSinglePageData(record);
        appManager::App::changePage(CalcPriceUi::pageId, -1, QVariant(), true);
        settle();
    }
    // The body of the next price request, after `send` has run.
    QJsonObject nextRequest(const std::function<void()>& send)
    {
        // The action is passed in so that the count can be taken before it runs; only a request
        // after that counts, and none gives an empty object.
        const qsizetype before = requestsTo(pricePath).size();
        send();
        if (!waitFor([&] { return requestsTo(pricePath).size() > before; }))
            return {};
        return bodyOf(requestsTo(pricePath).last());
    }
    bool priced() { return waitFor([&] { return pricePage() && !partOfClass<PreLoader>(*pricePage()).visible(); }); }
    using Order = post::core::SubmitRequestManager::Order;
    static Order& record() { return *post::core::SubmitRequestManager::DataSubmitRequest; }
};

TEST_F(CalcPriceUiTest, AnOrderRowIsPricedByItsFourteenValuesAndTheFixedOptions)
{
    const QJsonObject body = nextRequest([&] { openWith(QVariant::fromValue(aRow())); });
    const QJsonObject expected = withOptions(
        {{"Lafaf", 3}, {"DestinationCode", 120}, {"InsuranceType", 1}, {"NonStandardPackage", true},
         {"ParcelServiceType", 2}, {"ParcelType", 1}, {"Weight", "800"}, {"OriginCityId", 12}, {"OriginStateId", 8},
         {"DetinationCityId", 120}, {"DestinationStateId", 4}, {"InsurSayAmount", 25000.5},
         {"RecieverPostalCode", 0}, {"SenderPostalCode", 1345678901.0}});
    EXPECT_EQ(body, expected);

    // An invalid place id goes out as 0 in both destination fields. Insurance type 2 is kept,
    // whereas the 0 above went out as 1.
    Row noDestination = aRow();
    noDestination.DestinationPlaceId = QVariant();
    noDestination.InsuranceType = 2;
    const QJsonObject second = nextRequest([&] { openWith(QVariant::fromValue(noDestination)); });
    EXPECT_EQ(second.value("DestinationCode").toInt(-9), 0);
    EXPECT_EQ(second.value("DetinationCityId").toInt(-9), 0);
    EXPECT_EQ(second.value("InsuranceType").toInt(), 2);
}

TEST_F(CalcPriceUiTest, WithoutARowTheOrderBeingBuiltIsPricedAndLeftAsItWas)
{
    // Cleared before the reference is taken, so that neither values from an earlier test nor a
    // replaced object get in.
    post::core::SubmitRequestManager::clearOfflineData();
    Order& order = record();
    order.Lafaf = 4;
    order.InsuranceType = -1;
    order.ParcelServiceType = 5;
    order.ParcelType = 2;
    order.Weight = "1200";
    order.OriginPlaceId = "1";
    order.OriginStateId = 8;
    order.DestinationPlaceId = "301";
    order.DestinationStateId = 4;
    order.InsurSayAmount = 1250000;
    order.SenderPostalCode = "";
    order.RecieverPostalCode = "9123456789";

    // After an order card, the button prices the order being built.
    openWith(QVariant::fromValue(aRow()));
    // The page's record now holds a row, which the button has to clear: otherwise 120 and not 301
    // would go out as the destination.
    ASSERT_TRUE(priced());
    open(GetCalcPriceUi::pageId);
    const auto button = platform::screens::Library::shared().create("ShowCalPricePage");
    page<GetCalcPriceUi>()->addChild(button);
    const QJsonObject body = nextRequest([&] { press(*button); });
    // The one place id 301 fills both destination fields. The empty sender code becomes 0, and
    // 9123456789 is above the 32-bit limit of 2147483647, so the number is written as a double.
    const QJsonObject expected = withOptions(
        {{"Lafaf", 4}, {"DestinationCode", 301}, {"InsuranceType", 1}, {"NonStandardPackage", false},
         {"ParcelServiceType", 5}, {"ParcelType", 2}, {"Weight", "1200"}, {"OriginCityId", 1}, {"OriginStateId", 8},
         {"DetinationCityId", 301}, {"DestinationStateId", 4}, {"InsurSayAmount", 1250000},
         {"RecieverPostalCode", 9123456789.0}, {"SenderPostalCode", 0}});
    EXPECT_EQ(body, expected);
    EXPECT_EQ(currentId(), CalcPriceUi::pageId);
    EXPECT_FALSE(contents::Contents::getPage(CalcPriceUi::pageId).dynamicData.isValid());
    ASSERT_TRUE(priced());
    // The request carried insurance type 1 for this -1, so the value was changed for sending only.
    EXPECT_EQ(record().InsuranceType, -1) << "the page changes nothing of the order";
    EXPECT_EQ(record().ParcelType, 2);
    EXPECT_EQ(record().InsurSayAmount, 1250000);
}

TEST_F(CalcPriceUiTest, EveryAmountShowsInItsPlaceInGroupsButTheReturnReceiptPlain)
{
    QJsonObject result;
    int n = 1;
    // Amounts are numbered by position, the second getting 2000 and the sixteenth 16000, so a
    // value in the wrong place shows. The inserts below replace some of them by key.
    for (const CalcPriceUi::Amount& each : CalcPriceUi::amounts())
        result.insert(QString::fromLatin1(each.field), 1000 * n++);
    result.insert("OutPostalRent", 1234567.5);
    result.insert("OuttwoReceiptantAmount", 7000);
    result.insert("OutCOT", QJsonValue::Null);
    result.insert("OutTotalAmount", 1200000);
    serve(QString::fromLatin1(pricePath),
          QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", result}}).toJson());
    openWith(QVariant::fromValue(aRow()));
    ASSERT_TRUE(priced());

    EXPECT_EQ(textOf(pricePage(), "OutTotalAmount_mc"), "1,200,000");
    EXPECT_EQ(dialogText(), "");
    // The texts are read before the details are opened, so they have to be filled as soon as the
    // reply is in.
    const auto* details = &get<platform::display::Clip>("detailMovie_mc");
    EXPECT_EQ(textOf(details, "OutPostalRent_mc"), "1,234,567.5");
    EXPECT_EQ(textOf(details, "OutCustomerCommAmount_mc"), "2,000");
    EXPECT_EQ(textOf(details, "packagePrice_mc"), "16,000");
    EXPECT_EQ(textOf(details, "OutCOT_mc"), "0") << "an amount the reply lacks";
    EXPECT_EQ(textOf(details, CalcPriceUi::plainAmount), shownAs("CalcPriceRowValue", "7000"));

    press("details_mc", 0);
    EXPECT_EQ(get<platform::display::Clip>("detailMovie_mc").currentFrame(), 2);
}

TEST_F(CalcPriceUiTest, ARefusalOrNoPriceGoesBackWithItsMessage)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"ErrorId":-2,"ErrorTitle":"سفارش یافت نشد","Result":null})", "سفارش یافت نشد"},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":{"OutTotalAmount":0,"OutErrorMessage":""}})",
         CalcPriceUi::cannotCompute},
    };
    for (const auto& [reply, message] : cases) {
        // Closes the previous case's dialog, so that its message is not read for this one; the
        // page opened next is the one to go back to.
        Hints::hide();
        open(GetCalcPriceUi::pageId);
        serve(QString::fromLatin1(pricePath), reply);
        openWith(QVariant::fromValue(aRow()));
        EXPECT_TRUE(waitFor([] { return currentId() == GetCalcPriceUi::pageId; })) << message.toStdString();
        EXPECT_EQ(dialogText(), message);
    }
}

} // namespace
} // namespace post::ui::pages
