/*
 * Tests the price breakdown page from the request it sends to the rows and total it shows. A test
 * sets the server's reply, then openWith() stores the flags and the model in the page's record and
 * opens the page, which builds its request from the model; priced() waits until the reply has been
 * worked in. The flags choose the rows by position. A zero total or a refused reply sends the
 * application back to the page before, so that test waits for the page id instead.
 */
#include "CalculatorTesting.h"

#include "contents/Contents.h"
#include "post/ui/linkItem/CalcPriceUiMisKhedmatLinkItesm.h"
#include "post/ui/pages/CalcPriceUiMisKhedmat.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Breakdown = CalcPriceUiMisKhedmat;
using Model = GetCalcPriceUi::Model;
using Row = linkItem::CalcPriceUiMisKhedmatLinkItesm;

const QByteArray pricePath = "/api/mainapi/CalcPrice";
const QString twelveTrue = QStringLiteral("true,true,true,true,true,true,true,true,true,true,true,true");

// A price reply: every amount 0 but the ones given.
QByteArray reply(const QJsonObject& amounts, double total, const QJsonValue& message = QJsonValue::Null, int errorId = 0)
{
    // The zeros go in first and the given amounts replace them by key. A component with an empty
    // field name is skipped, as it would add an empty key. The total is inserted last and so wins
    // over one among the amounts.
    QJsonObject result;
    for (const Breakdown::Component& each : Breakdown::components())
        if (*each.field != '\0')
            result.insert(QString::fromLatin1(each.field), 0);
    for (auto it = amounts.begin(); it != amounts.end(); ++it)
        result.insert(it.key(), it.value());
    result.insert("OutTotalAmount", total);
    result.insert("OutErrorMessage", message);
    return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", errorId ? "خطای سرور" : ""},
                                     {"Result", result}})
        .toJson(QJsonDocument::Compact);
}

Model aModel()
{
    // The origin place, the insured amount and the postal codes are text here but go out as
    // numbers, the empty receiver code as 0, while Weight goes out as text. Fields not set keep
    // the model's defaults.
    Model model;
    model.OriginPlaceId = "12";
    model.OriginStateId = 8;
    model.DestinationCode = 1;
    model.DestinationStateId = 4;
    model.DestinationPlaceId = 120;
    model.Weight = "1500";
    model.ParcelType = 2;
    model.ParcelServiceType = 1;
    model.InsuranceType = 1;
    model.InsurSayAmount = "0";
    model.SenderPostalCode = "1345678901";
    model.RecieverPostalCode = "";
    model.Tls = -1;
    model.ServiceTable = true;
    return model;
}

class CalcPriceUiMisKhedmatTest : public CalculatorTest {
protected:
    Breakdown* breakdown() const { return page<Breakdown>(); }
    void openWith(const QString& flags, const QVariant& model)
    {
        // The page takes its flags and model from the stored record, so the changed copy has to be
        // put back before the page is opened.
        contents::PageData record = contents::Contents::getPage(GetCalcPriceUi::breakdownPageId);
        record.content = flags;
        record.dynamicData = model;
        contents::Contents::addSinglePageData(record);
        // Made anew also when it is on display already.
        appManager::App::changePage(GetCalcPriceUi::breakdownPageId, -1, QVariant(), true);
        settle();
    }
    // Opens the page with the model and waits for its price request.
    QJsonObject sent(const Model& model, const QString& flags = twelveTrue)
    {
        // Counted before opening, so that a request from an earlier call in the same test is not
        // taken for the new one. An empty object comes back when none arrives.
        const qsizetype before = requestsTo(pricePath).size();
        openWith(flags, QVariant::fromValue(model));
        if (!waitFor([&] { return requestsTo(pricePath).size() > before; }))
            return {};
        return bodyOf(requestsTo(pricePath).last());
    }
    std::vector<std::pair<QString, QString>> rows() const
    {
        std::vector<std::pair<QString, QString>> shown;
        for (Row* row : rowsOf<Row>(breakdown()))
            shown.emplace_back(row->myLinkData->name, textOf(row, "value_mc"));
        return shown;
    }
    // The price is in once the indicator is hidden. The page is checked for null first, since
    // there may be none of this class on display.
    bool priced() { return waitFor([&] { return breakdown() && !partOfClass<PreLoader>(*breakdown()).visible(); }); }
    QString total() const { return textOf(breakdown(), "OutTotalAmount_mc"); }
};

TEST_F(CalcPriceUiMisKhedmatTest, ThePriceRequestCarriesTheTwentyFiveFieldsOfTheModel)
{
    const QJsonObject body = sent(aModel());
    const QJsonObject expected{{"Lafaf", 0}, {"DestinationCode", 1}, {"InsuranceType", 1},
                               {"NonStandardPackage", false}, {"ParcelServiceType", 1}, {"ParcelType", 2},
                               {"Weight", "1500"}, {"OriginCityId", 12}, {"OriginStateId", 8},
                               {"DetinationCityId", 120}, {"DestinationStateId", 4}, {"InsurSayAmount", 0},
                               {"RecieverPostalCode", 0}, {"SenderPostalCode", 1345678901.0}, {"SendPlaceType", false},
                               {"Tls", -1}, {"ServiceTable", true}, {"IsCOT", false},
                               {"ElectronicTwoReceiptant", false}, {"SmsService", false}, {"TwoReceiptant", false},
                               {"IsBulkConsign", false}, {"IsExpress", false}, {"ElectronicDue", false},
                               {"ExtraTime", 0}};
    // Comparing whole objects also catches a field too many. DestinationCode 1 comes from the
    // model's own code, and DetinationCityId 120 from its place id.
    EXPECT_EQ(body, expected);

    struct Case {
        int insuranceType;
        QString origin;
        QVariant destination;
        int sentInsurance;
        int sentOrigin;
        int sentDestination;
    };
    // Insurance types 0 and -1 go out as 1 while 2 is kept. Place ids that are not a number, such
    // as "x1" or "abc", become 0, and " 7 " is read as 7 despite its spaces.
    const Case cases[] = {{0, "", 0, 1, 0, 0}, {-1, "x1", "abc", 1, 0, 0}, {2, " 7 ", "33", 2, 7, 33}};
    for (const Case& each : cases) {
        Model model = aModel();
        model.InsuranceType = each.insuranceType;
        model.OriginPlaceId = each.origin;
        model.DestinationPlaceId = each.destination;
        model.InsurSayAmount = "10000.5";
        const QJsonObject got = sent(model);
        EXPECT_EQ(got.value("InsuranceType").toInt(), each.sentInsurance) << each.insuranceType;
        // The fallback -9 makes a missing field differ from an expected 0.
        EXPECT_EQ(got.value("OriginCityId").toInt(-9), each.sentOrigin) << each.origin.toStdString();
        EXPECT_EQ(got.value("DetinationCityId").toInt(-9), each.sentDestination);
        EXPECT_DOUBLE_EQ(got.value("InsurSayAmount").toDouble(), 10000.5);
        EXPECT_TRUE(got.value("Weight").isString());
    }
}

TEST_F(CalcPriceUiMisKhedmatTest, RowsFollowTheFlagsAndAmountsAreGroupedByThree)
{
    serve(QString::fromLatin1(pricePath),
          reply({{"OutPostalRent", 1234567.5}, {"OutNonStandard", 500}, {"OuttwoReceiptantAmount", 7000},
                 {"OutCOT", 999}, {"OutCustomsAmount", 888}},
                1200000));
    // Index 3 in capitals and 5 as a digit do not count; a thirteenth flag names no field.
    openWith("true,true,false,TRUE,true,1,true,true,true,true,false,true,true,true",
             QVariant::fromValue(aModel()));
    ASSERT_TRUE(priced());
    // Of the fourteen flags, those at 0, 1, 4, 6, 7, 8, 9, 11 and 12 count, which makes these nine
    // rows. A zero amount still gets its row, while the 7000 and 888 of the reply have no flag
    // that counts and show nowhere.
    const std::vector<std::pair<QString, QString>> expected{
        {"کرایه پستی", "1,234,567.5"}, {"مبلغ غیر استاندارد", "500"}, {"حق شیفت", "0"},
        {"حق السهم طرف قرارداد", "0"}, {"مبلغ بیمه", "0"}, {"حق السهم پست", "0"},
        {"مالیات بر ارزش افزوده", "0"}, {"هزینه بسته بندی", "0"}, {"کرایه در مقصد", "999"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(total(), "1,200,000");
    EXPECT_EQ(dialogText(), "");
}

TEST_F(CalcPriceUiMisKhedmatTest, TheServersMessageShowsInPlaceOfTheTotalAndThePageStays)
{
    serve(QString::fromLatin1(pricePath), reply({{"OutPostalRent", 85000}}, 141000, "مسیر پشتیبانی نمی شود"));
    openWith(twelveTrue, QVariant::fromValue(aModel()));
    ASSERT_TRUE(priced());
    EXPECT_EQ(dialogText(), "مسیر پشتیبانی نمی شود");
    EXPECT_EQ(total(), "");
    EXPECT_EQ(rows().size(), 12u);
    EXPECT_EQ(currentId(), GetCalcPriceUi::breakdownPageId);

    serve(QString::fromLatin1(pricePath), reply({}, 141000, ""));
    // The first reply's dialog is closed, or its text would still be read below.
    Hints::hide();
    openWith("", QVariant::fromValue(aModel()));
    ASSERT_TRUE(priced());
    EXPECT_EQ(dialogText(), "") << "an empty message is none";
    EXPECT_EQ(total(), "141,000");
    EXPECT_TRUE(rows().empty()) << "no flags, no rows";
}

TEST_F(CalcPriceUiMisKhedmatTest, NoPriceOrARefusedReplyGoesBack)
{
    // Opened first to give the breakdown a page to go back to.
    open(GetCalcPriceUi::pageId);
    serve(QString::fromLatin1(pricePath), reply({}, 0));
    openWith(twelveTrue, QVariant::fromValue(aModel()));
    ASSERT_TRUE(waitFor([] { return currentId() == GetCalcPriceUi::pageId; }));
    EXPECT_EQ(dialogText(), Breakdown::cannotCompute);

    Hints::hide();
    // A total of 141000 does not help here: the ErrorId of -1 is enough to refuse the reply, and
    // its title is what the dialog shows.
    serve(QString::fromLatin1(pricePath), reply({}, 141000, QJsonValue::Null, -1));
    openWith(twelveTrue, QVariant::fromValue(aModel()));
    ASSERT_TRUE(waitFor([] { return currentId() == GetCalcPriceUi::pageId; }));
    EXPECT_EQ(dialogText(), "خطای سرور");
    EXPECT_EQ(historyIds().last(), GetCalcPriceUi::pageId);
}

TEST_F(CalcPriceUiMisKhedmatTest, WithoutAModelNothingIsSentAndTheIndicatorTurns)
{
    const qsizetype before = requestsTo(pricePath).size();
    openWith(twelveTrue, QVariant::fromValue(QStringLiteral("not a model")));
    settle(30);
    EXPECT_EQ(requestsTo(pricePath).size(), before);
    EXPECT_TRUE(partOfClass<PreLoader>(*breakdown()).visible());
}

TEST_F(CalcPriceUiMisKhedmatTest, TheDetailsOpenOnlyAfterAGoodReply)
{
    serveMode(QString::fromLatin1(pricePath), "hang");
    openWith(twelveTrue, QVariant::fromValue(aModel()));
    auto& movie = get<platform::display::Clip>("detailMovie_mc");
    press("details_mc");
    EXPECT_EQ(movie.currentFrame(), 1);

    // Ends the hang. The page is then made anew, so the details clip has to be looked up again and
    // the earlier reference is not used any more.
    server.reset();
    openWith(twelveTrue, QVariant::fromValue(aModel()));
    ASSERT_TRUE(priced());
    auto& opened = get<platform::display::Clip>("detailMovie_mc");
    press("details_mc", 0);
    EXPECT_EQ(opened.currentFrame(), 2);
    settle(20);
    EXPECT_EQ(opened.currentFrame(), opened.totalFrames()) << "it stays open";
}

} // namespace
} // namespace post::ui::pages
