// The state-document forms: their fields and buttons, what each button
// sends, and how their answers show.
#include "post/ui/pages/LookupPageTesting.h"

#include "post/core/SessionLink.h"
#include "post/ui/linkItem/GetNezamVazifeLinkIteam.h"
#include "post/ui/pages/DocumentForms.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::display::Container;
using platform::display::DisplayObject;
using post::ui::linkItem::GetNezamVazifeLinkIteam;
using namespace post::ui::pages;

using DocumentFormsTest = LookupPageTest;

// Walks four forms through one table. Buttons must stay off until the last field holds text, go
// off again when one field is emptied, and then send the kept text under each field's query name.
TEST_F(DocumentFormsTest, EachFormTakesItsFieldsAndSendsThemAsTypedOnceAllHoldText)
{
    struct FieldCase {
        const char* part;
        const char* tag;
        const char* typed;
        const char* kept; // after the keyboard's characters and the length limit
        const char* query;
    };
    struct ButtonCase {
        const char* part;
        const char* flag; // none: the form sends no flag
    };
    struct Case {
        const char* form;
        // Each form is a class of its own, so the table holds a call that opens it and hands it
        // back as a plain container.
        std::function<Container&()> open;
        std::vector<FieldCase> fields;
        std::vector<ButtonCase> buttons;
        const char* path;
    };
    // The typed text tries the filter and the length limit: "34a59" loses its letter and stops at
    // three digits as "345", and "001234567999" is cut to its first ten, "0012345679". The five
    // digits in GetLicence show that a short code is enough to turn the button on.
    const Case cases[] = {
        {"GetCarCard", [this]() -> Container& { return open<GetCarCard>(); },
         {{"serialCode1_mc", "سریال دو رقمی:", "129", "12", "serial1"},
          {"serialCode2_mc", "سریال سه رقمی:", "34a59", "345", "serial2"},
          {"letter_mc", "حرف پلاک:", "بج", "ب", "letter"},
          {"irCode_mc", "کد شهر:", "678", "67", "ircode"}},
         {{"sendRequest1_mc", "C"}, {"sendRequest2_mc", "S"}},
         "/Api/MainApi/get_CarCard"},
        {"GetMotorDoc", [this]() -> Container& { return open<GetMotorDoc>(); },
         {{"serialCode_mc", "شماره پلاک:", "1234567", "12345", "serial"},
          {"irCode_mc", "کد شهر:", "6789", "678", "ircode"}},
         {{"sendRequest_mc", nullptr}},
         "/Api/MainApi/get_MotorDoc"},
        {"GetLicence", [this]() -> Container& { return open<GetLicence>(); },
         {{"NationalCode_mc", "کد ملی:", "12345", "12345", "code_meli"}},
         {{"sendRequest_mc", nullptr}},
         "/Api/MainApi/get_licence"},
        {"GetNezamVazife", [this]() -> Container& { return open<GetNezamVazife>(); },
         {{"NationalCode_mc", "کد ملی:", "001234567999", "0012345679", "code_meli"}},
         {{"sendRequest_mc", nullptr}},
         "/Api/MainApi/get_NezamVazife"},
    };
    for (const Case& c : cases) {
        Container& form = c.open();
        // Counts the buttons that take touches and checks on the way that each one's look agrees:
        // alpha 1 when on, 0.5 when off.
        const auto allowed = [&] {
            int on = 0;
            for (const ButtonCase& b : c.buttons) {
                const auto& button = part<platform::display::InteractiveObject>(form, b.part);
                EXPECT_EQ(button.alpha(), button.touchEnabled() ? 1 : 0.5) << c.form << " " << b.part;
                on += button.touchEnabled() ? 1 : 0;
            }
            return on;
        };
        for (const FieldCase& f : c.fields) {
            // Asked before each field, so a form with three of its four fields filled is also
            // shown to keep its buttons off.
            EXPECT_EQ(allowed(), 0) << c.form << ": before " << f.part;
            auto& field = part(form, f.part);
            EXPECT_EQ(field.title(), QString::fromUtf8(f.tag)) << c.form;
            type(field, QString::fromUtf8(f.typed));
            EXPECT_EQ(field.text(), QString::fromUtf8(f.kept)) << c.form << " " << f.part;
        }
        EXPECT_EQ(allowed(), int(c.buttons.size())) << c.form << ": every field holds text";
        auto& last = part(form, c.fields.back().part);
        // Already filtered and cut, so typing it back later gives the same text, which the request
        // checks rely on.
        const QString kept = last.text();
        while (!last.text().isEmpty())
            eraseOne(last);
        EXPECT_EQ(allowed(), 0) << c.form << ": one field emptied";
        // A tap sent straight to a button that is off must not start a request either.
        tapOn(part<DisplayObject>(form, c.buttons.front().part));
        EXPECT_TRUE(nothingSent()) << c.form;
        type(last, kept);

        for (const ButtonCase& b : c.buttons) {
            tapOn(part<DisplayObject>(form, b.part));
            EXPECT_TRUE(busy(form)) << c.form;
            const StandIn::Request request = sent();
            EXPECT_EQ(request.method, "GET") << c.form;
            EXPECT_EQ(request.path, c.path) << c.form;
            EXPECT_EQ(request.header("Token"), validToken.toUtf8()) << c.form;
            for (const FieldCase& f : c.fields)
                EXPECT_EQ(request.queryValue(f.query), QString::fromUtf8(f.kept)) << c.form << " " << f.query;
            // Compared as an optional, so a form without a flag has to leave the parameter out; an
            // empty one would fail.
            EXPECT_EQ(request.queryValue("flag"), b.flag ? std::optional<QString>(b.flag) : std::nullopt) << c.form;
            // The answer is awaited before the next button is tapped, so each request is matched
            // to its own tap.
            ASSERT_TRUE(answered(form)) << c.form;
        }
        // Taken off the stage before the next form of the table is opened.
        stage().removeChild(&form);
    }
}

TEST_F(DocumentFormsTest, OnlyANegativeIdWithATitleIsAnErrorAndEveryOtherAnswerReplacesTheRows)
{
    int signOuts = 0;
    // Counts sign-outs, so the end of the test can show that none of the answers caused one.
    post::core::SessionLink::logoff = [&] { ++signOuts; };
    GetLicence& form = open<GetLicence>();
    const double listHeight = listOf(form).height();
    type(part(form, "NationalCode_mc"), "0012345679");
    const auto ask = [&](const QByteArray& answer) {
        post::ui::pages::Hints::hide();
        if (!answer.isEmpty())
            answerOnce("/Api/MainApi/get_licence", answer);
        tapOn(part<DisplayObject>(form, "sendRequest_mc"));
        sent();
        return answered(form);
    };
    ASSERT_TRUE(ask({}));
    const auto fixtureRows = rows<GetNezamVazifeLinkIteam>(form);
    ASSERT_EQ(fixtureRows.size(), 2u);
    const auto* bg = fixtureRows[0]->getChildByName("bg_mc");
    // The spacer line sits 20 below the bottom edge of the row's background.
    EXPECT_DOUBLE_EQ(fixtureRows[0]->getChildByName("lineSpce_mc")->y(), bg->y() + bg->height() + 20);

    // Used once or twice in the bodies below, so the number of rows tells which answer is on
    // display.
    const QByteArray oneEvent = R"({"TFDate":"1405/09/30 10:00","State":"قم","Describe":"در راه"})";
    ASSERT_TRUE(ask(R"({"ErrorId":5,"ErrorTitle":"در انتظار","Result":{"Table":[)" + oneEvent + "]}}"));
    EXPECT_EQ(message(), QString()) << "a positive id is no error here";
    EXPECT_EQ(rows<GetNezamVazifeLinkIteam>(form).size(), 1u);

    // Its table is empty, so the one row still there proves that an error's result is not applied.
    ASSERT_TRUE(ask(R"({"ErrorId":-21,"ErrorTitle":"کد ملی نامعتبر است","Result":{"Table":[]}})"));
    EXPECT_EQ(message(), "کد ملی نامعتبر است");
    EXPECT_EQ(rows<GetNezamVazifeLinkIteam>(form).size(), 1u) << "the list stays as it was";

    // Negative as well, but without a title it counts as an ordinary answer and its two events
    // replace the one row.
    ASSERT_TRUE(ask(R"({"ErrorId":-1,"Result":{"Table":[)" + oneEvent + "," + oneEvent + "]}}"));
    EXPECT_EQ(message(), QString()) << "no title, nothing to show";
    EXPECT_EQ(rows<GetNezamVazifeLinkIteam>(form).size(), 2u);

    ASSERT_TRUE(ask(R"({"ErrorId":0,"ErrorTitle":"","Result":{"Table":[]}})"));
    EXPECT_TRUE(rows<GetNezamVazifeLinkIteam>(form).empty());
    EXPECT_TRUE(listOf(form).getChildByName("no_link_mc")->visible());

    EXPECT_EQ(listOf(form).height(), listHeight) << "answers leave the list its size";
    EXPECT_EQ(signOuts, 0) << "-21 does not end the session on these forms";
    EXPECT_FALSE(hub.lines.contains("hub:ERROR"));
}

// Both buttons of the car card form send to the same path and differ in the flag, C or S, and both
// answers fill one list.
TEST_F(DocumentFormsTest, TheCardAndTheOwnershipDocumentAnswerIntoTheOneList)
{
    GetCarCard& form = open<GetCarCard>();
    // All four fields are needed, since the buttons stay off while one is empty.
    for (const auto& [name, text] : {std::pair{"serialCode1_mc", "12"}, {"serialCode2_mc", "345"},
                                     {"letter_mc", "ب"}, {"irCode_mc", "67"}})
        type(part(form, name), QString::fromUtf8(text));
    answerOnce("/Api/MainApi/get_CarCard",
               R"({"ErrorId":0,"Result":{"Table":[{"TFDate":"1405/09/30","State":"کارت","Describe":"صادر شد"}]}})");
    tapOn(part<DisplayObject>(form, "sendRequest1_mc"));
    EXPECT_EQ(sent().queryValue("flag"), "C");
    ASSERT_TRUE(answered(form));
    EXPECT_EQ(rows<GetNezamVazifeLinkIteam>(form).size(), 1u);

    tapOn(part<DisplayObject>(form, "sendRequest2_mc"));
    EXPECT_EQ(sent().queryValue("flag"), "S");
    ASSERT_TRUE(answered(form));
    EXPECT_EQ(rows<GetNezamVazifeLinkIteam>(form).size(), 2u) << "the document's events replace the card's";
}

} // namespace
