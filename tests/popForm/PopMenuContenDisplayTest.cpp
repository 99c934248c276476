/*
 * Lays out dialog contents through show() and checks the resulting geometry, the answers to taps
 * and Enter, and the scroll area. A content passes through the layout in a fixed order: text,
 * inner object, fields, then buttons, each placed under the one before. Button slots keep the
 * index of their entry in the list, so spacers and hidden buttons leave null slots. Answers
 * collect in one list over a whole test, which is why later checks count on from earlier ones. The
 * column is 600 wide and centred on x 0, and the expected positions are worked out from that.
 */
#include "DialogFixture.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrection.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "popForm/PopMenuFieldTypes.h"

#include <gtest/gtest.h>

namespace popForm {

using platform::display::DisplayObject;
using platform::events::Event;

class PopMenuContenDisplayTest : public DialogTest
{
protected:
    // Taps at the part's own origin, converted to stage coordinates, so the tap goes through hit
    // testing like a real one; select() on a button skips that step.
    void tapOn(const DisplayObject* part) { tap(part->localToGlobal(QPointF())); }
    // Works for fields that are a PopField; for another kind, such as a date field, the cast gives
    // null and the dereference is invalid.
    PopField& textField(std::size_t i) { return *qobject_cast<PopField*>(dialog().getFields().at(i).get()); }
    static ScriptedTextInput& view(PopField& of)
    {
        // The cast relies on the fixture supplying scripted inputs as native views.
        return static_cast<ScriptedTextInput&>(*of.inputOverlay()->nativeView());
    }
    // Enter on the soft keyboard of a field; the overlay answers a moment later.
    void enterOn(PopField& field)
    {
        // The keyboard has to be active first, so that the key press reaches the overlay's native
        // view.
        field.activateKeyBoard();
        view(field).press(13);
        advance(1);
    }
    // Each tag gets the default text "value of " plus the tag, so an answer shows which field it
    // came from.
    static std::shared_ptr<PopMenuFields> textFields(const QStringList& tags)
    {
        auto fields = std::make_shared<PopMenuFields>();
        for (const QString& tag : tags)
            fields->addField(tag, "value of " + tag);
        return fields;
    }
};

TEST_F(PopMenuContenDisplayTest, ButtonsFollowTheTextTenApartAndTheAreaEndsThirtyUnderTheLast)
{
    show("Question", {"a", "b", "c"});
    EXPECT_DOUBLE_EQ(topOf(0), 60) << "right under the 60-high text";
    EXPECT_DOUBLE_EQ(topOf(1), bottomOf(0) + 10);
    EXPECT_DOUBLE_EQ(topOf(2), bottomOf(1) + 10);
    // The 10 is the gap that follows each button, the last one included, and the 20 is the margin
    // under the column.
    EXPECT_DOUBLE_EQ(dialog().scroller()->targetRect().height(), bottomOf(2) + 10 + 20);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(button(i)->x(), 0);
        EXPECT_EQ(button(i)->currentFrame(), 1);
    }
    EXPECT_TRUE(dialog().scroller()->isLocked()) << "content that fits does not scroll";
    EXPECT_DOUBLE_EQ(dialog().y(), top);
}

TEST_F(PopMenuContenDisplayTest, ASpacerTakesItsIndexAndTwentyPixels)
{
    show("", {"first", "", "second"});
    EXPECT_DOUBLE_EQ(topOf(0), 0) << "an empty text takes no room";
    EXPECT_EQ(button(1), nullptr);
    // The spacer adds its 20 to the usual gap of 10, so the buttons around it stand 30 apart.
    EXPECT_DOUBLE_EQ(topOf(2), bottomOf(0) + 10 + 20);

    tapOn(button(2));
    ASSERT_EQ(answers.size(), 1u);
    // A plain button answers with its slot index, and the spacer counts: "second" is slot 2, not
    // 1.
    EXPECT_EQ(answers[0].buttonID, QVariant(2));
    EXPECT_EQ(answers[0].buttonTitle, "second");
    EXPECT_FALSE(answers[0].buttonData.isValid());
    EXPECT_EQ(answers[0].field, (QVariantMap{{"0", PopMenuEvent::fieldNotice}})) << "the notice alone";
}

TEST_F(PopMenuContenDisplayTest, AButtonWithOptionsAnswersWithItsOwnIdAndData)
{
    // The arguments after the title are frame, id, selectable, single line, ignore frame on
    // lining, picture and data.
    auto data = std::make_shared<PopButtonData>("pick", 2, "city-7", true, false, true, "", 42);
    auto caption = std::make_shared<PopButtonData>("caption", 1, QVariant(), false);
    show("", {data, caption});
    EXPECT_EQ(button(0)->currentFrame(), 2);
    tapOn(button(0));
    tapOn(button(1));
    ASSERT_EQ(answers.size(), 1u) << "a button that is not selectable takes no taps";
    EXPECT_EQ(answers[0].buttonID, QVariant("city-7"));
    EXPECT_EQ(answers[0].buttonData, QVariant(42));
}

// The row rule is n * width < 600, where n counts the entries in the row so far, the new one
// included. Two of 200 give 400 and pass; three give exactly 600 and fail, because the comparison
// is strict.
TEST_F(PopMenuContenDisplayTest, SingleLineButtonsShareARowOnlyWhileNTimesTheirWidthIsBelowTheColumn)
{
    // Two of 200: on one line at the column's edges.
    show("", {singleLine("yes"), singleLine("no")});
    // A full row reaches both edges: the centres stand at -(600 - 200) / 2 = -200 and at 200.
    EXPECT_DOUBLE_EQ(button(0)->x(), -(W - 200) / 2);
    EXPECT_DOUBLE_EQ(button(1)->x(), (W - 200) / 2);
    EXPECT_DOUBLE_EQ(button(1)->y(), button(0)->y());
    EXPECT_DOUBLE_EQ(dialog().scroller()->targetRect().height(), bottomOf(0) + 10 + 20);

    // Three of 200 reach 600: the third starts a new row.
    show("", {singleLine("a"), singleLine("b"), singleLine("c")});
    EXPECT_DOUBLE_EQ(button(1)->y(), button(0)->y());
    EXPECT_DOUBLE_EQ(button(2)->x(), 0);
    EXPECT_DOUBLE_EQ(topOf(2), bottomOf(1) + 10);

    // Two of 250 share a line; with a hidden entry between them n is 3.
    show("", {singleLine("a", 2), singleLine("b", 2)});
    EXPECT_DOUBLE_EQ(button(1)->y(), button(0)->y());
    auto hidden = std::make_shared<PopButtonData>("back", 0, QVariant(), true, true);
    // The hidden entry shows nothing but is still counted, so the last button is tested with 3 *
    // 250 = 750 instead of 2 * 250 = 500 and gets a row of its own.
    show("", {singleLine("a", 2), hidden, singleLine("b", 2)});
    EXPECT_EQ(button(1), nullptr);
    EXPECT_DOUBLE_EQ(button(2)->x(), 0);
    EXPECT_GT(button(2)->y(), button(0)->y());
    EXPECT_FALSE(hidden->singleLine) << "the layout clears a hidden button's row flags";
    EXPECT_FALSE(hidden->ignoreButtonFrameOnLining);
}

TEST_F(PopMenuContenDisplayTest, ARowNeedsOneLookUnlessTheButtonIgnoresIt)
{
    // The last flag is false, so this button joins a row only with buttons of its own frame; here
    // it has frame 2 and its neighbour frame 1.
    auto strict = std::make_shared<PopButtonData>("b", 2, QVariant(), true, true, false);
    show("", {singleLine("a"), strict});
    EXPECT_DOUBLE_EQ(button(1)->x(), 0) << "another frame and no ignore flag: a new row";
    // Frame 1 is 200 wide and frame 2 is 250. The first button therefore stands at -(600 - 250) /
    // 2 = -175, not at the -200 its own width would give.
    show("", {singleLine("a"), singleLine("b", 2)});
    EXPECT_DOUBLE_EQ(button(1)->y(), button(0)->y());
    EXPECT_DOUBLE_EQ(button(0)->x(), -(W - 250) / 2) << "positions come from the last button's width";
}

TEST_F(PopMenuContenDisplayTest, APassingRowWithAnEmptySlotMovesOnlyTheButtonsBeforeIt)
{
    // Three slots of 100 pass (300 < 600); the spacer splits the row.
    show("", {singleLine("a", 4), "", singleLine("b", 4), "after"});
    // The first button goes to the left edge of the column, -(600 - 100) / 2 = -250.
    EXPECT_DOUBLE_EQ(button(0)->x(), -(W - 100) / 2);
    EXPECT_DOUBLE_EQ(button(2)->x(), 0) << "after the empty slot it stays where it was placed";
    EXPECT_GT(button(2)->y(), button(0)->y());
    EXPECT_DOUBLE_EQ(topOf(3), bottomOf(0) + 10) << "the next item starts under the line";
}

TEST_F(PopMenuContenDisplayTest, APlainButtonAfterAPictureButtonShowsNoPictureAndStandsAlone)
{
    // The picture button allows a shared row, but the plain one after it does not, so the two
    // stand under each other.
    auto picture = std::make_shared<PopButtonData>("photo", 3, QVariant(), true, true, true, "pictures/a.png");
    show("", {picture, "plain"});
    EXPECT_TRUE(logged(QStringLiteral("♠ the button image is not null : pictures/a.png")));
    EXPECT_EQ(button(0)->buttonImageURL, QStringLiteral("pictures/a.png"));
    EXPECT_NE(button(0)->image(), nullptr);
    // No picture is an absent URL, not an empty string, so test it with has_value().
    EXPECT_FALSE(button(1)->buttonImageURL.has_value());
    EXPECT_DOUBLE_EQ(button(1)->x(), 0);
    EXPECT_DOUBLE_EQ(topOf(1), bottomOf(0) + 10);
}

TEST_F(PopMenuContenDisplayTest, FieldsComeBeforeTheButtonsTwentyAbove)
{
    show("", {"ok", "cancel"}, textFields({"name"}));
    PopField& name = textField(0);
    EXPECT_DOUBLE_EQ(name.y(), 0);
    EXPECT_DOUBLE_EQ(topOf(0), name.y() + name.height() + 20);
    // The box is measured in the dialog's own coordinates, where the middle of the column is x 0.
    const QRectF box = name.getChildByName("back_mc")->getBounds(&dialog());
    EXPECT_NEAR(box.center().x(), 0, 0.5) << "the field's box stands centred in the column";

    tapOn(button(0));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].field,
              (QVariantMap{{"name", "value of name"}, {"0", PopMenuEvent::fieldNotice}}));
}

TEST_F(PopMenuContenDisplayTest, TwoFieldsAnswerThreeKeysAndTheLaterOfTwoEqualTagsWins)
{
    auto fields = textFields({"a", "b"});
    show("", {"ok"}, fields);
    tapOn(button(0));
    // Two tags and the notice under "0" make three keys.
    EXPECT_EQ(answers.at(0).field.size(), 3);

    // The list is shared with the content already shown, but the new field appears only through
    // the next show(), which lays the list out again.
    fields->addField("a", "later");
    show("", {"ok"}, fields);
    button(0)->select();
    // The answer is a map filled in field order, so the later "a" overwrites the earlier one,
    // while getFieldValue() stops at the first match.
    EXPECT_EQ(answers.at(1).field.value("a"), "later");
    EXPECT_EQ(dialog().getFieldValue("a"), "value of a") << "the first field of a title answers alone";
    EXPECT_FALSE(dialog().getFieldValue("none").isValid());
}

TEST_F(PopMenuContenDisplayTest, EnterWalksTheTextFieldsAndOnTheLastPressesTheFirstButton)
{
    show("", {"send", "cancel"}, textFields({"one", "two", "three"}));
    // Enter passes the focus on to the next text field and presses nothing until there is no next
    // field.
    enterOn(textField(0));
    EXPECT_TRUE(view(textField(1)).hasFocus());
    enterOn(textField(1));
    EXPECT_TRUE(view(textField(2)).hasFocus());
    EXPECT_TRUE(answers.empty());
    enterOn(textField(2));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonTitle, "send");
    // Three tags plus the notice.
    EXPECT_EQ(answers[0].field.size(), 4);
    EXPECT_EQ(answers[0].field.value("three"), "value of three");
}

TEST_F(PopMenuContenDisplayTest, EnterPressesOnlyAButtonInTheFirstSlotAndSkipsOtherKinds)
{
    show("", {"ok"}, textFields({"only"}));
    enterOn(textField(0));
    EXPECT_EQ(answers.size(), 1u) << "one field: Enter presses the first button";

    show("", {"", "ok"}, textFields({"only"}));
    enterOn(textField(0));
    // The count is still the 1 from the check above, since show() does not empty the answers.
    EXPECT_EQ(answers.size(), 1u) << "a leading spacer: nothing is pressed";

    auto mixed = textFields({"text"});
    // The date field comes straight after the text field, so Enter finds a next field it cannot
    // give the focus to, and it does not fall through to the button.
    mixed->addDateField("day");
    show("", {"ok"}, mixed);
    enterOn(textField(0));
    EXPECT_EQ(answers.size(), 1u) << "the next field is a date: Enter does nothing";
}

TEST_F(PopMenuContenDisplayTest, TappableFieldsReportTapsAndStepOptionsWithoutClosing)
{
    auto fields = std::make_shared<PopMenuFields>();
    fields->addClickField("city", "Tehran");
    fields->addRadioListField("size", {"S", "M", "L"}, "S");
    fields->addPhoneField("mobile", "09121234567");
    show("", {"ok"}, fields);
    std::vector<PopMenuEvent> tapped;
    // Listening on the stage, not on the dialog, proves the bubbling. The event is copied because
    // the vector outlives the dispatch.
    stage().addEventListener(PopMenuEvent::FIELD_SELECTED, [&](Event* e) {
        tapped.push_back(static_cast<PopMenuEvent*>(e)->copy());
    });

    tap(textField(0).getBounds(&stage()).center());
    ASSERT_EQ(tapped.size(), 1u) << "the tap bubbles to the stage";
    EXPECT_EQ(tapped[0].buttonID, QVariant("city"));
    EXPECT_EQ(tapped[0].buttonTitle, "city");
    EXPECT_EQ(tapped[0].field.value("city"), textField(0).data());
    EXPECT_TRUE(answers.empty()) << "a field tap presses no button";

    tap(textField(1).getBounds(&stage()).center());
    // Each tap moves one option on from the default: S to M, then M to L.
    EXPECT_EQ(dialog().getFieldValue("size"), "M");
    tap(textField(1).getBounds(&stage()).center());
    EXPECT_EQ(dialog().getFieldValue("size"), "L");

    EXPECT_TRUE(textField(2).phoneControl);
    button(0)->select();
    EXPECT_EQ(answers.at(0).field.value("mobile"), textField(2).data());
    // The answer carries what data() makes of the number, which differs from the text given as
    // default.
    EXPECT_NE(answers.at(0).field.value("mobile"), "09121234567") << "the cleaned number";
}

TEST_F(PopMenuContenDisplayTest, AnUnknownFieldKindStopsTheLayoutKeepingWhatCameBefore)
{
    auto fields = textFields({"good"});
    fields->addField("bad");
    // The kinds sit in a vector parallel to the tags, so changing its last entry alters the "bad"
    // field alone.
    fields->popFieldType.back() = 42;
    try {
        show("", {"ok"}, fields);
        FAIL() << "the layout went on";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "This is undefined type of PopMenuField");
    }
    // Fields are added to the dialog one by one, so "good" is already in place when the throw ends
    // the layout; the button is not reached.
    EXPECT_EQ(dialog().getFields().size(), 1u);
}

TEST_F(PopMenuContenDisplayTest, DateTimeAndCheckBoxFieldsAreMadeAndRefilledByTag)
{
    auto fields = std::make_shared<PopMenuFields>();
    fields->addDateField("day", QDateTime(QDate(2026, 3, 1), QTime(0, 0)), true, false);
    fields->addTimeField("at");
    fields->addBooleanField("agree", true);
    show("", {"ok"}, fields);
    EXPECT_TRUE(logged("add date input field"));
    EXPECT_TRUE(logged("add Time input field"));
    EXPECT_TRUE(logged("add Boolean input field"));
    EXPECT_EQ(dialog().getFieldValue("agree"), true);
    // The date part alone is compared, which leaves the time of day open.
    EXPECT_EQ(dialog().getFieldValue("day").toDateTime().date(), QDate(2026, 3, 1));

    // An update needs just the tags it changes; "day" is matched by its tag, not by its position
    // in the list.
    PopMenuFields later;
    later.addDateField("day", QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    dialog().update(later);
    EXPECT_TRUE(logged("Update date"));
    EXPECT_EQ(dialog().getFieldValue("day").toDateTime().date(), QDate(2026, 4, 2));
}

TEST_F(PopMenuContenDisplayTest, TallContentGetsHalfAWindowMoreAndScrolls)
{
    std::vector<PopButtonEntry> many(20, PopButtonEntry("item"));
    show("", many);
    // The end of the column as for short content: the gap of 10 and the margin of 20 under the
    // last button.
    const double butY = bottomOf(19) + 10 + 20;
    // Content that does not fit gets half the window height on top, 600 / 2 = 300.
    EXPECT_DOUBLE_EQ(dialog().scroller()->targetRect().height(), butY + 600 / 2);
    EXPECT_TRUE(logged("The menu had a scroller, so you are free to add extra area for scrolling."));
    EXPECT_FALSE(dialog().scroller()->isLocked());
}

TEST_F(PopMenuContenDisplayTest, KeepingTheScrollLeavesTheContentWhereThePreviousLayoutHadIt)
{
    std::vector<PopButtonEntry> many(20, PopButtonEntry("item"));
    // The last argument turns off resetScroll, which is on by default.
    auto kept = std::make_shared<PopMenuContent>("", nullptr, many, nullptr, std::vector<unsigned>{}, false);
    show(kept);
    EXPECT_DOUBLE_EQ(dialog().y(), top) << "the first layout has no earlier place to keep";

    // Moves the content 150 up, giving the next layout a place to keep.
    dialog().scroller()->setPose(ScrollVQ::keep, -150);
    ASSERT_DOUBLE_EQ(dialog().y(), top - 150);
    show(kept);
    // A few frames show that the scroller does not drift back or go on moving after the layout.
    stepFrames(3);
    EXPECT_DOUBLE_EQ(dialog().y(), top - 150);
    EXPECT_DOUBLE_EQ(dialog().scroller()->velocityY(), 0);

    show("", many);
    EXPECT_DOUBLE_EQ(dialog().y(), top) << "a content that resets starts at the top";
}

TEST_F(PopMenuContenDisplayTest, AClearingLayoutLeavesTheDisplayEmpty)
{
    auto inner = platform::display::make<platform::display::Clip>();
    inner->graphics().beginFill(0);
    // The shape is 80 high and starts at y 0, so the fields below begin at 80 plus the gap of 10.
    inner->graphics().drawRect(-50, 0, 100, 80);
    show(std::make_shared<PopMenuContent>("", textFields({"a"}), std::vector<PopButtonEntry>{"ok"}, inner));
    EXPECT_DOUBLE_EQ(inner->y(), 0);
    EXPECT_DOUBLE_EQ(textField(0).y(), 80 + 10) << "fields follow the inner object";
    EXPECT_EQ(inner->parent(), &dialog());

    dialog().setUp(nullptr);
    // The test still holds the inner object, so it can be asked for its parent after the dialog
    // has let it go.
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_TRUE(dialog().getFields().empty());
    EXPECT_TRUE(dialog().buttonSlots().empty());
}

TEST_F(PopMenuContenDisplayTest, PersianTextIsShapedOnLinesAndTheColumnStartsUnderIt)
{
    // Six repeats make the text wider than the column, which forces line breaks.
    const QString longText = QString("این یک متن بلند برای آزمودن شکستن خطوط در پنجره است ").repeated(6);
    show(longText, {"ok"});
    EXPECT_GT(dialog().mainText()->numLines(), 1);
    EXPECT_GT(dialog().mainText()->height(), 60);
    // The column starts under the measured height of the text, not under the 60 that a short text
    // takes.
    EXPECT_NEAR(topOf(0), dialog().mainText()->height(), 0.001);
    EXPECT_NE(dialog().mainText()->text(), longText) << "shaped into presentation forms";
}

TEST_F(PopMenuContenDisplayTest, TheSamplesGiveTheLooksAndTheAreaMarkerTheColumn)
{
    // Called for its effect: the log and the missing sample are checked before there is a layout.
    dialog();
    EXPECT_TRUE(logged("buttonFieldType : popForm.PopButton"));
    EXPECT_EQ(dialog().getChildByName("button_mc"), nullptr) << "the sample is taken away";
    show("", {"ok"});
    EXPECT_EQ(button(0)->symbolName(), "TestButton");
    EXPECT_DOUBLE_EQ(dialog().contentWidth(), W);
    // The area marker loses 5 of its 600 in a layout, so the height reads 595 from then on.
    EXPECT_DOUBLE_EQ(dialog().contentHeight(), 600 - 5);
    EXPECT_EQ(dialog().getRectArea(), QRectF(-W / 2, 0, W, 595));
    EXPECT_LT(dialog().height0, 600.5);
}

TEST_F(PopMenuContenDisplayTest, TheWindowGrowsByTheExtraHeightsAndFollowsItsTop)
{
    std::vector<PopButtonEntry> many(20, PopButtonEntry("item"));
    show("", many);
    // The mask is in stage coordinates: the column's middle is at 384, so its left edge is at 384
    // - 300 = 84.
    EXPECT_EQ(dialog().scroller()->maskRect(), QRectF(384 - W / 2, top, W, 600));

    dialog().localHeight(200);
    // Adding 200 has to be followed by this call for the window to take it up without a new
    // layout. It starts from the marker's current 595 and gives 795.
    dialog().updateScrollheight();
    EXPECT_DOUBLE_EQ(dialog().scroller()->maskRect().height(), 595 + 200) << "the marker is 5 shorter after a layout";
    EXPECT_DOUBLE_EQ(dialog().scroller()->targetRect().height(), dialog().height() + 10);

    dialog().setY(40);
    EXPECT_DOUBLE_EQ(dialog().scroller()->maskRect().y(), 40) << "the scroller moves with the window's top";
    show("", many);
    EXPECT_DOUBLE_EQ(dialog().scroller()->maskRect().y(), 40);
    // A full layout starts from the design height again: 600 + 200 = 800, not 795.
    EXPECT_DOUBLE_EQ(dialog().scroller()->maskRect().height(), 800);

    // Replaces the computed 800 for the layouts that follow.
    dialog().setHeight(300);
    show("", {"a", "b", "c", "d", "e"});
    EXPECT_DOUBLE_EQ(dialog().scroller()->maskRect().height(), 300) << "a fixed window height wins";
    EXPECT_FALSE(dialog().scroller()->isLocked()) << "five buttons do not fit in 300";
}

TEST_F(PopMenuContenDisplayTest, OnAPhoneTheMainTextIsLargerByTheGap)
{
    // The screen is set before each dialog is placed, because the text size is taken while
    // building: the phone's dialog keeps 34 although the screen is a tablet's by the time it is
    // read.
    DevicePrefrence::setScreen({1080, 1920, 440});
    auto& phone = placed<PopMenuContenDisplay>(QStringLiteral("TestDialog"));
    DevicePrefrence::setScreen({1536, 2048, 264});
    auto& tablet = placed<PopMenuContenDisplay>(QStringLiteral("TestDialog"));
    EXPECT_DOUBLE_EQ(phone.mainText()->engine().defaultFormat().character.size, 24 + 10);
    EXPECT_DOUBLE_EQ(tablet.mainText()->engine().defaultFormat().character.size, 24);
}

} // namespace popForm
