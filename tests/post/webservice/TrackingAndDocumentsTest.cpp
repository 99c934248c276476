// Item tracking, the state-document look-ups and the postal box: what goes
// on the wire, how each page judges the answer, and the rows it lists.
#include "LookupTesting.h"

#include "com/velqorapp/JSONParser.h"
#include "diagrams/calender/MyShamsi.h"
#include "post/webservice/service/GetBarcode_ssn.h"
#include "post/webservice/service/SingleTracking.h"
#include "post/webservice/service/get_CarDoc.h"
#include "post/webservice/service/get_MotorDoc.h"
#include "post/webservice/service/get_NezamVazife.h"
#include "post/webservice/service/get_licence.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace post::webservice::service;
using namespace post::webservice::type;
using com::velqorapp::JSONParser;

namespace {

// Turns a Gregorian day into the Shamsi text the postal box query uses, year first and
// zero-padded: 2026-11-30 gives 1405/09/09.
QString shamsiDay(int year, int month, int day)
{
    return diagrams::calender::MyShamsi::miladiToShamsi(QDateTime(QDate(year, month, day), QTime(10, 0)))
        ->showStringFormat(false);
}

// Parses a literal answer straight into a reply type, so the rules can be judged without a caller
// or a request.
template <class Reply>
Reply replyOf(const char* json)
{
    Reply reply;
    return JSONParser::parse(QString::fromUtf8(json), reply);
}

} // namespace

using TrackingTest = LookupTest;

TEST_F(TrackingTest, EachLookUpSendsItsQueryAndTheSessionToken)
{
    const QString from = shamsiDay(2026, 11, 30);
    const QString to = shamsiDay(2027, 1, 1);
    // The converted dates are asserted first, so that a calendar error stops the test here and
    // does not look like a wrong query below.
    ASSERT_EQ(from, "1405/09/09");
    ASSERT_EQ(to, "1405/10/11");
    // The path does not always follow the caller's name: SingleTracking asks gettrack, and
    // get_CarDoc with flag C asks get_CarCard. GetBarcode_ssn takes its number between the two
    // dates, so swapped arguments would show in the query.
    expectOnWire({
        {"SingleTracking", WireCase::loading<SingleTracking>([](auto& c) { c.load("118500123456789012345678"); }),
         "GET", "/Api/MainApi/gettrack", {{"barcode", "118500123456789012345678"}}, ""},
        {"get_CarDoc card", WireCase::loading<get_CarDoc>([](auto& c) { c.load("12", "345", "67", "ب", "C"); }), "GET",
         "/Api/MainApi/get_CarCard",
         {{"serial1", "12"}, {"serial2", "345"}, {"ircode", "67"}, {"letter", "ب"}, {"flag", "C"}}, ""},
        {"get_MotorDoc", WireCase::loading<get_MotorDoc>([](auto& c) { c.load("12345", "678"); }), "GET",
         "/Api/MainApi/get_MotorDoc", {{"serial", "12345"}, {"ircode", "678"}}, ""},
        {"get_licence", WireCase::loading<get_licence>([](auto& c) { c.load("0012345679"); }), "GET",
         "/Api/MainApi/get_licence", {{"code_meli", "0012345679"}}, ""},
        {"get_NezamVazife", WireCase::loading<get_NezamVazife>([](auto& c) { c.load("0012345679"); }), "GET",
         "/Api/MainApi/get_NezamVazife", {{"code_meli", "0012345679"}}, ""},
        {"GetBarcode_ssn", WireCase::loading<GetBarcode_ssn>([&](auto& c) { c.load(from, "0012345679", to, "2"); }),
         "GET", "/Api/MainApi/GetBarcode_ssn",
         {{"fromdate", "1405/09/09"}, {"ssn_pcode", "0012345679"}, {"todate", "1405/10/11"}, {"type", "2"}}, ""},
    });
}

TEST_F(TrackingTest, ThePostalBoxNeedsAValidSession)
{
    // A null token stands for having no session.
    token = QString();
    GetBarcode_ssn caller(false, false);
    ASSERT_TRUE(loaded(caller, [](auto& c) { c.load("1405/09/09", "1345678901", "1405/10/11", "1"); }));
    // The header is sent even without a session, and it is the answer's ErrorId of -21 that tells
    // the page.
    EXPECT_TRUE(server.requests().last().header("Token").has_value());
    EXPECT_EQ(caller.data().ErrorId, -21);
    EXPECT_TRUE(caller.data().showsError());
    EXPECT_TRUE(caller.pageData().links1.isEmpty());
}

TEST_F(TrackingTest, EachPageJudgesTheEnvelopeByItsOwnRule)
{
    // Holds one answer and, for each of the three reply types, whether showsError should be true
    // for it.
    struct Case {
        const char* answer;
        bool tracking, document, postalBox;
    };
    // The postal box reports every nonzero id listed here. Tracking also needs a title: id 5 with
    // text is an error, id -1 with a missing or empty title is not. The document reply accepts all
    // the rows that have a Table and fails the one whose Result is null.
    const Case cases[] = {
        {R"({"ErrorId":0,"ErrorTitle":"ok","Result":{"Table":[]}})", false, false, false},
        {R"({"ErrorId":5,"ErrorTitle":"در انتظار","Result":{"Table":[{}]}})", true, false, true},
        {R"({"ErrorId":-1,"Result":{"Table":[{}]}})", false, false, true},
        {R"({"ErrorId":-1,"ErrorTitle":"","Result":{"Table":[{}]}})", false, false, true},
        {R"({"ErrorId":-3,"ErrorTitle":"یافت نشد","Result":null})", true, true, true},
    };
    for (const Case& c : cases) {
        // The same text is parsed afresh into each type, so a difference in the verdict comes from
        // the type's own rule.
        EXPECT_EQ(replyOf<SingleTrackingRespond2>(c.answer).showsError(), c.tracking) << c.answer;
        EXPECT_EQ(replyOf<Get_NezamVazifeRespond>(c.answer).showsError(), c.document) << c.answer;
        EXPECT_EQ(replyOf<GetBarcode_ssnRespond>(c.answer).showsError(), c.postalBox) << c.answer;
    }
    // Index 4 is the answer with "Result":null, which must leave nothing held, not an empty
    // record.
    EXPECT_TRUE(replyOf<Get_NezamVazifeRespond>(cases[4].answer).Result.holdsNothing());
}

TEST_F(TrackingTest, PageRecordsHoldOneLinkPerTableRowInTheServersOrder)
{
    SingleTracking tracking;
    ASSERT_TRUE(loaded(tracking, [](auto& c) { c.load("1"); }));
    const auto events = tracking.pageDataa().links1;
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].dynamicData.value<SingleTrackingRespondResultModelTableModel2>().Type, 1);
    // Two Arabic commas must survive in the description, so the text is neither split nor cut at
    // them.
    EXPECT_EQ(events[2].dynamicData.value<SingleTrackingRespondResultModelTableModel2>().Describe.count(u'،'), 2);
    // The link's name stays empty; a row has to take what it shows from dynamicData.
    EXPECT_TRUE(events[0].name.isEmpty());

    get_licence licence(false, false);
    ASSERT_TRUE(loaded(licence, [](auto& c) { c.load("0012345679"); }));
    const auto deliveries = licence.pageDataTable().links1;
    ASSERT_EQ(deliveries.size(), 2);
    // QVariant gives a default-made record when asked for a type it does not hold, so the field
    // checks below also prove that the type is right.
    const auto first = deliveries[0].dynamicData.value<SingleTrackingRespondResultModelTableModel>();
    // Both fields give the same moment, once as Shamsi text and once as a Gregorian date:
    // 1405/09/19 is 2026-12-10.
    EXPECT_EQ(first.TFDate, "1405/09/19 09:30");
    EXPECT_EQ(first.EVENT_TIME, QDateTime(QDate(2026, 12, 10), QTime(9, 30)));

    GetBarcode_ssn box(false, false);
    ASSERT_TRUE(loaded(box, [](auto& c) { c.load("1405/09/09", "0012345679", "1405/10/11", "2"); }));
    const auto items = box.pageData().links1;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[2].dynamicData.value<GetBarcode_ssnRespondResultModelTableModel>().SSNType, 2);

    // A second answer without "Result" shows none of the first's rows: the
    // pages would list an earlier search's items as this one's.
    answerWith("*", 200, R"({"ErrorId":0})");
    // The caller and the arguments are the same as before, so any of the three earlier rows left
    // in it would be listed here.
    ASSERT_TRUE(loaded(box, [](auto& c) { c.load("1405/09/09", "0012345679", "1405/10/11", "2"); }));
    EXPECT_TRUE(box.pageData().links1.isEmpty());
}

TEST_F(TrackingTest, TheCardAndTheIdentityDocumentUseCallersOfTheirOwn)
{
    // The two look-ups share a class and differ in the flag, C for one and S for the other. With
    // one caller each, cancelling the first cannot take the second's answer away.
    get_CarDoc card(false, false);
    get_CarDoc identity(false, false);
    int cardAnswers = 0;
    int identityAnswers = 0;
    card.load("12", "345", "67", "ب", "C");
    card.then(platform::events::Callback([&] { ++cardAnswers; }));
    identity.load("12", "345", "67", "ب", "S");
    identity.then(platform::events::Callback([&] { ++identityAnswers; }));
    // Cancelled after both requests were started and before either answer is waited for.
    card.cancel();
    ASSERT_TRUE(answered(identity));
    // Lets work that is still queued run, so that a late callback of the cancelled card would be
    // counted before the checks.
    pumpPending();
    EXPECT_EQ(identityAnswers, 1);
    EXPECT_EQ(cardAnswers, 0);
    EXPECT_EQ(identity.data().Result->Table.size(), 2);
    // The cancelled card request may still reach the server, after the other.
    const auto requests = server.requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& sent) { return sent.queryValue("flag") == "S"; }));
}
