/*
 * Drives the insurance page as a user would and checks where a choice ends up. A tap on a kind
 * such as R2 opens a dialog for a value in rials; submit or the dialog's back button answers it,
 * and the result shows in three places: the order record, the statics of SubmitRequest8 and the
 * boxes on the page. The statics outlive a page and feed the next one opened, so the fixture
 * clears them before and after a test.
 */
#include "post/ui/pages/SubmitRequest8.h"

#include "WizardPagesTesting.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "popForm/PopMenuContenDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace post::ui::pages {

namespace {

// The insurance page on an order whose contents are declared; the page's
// statics start empty.
class InsurancePageTest : public WizardPagesTest {
protected:
    void SetUp() override
    {
        WizardPagesTest::SetUp();
        forget();
        // R1 is refused and the gate stays shut while the description is empty, so the tests start
        // with one filled in.
        order().Description = "کتاب";
    }
    void TearDown() override
    {
        forget();
        WizardPagesTest::TearDown();
    }
    // Called in mid-test as well, to leave the order record as the one source a new page can
    // restore from.
    static void forget()
    {
        SubmitRequest8::amount = "";
        SubmitRequest8::status = false;
        SubmitRequest8::currentTab = "";
    }

    bool valueAsked() const { return generalTitle() == shaped(contents::Contents::lang().t().text("amountTitleEnter")); }
    // Types the value into the open dialog and submits it.
    void submit(const QString& value)
    {
        // A failed ASSERT leaves this helper and not the calling test, which then runs on with the
        // dialog unanswered.
        ASSERT_TRUE(valueAsked());
        const auto fields = general->myContent->getFields();
        ASSERT_EQ(fields.size(), 1u);
        auto* field = qobject_cast<popForm::PopField*>(fields[0].get());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->title(), "مبلغ به ریال:");
        field->setText(value);
        ASSERT_TRUE(pressGeneral("ثبت"));
    }
    QString shownAmount(SubmitRequest8& page) const { return page.amountText()->text(); }
};

TEST_F(InsurancePageTest, AValueOfAtLeastTheMinimumIsTakenAndShownInGroups)
{
    SubmitRequest8& page = open<SubmitRequest8>();
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(page.amountBox()->visible());
    EXPECT_FALSE(page.descriptionBox()->visible());
    tapOn(page, "R2");
    EXPECT_EQ(order().InsuranceType, 2);
    // The kind alone opens the gate; the dialog is still waiting for its value here.
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(page.descriptionBox()->visible());
    // 6500 is the lowest value taken: the next test has 6499 refused.
    submit("6500");
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_EQ(order().InsurSayAmount, 6500);
    EXPECT_EQ(SubmitRequest8::amount, "6500");
    EXPECT_TRUE(SubmitRequest8::status);
    EXPECT_TRUE(page.amountBox()->visible());
    EXPECT_EQ(shownAmount(page), QStringLiteral("6,500"));
    tapGate();
    // The id has a combining mark before Final; typed without it, the comparison fails.
    EXPECT_EQ(next, QStringList{"submitrequestPageّFinal"});
}

TEST_F(InsurancePageTest, AWrongValueTellsTheMinimumAndAsksAgain)
{
    SubmitRequest8& page = open<SubmitRequest8>();
    tapOn(page, "R5");
    // A valid 7000 goes in first, so that the rounds below can show a refused value leaving it in
    // place.
    submit("7000");
    for (const QString& wrong : {QStringLiteral("6499"), QStringLiteral("هفت"), QStringLiteral("")}) {
        tapOn(page, "R5");
        submit(wrong);
        EXPECT_EQ(shownText(), SubmitRequest8::wrongAmount) << wrong.toStdString();
        // The static takes the typed text even when it is refused, so it can differ from the
        // amount in the order.
        EXPECT_EQ(SubmitRequest8::amount, wrong);
        EXPECT_EQ(order().InsurSayAmount, 7000) << "the earlier value stays";
        EXPECT_EQ(shownAmount(page), QStringLiteral("7,000"));
        // The message stands for 3000 ms: at 2999 the question is not back yet, and one
        // millisecond more brings it.
        advance(2999);
        stepFrames(2);
        EXPECT_FALSE(valueAsked());
        advance(1);
        stepFrames(8);
        EXPECT_TRUE(valueAsked()) << wrong.toStdString();
        EXPECT_FALSE(Hints::isOpen());
        ASSERT_TRUE(pressGeneral("بازگشت"));
    }

    // The message's back button asks at once, and only once.
    tapOn(page, "R5");
    submit("1");
    ASSERT_TRUE(pressSecond("بازگشت"));
    EXPECT_TRUE(valueAsked());
    submit("9000");
    // Runs past the 3000 ms the dismissed message would have waited; a timer left pending would
    // open the question again.
    advance(5000);
    stepFrames(8);
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_EQ(order().InsurSayAmount, 9000);
}

TEST_F(InsurancePageTest, BackFromTheValueReturnsToNoValuablesButKeepsAnEarlierDeclaredKind)
{
    SubmitRequest8& page = open<SubmitRequest8>();
    tapOn(page, "R1");
    EXPECT_EQ(order().InsuranceType, 1);
    EXPECT_EQ(order().InsurSayAmount, 0);
    tapOn(page, "R2");
    // No value is on record yet, so backing out of R2 falls back to R1.
    ASSERT_TRUE(pressGeneral("بازگشت"));
    EXPECT_TRUE(isSelected(page, "R1"));
    EXPECT_FALSE(isSelected(page, "R2"));
    EXPECT_EQ(order().InsuranceType, 1);
    EXPECT_FALSE(page.descriptionBox()->visible());

    tapOn(page, "R2");
    submit("8000");
    tapOn(page, "R3");
    // 8000 is on record from R2, so the same button now keeps R3 and the value carries over to it.
    ASSERT_TRUE(pressGeneral("بازگشت"));
    EXPECT_TRUE(isSelected(page, "R3"));
    EXPECT_EQ(order().InsuranceType, 3);
    EXPECT_EQ(order().InsurSayAmount, 8000);
    EXPECT_TRUE(page.amountBox()->visible());

    tapOn(page, "R1");
    EXPECT_FALSE(page.amountBox()->visible());
    EXPECT_EQ(order().InsurSayAmount, 0);
    EXPECT_EQ(SubmitRequest8::amount, "");
}

TEST_F(InsurancePageTest, EmptiedContentsStopNoValuablesButNotOther)
{
    SubmitRequest8& page = open<SubmitRequest8>();
    tapOn(page, "R3");
    submit("8000");
    type(page.description(), "");
    EXPECT_EQ(order().Description, "");
    EXPECT_FALSE(gateOpen());
    tapOn(page, "R1");
    EXPECT_EQ(shownText(), "لطفا محتوای مرسوله را وارد نمایید");
    EXPECT_EQ(order().InsuranceType, 3);
    EXPECT_EQ(order().InsurSayAmount, 8000);

    Hints::hide();
    // One letter is no longer empty but still less than the gate takes: R5 proceeds, and the
    // refusal comes at tapGate as tooShort.
    type(page.description(), "ک");
    tapOn(page, "R5");
    EXPECT_EQ(order().InsuranceType, 5) << "other goes on";
    EXPECT_TRUE(valueAsked());
    ASSERT_TRUE(pressGeneral("بازگشت"));
    tapGate();
    EXPECT_EQ(shownText(), SubmitRequest8::tooShort);
    EXPECT_TRUE(next.isEmpty());
}

TEST_F(InsurancePageTest, ComingBackRestoresTheKindAndTheValueWithoutAsking)
{
    SubmitRequest8& page = open<SubmitRequest8>();
    tapOn(page, "R2");
    submit("12500");
    leave(page);

    SubmitRequest8& again = open<SubmitRequest8>();
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(isSelected(again, "R2"));
    EXPECT_TRUE(again.amountBox()->visible());
    EXPECT_TRUE(again.descriptionBox()->visible());
    EXPECT_EQ(shownAmount(again), QStringLiteral("12,500"));
    EXPECT_TRUE(gateOpen());
    leave(again);

    // A kept order brings only the record.
    forget();
    // With the statics empty, kind and value come from the order, and the page writes the 7000
    // back into its static as text.
    order().InsuranceType = 3;
    order().InsurSayAmount = 7000;
    SubmitRequest8& kept = open<SubmitRequest8>();
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(isSelected(kept, "R3"));
    EXPECT_EQ(SubmitRequest8::amount, "7000");
    EXPECT_EQ(shownAmount(kept), QStringLiteral("7,000"));
}

TEST_F(InsurancePageTest, ARefusedSelectionIsSentBackOnceAndTheBackKeyLeavesTheValue)
{
    // No valuables remembered, then the contents emptied elsewhere: the
    // restore is refused and sent back to itself, which must end.
    SubmitRequest8::currentTab = "R1";
    order().Description = "";
    SubmitRequest8& refused = open<SubmitRequest8>();
    EXPECT_EQ(shownText(), "لطفا محتوای مرسوله را وارد نمایید");
    EXPECT_EQ(order().InsuranceType, 0);
    Hints::hide();
    leave(refused);

    order().Description = "کتاب";
    SubmitRequest8& page = open<SubmitRequest8>();
    // R1 is chosen first and no value is on record, so the back key has to end on R1, as the
    // dialog's own back button does.
    tapOn(page, "R1");
    tapOn(page, "R5");
    ASSERT_TRUE(valueAsked());
    platform::events::KeyboardEvent key(platform::events::KeyboardEvent::KEY_DOWN, platform::events::Keyboard::BACK);
    runtime.application().dispatchEvent(key);
    stepFrames(8);
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(isSelected(page, "R1"));
    EXPECT_EQ(order().InsuranceType, 1);
}

} // namespace

} // namespace post::ui::pages
