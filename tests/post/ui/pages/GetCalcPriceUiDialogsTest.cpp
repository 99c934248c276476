/*
 * Works through the dialogs the price form opens: the list of packing sizes fetched from the
 * server and the prompt for the insured value. Both appear in PopMenu1, where the tests read the
 * text and press captions, then compare the form's fields, the frame of unit_mc and the cache
 * entries. The server's answer is swapped between taps to go through waiting, failure, an empty
 * list and a changed list. The last test follows an accepted value into the body of the price
 * request.
 */
#include "CalculatorTesting.h"

#include "contents/Contents.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Form = GetCalcPriceUi;

const QString insurance = TabItemInsuranceType::GROUPNAME;
const QByteArray sizesPath = "/api/mainapi/getlafaf";
const QString pleaseWait = QStringLiteral("لطفا منتظر بمانید");

class GetCalcPriceUiDialogsTest : public CalculatorTest {
protected:
    // Taps the size chooser and waits for the size list.
    bool sizesShown()
    {
        press("unit_mc");
        return generalDialogOpens();
    }
    // Reads through the open menu without a check, so call it only once a list is known to be
    // shown.
    static QString listText() { return PopMenu1::instance->shownContent()->mainTXT; }
    QString sizeShown() const
    {
        // The size field need not be there in each frame of unit_mc, hence find() and a null
        // check; a missing field reads as an empty size.
        auto* size = find<popForm::PopField>("sizeValue_mc");
        return size ? size->text() : QString();
    }
    int unitFrame() const { return get<platform::display::Clip>("unit_mc").currentFrame(); }
};

TEST_F(GetCalcPriceUiDialogsTest, APackedKindTakesASizeFromTheServersList)
{
    openForm();
    ASSERT_TRUE(chooseKind("B2", true));
    // The frames of unit_mc: 1 without packing, 2 and 3 a letter and a parcel waiting for a size,
    // 4 and 5 the same two with a size picked.
    EXPECT_EQ(unitFrame(), 3);
    ASSERT_TRUE(sizesShown());
    EXPECT_EQ(requestsTo(sizesPath).size(), 1);
    EXPECT_EQ(requestsTo(sizesPath).first().method, "GET");
    EXPECT_EQ(listText(), Form::chooseParcelSize);
    // The back button and a button without caption come before the sizes, and a parcel is offered
    // no letter sizes.
    EXPECT_EQ(captionsOn(*PopMenu1::instance),
              (QStringList{"بازگشت", "", "کارتن سایز ۱", "کارتن سایز ۲", "کارتن سایز ۳"}));
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "کارتن سایز ۲"));
    EXPECT_EQ(unitFrame(), 5);
    EXPECT_EQ(sizeShown(), "کارتن سایز ۲");
    // Lafaf keeps the id of the picked size, here 12, while the cache entry Volume keeps its
    // title.
    EXPECT_EQ(form()->Lafaf, 12);
    EXPECT_EQ(cashObject()->value("Volume").toString(), "کارتن سایز ۲");

    // A letter keeps no parcel size, also before a size of its own is picked.
    ASSERT_TRUE(chooseKind("B1", true));
    // Changing the kind drops size 12 at once. Otherwise a letter submitted before its own size is
    // picked would carry a parcel's carton.
    EXPECT_EQ(unitFrame(), 2);
    EXPECT_EQ(form()->Lafaf, 0);
    EXPECT_EQ(cashObject()->value("Volume").toString(), "");
    ASSERT_TRUE(sizesShown());
    EXPECT_EQ(listText(), Form::chooseLetterSize);
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "پاکت A4"));
    EXPECT_EQ(unitFrame(), 4);
    EXPECT_EQ(form()->Lafaf, 22);

    // Answering no takes back the packing: the frame goes from 4 to 1 and the id from 22 to 0.
    ASSERT_TRUE(chooseKind("B1", false));
    EXPECT_EQ(unitFrame(), 1);
    EXPECT_EQ(form()->Lafaf, 0);
    press("unit_mc");
    EXPECT_FALSE(PopMenu1::isOpen()) << "no chooser after a no";
}

TEST_F(GetCalcPriceUiDialogsTest, TheSizeListsFailuresAndUpdatesAreShown)
{
    openForm();
    ASSERT_TRUE(chooseKind("B2", true));
    // An answer that stays out leaves the waiting text up, and a dropped connection then replaces
    // it with the text for no internet.
    serveMode(QString::fromLatin1(sizesPath), "hang");
    press("unit_mc");
    EXPECT_TRUE(waitFor([&] { return dialogText() == pleaseWait; }));
    serveMode(QString::fromLatin1(sizesPath), "drop", -1);
    press("unit_mc");
    ASSERT_TRUE(waitFor([&] { return dialogText() == contents::Contents::lang().t().text("no_internet"); }));

    // An ErrorId other than 0 shows the server's own title. The kind stays chosen and still waits
    // for a size, so another tap can try again.
    serve(QString::fromLatin1(sizesPath), R"({"ErrorId":-1,"ErrorTitle":"فهرست در دسترس نیست","Result":null})");
    press("unit_mc");
    ASSERT_TRUE(waitFor([&] { return dialogText() == "فهرست در دسترس نیست"; }));
    EXPECT_EQ(unitFrame(), 3);
    EXPECT_EQ(form()->Lafaf, 0);

    // From here a stored answer comes first and the server's changed one after it.
    serve(QString::fromLatin1(sizesPath), R"({"ErrorId":0,"ErrorTitle":null,"Result":{"Box":[],"Pocket":[]}})");
    ASSERT_TRUE(sizesShown());
    EXPECT_EQ(captionsOn(*PopMenu1::instance), (QStringList{"بازگشت", ""}));
    // Only the end of the text is compared, which leaves room for anything put ahead of the
    // question.
    EXPECT_TRUE(listText().endsWith(Form::chooseParcelSize));
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "بازگشت"));

    serve(QString::fromLatin1(sizesPath),
          R"({"ErrorId":0,"ErrorTitle":null,"Result":{"Box":[{"Id":31,"Title":"کارتن بزرگ"}],"Pocket":[]}})");
    press("unit_mc");
    // The stored empty list may open first, so waiting for any dialog would end too early. The
    // wait is for the new caption, and the menu and its content are checked before they are read
    // because one list replaces the other.
    ASSERT_TRUE(waitFor([] {
        return PopMenu1::isOpen() && PopMenu1::instance->shownContent() &&
               captionsOn(*PopMenu1::instance).contains("کارتن بزرگ");
    }));
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "کارتن بزرگ"));
    EXPECT_EQ(form()->Lafaf, 31);
}

TEST_F(GetCalcPriceUiDialogsTest, AValueTabAsksForTheInsuredValueOfAtLeast6500)
{
    openForm();
    select(insurance, "R2");
    ASSERT_TRUE(generalDialogOpens());
    EXPECT_EQ(PopMenu1::instance->shownContent()->mainTXT, "");
    // The limit applies to the value as typed, without rounding: 6499.9 is refused and 6500 is
    // accepted.
    ASSERT_TRUE(enterAmount("6499.9"));
    EXPECT_EQ(dialogText(), Form::refusedAmount);
    EXPECT_FALSE(form()->status);
    EXPECT_FALSE(PopMenu1::isOpen());
    // A refusal closes the prompt and brings it back after a delay; the clock is moved forward by
    // that delay instead of waiting.
    advance(Form::rePromptMs);
    settle(2);
    ASSERT_TRUE(PopMenu1::isOpen()) << "asked again after 3000 ms";

    ASSERT_TRUE(enterAmount("abc"));
    EXPECT_EQ(dialogText(), Form::refusedAmount);
    // Going back from the message opens the prompt at once and must cancel the delayed one, or a
    // second prompt would appear after 6500 was accepted.
    ASSERT_TRUE(pressOn(*PopMenu2::instance, "بازگشت"));
    ASSERT_TRUE(PopMenu1::isOpen()) << "asked again at once";
    ASSERT_TRUE(enterAmount("6500"));
    EXPECT_TRUE(form()->status);
    EXPECT_DOUBLE_EQ(form()->InsurSayAmount, 6500);
    EXPECT_TRUE(get("amountBox_mc").visible());
    advance(Form::rePromptMs);
    settle(2);
    EXPECT_FALSE(PopMenu1::isOpen()) << "the cancelled re-prompt stays cancelled";

    select(insurance, "R3");
    // Separators exist only in the shown text; the cache keeps 1234567.5 without them, fraction
    // included.
    ASSERT_TRUE(enterAmount("1234567.5"));
    EXPECT_EQ(textOf(&get("amountBox_mc"), "Amount_mc"), "1,234,567.5");
    EXPECT_EQ(cashObject()->value("amount").toString(), "1234567.5");

    // R1 needs no value, so the amount accepted under R3 is wiped rather than kept for a later
    // tab.
    select(insurance, "R1");
    EXPECT_FALSE(get("amountBox_mc").visible());
    EXPECT_FALSE(form()->status);
    EXPECT_DOUBLE_EQ(form()->InsurSayAmount, 0);
}

// Whether an accepted value exists decides what the back button does. Without one the tab returns
// to the earlier choice, here 0. With 10000 accepted under R2, the new tab R3 stays and takes over
// that value.
TEST_F(GetCalcPriceUiDialogsTest, TheBackButtonOfThePromptKeepsOrGoesBackToThePreviousTab)
{
    openForm();
    select(insurance, "R2");
    ASSERT_TRUE(generalDialogOpens());
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "بازگشت"));
    EXPECT_EQ(form()->InsuranceType, 0) << "a fresh form goes back to no insurance";
    EXPECT_FALSE(get<TabItemInsuranceType>("R2").isSelected());

    select(insurance, "R2");
    ASSERT_TRUE(enterAmount("10000"));
    select(insurance, "R3");
    ASSERT_TRUE(generalDialogOpens());
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "بازگشت"));
    EXPECT_EQ(form()->InsuranceType, 3);
    EXPECT_TRUE(get<TabItemInsuranceType>("R3").isSelected());
    EXPECT_TRUE(form()->status);
    EXPECT_DOUBLE_EQ(form()->InsurSayAmount, 10000);
}

TEST_F(GetCalcPriceUiDialogsTest, TheInsuredValueAndTheExtraTimeReachThePriceRequest)
{
    openForm();
    fillValid();
    select(insurance, "R5");
    ASSERT_TRUE(enterAmount("250000"));
    select(ExtraTimeTabItem::GROUPNAME, "ExtraTime2");
    armAndSubmit();
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/api/mainapi/CalcPrice").isEmpty(); }));
    // The numbers come from the tab names, R5 giving 5 and ExtraTime2 giving 2, and the amount is
    // sent as a plain number.
    const QJsonObject body = bodyOf(requestsTo("/api/mainapi/CalcPrice").last());
    EXPECT_EQ(body.value("InsuranceType").toInt(), 5);
    EXPECT_DOUBLE_EQ(body.value("InsurSayAmount").toDouble(), 250000);
    EXPECT_EQ(body.value("ExtraTime").toInt(), 2);
}

} // namespace
} // namespace post::ui::pages
