/*
 * Drives FarsiInputCorrection overlays through their whole life with a scripted native view. setUp
 * makes the model field transparent and puts a shaped display copy beside it; opening the overlay
 * empties the copy and shows the view. Typed text is normalised into the model as it arrives, and
 * a blur, a closing key or leaving the stage saves it, reports it and fills the copy again. One
 * overlay is open at a time, and the done callback waits for the test clock, which is why tests
 * call advance(1).
 */
#include "FarsiInputFixture.h"

#include "LogCapture.h"

#include "FarsiInputCorrectionEvent.h"
#include "UnicodeStatic.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"

#include <gtest/gtest.h>

using platform::display::TextField;
using platform::events::Event;
namespace Keyboard = platform::events::Keyboard;

namespace {

// What the shaping engine makes of a text in a field like the copy.
QString shaped(const TextField& like, const QString& text)
{
    // Runs the same shaping over a scratch engine with the field's format and size, so
    // expectations need no hand-written glyph forms. Size matters because the text is laid out on
    // lines.
    platform::text::TextEngine scratch;
    scratch.setDefaultFormat(like.engine().defaultFormat());
    scratch.setSize(like.width(), like.height());
    scratch.setEmbedFonts(true);
    UnicodeStatic::fastUnicodeOnLines(scratch, text, false);
    return scratch.text();
}

quint32 colorOf(const TextField& field)
{
    // An empty field has length 0, so the range is stretched to one character. The fallback is a
    // colour no test expects, which turns a missing colour into a failed comparison.
    return field.engine().format(0, std::max(1, field.engine().length())).color.value_or(0xDEADBEEF);
}

} // namespace

// Collects overlay events as "name:type" strings in one list, so a test can compare the order
// across several fields and callbacks, not just whether each came.
class FarsiInputCorrectionTest : public FarsiInputTest
{
protected:
    // Fields still open save and report as they leave, while the record lives.
    ~FarsiInputCorrectionTest() override { stage().removeChildren(); }

    // Records the events of the overlay protocol on a field under a name.
    void record(TextField* field, const QString& name)
    {
        // The lambdas copy the name and the type, since both are gone when the events arrive
        // later.
        for (const QString& type : {Event::CHANGE, platform::events::FocusEvent::FOCUS_OUT,
                                    FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED,
                                    FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED})
            field->addEventListener(type, [this, name, type] { events << name + ":" + type; });
    }
    platform::events::Callback recordChange(const QString& name)
    {
        return [this, name](const QString& text) { events << name + ":callback:" + text; };
    }

    QStringList events;
};

TEST_F(FarsiInputCorrectionTest, TheModelTurnsTransparentBesideAShapedCopyAndAHiddenView)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    model->setText(QStringLiteral("سلام"));
    const auto overlay = FarsiInputCorrection::setUp(model);

    // The model stays a child of its clip and keeps the text; zero alpha hides it while the copy
    // shows the text in its place.
    EXPECT_EQ(model->alpha(), 0);
    EXPECT_FALSE(model->engine().selectable());
    TextField* copy = overlay->displayCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &clip);
    // The copy is the last child, so it is drawn above its siblings in the clip.
    EXPECT_EQ(clip.getChildIndex(copy), clip.numChildren() - 1);
    EXPECT_EQ(copy->text(), shaped(*copy, QStringLiteral("سلام")));
    // Guards the comparison above: if shaping left the text as it was, an unshaped copy would pass
    // too.
    EXPECT_NE(copy->text(), QStringLiteral("سلام"));
    EXPECT_EQ(copy->engine().type(), platform::text::FieldType::Display);

    ScriptedTextInput& native = view(*overlay);
    EXPECT_FALSE(native.seen());
    const platform::native::TextInputStyle& style = native.style();
    EXPECT_EQ(style.fontFamily, QStringLiteral("B Yekan"));
    EXPECT_EQ(style.fontSize, 28);
    EXPECT_EQ(style.align, platform::text::Align::Right);
    EXPECT_FALSE(style.autoCorrect);
    EXPECT_FALSE(style.autoCapitalize);
    EXPECT_EQ(style.softKeyboardType, QStringLiteral("default"));
}

TEST_F(FarsiInputCorrectionTest, TheFontNameLosesItsWeightWordsAndAMissingAlignmentCentres)
{
    auto& clip = onStage("Form");
    const auto bold = FarsiInputCorrection::setUp(field("a_txt", clip));
    EXPECT_EQ(view(*bold).style().fontFamily, QStringLiteral("B Yekan"));
    const auto plain = FarsiInputCorrection::setUp(field("pass_txt", clip));
    EXPECT_EQ(view(*plain).style().align, platform::text::Align::Left);
}

TEST_F(FarsiInputCorrectionTest, OpeningOneFieldClosesTheOpenOneFirstAndShowsItsTextShapedAgain)
{
    auto& clip = onStage("Form");
    TextField* a = field("a_txt", clip);
    TextField* b = field("b_txt", clip);
    const auto first = FarsiInputCorrection::setUp(a);
    first->onChanged(recordChange("A"));
    const auto second = FarsiInputCorrection::setUp(b);
    record(a, "A");
    record(b, "B");

    first->activateKeyboard();
    EXPECT_TRUE(first->isActive());
    EXPECT_TRUE(view(*first).seen());
    // While the overlay is open the view shows the text, so the copy is emptied and the text does
    // not appear twice.
    EXPECT_EQ(first->displayCopy()->text(), QString());
    view(*first).type(QStringLiteral("کتاب"));
    // Drops the events from opening and typing, so the list below holds only what the switch to
    // the second field causes.
    events.clear();

    // A FOCUS_IN event on the model field opens its overlay just as activateKeyboard() does.
    b->dispatchEvent(Event(FarsiInputCorrection::FOCUS_IN));

    const QString kitab = UnicodeStatic::KaafYe(QStringLiteral("کتاب"));
    // The first field is saved, reported and closed before the second announces its selection. A
    // listener that tracks the open field relies on this order, or the late close would wipe out
    // the new selection.
    EXPECT_EQ(events, (QStringList{"A:change", "A:callback:" + kitab, "A:focusOut", "A:TEXT_FIELD_CLOSED",
                                   "B:TEXT_FIELD_SELECTED"}));
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    EXPECT_FALSE(view(*first).seen());
    EXPECT_EQ(a->text(), kitab);
    EXPECT_EQ(first->displayCopy()->text(), shaped(*first->displayCopy(), kitab));
}

TEST_F(FarsiInputCorrectionTest, TypedTextReachesTheModelNormalised)
{
    struct Case {
        QString typed;
        bool correctDigits;
        QString model;
    };
    const QString yeh = QString(QChar(0x064A));
    const QString kaf = QString(QChar(0x0643));
    // Persian and Arabic digits become ASCII only when digit correction is on. The letters change
    // either way: U+06CC and U+0649 both become U+064A, and U+06A9 becomes U+0643.
    const Case cases[] = {
        {QStringLiteral("۱۲۳"), true, QStringLiteral("123")},
        {QStringLiteral("١٢٣"), true, QStringLiteral("123")},
        {QStringLiteral("۱۲۳"), false, QStringLiteral("۱۲۳")},
        {QString(QChar(0x06CC)) + QChar(0x06A9) + QChar(0x0649), true, yeh + kaf + yeh},
        {QString(QChar(0x06CC)) + QChar(0x06A9) + QStringLiteral("۴"), false, yeh + kaf + QStringLiteral("۴")},
    };
    for (const Case& c : cases) {
        auto& clip = onStage("InputFixture");
        TextField* model = field("name_txt", clip);
        const auto overlay = FarsiInputCorrection::setUp(model, "default", true, c.correctDigits);
        overlay->activateKeyboard();
        view(*overlay).type(c.typed);
        // Checked once while typing and again after the blur, because the live copy and the save
        // each write the model.
        EXPECT_EQ(model->text(), c.model) << "live copy of " << c.typed.toStdString();
        view(*overlay).userBlur();
        EXPECT_EQ(model->text(), c.model) << "save of " << c.typed.toStdString();
        stage().removeChild(&clip);
    }
}

TEST_F(FarsiInputCorrectionTest, OnTheDesktopTheViewsOwnTextIsNormalisedAtEachLiveCopy)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model);
    overlay->activateKeyboard();
    view(*overlay).type(QString(QChar(0x06CC)) + QStringLiteral("۱"));
    // The letter is corrected in the view itself, but the digit stays Persian there even though
    // digit correction is on by default. Digits are changed only on the way to the model.
    EXPECT_EQ(view(*overlay).text(), QString(QChar(0x064A)) + QStringLiteral("۱"));
}

TEST_F(FarsiInputCorrectionTest, DigitKeyboardsAcceptOnlyDigitsAndSignsUnlessARestrictionIsGiven)
{
    // Mixes ASCII, Persian and Arabic digits with signs and letters of both scripts. The digit
    // keyboards drop just the "a" and the last letter, while an explicit "0-9" keeps only "12".
    const QString typed = QStringLiteral("12a.+-۳٤ب");
    struct Case {
        QString keyboard;
        std::optional<QString> restriction;
        QString kept;
    };
    const Case cases[] = {
        {"number", std::nullopt, QStringLiteral("12.+-۳٤")},
        {"phone", std::nullopt, QStringLiteral("12.+-۳٤")},
        {"decimal", std::nullopt, QStringLiteral("12.+-۳٤")},
        {"default", std::nullopt, typed},
        {"number", QStringLiteral("0-9"), QStringLiteral("12")},
    };
    for (const Case& c : cases) {
        auto& clip = onStage("InputFixture");
        TextField* model = field("name_txt", clip);
        const auto overlay =
            FarsiInputCorrection::setUp(model, c.keyboard, true, false, false, false, true, true, "default", nullptr,
                                        c.restriction);
        // Without a restriction from the caller, the model must carry the same one that the
        // overlay chose for its view.
        EXPECT_EQ(model->engine().restrict(), c.restriction ? c.restriction : view(*overlay).style().restrict);
        overlay->activateKeyboard();
        view(*overlay).type(typed);
        EXPECT_EQ(view(*overlay).text(), c.kept) << c.keyboard.toStdString();
        EXPECT_EQ(view(*overlay).style().softKeyboardType, c.keyboard);
        stage().removeChild(&clip);
    }
}

TEST_F(FarsiInputCorrectionTest, NoRestrictionLiftsTheLayoutsOwn)
{
    TextField* code = field("code_txt", onStage("Form"));
    // Makes sure the layout really sets a restriction; without one, the next expectation would
    // prove nothing. The layout's limit of 6 characters is kept.
    ASSERT_EQ(code->engine().restrict(), QStringLiteral("a-z"));
    const auto overlay = FarsiInputCorrection::setUp(code);
    EXPECT_EQ(code->engine().restrict(), std::nullopt);
    EXPECT_EQ(view(*overlay).style().restrict, std::nullopt);
    EXPECT_EQ(view(*overlay).style().maxChars, 6);
}

TEST_F(FarsiInputCorrectionTest, EnterClosesALineAndTheDoneCallbackFollowsAMillisecondLater)
{
    auto& clip = onStage("Form");
    TextField* a = field("a_txt", clip);
    QList<QObject*> done;
    const auto overlay = FarsiInputCorrection::setUp(a, "default", true, true, false, false, true, true, "next",
                                                     [&](TextField* f) { done << f; });
    record(a, "A");
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("x"));
    events.clear();
    view(*overlay).press(Keyboard::ENTER);
    EXPECT_FALSE(overlay->isActive());
    EXPECT_EQ(events.last(), "A:TEXT_FIELD_CLOSED");
    // The field is already closed here but the callback has not run; it comes once the clock moves
    // on by one millisecond.
    EXPECT_TRUE(done.isEmpty());
    advance(1);
    EXPECT_EQ(done, QList<QObject*>{a});
    EXPECT_EQ(view(*overlay).style().returnKeyLabel, QStringLiteral("next"));
}

TEST_F(FarsiInputCorrectionTest, EnterStaysALineBreakInABoxAndTheNextKeyClosesEither)
{
    auto& clip = onStage("Form");
    int doneWithNothing = 0;
    const auto note = FarsiInputCorrection::setUp(field("note_txt", clip));
    note->onEnterPressed([&] { ++doneWithNothing; });
    note->activateKeyboard();
    view(*note).type(QStringLiteral("یک\rدو"));
    // In a field of several lines ENTER belongs to the text, so the overlay stays open. NEXT
    // closes it, and the count of 1 below shows that ENTER did not also set off the done callback.
    view(*note).press(Keyboard::ENTER);
    EXPECT_TRUE(note->isActive());
    view(*note).press(Keyboard::NEXT);
    EXPECT_FALSE(note->isActive());
    advance(1);
    EXPECT_EQ(doneWithNothing, 1);
    EXPECT_EQ(field("note_txt", clip)->text(), UnicodeStatic::KaafYe(QStringLiteral("یک\rدو")));

    const auto line = FarsiInputCorrection::setUp(field("b_txt", clip));
    line->activateKeyboard();
    // No done callback was given here, and the key closes the field all the same.
    view(*line).press(Keyboard::NEXT);
    EXPECT_FALSE(line->isActive());
}

TEST_F(FarsiInputCorrectionTest, KeysReachTheModelFieldAsCopies)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model);
    QList<unsigned> heard;
    for (const QString& type : {platform::events::KeyboardEvent::KEY_DOWN, platform::events::KeyboardEvent::KEY_UP})
        model->addEventListener(type, [&](platform::events::KeyboardEvent* e) { heard << e->keyCode(); });
    overlay->activateKeyboard();
    view(*overlay).press(Keyboard::A);
    // One press sends a key down and a key up, and the same listener hears both, hence the code
    // twice.
    EXPECT_EQ(heard, (QList<unsigned>{Keyboard::A, Keyboard::A}));
}

TEST_F(FarsiInputCorrectionTest, AChangeCallbackWithoutParametersIsCalledWithNothing)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    int calls = 0;
    const auto overlay = FarsiInputCorrection::setUp(model);
    overlay->onChanged([&] { ++calls; });
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("a"));
    view(*overlay).type(QStringLiteral("b"));
    EXPECT_EQ(calls, 2);
    // The copy stays empty while the user types.
    EXPECT_EQ(overlay->displayCopy()->text(), QString());
    view(*overlay).userBlur();
    // The save on closing reports once more although the text has not changed since the last key,
    // so two keys and a blur make three calls.
    EXPECT_EQ(calls, 3);
}

TEST_F(FarsiInputCorrectionTest, APlaceholderShowsPaleAndUnmaskedWhileTheModelIsEmpty)
{
    auto& clip = onStage("Form");
    TextField* pass = field("pass_txt", clip);
    pass->setText(QStringLiteral("Password"));
    // The fifth argument turns the text already in the model into the placeholder. The model is
    // emptied, so the hint is never read as the user's input.
    const auto overlay = FarsiInputCorrection::setUp(pass, "default", false, true, true);
    TextField* copy = overlay->displayCopy();
    EXPECT_EQ(pass->text(), QString());
    EXPECT_EQ(copy->text(), QStringLiteral("Password"));
    // A hint has to be readable even in a password field, so the copy drops the mask and uses the
    // embedded font until there is real text.
    EXPECT_FALSE(copy->engine().password());
    EXPECT_TRUE(copy->embedded());
    EXPECT_EQ(colorOf(*copy), 0x8F9FAFu);

    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("pw"));
    view(*overlay).userBlur();
    // With real text in the model the copy goes back to the mask, the device font and the layout's
    // full colour.
    EXPECT_TRUE(copy->engine().password());
    EXPECT_FALSE(copy->embedded());
    EXPECT_EQ(colorOf(*copy), 0x204060u);

    overlay->activateKeyboard();
    // Empties the view again, so closing it brings the placeholder back, unmasked as before.
    view(*overlay).selectRange(0, 2);
    view(*overlay).type(QString());
    view(*overlay).setText(QString());
    view(*overlay).userBlur();
    EXPECT_EQ(copy->text(), QStringLiteral("Password"));
    EXPECT_FALSE(copy->engine().password());
}

TEST_F(FarsiInputCorrectionTest, ThePlaceholderColourIsHalfwayToWhite)
{
    // Each channel is averaged with 255 and rounded down: 0x20 is 32, and (32 + 255) / 2 = 143,
    // which is 0x8F. Black gives 127, or 0x7F, and white stays white.
    const std::pair<QString, quint32> cases[] = {{"#000000", 0x7F7F7F}, {"#FFFFFF", 0xFFFFFF}, {"#204060", 0x8F9FAF}};
    for (const auto& [color, pale] : cases) {
        // The colour is part of the symbol's name, so each round adds a symbol of its own to the
        // library.
        const QString symbol = "Pale" + color.mid(1);
        ASSERT_TRUE(library.add(QString(R"(<screens><symbol name="%1"><text name="t_txt" width="200" height="40"
            type="input" color="%2"/></symbol></screens>)").arg(symbol, color).toUtf8(), symbol + ".xml"));
        TextField* model = field("t_txt", onStage(symbol));
        model->setText(QStringLiteral("hint"));
        const auto overlay = FarsiInputCorrection::setUp(model, "default", false, true, true);
        EXPECT_EQ(colorOf(*overlay->displayCopy()), pale) << color.toStdString();
    }
}

TEST_F(FarsiInputCorrectionTest, AnAmountShowsGroupedAndAnEmptyOneShowsNothing)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    model->setText(QStringLiteral("1234567.5"));
    const auto overlay = FarsiInputCorrection::setUp(model, "decimal", true, true, true)->isCurrency();
    // The amount was taken as a placeholder, which leaves the model empty, and an empty amount
    // shows nothing, not even the hint.
    EXPECT_EQ(overlay->displayCopy()->text(), QString());
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("1234567.5"));
    view(*overlay).press(Keyboard::ENTER);
    // Commas go between groups of three digits before the point; the ".5" is left alone.
    EXPECT_EQ(overlay->displayCopy()->text(), QStringLiteral("1,234,567.5"));
}

TEST_F(FarsiInputCorrectionTest, APasswordIsMaskedInTheDeviceFontUntilShown)
{
    TextField* pass = field("pass_txt", onStage("Form"));
    pass->setText(QStringLiteral("secret"));
    const auto overlay = FarsiInputCorrection::setUp(pass, "default", false);
    TextField* copy = overlay->displayCopy();
    EXPECT_TRUE(copy->engine().password());
    EXPECT_FALSE(copy->embedded());
    EXPECT_TRUE(view(*overlay).style().password);
    // Showing the password changes the font along with the mask, and hiding it puts both back.
    overlay->showPass();
    EXPECT_FALSE(copy->engine().password());
    EXPECT_TRUE(copy->embedded());
    overlay->hidePass();
    EXPECT_TRUE(copy->engine().password());
    EXPECT_FALSE(copy->embedded());
}

TEST_F(FarsiInputCorrectionTest, TheClipboardIsEmptiedWhenAViewTakesTheFocusWhileTheRuleIsOn)
{
    auto& clip = onStage("Form");
    const auto a = FarsiInputCorrection::setUp(field("a_txt", clip));
    const auto b = FarsiInputCorrection::setUp(field("b_txt", clip));
    ScriptedTextInput::clipboard = QStringLiteral("123456");
    a->activateKeyboard();
    // The rule is off by default, so the first opening leaves the clipboard alone.
    EXPECT_EQ(ScriptedTextInput::clipboard, QStringLiteral("123456"));

    FarsiInputCorrection::clearClipBoardsBeforInsert = true;
    b->activateKeyboard();
    EXPECT_EQ(ScriptedTextInput::clipboard, QString());
    // Filled a second time to show that the rule applies at every opening and not just at the
    // first after it is switched on.
    ScriptedTextInput::clipboard = QStringLiteral("again");
    a->activateKeyboard();
    EXPECT_EQ(ScriptedTextInput::clipboard, QString());
}

TEST_F(FarsiInputCorrectionTest, TheViewFollowsTheFieldsFinalPlaceOfEachTick)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    const auto overlay = FarsiInputCorrection::setUp(model);
    overlay->activateKeyboard();
    // A later tick listener of ordinary priority moves the field.
    model->addEventListener(Event::ENTER_FRAME, [&] { clip.setX(clip.x() + 10.4); });
    stepFrames();
    // The view has the place from after the move, and the fraction is kept. Following the field
    // before the other listeners of the tick would leave it at 0, one frame behind.
    EXPECT_EQ(view(*overlay).viewPort(), QRectF(10.4, 0, 600, 60));
}

TEST_F(FarsiInputCorrectionTest, AnUnchangedPlaceIsNotHandedAgain)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model);
    overlay->activateKeyboard();
    stepFrames(5);
    // Five ticks pass but the view was given its place once, because an equal rectangle is not
    // passed on.
    EXPECT_EQ(view(*overlay).viewPorts.size(), 1);
}

TEST_F(FarsiInputCorrectionTest, ANativeOnlyViewGivesWayToASnapshotWhileCovered)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    model->setText(QStringLiteral("خط\nدوم"));
    // An empty keyboard type makes the view read-only, and with these flags there is no display
    // copy: the native view itself shows the text from the start.
    const auto overlay = FarsiInputCorrection::setUp(model, QString(), true, true, false, true, false);
    ScriptedTextInput& native = view(*overlay);
    EXPECT_EQ(overlay->displayCopy(), nullptr);
    EXPECT_TRUE(native.seen());
    // The model's line feed reaches the view as a carriage return.
    EXPECT_EQ(native.text(), QStringLiteral("خط\rدوم"));
    EXPECT_FALSE(native.style().editable);

    clip.setX(30);
    // The bitmap replaces the view inside the clip, where the cover can lie over it like over any
    // other child.
    Obj::get("cover_mc", &clip)->setVisible(true);
    stepFrames();
    EXPECT_FALSE(native.isVisible());
    platform::display::Bitmap* shot = overlay->snapshot();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->visible());
    EXPECT_EQ(shot->parent(), &clip);
    // The bitmap shares the model's parent, so it takes the model's own x and y and not the stage
    // position.
    EXPECT_EQ(QPointF(shot->x(), shot->y()), QPointF(model->x(), model->y()));
    EXPECT_EQ(shot->image().size(), QSize(600, 60));
    EXPECT_EQ(shot->image().pixel(5, 5), ScriptedTextInput::snapshotColor);
    // The hidden view still follows the field to x = 30, so it is in the right place when it
    // returns.
    EXPECT_EQ(native.viewPort(), QRectF(30, 0, 600, 60));
    stepFrames();
    // The picture is taken when the cover appears and reused on later ticks while it stays.
    EXPECT_EQ(native.snapshots, 1);
    EXPECT_TRUE(shot->visible());

    Obj::get("cover_mc", &clip)->setVisible(false);
    stepFrames();
    EXPECT_TRUE(native.isVisible());
    EXPECT_FALSE(shot->visible());
}

TEST_F(FarsiInputCorrectionTest, ANativeOnlyViewTakesTheModelsLaterTextUnchanged)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model, QString(), true, true, false, true, false);
    model->setText(QStringLiteral("۱۲"));
    // The new text is announced with a CHANGE event, which is what the overlay hears. The digits
    // stay Persian here even though digit correction is on.
    model->dispatchEvent(Event(Event::CHANGE, true));
    EXPECT_EQ(view(*overlay).text(), QStringLiteral("۱۲"));
}

TEST_F(FarsiInputCorrectionTest, AFieldBackOnTheStageHasAWorkingOverlayThroughTheSameHandle)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    int done = 0;
    const auto overlay = FarsiInputCorrection::setUp(model, "number", true, true, false, false, true, true,
                                                     "default", [&] { ++done; });
    // The amount format and the change callback are set on the handle after set-up, so they must
    // be remembered there to survive the rebuild further down.
    overlay->isCurrency();
    QStringList changes;
    overlay->onChanged([&](const QString& text) { changes << text; });

    stage().removeChild(&clip);
    EXPECT_FALSE(overlay->isBuilt());
    // Leaving the stage undoes the set-up: the model is visible again, its view is destroyed and
    // the copy is gone, which leaves the clip with its own two children.
    EXPECT_EQ(model->alpha(), 1);
    EXPECT_EQ(views.live(), 0);
    EXPECT_EQ(clip.numChildren(), 2);

    stage().addChild(&clip);
    ASSERT_TRUE(overlay->isBuilt());
    EXPECT_EQ(views.live(), 1);
    EXPECT_EQ(view(*overlay).style().softKeyboardType, QStringLiteral("number"));
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("۱۲۳۴"));
    view(*overlay).press(Keyboard::ENTER);
    advance(1);
    EXPECT_EQ(done, 1);
    // The model side gets the plain "1234" while the copy shows "1,234", so both the callback and
    // the amount format work again after the return.
    EXPECT_EQ(changes.last(), QStringLiteral("1234"));
    EXPECT_EQ(overlay->displayCopy()->text(), QStringLiteral("1,234"));
}

TEST_F(FarsiInputCorrectionTest, AFieldSetUpTwiceHasOneCopyAndOneViewAndTheNewestWins)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    const auto older = FarsiInputCorrection::setUp(model);
    const auto newer = FarsiInputCorrection::setUp(model);
    EXPECT_EQ(views.live(), 1);
    // The newer set-up takes the older one's overlay down. The older handle can still be held and
    // asked, but it no longer has a copy or a view.
    EXPECT_FALSE(older->isBuilt());
    EXPECT_TRUE(newer->isBuilt());
    int copies = 0;
    // Counts the text fields in the clip other than the model, so a copy left behind by the older
    // overlay would make it two.
    for (const auto& child : clip.children())
        copies += qobject_cast<TextField*>(child.get()) != nullptr && child.get() != model ? 1 : 0;
    EXPECT_EQ(copies, 1);

    // The older one does not come back with the field.
    stage().removeChild(&clip);
    stage().addChild(&clip);
    EXPECT_FALSE(older->isBuilt());
    EXPECT_TRUE(newer->isBuilt());
    EXPECT_EQ(views.live(), 1);
}

TEST_F(FarsiInputCorrectionTest, LeavingWithAnOpenFieldSavesItAndAnswersTheSelection)
{
    auto& clip = onStage("InputFixture");
    TextField* model = field("name_txt", clip);
    const auto overlay = FarsiInputCorrection::setUp(model);
    QStringList heard;
    // Listening on the stage and not on the field shows that the events bubble, and that the
    // closing one is sent while the field can still reach the stage.
    stage().addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, [&] { heard << "selected"; });
    stage().addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, [&] { heard << "closed"; });
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("۴۲"));
    stage().removeChild(&clip);
    EXPECT_EQ(heard, (QStringList{"selected", "closed"}));
    EXPECT_EQ(model->text(), QStringLiteral("42"));
    EXPECT_FALSE(overlay->isActive());
}

TEST_F(FarsiInputCorrectionTest, OpeningAnOpenFieldAndClosingAClosedOneDoNothing)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model);
    record(model, "A");
    overlay->activateKeyboard();
    overlay->activateKeyboard();
    view(*overlay).userBlur();
    view(*overlay).userBlur();
    view(*overlay).closeSoftKeyboard();
    // The list is exact: one opening and one close. The second opening, the second blur and the
    // closing of the keyboard add nothing, so listeners can count on pairs.
    EXPECT_EQ(events, (QStringList{"A:TEXT_FIELD_SELECTED", "A:change", "A:focusOut", "A:TEXT_FIELD_CLOSED"}));
}

TEST_F(FarsiInputCorrectionTest, ClosingTheSoftKeyboardSavesTheEdit)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    const auto overlay = FarsiInputCorrection::setUp(model);
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("abc"));
    // The keyboard can go away without a blur or a key, and the edit must not be lost then.
    view(*overlay).closeSoftKeyboard();
    EXPECT_FALSE(overlay->isActive());
    EXPECT_EQ(model->text(), QStringLiteral("abc"));
}

TEST_F(FarsiInputCorrectionTest, ATapOnTheCopyOpensWithTheWholeTextSelectedWhenAsked)
{
    TextField* model = field("name_txt", onStage("InputFixture"));
    model->setText(QStringLiteral("abc"));
    const auto overlay = FarsiInputCorrection::setUp(model, "default", true, true, false, false, true, true,
                                                     "default", nullptr, std::nullopt, true);
    // The middle of the 600 by 60 field. The last argument of setUp asks for the selection, which
    // runs from 0 to 3, the length of "abc".
    tap(QPointF(300, 30));
    ASSERT_TRUE(overlay->isActive());
    EXPECT_EQ(view(*overlay).selectionBegin(), 0);
    EXPECT_EQ(view(*overlay).selectionEnd(), 3);
}

TEST_F(FarsiInputCorrectionTest, NoKeyCodeOrTypedTextReachesTheLog)
{
    // Starts before the set-up, so lines logged while the overlay is built are checked too.
    LogCapture log;
    TextField* pass = field("pass_txt", onStage("Form"));
    const auto overlay = FarsiInputCorrection::setUp(pass);
    overlay->activateKeyboard();
    view(*overlay).type(QStringLiteral("hunter2"));
    view(*overlay).press(Keyboard::NUMBER_1);
    view(*overlay).press(Keyboard::ENTER);
    for (const QString& line : log.captured()) {
        EXPECT_FALSE(line.contains(QStringLiteral("hunter2"))) << line.toStdString();
        // 49 is the key code of NUMBER_1, pressed above, so a logged code would give away a typed
        // character.
        EXPECT_FALSE(line.contains(QStringLiteral("49"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("done key"))) << line.toStdString();
    }
}
