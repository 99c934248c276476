/*
 * Prepares a labelled text input and reports its edits. setUp goes to the skin frame, finds the
 * parts there, wires and measures them, writes the text, and then either puts an input overlay on
 * the text field or builds the read-only display. An editable field answers with what its text
 * field holds, a read-only one with storedText. The text field's CHANGE leads to RENDER and a
 * delayed edit callback, while its closing notice leads to the field's own CHANGE.
 */
#include "popForm/PopField.h"

#include "FarsiInputCorrection.h"
#include "FarsiInputCorrectionEvent.h"
#include "Obj.h"
#include "PhoneNumberEditor.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"

#include <algorithm>
#include <cmath>

namespace popForm {

using appManager::displayContentElemets::TextParag;
using platform::display::Clip;
using platform::display::TextField;
using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(popForm::PopField)

namespace {

// The lines a several-line field is measured on, one letter each.
constexpr auto sampleLine = u"\rA";
// Room under the last line of a measured field.
constexpr double lineRoom = 10;

} // namespace

PopField::PopField()
{
    gotoAndStop(1);
    requiredMark = Obj::get<Clip>(QStringLiteral("required_mc"), this);
    if (requiredMark != nullptr)
        requiredMark->setVisible(false);
    // The highest priority lets onStopChange run ahead of listeners with a lower one, which it
    // must do to keep the event from them.
    addEventListener(CHANGE, Callback::bind(this, &PopField::onStopChange), false, std::numeric_limits<int>::max());
    addEventListener(platform::events::MouseEvent::CLICK, Callback::bind(this, &PopField::onTap));
}

PopField::~PopField()
{
    // A pending edit callback must not run for a field that is gone.
    platform::runtime::clearTimeout(editTimer);
    onShowPassReleased();
}

// The order matters: the parts belong to the chosen frame, the label animation needs the label and
// text field that findParts stored, and measuring has to come before the real text is written.
PopField& PopField::setUp(const QString& tagName, const QString& defaultText, const QString& KeyBordType, bool isPass,
                          bool editable_, bool isAraic, unsigned numLines_, unsigned color, unsigned frame,
                          unsigned maxChar, const QStringList& otherOptions, bool deleteDefautlText,
                          bool activateRadioSwitcher, const QString& returnKey,
                          const Callback& onTypedFunction, bool justShowNativeText, bool multiLineTag_,
                          bool justify_, bool selectAllCharchter)
{
    doneFunction = onTypedFunction;
    // A null default keeps a text given earlier through setText, while "" replaces it with an
    // empty one.
    if (!defaultText.isNull())
        storedText = defaultText;
    radioOptions = otherOptions;
    editable = editable_;
    isArabic = isAraic;
    // Zero lines stands for a height that follows the text, which only the read-only display
    // offers, so an editable field falls back to one line.
    if (editable && numLines_ == 0) {
        TamriskLogger::log(QStringLiteral("You cant have dynamic field size on editable texts"));
        numLines_ = 1;
    }
    numLines = numLines_;
    multiLineTag = multiLineTag_;
    justify = justify_;

    gotoAndStop(int(frame));
    myTitle = tagName;
    findParts();
    showFrame(background, color);
    prepareParts(tagName, isPass);
    prepareTextField(maxChar, isPass);
    setUpLabelAnimation(defaultText);

    if (numLines > 1) {
        // Measuring leaves the text field empty, so the text has to be written after it.
        fitLines(numLines);
    } else {
        // This also covers zero lines; setUpReadOnly turns wrapping on again for that case.
        txt->engine().setMultiline(false);
        txt->engine().setWordWrap(false);
    }
    txt->setText(storedText);
    // Set only now, because prepareTextField takes its layout sample while this is still false.
    wasSetUp = true;

    if (editable) {
        overlay = FarsiInputCorrection::setUp(txt, KeyBordType, true, true, deleteDefautlText,
                                              justShowNativeText && !activateRadioSwitcher, true, true, returnKey,
                                              doneFunction, std::nullopt, selectAllCharchter);
    } else {
        // An overlay of an earlier editable set-up goes for good, as a newer one would take its place.
        if (overlay != nullptr)
            txt->dispatchEvent(Event(FarsiInputCorrection::REMOVE_OLD_TEXT));
        overlay = nullptr;
        setUpReadOnly(numLines);
    }
    setUpRadio(activateRadioSwitcher);
    return *this;
}

void PopField::prepareParts(const QString& tagName, bool isPass)
{
    if (tagField != nullptr)
        tagField->setText(QString(""));
    if (showPass != nullptr) {
        // The tap ends at this button; if it bubbled on, the field's own CLICK listener would take
        // it for a tap on the field.
        Obj::setButton(showPass, [](Event* tap) { tap->stopPropagation(); });
        showPass->addEventListener(platform::events::MouseEvent::MOUSE_DOWN,
                                   Callback::bind(this, &PopField::onShowPassPressed));
        showPass->setVisible(isPass);
    }
    if (clear != nullptr)
        clear->setVisible(false);
    putTag(tagName);
}

void PopField::prepareTextField(unsigned maxChar, bool isPass)
{
    // Taken at the first setUp only, when the text field still holds the layout's own text; later
    // it would hold a user's text and spoil the measuring in fitLines.
    if (!wasSetUp)
        layoutSample = txt->text();
    txt->addEventListener(TEXT_CLOSED, Callback::bind(this, &PopField::onTextClosed));
    txt->addEventListener(Event::CHANGE, Callback::bind(this, &PopField::onTextChanged));
    txt->engine().setMaxChars(int(maxChar));
    txt->engine().setBorderColor(borderColor);
    txt->engine().setPassword(isPass);
    txt->setTouchEnabled(editable);
    txt->engine().setSelectable(editable);
    wireButtons();
}

void PopField::findParts()
{
    background = qobject_cast<Clip*>(Obj::getAllChilds(QStringLiteral("back_mc"), this, true).front());
    if (background == nullptr) {
        // A layout without a background gets an empty clip off the stage, made once and used
        // again, so the code after this can use background without a null test. It has no parent,
        // which makes growBackground leave it alone.
        if (standInBackground == nullptr)
            standInBackground = platform::display::make<Clip>();
        background = standInBackground.get();
    }
    background->stop();
    submit = Obj::get<Clip>(QStringLiteral("submit_mc"), this);
    const Label label = findLabel();
    tagClip = label.clip;
    tagField = label.field;
    showPass = Obj::get<Clip>(QStringLiteral("show_pass_mc"), this);
    increase = qobject_cast<Clip*>(Obj::getAllChilds(QStringLiteral("increase_mc"), this, true).front());
    decrease = qobject_cast<Clip*>(Obj::getAllChilds(QStringLiteral("decrease_mc"), this, true).front());
    clear = Obj::get<Clip>(QStringLiteral("clear_mc"), this);
    txt = qobject_cast<TextField*>(Obj::getAllChilds(QStringLiteral("txt_txt"), this, true).front());
    // The text field is the one part setUp cannot do without; labels, buttons and marks may be
    // absent and are tested for null where they are used.
    if (txt == nullptr)
        platform::screens::missingPart(*this, QStringLiteral("txt_txt"), TextField::staticMetaObject);
}

void PopField::putTag(const QString& value)
{
    if (tagField == nullptr)
        return;
    // The label's own letters decide its direction, not the isArabic flag, which is for the
    // field's text.
    const bool persian = com::velqorapp::StringFunctions::isPersian(value);
    if (multiLineTag)
        TextPutter::onTextArea(*tagField, value, persian, true, true, 0, false, false, -1, false);
    else
        TextPutter::OnButton(*tagField, value, persian, false, true);
}

void PopField::setUpLabelAnimation(const QString& defaultText)
{
    // The animation is made once and kept by later set-ups; a label with a single frame has
    // nothing to animate.
    if (labelAnimation != nullptr || tagClip == nullptr || tagClip->totalFrames() <= 1)
        return;
    const bool empty = !defaultText.isNull() && defaultText.isEmpty();
    // The first frame goes with an empty field and the last with a filled one: with 10 frames, a
    // default of "" starts at 1 and "abc" at 10.
    labelAnimation = std::make_unique<animation::Anim_Frame_Controller>(tagClip, empty ? 1 : tagClip->totalFrames(),
                                                                        false);
    // Selecting the field moves the label to its last frame even when there is no text yet;
    // closing it sends the label back only if the text is still empty.
    txt->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, Callback([this] { followLabel(true); }));
    txt->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED,
                          Callback([this] { followLabel(!txt->text().isEmpty()); }));
}

void PopField::followLabel(bool filled)
{
    if (labelAnimation != nullptr)
        labelAnimation->gotoFrame(filled ? unsigned(labelAnimation->totalFrames()) : 1U);
}

void PopField::fitLines(unsigned lines)
{
    txt->engine().setMultiline(true);
    txt->engine().setWordWrap(true);
    QString sample = layoutSample;
    // The sample already has its first line, so three lines add two: "Name" becomes "Name\rA\rA".
    for (unsigned line = 1; line < lines; ++line)
        sample += QString::fromUtf16(sampleLine);
    txt->setText(sample);
    const double before = txt->height();
    txt->setHeight(txt->textHeight() + lineRoom);
    // The background gets the difference and not the new height, so its margins stay: a text field
    // going from 40 to 120 makes it 80 higher.
    growBackground(txt->height() - before);
    txt->setText(QString(""));
}

void PopField::growBackground(double by)
{
    if (by == 0 || background == nullptr || background->parent() == nullptr || background->height() <= 0)
        return;
    // The top edge is read before and after the resize and y makes up for the shift, wherever the
    // clip's origin lies. A clip centred on y 50 and 40 high has its top at 30; at 60 high the top
    // would be at 20, so y becomes 60.
    const double top = background->getBounds(background->parent()).top();
    background->setHeight(background->height() + by);
    background->setY(background->y() + top - background->getBounds(background->parent()).top());
}

void PopField::setUpReadOnly(unsigned lines)
{
    if (lines == 0) {
        txt->engine().setMultiline(true);
        txt->engine().setWordWrap(true);
    }
    background->setVisible(false);
    // The box takes over the text field's position and depth, so both are read before the text
    // field moves inside. A text field at (12, 8) leaves the box at (12, 8) and itself sits at (0,
    // 0). This is done once, since a second pass would read the zeroed position.
    if (readOnlyBox == nullptr) {
        readOnlyBox = platform::display::make<Clip>();
        platform::display::Container* home = txt->parent();
        readOnlyBox->setX(txt->x());
        readOnlyBox->setY(txt->y());
        home->addChildAt(readOnlyBox, home->getChildIndex(txt));
        txt->setX(0);
        txt->setY(0);
        readOnlyBox->addChild(txt);
    }
    if (isArabic && lines != 1) {
        txt->setHeight(txt->height() * std::max(lines, 1U));
        if (paragraph == nullptr) {
            // Made without its symbol: the paragraph's box is this field's text field.
            paragraph = std::make_shared<TextParag>(0, txt);
            paragraph->setX(readOnlyBox->x());
            paragraph->setY(readOnlyBox->y());
            addChild(paragraph);
        }
        paragraph->setUp(storedText, true, justify, false, false, false, false, false, true, true, false, true);
    } else {
        putReadOnlyText();
    }
    // The height comes from the text itself, so it can be measured only after the text was put in
    // above.
    if (lines == 0) {
        const double before = txt->height();
        txt->setHeight(txt->textHeight() + lineRoom);
        growBackground(txt->height() - before);
    }
}

void PopField::putReadOnlyText()
{
    // A single line takes this path whatever its language; the paragraph exists only once
    // setUpReadOnly has made it.
    if (numLines == 1)
        TextPutter::OnButton(*txt, storedText, isArabic, true, false, true);
    else if (isArabic && paragraph != nullptr)
        paragraph->setUp(storedText, true, true, false, false, false, true, false, true, true, false, true);
    else
        txt->setText(storedText);
}

void PopField::setUpRadio(bool on)
{
    if (on) {
        // With its children deaf to touches, a tap anywhere lands on the field itself and reaches
        // onTap.
        setTouchChildren(false);
        setHandCursor(true);
    } else if (radioMode) {
        // Leaving radio mode brings back what setEnabled last asked for; a field that was never in
        // that mode is not touched.
        setTouchChildren(enabled_);
        setHandCursor(false);
    }
    radioMode = on;
}

QString PopField::text() const
{
    // The null string tells "not set up" from an empty text, and data() turns it into an invalid
    // answer.
    if (!wasSetUp)
        return QString();
    return editable ? txt->text() : storedText;
}

void PopField::setText(const QString& value)
{
    // Before setUp the text is only remembered, and a setUp with a null default then shows it.
    storedText = value.isNull() ? QString("") : value;
    if (!wasSetUp)
        return;
    if (editable)
        writeAndRender(storedText);
    else
        putReadOnlyText();
}

void PopField::setTextWithoutChangeEvent(const QString& value)
{
    // Only CHANGE is held back. On an editable field that was set up, RENDER still goes out and
    // the edit callback still follows.
    stopChange = true;
    setText(value);
    stopChange = false;
}

void PopField::onStopChange(Event* event)
{
    if (stopChange)
        event->stopImmediatePropagation();
}

QVariant PopField::data()
{
    // Writing the typed text back brings storedText up to date. It goes through writeAndRender, so
    // asking for the data also sends RENDER and restarts the edit timer.
    if (wasSetUp && editable)
        setText(txt->text());
    const QString value = text();
    if (value.isNull())
        return {};
    if (!phoneControl)
        return value;
    const QString cleaned = PhoneNumberEditor::clearPhoneNumber(value);
    // The word "false" is how a rejected number comes back; the text is then answered as typed, so
    // the entry is not lost.
    if (cleaned == QStringLiteral("false")) {
        TamriskLogger::log(QStringLiteral("This phone number is incorrect"));
        return value;
    }
    return cleaned;
}

void PopField::update(const QVariant& value)
{
    // An invalid or null value leaves the text as it is, whereas an empty string clears it.
    if (!value.isValid() || value.isNull() || txt == nullptr)
        return;
    writeAndRender(value.toString());
}

void PopField::writeAndRender(const QString& value)
{
    txt->setText(value);
    // The event is sent by hand so that a text written by code takes the same path through
    // onTextChanged as an edit.
    txt->dispatchEvent(Event(Event::CHANGE));
}

void PopField::onTextChanged(Event* event)
{
    // The text field's change bubbles; the field's own CHANGE means editing ended.
    event->stopPropagation();
    if (clear != nullptr)
        clear->setVisible(!txt->text().isEmpty());
    followLabel(!txt->text().isEmpty());
    dispatchEvent(Event(RENDER));
    // Each change restarts the wait, so a burst gives one callback: changes at 0, 60 and 120 ms
    // lead to a single call at about 220 ms.
    platform::runtime::clearTimeout(editTimer);
    editTimer = platform::runtime::setTimeout(Callback::bind(this, &PopField::runEditFunction), editCallbackDelayMs);
}

void PopField::runEditFunction()
{
    // Zeroed before the call, because the function may write text and start a new timer, whose id
    // must not be wiped afterwards.
    editTimer = 0;
    if (editFunction)
        editFunction();
}

void PopField::onTextClosed()
{
    const double typed = platform::data::EcmaNumber::fromText(txt->text());
    // The correction comes before CHANGE, so listeners read the final number. With a min of 5, "3"
    // becomes "5" and "7" stays; a text that does not read as a number is left alone.
    if (!std::isnan(min) && !std::isnan(typed))
        writeAndRender(platform::data::EcmaNumber::toText(std::max(typed, min)));
    dispatchEvent(Event(CHANGE));
}

PopField& PopField::onEdited(const Callback& func)
{
    editFunction = func;
    return *this;
}

void PopField::setEnabled(bool on)
{
    // Remembered apart from the touch setting, which radio mode overrides, so that setUpRadio can
    // restore it.
    enabled_ = on;
    setTouchChildren(on);
}

void PopField::changeColor(unsigned colorFrame)
{
    showFrame(background, colorFrame);
}

PopField& PopField::isCurrentcy()
{
    // The amount format belongs to the overlay, so this works only after setUp and on an editable
    // field; otherwise nothing happens.
    if (overlay != nullptr)
        overlay->isCurrency();
    return *this;
}

PopField& PopField::onEnterPressed(const Callback& func)
{
    // Kept even without an overlay, though a later setUp puts its own callback in this place.
    doneFunction = func;
    if (overlay != nullptr)
        overlay->onEnterPressed(func);
    return *this;
}

PopField& PopField::required()
{
    if (requiredMark != nullptr)
        requiredMark->setVisible(true);
    return *this;
}

void PopField::setTagText(const QString& value)
{
    // Only the shown label changes; title() still answers the name given to setUp.
    putTag(value.isNull() ? QString("") : value);
}

bool PopField::isPassword() const
{
    return txt != nullptr && txt->engine().password();
}

void PopField::setBackgroundVisible(bool on)
{
    if (background != nullptr)
        background->setVisible(on);
}

double PopField::height() const
{
    double tallest = Clip::height();
    for (const platform::display::DisplayObject* part :
         {static_cast<const platform::display::DisplayObject*>(tagField.data()),
          static_cast<const platform::display::DisplayObject*>(txt.data()),
          static_cast<const platform::display::DisplayObject*>(background.data())})
        if (part != nullptr)
            tallest = std::max(tallest, part->y() + part->height());
    return tallest;
}

} // namespace popForm
