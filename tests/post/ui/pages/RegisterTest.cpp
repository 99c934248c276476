#include "post/ui/pages/Register.h"

#include "post/ui/pages/SignInTesting.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using popForm::PopField;
using popForm::PopFieldDate;

namespace {

const QString nationalCode = QStringLiteral("0012345679"); // check digit 9
const QString postalCode = QStringLiteral("1234567890");
const QString lookupPath = QStringLiteral("/api/mainapi/GetAddressByPostalCodev2");
const QString address = QStringLiteral("خیابان آزادی، کوچه یاس، پلاک ۱۲");

class RegisterTest : public SignInPagesTest
{
protected:
    void SetUp() override
    {
        SignInPagesTest::SetUp();
        Register::today = [] { return QDate(2026, 6, 1); };
        open(QStringLiteral("register"), 1);
        page = shown<Register>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        Register::today = [] { return QDate::currentDate(); };
        SignInPagesTest::TearDown();
    }

    PopField* field(const char* name) const { return qobject_cast<PopField*>(part(*page, name)); }
    PopFieldDate* bornDate() const { return qobject_cast<PopFieldDate*>(part(*page, "BornDate_mc")); }
    void fill(const QString& first, const QString& last, const QString& national, const QString& postal,
              const QString& number, const QDate& born)
    {
        field("FirstName_mc")->setText(first);
        field("LastName_mc")->setText(last);
        field("NationalCode_mc")->setText(national);
        field("PostalCode_mc")->setText(postal);
        page->phone()->setText(number);
        bornDate()->setDate(born.isValid() ? QDateTime(born, QTime(0, 0)) : QDateTime());
    }
    void fillValid() { fill("علی", "رضایی", nationalCode, postalCode, mobile, QDate(1990, 1, 15)); }
    // Sends the form and waits for the lookup's answer.
    void signUp(const QString& heardLine = QStringLiteral("GET_ADDRESS"))
    {
        const qsizetype before = server.requests().size();
        press(page->button());
        ASSERT_TRUE(answered(before, heardLine));
        settle(10);
    }
    bool profileEditable() const
    {
        for (const char* name : {"FirstName_mc", "LastName_mc", "NationalCode_mc", "PostalCode_mc"})
            if (!field(name)->enabled())
                return false;
        return bornDate()->touchChildren();
    }

    Register* page = nullptr;
};

} // namespace

TEST_F(RegisterTest, TestsTheFieldsInOrderAndSendsNothingOnAFault)
{
    EXPECT_EQ(page->state(), Register::State::Form);
    EXPECT_FALSE(page->code()->visible());
    EXPECT_TRUE(part(*page, "goto_login_page_mc")->visible());

    struct Case {
        QString first, last, national, postal, number;
        QDate born;
        QString shown;
    };
    const QDate born(1990, 1, 15);
    const QList<Case> cases = {
        {"", "رضایی", "123", postalCode, mobile, born, Register::nameMissingText},
        {"علی", " \t", nationalCode, postalCode, mobile, born, Register::nameMissingText},
        {"علی", "رضایی", "1111111111", postalCode, mobile, born, Register::invalidNationalCodeText},
        {"علی", "رضایی", "001234567", postalCode, mobile, born, Register::invalidNationalCodeText},
        {"علی", "رضایی", "0012345678", postalCode, mobile, born, Register::invalidNationalCodeText},
        {"علی", "رضایی", nationalCode, "  ", mobile, born, Register::postalCodeMissingText},
        {"علی", "رضایی", nationalCode, postalCode, "9121234567", born, SignInForm::invalidMobileText},
        {"علی", "رضایی", nationalCode, postalCode, mobile, QDate(), Register::invalidBirthDateText},
        {"علی", "رضایی", nationalCode, postalCode, mobile, QDate(2027, 1, 1), Register::invalidBirthDateText},
    };
    for (const Case& c : cases) {
        fill(c.first, c.last, c.national, c.postal, c.number, c.born);
        press(page->button());
        EXPECT_EQ(message(), c.shown) << c.national.toStdString() << " " << c.born.toString().toStdString();
        advance(3000);
        settle(2);
        EXPECT_TRUE(message().isNull()) << "the message closes by itself";
    }
    EXPECT_TRUE(requestsTo(lookupPath).isEmpty());

    // A later day of the current year passes.
    fill("علی", "رضایی", nationalCode, postalCode, mobile, QDate(2026, 12, 31));
    signUp();
    EXPECT_EQ(requestsTo(lookupPath).size(), 1);
}

TEST_F(RegisterTest, AsksAboutTheAddressThenSignsUpAndTakesTheCode)
{
    fillValid();
    signUp();
    const StandIn::Request lookup = requestsTo(lookupPath).last();
    EXPECT_EQ(lookup.method, "GET");
    EXPECT_EQ(lookup.queryValue("code"), postalCode);
    EXPECT_EQ(lookup.queryValue("Methode"), "5");
    EXPECT_EQ(lookup.header("user"), nationalCode.toUtf8());
    EXPECT_TRUE(lookup.header("Token").has_value());
    EXPECT_FALSE(busy(*page));
    EXPECT_EQ(message(), address);

    // No: nothing goes out and the form stays as it was.
    answerDialog(1);
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/Login")).isEmpty());
    EXPECT_TRUE(profileEditable());
    EXPECT_EQ(page->state(), Register::State::Form);

    signUp();
    answerDialog(0);
    EXPECT_TRUE(busy(*page));
    ASSERT_TRUE(heard(QStringLiteral("LOGGED")));
    settle(4);
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/Login")).last()),
              (QJsonObject{{"MobileNumber", mobile}, {"ReagentCode", ""}, {"FirstName", "علی"},
                           {"LastName", "رضایی"}, {"NationalCode", nationalCode}, {"PostalCode", postalCode},
                           {"BornDate", "1990-01-15T00:00:00+03:30"}}));
    EXPECT_EQ(page->state(), Register::State::Code);
    EXPECT_FALSE(profileEditable());
    EXPECT_FALSE(page->phone()->enabled());
    EXPECT_TRUE(page->code()->visible());
    EXPECT_FALSE(part(*page, "goto_login_page_mc")->visible());
    EXPECT_EQ(message(), SignInForm::text(QStringLiteral("activeINputTextTitle")));
    EXPECT_TRUE(readerListens());

    smsArrives(30, QStringLiteral("کد ثبت نام: 4 8213"));
    EXPECT_EQ(page->code()->text(), "48213");
    const qsizetype before = server.requests().size();
    press(page->button());
    EXPECT_FALSE(readerListens());
    ASSERT_TRUE(answered(before, QStringLiteral("ACTIVE")));
    settle();
    EXPECT_EQ(current(), "home");
    EXPECT_EQ(historyIds(), QStringList{"home"}) << "the back key does not return to the sign-up page";
}

TEST_F(RegisterTest, AnAnswerWithoutAnAddressSendsAtOnceAndNoAddressSendsNothing)
{
    answerWith(lookupPath, 200, R"({"ErrorId":0,"ErrorTitle":"","Result":{"State":"تهران","Address":""}})", 1);
    fillValid();
    signUp();
    ASSERT_TRUE(heard(QStringLiteral("LOGGED")));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/mainapi/Login")).size(), 1);

    // The change-number link signs out and gives the profile back to the user.
    settle(4);
    Hints::hide();
    press(part(*page, "changeUserPhone_mc"));
    settle();
    EXPECT_EQ(page->state(), Register::State::Form);
    EXPECT_TRUE(profileEditable());
    EXPECT_TRUE(page->phone()->text().isEmpty());

    answerWith(lookupPath, 200, R"({"ErrorId":-5,"ErrorTitle":"کد پستی یافت نشد","Result":null})");
    fillValid();
    signUp(QStringLiteral("NULL_ADDRESS"));
    EXPECT_FALSE(busy(*page));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/mainapi/Login")).size(), 1);
    EXPECT_EQ(page->state(), Register::State::Form);
}

TEST_F(RegisterTest, AKnownNumberAndRefusalsAreToldForThreeSeconds)
{
    answerWith(lookupPath, 200, R"({"ErrorId":0,"ErrorTitle":"","Result":{"Address":null}})");
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"x"})", 1);
    fillValid();
    signUp();
    ASSERT_TRUE(heard(QStringLiteral("GET_PASS")));
    settle(4);
    EXPECT_EQ(message(), Register::registeredAlreadyText);
    EXPECT_EQ(page->state(), Register::State::Form);
    EXPECT_FALSE(busy(*page));
    EXPECT_EQ(page->phone()->text(), mobile);

    answerWith(QStringLiteral("/api/mainapi/Login"), 200,
               QStringLiteral(R"({"ErrorId":-1,"ErrorTitle":"%1","Result":null})").arg(SignInForm::noUserText).toUtf8());
    signUp();
    ASSERT_TRUE(heard(QStringLiteral("hub:ERROR")));
    settle(4);
    EXPECT_EQ(message(), SignInForm::noUserText);
    EXPECT_EQ(current(), "register") << "no way to another page";
    EXPECT_FALSE(busy(*page));
    advance(3000);
    settle(2);
    EXPECT_TRUE(message().isNull());
}

TEST_F(RegisterTest, ThePasswordTheServerAsksForIsCreatedAndLeadsHome)
{
    answerWith(lookupPath, 200, R"({"ErrorId":0,"ErrorTitle":"","Result":{"Address":""}})");
    fillValid();
    signUp();
    ASSERT_TRUE(heard(QStringLiteral("LOGGED")));
    answerWith(QStringLiteral("/api/mainapi/activation"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"tok-22"})");
    type(page->code(), QStringLiteral("48213"));
    qsizetype before = server.requests().size();
    press(page->button());
    ASSERT_TRUE(answered(before, QStringLiteral("CREAT_PASS")));
    settle(4);
    EXPECT_EQ(page->state(), Register::State::CreatePassword);
    EXPECT_EQ(message(), Register::passwordRuleText);
    EXPECT_TRUE(page->getChildByName(QStringLiteral("alarm_mc"))->visible());
    EXPECT_EQ(page->phone()->textField()->engine().maxChars(), 11);

    type(page->phone(), QStringLiteral("Abc 12"));
    type(page->code(), QStringLiteral("Abc 12"));
    press(page->button());
    EXPECT_EQ(message(), SignInForm::text(QStringLiteral("chekPass")));
    page->phone()->setText(QStringLiteral("Abc12"));
    page->code()->setText(QStringLiteral("Abc12"));
    before = server.requests().size();
    press(page->button());
    ASSERT_TRUE(answered(before, QStringLiteral("SET_PASS")));
    settle();
    EXPECT_EQ(current(), "home");
    EXPECT_EQ(historyIds(), QStringList{"home"});
}

} // namespace post::ui::pages
