/*
 * Works a text field the way a user and a form would: tapping its parts, typing into the scripted
 * native view behind its input overlay, and writing values by code. Typing flows from that view
 * through the overlay into the field, which sends RENDER as the text changes and CHANGE once
 * editing ends. The same setUp() call also makes password, radio, read-only and multi-line fields,
 * and the tests check how these alter touch, events, stored text and size. Delayed callbacks are
 * awaited with advance(), so the order of typing, closing and advancing matters.
 */
#include "popForm/PopField.h"

#include "FormFixture.h"
#include "Obj.h"
#include "FarsiInputCorrection.h"
#include "FarsiInputCorrectionEvent.h"
#include "TextPutter.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace popForm {

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Event;

namespace {

const QString render = PopField::RENDER;
const QString change = PopField::CHANGE;
const QString persian = QStringLiteral("سلام دنیا");

} // namespace

class PopFieldTest : public FormTest
{
protected:
    PopField& field(const QString& symbol = QStringLiteral("PopField")) { return placed<PopField>(symbol); }

    // Needs an editable field: a read-only one has no overlay to ask for a view.
    static ScriptedTextInput& view(PopField& of)
    {
        return static_cast<ScriptedTextInput&>(*of.inputOverlay()->nativeView());
    }
    // The user types into the field's native view, opening it first.
    static void typeLive(PopField& on, const QString& text)
    {
        on.activateKeyBoard();
        view(on).type(text);
    }
    static void closeKeyboard(PopField& on) { view(on).userBlur(); }
    void tapOn(const DisplayObject* part) { tap(part->getBounds(&stage()).center()); }
    Clip* partOf(PopField& on, const char* name) { return qobject_cast<Clip*>(on.getChildByName(name)); }
};

TEST_F(PopFieldTest, TypingGivesARenderPerChangeAndOneChangeAndOneEditCallAtTheEnd)
{
    PopField& name = field().setUp(QStringLiteral("نام"), QString(""));
    int edits = 0;
    name.onEdited([&] { ++edits; });
    Recorder events;
    events.listen(name, {render, change});

    typeLive(name, QStringLiteral("a"));
    advance(30);
    // Typed 30 ms after the first run with the keyboard still open: activating it again must not
    // restart the text, which ends as ab.
    typeLive(name, QStringLiteral("b"));
    EXPECT_EQ(events.seen, QStringList({render, render}));
    closeKeyboard(name);
    EXPECT_EQ(events.seen, QStringList({render, render, render, change}));
    // The wait starts anew with later edits. Had it counted from the first letter, typed 30 ms
    // earlier, the call would already have come by now, one millisecond short of the full delay.
    advance(PopField::editCallbackDelayMs - 1);
    EXPECT_EQ(edits, 0);
    advance(1);
    EXPECT_EQ(edits, 1);
    advance(1000);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(name.text(), "ab");
    EXPECT_EQ(name.data().toString(), "ab");
}

TEST_F(PopFieldTest, TypedTextReachesTheFieldNormalisedAndShowsShaped)
{
    PopField& name = field().setUp(QStringLiteral("نام"), QString(""));
    typeLive(name, QStringLiteral("علی ۱۲"));
    closeKeyboard(name);
    // The field stores the Arabic yeh U+064A for the Persian one typed, and Latin digits for the
    // Persian ones.
    EXPECT_EQ(name.text(), QString::fromUtf16(u"\u0639\u0644\u064A 12"));
    EXPECT_TRUE(shownOver(name.textField()).size() > 0);
    EXPECT_NE(shownOver(name.textField()), name.text());
}

TEST_F(PopFieldTest, ATapOutsideTheTextOpensTheKeyboardButTheButtonsKeepTheirTaps)
{
    PopField& count = field(QStringLiteral("PopFieldNumber")).setUp(QStringLiteral("تعداد"), QStringLiteral("2"));
    FarsiInputCorrection& overlay = *count.inputOverlay();
    const QRectF box = count.backgorund()->getBounds(&stage());
    for (const char* button : {"increase_mc", "decrease_mc"}) {
        tapOn(partOf(count, button));
        EXPECT_FALSE(overlay.editing) << button;
    }
    tapOn(partOf(count, "clear_mc"));
    EXPECT_FALSE(overlay.editing);
    tap(QPointF(box.right() - 30, box.center().y()));
    EXPECT_FALSE(overlay.editing) << "the right edge holds the + button";
    // Three units above the bottom edge, in the middle, the tap misses the text and the buttons
    // but still hits the background, which must open the keyboard.
    tap(QPointF(box.center().x(), box.bottom() - 3));
    EXPECT_TRUE(overlay.editing);
    EXPECT_TRUE(view(count).hasFocus());
    closeKeyboard(count);

    count.setEnabled(false);
    tap(QPointF(box.center().x(), box.bottom() - 3));
    EXPECT_FALSE(overlay.editing);
    count.setEnabled(true);
    // Sets the same field up again as a radio field; even an explicit activateKeyBoard() must then
    // leave editing off.
    count.setUp(QStringLiteral("تعداد"), QString(), QStringLiteral("default"), false, true, true, 1, 1, 1, 0,
                {QStringLiteral("1"), QStringLiteral("2")}, false, true);
    count.activateKeyBoard();
    EXPECT_FALSE(count.inputOverlay()->editing);
}

TEST_F(PopFieldTest, SubmitRunsTheDoneCallbackAtOnce)
{
    int done = 0;
    PopField& code = field(QStringLiteral("PopFieldSubmit"))
                         .setUp(QStringLiteral("کد"), QString(""), QStringLiteral("number"), false, true, true, 1, 1, 1,
                                0, {}, false, false, QStringLiteral("default"), [&] { ++done; });
    tapOn(partOf(code, "submit_mc"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(code.inputOverlay()->editing);

    int replaced = 0;
    // Replaces the callback given to setUp() instead of adding to it, so done stays at 1 after the
    // key press.
    code.onEnterPressed([&] { ++replaced; });
    typeLive(code, QStringLiteral("12"));
    view(code).press(13);
    advance(1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(code.text(), "12");
}

TEST_F(PopFieldTest, HoldingTheEyeShowsThePasswordUntilTheFingerIsLifted)
{
    PopField& pass = field().setUp(QStringLiteral("رمز"), QStringLiteral("secret"), QStringLiteral("default"), true);
    const FarsiInputCorrection& overlay = *pass.inputOverlay();
    ASSERT_TRUE(overlay.displayCopy()->engine().password());
    const QPointF eye = partOf(pass, "show_pass_mc")->getBounds(&stage()).center();
    stage().pointerDown(eye);
    EXPECT_FALSE(overlay.displayCopy()->engine().password());
    // Lifted far from the eye: the release must be noticed elsewhere on the stage too, or a finger
    // that slid off would leave the password readable.
    stage().pointerUp(QPointF(5, 5));
    EXPECT_TRUE(overlay.displayCopy()->engine().password());
    EXPECT_FALSE(overlay.editing);
}

TEST_F(PopFieldTest, TheEditCallStillComesAfterTheFieldLeftTheDisplay)
{
    PopField& name = field().setUp(QStringLiteral("نام"), QString(""));
    int edits = 0;
    name.onEdited([&] { ++edits; });
    typeLive(name, QStringLiteral("a"));
    // Holds on to what removeChild() returns, so the field can outlive its removal until the
    // delayed call is due. The keyboard was never closed, so typing alone starts that delay.
    const auto kept = stage().removeChild(&name);
    advance(PopField::editCallbackDelayMs);
    EXPECT_EQ(edits, 1);
}

TEST_F(PopFieldTest, WritingTheTextOrClearingItRendersWithoutAChange)
{
    PopField& name = field().setUp(QStringLiteral("نام"), QString(""));
    Recorder events;
    events.listen(name, {render, change});
    Clip* clear = partOf(name, "clear_mc");
    EXPECT_FALSE(clear->visible());

    name.setText(QStringLiteral("Sara"));
    EXPECT_EQ(name.textField()->text(), "Sara");
    EXPECT_TRUE(clear->visible());
    name.setTextWithoutChangeEvent(QStringLiteral("Sam"));
    name.update(QVariant(42));
    EXPECT_EQ(name.text(), "42");
    // An empty QVariant is ignored: 42 stays and nothing is rendered. The four RENDERs counted
    // below come from the three writes before this one and the tap on the clear button.
    name.update(QVariant());
    EXPECT_EQ(name.text(), "42");
    tapOn(clear);
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(clear->visible());
    EXPECT_EQ(events.seen, QStringList({render, render, render, render}));
    name.setText(QString());
    EXPECT_EQ(name.text(), "");
}

TEST_F(PopFieldTest, TheMinimumHoldsWhenEditingEndsOnNumbersOnly)
{
    struct Case {
        const char* typed;
        double min;
        const char* held;
        QStringList events;
    };
    // NaN in min stands for no minimum.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The minimum is applied when editing ends, and a number held against it costs one more RENDER
    // even if it stays, as with 7. -4.5 rises to 1, and an empty field becomes 1 as well. Text
    // that is no number, such as abc, passes untouched.
    const Case cases[] = {
        {"0", 1, "1", {render, render, change}},
        {"-4.5", 1, "1", {render, render, change}},
        {"7", 1, "7", {render, render, change}},
        {"abc", 1, "abc", {render, change}},
        {"0", none, "0", {render, change}},
        {"", 1, "1", {render, render, change}},
    };
    for (const Case& c : cases) {
        PopField& count = field().setUp(QStringLiteral("تعداد"), QString(""));
        count.min = c.min;
        count.activateKeyBoard();
        view(count).type(QString::fromLatin1(c.typed));
        Recorder events;
        events.listen(count, {render, change});
        closeKeyboard(count);
        EXPECT_EQ(count.text(), c.held) << c.typed;
        EXPECT_EQ(count.textField()->text(), c.held) << c.typed;
        EXPECT_EQ(events.seen, c.events) << c.typed;
    }
}

TEST_F(PopFieldTest, PlusAndMinusStepNumbersAboveTheMinimum)
{
    struct Case {
        const char* text;
        double min;
        const char* button;
        const char* after;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Minus stops at the minimum: 2 becomes 1, but 1 stays. Steps are by one and keep fractions,
    // so 2.5 gives 3.5, and 999999 must grow to 1000000 in plain digits, not in exponent form.
    // Without a minimum the value may go below zero, and text that is no number is left as it is.
    const Case cases[] = {
        {"3", none, "decrease_mc", "2"},      {"1", 1, "decrease_mc", "1"},     {"2", 1, "decrease_mc", "1"},
        {"x", none, "increase_mc", "x"},      {"x", none, "decrease_mc", "x"},  {"999999", none, "increase_mc", "1000000"},
        {"2.5", none, "increase_mc", "3.5"},  {"-3", none, "decrease_mc", "-4"},
    };
    for (const Case& c : cases) {
        PopField& count = field(QStringLiteral("PopFieldNumber")).setUp(QStringLiteral("تعداد"), QString::fromLatin1(c.text));
        count.min = c.min;
        Recorder events;
        events.listen(count, {render, change});
        tapOn(partOf(count, c.button));
        EXPECT_EQ(count.text(), c.after) << c.text << " " << c.button;
        // A step that alters nothing must be silent; one that does sends RENDER alone, without
        // CHANGE.
        const bool changed = QString::fromLatin1(c.text) != QString::fromLatin1(c.after);
        EXPECT_EQ(events.seen, changed ? QStringList{render} : QStringList{}) << c.text << " " << c.button;
        stage().removeChild(&count);
    }
}

TEST_F(PopFieldTest, RadioOptionsStepInTurnAndStartOverFromAnUnknownText)
{
    const QStringList options{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    PopField& kind = field().setUp(QStringLiteral("نوع"), QStringLiteral("c"), QStringLiteral("default"), false, true,
                                   true, 1, 1, 1, 0, options, false, true);
    EXPECT_FALSE(kind.enabled());
    Recorder events;
    events.listen(kind, {render, change});

    // From the last option c the step wraps to a. The result tells whether the current text was
    // among the options, not whether the text changed: from x it is false, although a is set and
    // both events go out.
    EXPECT_TRUE(kind.switchRadioButton());
    EXPECT_EQ(kind.text(), "a");
    EXPECT_EQ(events.seen, QStringList({render, change}));
    tapOn(kind.textField());
    EXPECT_EQ(kind.text(), "b");

    kind.setText(QStringLiteral("x"));
    events.seen.clear();
    EXPECT_FALSE(kind.switchRadioButton());
    EXPECT_EQ(kind.text(), "a");
    EXPECT_EQ(events.seen, QStringList({render, change}));
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot find current value between enterd radio buttons : x vs a,b,c")))
        << log.captured().join('\n').toStdString();

    // enabled() was false from the start, as for a radio field, and taps still worked; it takes
    // this explicit call to stop them.
    kind.setEnabled(false);
    tapOn(kind.textField());
    EXPECT_EQ(kind.text(), "a");

    PopField& bare = field().setUp(QStringLiteral("نوع"), QStringLiteral("a"), QStringLiteral("default"), false, true,
                                   true, 1, 1, 1, 0, {}, false, true);
    EXPECT_FALSE(bare.switchRadioButton());
    EXPECT_EQ(bare.text(), "a");
    EXPECT_TRUE(logged(QStringLiteral("No radio button values receved")));
}

TEST_F(PopFieldTest, APhoneFieldAnswersTheInternationalFormOrTheTextAsTyped)
{
    // Spaces and dashes are dropped and the leading 0 gives way to 0098, so 0912-345 6789 answers
    // 00989123456789. A text that makes no phone number, such as 123, is answered as typed, with a
    // notice in the log.
    const struct {
        const char* typed;
        const char* answer;
        bool notice;
    } cases[] = {
        {"09123456789", "00989123456789", false},
        {"0912-345 6789", "00989123456789", false},
        {"0912 345-67-89", "00989123456789", false},
        {"123", "123", true},
    };
    for (const auto& c : cases) {
        PopField& mobile = field().setUp(QStringLiteral("موبایل"), QString::fromLatin1(c.typed));
        mobile.phoneControl = true;
        const qsizetype before = log.captured().filter(QStringLiteral("This phone number is incorrect")).size();
        EXPECT_EQ(mobile.data().toString(), c.answer) << c.typed;
        const QStringList notices = log.captured().filter(QStringLiteral("This phone number is incorrect"));
        EXPECT_EQ(notices.size() - before, c.notice ? 1 : 0) << c.typed;
        // The typed number itself must stay out of the log, in the refused case too.
        EXPECT_TRUE(log.captured().filter(QString::fromLatin1(c.typed)).isEmpty()) << c.typed;
    }
}

TEST_F(PopFieldTest, SetUpRules)
{
    // Zero lines asks for a height that follows the text, which an editable field cannot have: it
    // logs this and falls back to a single line.
    PopField& notes = field().setUp(QStringLiteral("توضیح"), QStringLiteral("x"), QStringLiteral("default"), false, true,
                                    true, 0);
    EXPECT_TRUE(logged(QStringLiteral("You cant have dynamic field size on editable texts")));
    EXPECT_FALSE(notes.textField()->engine().multiline());
    EXPECT_EQ(notes.textField()->engine().borderColor(), 0xD92C5Cu);

    PopField& name = field().setUp(QStringLiteral("نام"), QStringLiteral("Sara"));
    // Null text means leave the text alone, so a field can be given a new title without losing
    // Sara.
    name.setUp(QStringLiteral("نام خانوادگی"), QString());
    EXPECT_EQ(name.text(), "Sara");
    EXPECT_EQ(name.title(), QStringLiteral("نام خانوادگی"));
    EXPECT_TRUE(name.enabled());
    EXPECT_FALSE(name.isPassword());
    EXPECT_FALSE(partOf(name, "show_pass_mc")->visible());
    EXPECT_FALSE(partOf(name, "required_mc")->visible());
    name.required();
    EXPECT_TRUE(partOf(name, "required_mc")->visible());

    PopField& pass = field().setUp(QStringLiteral("رمز"), QString(""), QStringLiteral("default"), true);
    EXPECT_TRUE(pass.isPassword());
    EXPECT_TRUE(partOf(pass, "show_pass_mc")->visible());

    PopField& shown = field().setUp(QStringLiteral("آدرس"), persian, QStringLiteral("default"), false, false);
    EXPECT_EQ(shown.text(), persian);
    EXPECT_EQ(shown.data().toString(), persian);
    // The text field holds the shaped letters, so text() and data() must answer from the stored
    // text and not read it back from there.
    EXPECT_NE(shown.textField()->text(), persian);
    EXPECT_FALSE(shown.backgorund()->visible());
    EXPECT_FALSE(shown.textField()->touchEnabled());
    shown.setText(QStringLiteral("Tehran"));
    EXPECT_EQ(shown.data().toString(), "Tehran");

    // A field made read-only keeps no overlay: its text field shows again and takes no typing.
    PopField& once = field().setUp(QStringLiteral("کد"), QStringLiteral("12345"));
    ASSERT_NE(once.inputOverlay(), nullptr);
    // While an overlay exists it shows the text, so the field's own text must be transparent or
    // both would be seen.
    EXPECT_EQ(once.textField()->alpha(), 0);
    once.setUp(QStringLiteral("کد"), QString(), QStringLiteral("default"), false, false, false);
    EXPECT_EQ(once.inputOverlay(), nullptr);
    EXPECT_EQ(once.textField()->alpha(), 1);
    EXPECT_EQ(once.text(), "12345");
    // There is no overlay to open here, so the call must do nothing. All inputs made so far are
    // checked, as the one this field had can no longer be reached through it.
    once.activateKeyBoard();
    for (const auto& view : inputs.made())
        EXPECT_FALSE(view->hasFocus());
}

TEST_F(PopFieldTest, ALabelOverSeveralLinesBecomesASnapshotAndAOneLineLabelStaysText)
{
    const auto labelField = [](PopField& of) {
        return static_cast<platform::display::TextField*>(
            Obj::getAllChilds(QStringLiteral("tag_txt"), of.getChildByName("tag_txt"), true).front());
    };
    PopField& plain = field().setUp(QStringLiteral("نام"), QString(""));
    EXPECT_TRUE(labelField(plain)->visible());
    // The label holds shaped letter forms in display order, so the last letter of the word comes
    // first in the string.
    EXPECT_EQ(labelField(plain)->text(), QString::fromUtf16(u"\uFEE1\uFE8E\uFEE7"));

    PopField& wide = field().setUp(QStringLiteral("نشانی کامل گیرنده با کد پستی"), QString(""), QStringLiteral("default"),
                                   false, true, true, 1, 1, 1, 0, {}, false, false, QStringLiteral("default"), nullptr,
                                   false, true);
    EXPECT_FALSE(labelField(wide)->visible());
    wide.setTagText(QString());
    EXPECT_EQ(labelField(wide)->text(), "");
}

TEST_F(PopFieldTest, BeforeSetUpTheFieldHoldsNothing)
{
    PopField& empty = field();
    EXPECT_TRUE(empty.text().isNull());
    EXPECT_FALSE(empty.data().isValid());
    EXPECT_FALSE(empty.isPassword());
    EXPECT_EQ(empty.currentFrame(), 1);
}

TEST_F(PopFieldTest, SeveralLinesMakeTheFieldAndItsBackgroundTallerFromTheTop)
{
    PopField& one = field().setUp(QStringLiteral("نام"), QString(""));
    const double lineHeight = one.textField()->height();
    const QRectF backBefore = one.backgorund()->getBounds(&one);

    PopField& three = field().setUp(QStringLiteral("آدرس"), QString(""), QStringLiteral("default"), false, true, true, 3);
    // Works out the expected height apart from the field: same format and width, and three lines,
    // the first empty and the others one letter each. The field must be that tall plus 10.
    platform::display::TextField probe;
    probe.engine().setDefaultFormat(three.textField()->engine().defaultFormat());
    probe.setWidth(three.textField()->width());
    probe.engine().setMultiline(true);
    probe.setText(QStringLiteral("\rA\rA"));
    EXPECT_DOUBLE_EQ(three.textField()->height(), probe.textHeight() + 10);
    EXPECT_TRUE(three.textField()->engine().multiline());
    EXPECT_TRUE(three.textField()->engine().wordWrap());
    const QRectF backAfter = three.backgorund()->getBounds(&three);
    EXPECT_NEAR(backAfter.top(), backBefore.top(), 0.01);
    // The outline is drawn at its own width, so it grows a little less.
    EXPECT_NEAR(backAfter.height() - backBefore.height(), three.textField()->height() - lineHeight, 2);
    EXPECT_GE(three.height(), backAfter.bottom() - 0.01);

    // Repeating the same setUp() must start from the same base size; growing from the current one
    // would make the background taller each time.
    three.setUp(QStringLiteral("آدرس"), QString(""), QStringLiteral("default"), false, true, true, 3);
    EXPECT_NEAR(three.backgorund()->getBounds(&three).height(), backAfter.height(), 0.01);
}

TEST_F(PopFieldTest, AReadOnlyPersianParagraphIsLaidOutOnceHoweverOftenItIsSetUp)
{
    PopField& about = field();
    // Zero lines with read-only Persian text puts the text into a paragraph object. The second
    // pass must reuse it: a new one per call would leave two in the field.
    for (const QString& text : {persian, QStringLiteral("متن دوم")}) {
        about.setUp(QStringLiteral("درباره"), text, QStringLiteral("default"), false, false, true, 0);
        EXPECT_EQ(about.text(), text);
    }
    const auto paragraphs = Obj::findAllClass(&appManager::displayContentElemets::TextParag::staticMetaObject, &about);
    EXPECT_EQ(paragraphs.size(), 1u);
    // The text field now sits two levels inside the paragraph, so code that expects it as a direct
    // child of the field would not find it.
    EXPECT_EQ(about.textField()->parent()->parent(), paragraphs.front());
}

TEST_F(PopFieldTest, TheLabelRisesWhileEditingAndFallsBackOnAnEmptyField)
{
    PopField& empty = field().setUp(QStringLiteral("نام"), QString(""));
    auto* label = partOf(empty, "tag_txt");
    ASSERT_GT(label->totalFrames(), 1);
    const int last = label->totalFrames();
    EXPECT_EQ(label->currentFrame(), 1);

    empty.activateKeyBoard();
    stepFrames();
    EXPECT_EQ(label->currentFrame(), 2);
    stepFrames(last);
    EXPECT_EQ(label->currentFrame(), last);
    // With no text entered the label plays backwards, frame by frame, once editing ends.
    closeKeyboard(empty);
    stepFrames();
    EXPECT_EQ(label->currentFrame(), last - 1);
    stepFrames(last);
    EXPECT_EQ(label->currentFrame(), 1);
    empty.setText(QStringLiteral("Sara"));
    stepFrames(last);
    EXPECT_EQ(label->currentFrame(), last);

    // Set up with null text or with a value, a new field has its label raised at once, with no
    // frames played; the empty string used above starts it at frame 1.
    for (const QString& start : {QString(), QStringLiteral("Ali")}) {
        PopField& filled = field().setUp(QStringLiteral("نام"), start);
        EXPECT_EQ(partOf(filled, "tag_txt")->currentFrame(), last);
    }
}

TEST_F(PopFieldTest, TheHeightIsTheLowestBottomOfItsParts)
{
    PopField& name = field().setUp(QStringLiteral("نام"), QString(""));
    const QRectF back = name.backgorund()->getBounds(&name);
    EXPECT_GE(name.height(), back.bottom());
    EXPECT_LT(name.height(), back.bottom() + 2);
    // Makes the text field the lowest part, so the height must now follow it: its y plus 400.
    name.textField()->setHeight(400);
    EXPECT_NEAR(name.height(), name.textField()->y() + 400, 0.01);
}

TEST_F(PopFieldTest, AFieldWithoutItsTextFieldIsALayoutFault)
{
    library.add(R"(<screens><symbol name="BrokenField" base="popForm.PopField"><rect width="10" height="10"/></symbol></screens>)",
                "broken-field.xml");
    PopField& broken = field(QStringLiteral("BrokenField"));
    // Placing the symbol goes through; the lack of a text field is noticed in setUp(), which
    // throws a QString. A handler for std::exception would not catch it.
    EXPECT_THROW(broken.setUp(QStringLiteral("نام"), QString("")), QString);
}

} // namespace popForm
