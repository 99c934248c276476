/*
 * Follows the submit button of the price form from arming to hand-over. Page changes are held back
 * where a test submits repeatedly: the ids collect in held, the form stays open, and the model and
 * flags are read from the data stored for the breakdown page. The first test adds input step by
 * step to show the order of the checks; later ones compare the model for different choices and for
 * a destination abroad. Smaller tests cover the caption of a waiting place box, the clipboard and
 * the numbers taken from tab names.
 */
#include "CalculatorTesting.h"

#include "FarsiInputCorrection.h"
#include "UnicodeStatic.h"
#include "contents/Contents.h"

#include <gtest/gtest.h>

#include <functional>

namespace post::ui::pages {

namespace {

using Form = GetCalcPriceUi;

const QString service = TabItemParcelServiceType::GROUPNAME;
const QString insurance = TabItemInsuranceType::GROUPNAME;
const QString kind = TabItemParcelType::GROUPNAME;

class GetCalcPriceUiTest : public CalculatorTest {
protected:
    static contents::PageData handedOver() { return contents::Contents::getPage(Form::breakdownPageId); }
    // value() gives a default-made model if none is stored, so the held page change should be
    // checked before the fields are trusted.
    static Form::Model handedModel() { return handedOver().dynamicData.value<Form::Model>(); }
};

TEST_F(GetCalcPriceUiTest, TheChecksRunInOrderAndARefusalChangesNothing)
{
    openForm();
    holdPageChanges();
    // One press is enough for the whole test: a refusal must leave the button armed, which each
    // step checks.
    press("robot_mc");
    struct Step {
        const char* what;
        std::function<void()> change;
        // An empty text means that the submission goes through.
        QString refused;
    };
    // The steps build on one another and cannot be reordered: each fills the gap just refused and
    // runs into the next check. The limits are tried on both sides: " 0 " passes as a weight while
    // -5 does not, a letter may weigh 2000 g but not 2000.5, and a parcel 99000 g but not 99001.
    const std::vector<Step> steps{
        {"empty form", [] {}, Form::noOrigin},
        {"origin", [&] { ASSERT_TRUE(pick("group1_state", afghanistan)); ASSERT_TRUE(pick("group1_city", iraq)); },
         Form::noDestination},
        {"destination province only", [&] { ASSERT_TRUE(pick("group2_state", iran)); }, Form::noDestination},
        {"destination", [&] { ASSERT_TRUE(pick("group2_city", afghanistan)); }, Form::noWeight},
        {"letters", [&] { type("Weight_mc", "12a"); }, Form::noWeight},
        {"two points", [&] { type("Weight_mc", "1.2.3"); }, Form::noWeight},
        {"below 0", [&] { type("Weight_mc", "-5"); }, Form::noWeight},
        {"weight 0", [&] { type("Weight_mc", " 0 "); }, Form::noService},
        {"express", [&] { select(service, "T1"); }, Form::noInsurance},
        {"value tab without a value", [&] { select(insurance, "R2"); }, Form::noInsuredValue},
        {"letter of 2000.5 g", [&] { select(insurance, "R1"); select(kind, "B1"); type("Weight_mc", "2000.5"); },
         Form::letterTooHeavy},
        {"parcel of 99001 g", [&] { select(kind, "B2"); type("Weight_mc", "99001"); }, Form::parcelTooHeavy},
        {"parcel of 99 kg", [&] { type("Weight_mc", "99000"); }, QString()},
        {"letter of 2000 g, timed, no time",
         [&] { select(kind, "B1"); type("Weight_mc", "2000"); select(service, "T3"); }, Form::noDeliveryTime},
    };
    qsizetype handed = 0;
    for (const Step& step : steps) {
        step.change();
        // Without this, a tap that says nothing could be taken for a refusal because of the
        // message from the step before.
        Hints::hide();
        press("submit_mc");
        if (step.refused.isEmpty())
            ++handed;
        else
            EXPECT_EQ(dialogText(), step.refused) << step.what;
        // The count goes from 0 to 1 at the parcel of 99 kg and stays there, so the refused last
        // step adds no page change.
        EXPECT_EQ(held.size(), handed) << step.what;
        EXPECT_EQ(currentId(), Form::pageId) << step.what;
        EXPECT_TRUE(form()->armed()) << step.what;
    }
    EXPECT_EQ(held, QStringList{Form::breakdownPageId});
    // The last step was refused, and what was entered for it is still in the form.
    EXPECT_EQ(get<popForm::PopField>("Weight_mc").text(), "2000");
    EXPECT_EQ(form()->ParcelType, 1);
    EXPECT_EQ(get<GetCitiesDropDownUi>("group2_city").Id(), 2);
}

TEST_F(GetCalcPriceUiTest, TheRobotArmsTheSubmitButtonAndAnUnarmedTapDoesNothing)
{
    openForm();
    auto& submit = get<platform::display::Clip>("submit_mc");
    auto& robot = get<platform::display::Clip>("robot_mc");
    EXPECT_DOUBLE_EQ(submit.alpha(), Form::unarmedAlpha);
    EXPECT_EQ(robot.currentFrame(), 1);
    // Unarmed, the tap does not even run the checks: an empty form would otherwise answer with the
    // message about the origin, as it does once armed.
    press(submit);
    EXPECT_EQ(dialogText(), "");

    press(robot);
    EXPECT_EQ(robot.currentFrame(), 2);
    EXPECT_DOUBLE_EQ(submit.alpha(), 1);
    press(submit);
    EXPECT_EQ(dialogText(), Form::noOrigin);

    // The robot is a switch, so a second press takes the arming back.
    press(robot);
    EXPECT_EQ(robot.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(submit.alpha(), Form::unarmedAlpha);
    EXPECT_FALSE(form()->armed());
}

TEST_F(GetCalcPriceUiTest, ASubmissionHandsTheModelAndTheFlagsToTheBreakdownPage)
{
    openForm();
    holdPageChanges();
    fillValid(QStringLiteral("T2"));
    armAndSubmit();
    ASSERT_EQ(held, QStringList{Form::breakdownPageId});
    const Form::Model first = handedModel();
    EXPECT_EQ(first.OriginPlaceId, "3");
    EXPECT_EQ(first.OriginStateId, 2);
    EXPECT_EQ(first.DestinationCode, 1);
    EXPECT_EQ(first.DestinationStateId, 1);
    EXPECT_EQ(first.DestinationPlaceId.toInt(), 2);
    EXPECT_EQ(first.Weight, "1500");
    EXPECT_EQ(first.ParcelType, 0) << "no kind stays 0 under service 2";
    EXPECT_EQ(first.ParcelServiceType, 2);
    EXPECT_EQ(first.InsuranceType, 1);
    // R1 insures no value of the user's own, so the amount is handed over as 0.
    EXPECT_EQ(first.InsurSayAmount, "0");
    EXPECT_EQ(first.Tls, -1);
    EXPECT_TRUE(first.ServiceTable);
    EXPECT_EQ(first.SenderPostalCode, "");
    // The model is also kept in a static pointer, apart from the page data.
    ASSERT_NE(Form::dataSubmitRequest, nullptr);
    EXPECT_EQ(Form::dataSubmitRequest->OriginPlaceId, "3") << "the latest model is kept";

    struct Case {
        const char* what;
        std::function<void()> change;
        int parcelType;
        QString flags;
    };
    // The kind sent depends on the service as well: B2 is 2 under service 1 but 4 under service 2,
    // where B1 is 3. Ticking c_1 and c_6 turns the fourth flag true under service 1, and the sixth
    // as well under service 2. The ticks carry over from one case to the next.
    const std::vector<Case> cases{
        {"letter, service 2", [&] { select(kind, "B1"); }, 3,
         "true,true,true,false,true,false,true,true,true,true,true,true"},
        {"parcel, service 2", [&] { select(kind, "B2"); }, 4,
         "true,true,true,false,true,false,true,true,true,true,true,true"},
        {"service 1 with return receipt and electronic id", [&] { select(service, "T1"); tick("c_1"); tick("c_6"); },
         2, "true,true,true,true,true,false,true,true,true,true,true,true"},
        {"service 2 keeps both boxes", [&] { select(service, "T2"); }, 4,
         "true,true,true,true,true,true,true,true,true,true,true,true"},
    };
    for (const Case& each : cases) {
        // Emptied for each case, because the comparison below expects exactly one page change.
        held.clear();
        each.change();
        press("submit_mc");
        ASSERT_EQ(held, QStringList{Form::breakdownPageId}) << each.what;
        EXPECT_EQ(handedModel().ParcelType, each.parcelType) << each.what;
        EXPECT_EQ(handedOver().content, each.flags) << each.what;
    }
    // c_1 and c_6 are still ticked from the cases above, so together with c_4 and c_10 four flags
    // are expected to be true.
    tick("c_4");
    tick("c_10");
    select(ExtraTimeTabItem::GROUPNAME, "ExtraTime2");
    press("submit_mc");
    const Form::Model last = handedModel();
    EXPECT_TRUE(last.NonStandardPackage);
    EXPECT_TRUE(last.SendPlaceType);
    EXPECT_TRUE(last.TwoReceiptant);
    EXPECT_TRUE(last.ElectronicDue);
    EXPECT_FALSE(last.IsCOT);
    EXPECT_EQ(last.ExtraTime, 2);
}

TEST_F(GetCalcPriceUiTest, ADestinationAbroadNeedsNoProvinceOrCity)
{
    openForm();
    holdPageChanges();
    fillValid();
    // fillValid() left province 1 and city 2 in the boxes; going abroad must hand over 0 for both,
    // not these hidden ids.
    ASSERT_TRUE(pick("group2_contry", afghanistan));
    for (const char* part : {"group2_state", "group2_city", "addressStar_mc"})
        EXPECT_FALSE(get(part).visible()) << part;
    armAndSubmit();
    ASSERT_EQ(held, QStringList{Form::breakdownPageId});
    EXPECT_EQ(handedModel().DestinationCode, 2);
    EXPECT_EQ(handedModel().DestinationStateId, 0);
    EXPECT_EQ(handedModel().DestinationPlaceId.toInt(), 0);

    ASSERT_TRUE(pick("group2_contry", iran));
    for (const char* part : {"group2_state", "group2_city", "addressStar_mc"})
        EXPECT_TRUE(get(part).visible()) << part;
    // Coming back to the home country shows the boxes again but not the old picks, so the form is
    // refused until a destination is chosen.
    EXPECT_EQ(get<GetCitiesDropDownUi>("group2_state").Id(), 0);
    EXPECT_EQ(get<GetCitiesDropDownUi>("group2_city").Id(), 0);
    press("submit_mc");
    EXPECT_EQ(dialogText(), Form::noDestination);
}

TEST_F(GetCalcPriceUiTest, APlaceBoxWaitingForItsListShowsWhatItAsksFor)
{
    // The destination country is looked up by its id; a box with no caption
    // would show only its busy sign meanwhile.
    serveMode(QStringLiteral("/api/mainapi/GetCities"), "hang", -1);
    openForm();
    EXPECT_EQ(get<GetCitiesDropDownUi>("group2_contry").caption(), UnicodeStatic::convert("انتخاب کشور"));
}

TEST_F(GetCalcPriceUiTest, ATapOnTheSendersPostalCodeClearsTheClipboard)
{
    openForm();
    // The text input's own rule clears it whenever a field takes the focus.
    FarsiInputCorrection::clearClipBoardsBeforInsert = false;
    ScriptedTextInput::clipboard = QStringLiteral("0123456789");
    // The recipient's field comes first as the counter-check: the text has to survive it, or the
    // later clearing would prove nothing.
    press("RecieverPostalCode_mc");
    EXPECT_EQ(ScriptedTextInput::clipboard, "0123456789");
    press("SenderPostalCode_mc");
    EXPECT_EQ(ScriptedTextInput::clipboard, "");
    // The flag is static, so it is put back for other tests. The checks above are EXPECT, which
    // lets a failing run still reach this line.
    FarsiInputCorrection::clearClipBoardsBeforInsert = true;
}

// The part after the prefix is read as a number, "ExtraTime2" giving 2. An empty name or a bare
// prefix gives 0, the same as no choice, so a cache without the entry restores nothing.
TEST(GetCalcPriceUiNames, ATabNameGivesTheNumberAfterItsPrefix)
{
    EXPECT_EQ(Form::numberAfter("T3", "T"), 3);
    EXPECT_EQ(Form::numberAfter("ExtraTime2", "ExtraTime"), 2);
    EXPECT_EQ(Form::numberAfter("T0", "T"), 0);
    EXPECT_EQ(Form::numberAfter("", "R"), 0);
    EXPECT_EQ(Form::numberAfter("R", "R"), 0);
}

} // namespace
} // namespace post::ui::pages
