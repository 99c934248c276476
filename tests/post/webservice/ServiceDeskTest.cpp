// Complaints, the jobs bank, surveys and the information pages: what goes
// on the wire, which answers the cache may give, and how each is judged.
#include "LookupTesting.h"

#include "com/velqorapp/JSONParser.h"
#include "post/webservice/service/About.h"
#include "post/webservice/service/AdminQuestionList.h"
#include "post/webservice/service/Contact.h"
#include "post/webservice/service/GetIsicRecord.h"
#include "post/webservice/service/ListQvr.h"
#include "post/webservice/service/PostAdminQuestion.h"
#include "post/webservice/service/QueryQvr.h"
#include "post/webservice/service/SaveNewQvr.h"
#include "post/webservice/service/WorkBank.h"
#include "post/webservice/service/WorkBankBaseOffice.h"

#include <gtest/gtest.h>

using namespace post::webservice::service;
using namespace post::webservice::type;
using com::velqorapp::JSONParser;
using restPymService::RestPymEvent;

namespace {

// Makes one answer for each question, in the survey's order, and includes the questions left open.
// The request id, mobile number and empty e-mail are the same in all of them.
QList<PostAdminQuestionRequest> answersOf(const AdminQuestionListRespond& survey)
{
    QList<PostAdminQuestionRequest> answers;
    for (const auto& question : survey.Result)
        answers.append(PostAdminQuestionRequest::answerTo(question, "0", "09121234567", ""));
    return answers;
}

// Covers the three states a question can be in: the first has an answer text, the second has
// nothing, and the third has a chosen option. The wire test expects a null UserAnswer for the last
// two and a UserAnswerId of 2 for the third alone.
AdminQuestionListRespond threeQuestions()
{
    AdminQuestionListRespond survey;
    JSONParser::parse(QStringLiteral(R"({"ErrorId":0,"Result":[{"Id":301,"Title":"a","Type":1},
                                        {"Id":302,"Title":"b","Type":2},{"Id":303,"Title":"c","Type":3}]})"),
                      survey);
    // Must come after the parse, which creates the rows; before it, Result is empty and these
    // indexes would be out of range.
    survey.Result[0]._answer = "4";
    survey.Result[2].UserAnswerId = 2;
    return survey;
}

} // namespace

using ServiceDeskTest = LookupTest;

TEST_F(ServiceDeskTest, EachOperationSendsItsPathAndFields)
{
    // The search is typed with the Persian letters U+06A9 and U+06CC but is expected on the wire
    // with the Arabic U+0643 and U+064A. The two letters between them are the same in both texts.
    const QString search = QStringLiteral("\u06A9\u0627\u0631\u06CC"); // Persian kaf and yeh
    const QString searched = QStringLiteral("\u0643\u0627\u0631\u064A");
    // Each entry gives a label, the load to run, then the expected method, path, query fields and
    // body. A body that is empty here belongs to a GET, whose values travel in the query.
    expectOnWire({
        {"SaveNewQvr", WireCase::loading<SaveNewQvr>([](auto& c) {
             // None of these arguments is "0", yet the body has to carry ServiceId and To_Org_Id
             // as "0".
             c.load("0012345679", "3", "علی", "رضایی", "09121234567", "", "", "دیر رسید");
         }),
         "POST", "/Api/MainApi/SaveNewQvr", {},
         R"({"Code_Meli":"0012345679","ComplaintType":"3","FirstName":"علی","LastName":"رضایی",
             "Mobile":"09121234567","Serial_No":"","ServiceId":"0","Title":"دیر رسید","To_Org_Id":"0"})"},
        {"ListQvr", WireCase::loading<ListQvr>([](auto& c) { c.load("09121234567"); }), "GET", "/Api/MainApi/ListQvr",
         {{"Phone", "09121234567"}}, ""},
        {"QueryQvr", WireCase::loading<QueryQvr>([](auto& c) { c.load("98123456"); }), "GET", "/Api/MainApi/QueryQvr",
         {{"PublicKey", "98123456"}}, ""},
        {"WorkBank top", WireCase::loading<WorkBank>([](auto& c) { c.load(); }), "POST", "/api/mainapi/WorkBank", {},
         R"({"code":"","title":""})"},
        {"WorkBank search", WireCase::loading<WorkBank>([&](auto& c) { c.load("0", search); }), "POST",
         "/api/mainapi/WorkBank", {}, (R"({"code":"0","title":")" + searched + R"("})").toUtf8()},
        {"GetIsicRecord", WireCase::loading<GetIsicRecord>([](auto& c) { c.load("4520", "8"); }), "GET",
         "/Api/MainApi/GetIsicRecord", {{"isic", "4520"}, {"stateId", "8"}}, ""},
        {"WorkBankBaseOffice", WireCase::loading<WorkBankBaseOffice>([](auto& c) { c.load(); }), "GET",
         "/Api/MainApi/WorkBankBaseOffice", {}, ""},
        {"AdminQuestionList", WireCase::loading<AdminQuestionList>([](auto& c) { c.load("1"); }), "GET",
         "/Api/MainApi/AdminQuestionList", {{"forOrder", "1"}}, ""},
        {"PostAdminQuestion", WireCase::loading<PostAdminQuestion>([](auto& c) { c.load(answersOf(threeQuestions())); }),
         "POST", "/Api/MainApi/PostAdminQuestion", {},
         R"([{"AdminQuestionId":"301","UserAnswer":"4","UserAnswerId":0,"UserRequestId":"0","MobileNumber":"09121234567","Email":""},
             {"AdminQuestionId":"302","UserAnswer":null,"UserAnswerId":0,"UserRequestId":"0","MobileNumber":"09121234567","Email":""},
             {"AdminQuestionId":"303","UserAnswer":null,"UserAnswerId":2,"UserRequestId":"0","MobileNumber":"09121234567","Email":""}])"},
        {"About", WireCase::loading<About>([](auto& c) { c.load(); }), "GET", "/api/mainapi/about", {}, ""},
        {"Contact", WireCase::loading<Contact>([](auto& c) { c.load(); }), "GET", "/api/mainapi/contact", {}, ""},
    });
}

TEST_F(ServiceDeskTest, AComplaintOrASurveySentAgainWaitsForTheServer)
{
    // The complaint page asks for offline and instant answers; filing must
    // never be answered with the tracking code of an earlier complaint.
    SaveNewQvr complaint(true, true);
    const auto file = [](SaveNewQvr& c) { c.load("0012345679", "3", "علی", "رضایی"); };
    // This first filing succeeds and gets a tracking code, which is what a stored answer would
    // wrongly give to the second one.
    ASSERT_TRUE(loaded(complaint, file));
    EXPECT_EQ(complaint.data().Result, "98123456");
    PostAdminQuestion survey;
    ASSERT_TRUE(loaded(survey, [](auto& c) { c.load(answersOf(threeQuestions())); }));
    EXPECT_TRUE(survey.data().accepted());
    // The list of complaints is the counterpart: reading it may be answered from the store, so it
    // is loaded once while the server runs.
    ListQvr complaints(true, true);
    ASSERT_TRUE(loaded(complaints, [](auto& c) { c.load("09121234567"); }));

    // From here on a successful outcome can only come from a stored answer, as nothing is left to
    // reply.
    server.stop();
    // A new caller with the same flags and the same fields as the first, so that a stored
    // complaint would match it if filing ever used the store.
    SaveNewQvr again(true, true);
    OutcomeLog complaintLog(again);
    file(again);
    stepFrames(2);
    ASSERT_TRUE(answered(again));
    // The whole list is compared, so a stored result arriving before the connection error would
    // fail as well.
    EXPECT_EQ(complaintLog.lines.filter("own:"), QStringList{"own:" + RestPymEvent::CONNECTION_ERROR});
    // The code 98123456 of the first filing must not turn up in this caller.
    EXPECT_TRUE(again.data().Result.isNull());

    // Both callers repeat their earlier request without a server. The survey must end in a
    // connection error, while the complaints still get their stored list.
    for (BaseCaller* caller : std::initializer_list<BaseCaller*>{&survey, &complaints}) {
        OutcomeLog log(*caller);
        caller->reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(*caller));
        // value(0) gives an empty text when nothing was logged, so a silent caller fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(log.lines.value(0),
                  "own:" + (caller == &survey ? RestPymEvent::CONNECTION_ERROR : RestPymEvent::SERVER_RESULT));
    }
}

TEST_F(ServiceDeskTest, AnswersJudgedByTheReplyCheck)
{
    CheckingPage page;
    GetIsicRecord units;
    ASSERT_TRUE(loaded(units, [](auto& c) { c.load("4520", "8"); }));
    EXPECT_FALSE(page.chekError(units.requestedData, units.id));
    EXPECT_EQ(units.data().units(), "12");

    // The star matches whatever path is asked next, and the final 1 uses the answer up, so the
    // complaints further down get their normal reply.
    answerWith("*", 200, R"({"ErrorId":-2,"ErrorTitle":"کد فعالیت نامعتبر است"})", 1);
    // loaded reports only that an answer came. Whether the answer is good is decided separately by
    // chekError, which is why both are checked.
    ASSERT_TRUE(loaded(units, [](auto& c) { c.load("0", "8"); }));
    EXPECT_TRUE(page.chekError(units.requestedData, units.id));
    EXPECT_EQ(units.data().ErrorId, -2);
    EXPECT_EQ(units.data().ErrorTitle, "کد فعالیت نامعتبر است");

    ListQvr complaints;
    ASSERT_TRUE(loaded(complaints, [](auto& c) { c.load("09121234567"); }));
    EXPECT_FALSE(page.chekError(complaints.requestedData, complaints.id));
    const auto rows = complaints.pageDataResult().links1;
    ASSERT_EQ(rows.size(), 2);
    // The link carries the whole complaint in dynamicData, and the key text is read from that
    // record.
    EXPECT_EQ(rows[0].dynamicData.value<ListQvrRespondResultModel>().keyText(), "98123456");

    // A complaint's state answered without "Result" fails the check; only
    // the server's exact not-found words are replaced by the page's text.
    for (const auto& [title, notFound] : {std::pair{"Data Not Found", true}, std::pair{"data not found", false}}) {
        QueryQvrRespond state;
        JSONParser::parse(QStringLiteral(R"({"ErrorId":-1,"ErrorTitle":"%1"})").arg(title), state);
        // The check takes a QVariant, so the parsed reply is wrapped in the same way as a caller's
        // requestedData.
        EXPECT_TRUE(page.chekError(QVariant::fromValue(state), 0));
        // The comparison is case-sensitive: "Data Not Found" counts and "data not found" does not,
        // although both replies fail the check above.
        EXPECT_EQ(state.notFound(), notFound) << title;
    }
}

TEST_F(ServiceDeskTest, SurveysAndInformationTakeOnlyIdZero)
{
    AdminQuestionList questions;
    ASSERT_TRUE(loaded(questions, [](auto& c) { c.load("0"); }));
    EXPECT_TRUE(questions.data().accepted());
    EXPECT_TRUE(questions.data().hasOpenSurvey());
    ASSERT_EQ(questions.pageDataResult().links1.size(), 3);
    EXPECT_EQ(questions.data().Result[2].QusetionOptions.size(), 3);

    // Untapped stars read "0": unanswered, like an empty text and no option.
    AdminQuestionListRespondResultModel question;
    for (const char* answer : {"", "0"}) {
        question._answer = QString::fromUtf8(answer);
        EXPECT_TRUE(question.isUnanswered()) << answer;
    }
    // The answer text is still "0" from the last round, so the chosen option alone makes the
    // question count as answered.
    question.UserAnswerId = 1;
    EXPECT_FALSE(question.isUnanswered());

    // accepted judges the envelope and hasOpenSurvey the content: one question with nothing but an
    // id is accepted, yet there is no survey to show.
    AdminQuestionListRespond closed;
    JSONParser::parse(QStringLiteral(R"({"ErrorId":0,"Result":[{"Id":1}]})"), closed);
    EXPECT_TRUE(closed.accepted());
    EXPECT_FALSE(closed.hasOpenSurvey());

    Contact contact;
    ASSERT_TRUE(loaded(contact, [](auto& c) { c.load(); }));
    ASSERT_TRUE(contact.data().accepted());
    // Result is dereferenced here, so the assertion before it has to stop the test when the answer
    // was not accepted.
    EXPECT_EQ(contact.data().Result->Call, "1595");
    // The id is above zero this time. accepted refuses it, so a test for negative ids would not be
    // enough.
    answerWith("*", 200, R"({"ErrorId":1,"ErrorTitle":"x","Result":null})", 1);
    ASSERT_TRUE(loaded(contact, [](auto& c) { c.load(); }));
    EXPECT_FALSE(contact.data().accepted());

    // Loading without arguments asks for the top level, which goes out with an empty code and an
    // empty title.
    WorkBank level;
    ASSERT_TRUE(loaded(level, [](auto& c) { c.load(); }));
    EXPECT_TRUE(level.data().accepted());
    EXPECT_EQ(level.pageDataResult().links1.size(), 2);
}
