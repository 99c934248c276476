// The overlay's life: set-up, building over its field, unloading, rebuilding
// when the field comes back, and giving way to a newer overlay.
#include "FarsiInputCorrection.h"

#include "DevicePrefrence.h"
#include "platform/display/Container.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/native/TextInput.h"
#include "platform/runtime/Timer.h"

#include <cmath>
#include <map>

using platform::events::Callback;
using platform::events::Event;
using platform::native::TextInput;

namespace {

// Keeps every overlay that setUp made for as long as its field lives, so an
// overlay nobody holds still waits for its field and rebuilds on its return.
std::map<const QObject*, std::shared_ptr<FarsiInputCorrection>>& overlays()
{
    static std::map<const QObject*, std::shared_ptr<FarsiInputCorrection>> kept;
    return kept;
}

// The match is exact and minds the case; any other keyboard name leaves the field without the
// digit restriction.
bool isDigitKeyboard(const QString& kind)
{
    return kind == QLatin1String("decimal") || kind == QLatin1String("phone") || kind == QLatin1String("number");
}

} // namespace

// Digits, point, plus and minus, with the Arabic-Indic and the Persian digits. The escaped hyphen
// stands for itself; unescaped it would be read as a range sign.
const QString FarsiInputCorrection::digitsOnly = QStringLiteral("0-9.+\\-\u0660-\u0669\u06F0-\u06F9");

std::shared_ptr<FarsiInputCorrection>
FarsiInputCorrection::setUp(TextField* textField, const QString& softKeyFormat, bool convertArabic,
                            bool correctingArabicNumbers, bool clearAfterClicked, bool justShowNativeText,
                            bool editableNative, bool controllStageChangesTo, const QString& ReturnLable,
                            const Callback& onDoneFunction, const std::optional<QString>& restrictCharacterRange,
                            bool selectAllCharchter)
{
    // The new overlay is built before the map changes: its build makes the older overlay of the
    // same field unload while the map still holds that one.
    auto overlay = std::make_shared<FarsiInputCorrection>(
        textField, softKeyFormat.isNull() ? QStringLiteral("default") : softKeyFormat, convertArabic,
        correctingArabicNumbers, clearAfterClicked, justShowNativeText, editableNative, controllStageChangesTo,
        ReturnLable.isNull() ? QStringLiteral("default") : ReturnLable, onDoneFunction, restrictCharacterRange,
        selectAllCharchter);
    if (textField != nullptr) {
        // Connected just when the field has no entry yet, so repeated set-ups of one field do not
        // pile up handlers.
        if (!overlays().contains(textField))
            QObject::connect(textField, &QObject::destroyed, [textField] { overlays().erase(textField); });
        overlays()[textField] = overlay;
    }
    return overlay;
}

// Unloads without forgetting: the overlay stays in the map and still waits for ADDED_TO_STAGE, so
// it is built again when the field next comes to the stage.
void FarsiInputCorrection::clear(TextField* textField)
{
    if (auto found = overlays().find(textField); found != overlays().end())
        found->second->unLoad();
}

// Takes the settings, restricts the field and builds at once if the field is on the stage;
// otherwise reloadAgain builds on arrival. The two shared switches, preventConvertor and
// betterPerformanc, are read here, so changing them later does not touch an existing overlay.
FarsiInputCorrection::FarsiInputCorrection(TextField* textField, const QString& softKeyFormat, bool convertArabic,
                                           bool correctingArabicNumbers, bool clearAfterClicked,
                                           bool justShowNativeText, bool editableNative, bool controllStageChangesTo,
                                           const QString& ReturnLable, const Callback& onDoneFunction,
                                           const std::optional<QString>& restrictCharacterRange,
                                           bool selectAllCharchter)
    : textField_(textField), softKeyFormat_(softKeyFormat), returnLabel_(ReturnLable),
      convertArabic_(convertArabic && !preventConvertor), correctingArabicNumbers_(correctingArabicNumbers),
      clearAfterClicked_(clearAfterClicked), justShowNativeText_(justShowNativeText), editableNative_(editableNative),
      controllStageChangesTo_(controllStageChangesTo), selectAllCharchter_(selectAllCharchter),
      followsEveryFrame_(!betterPerformanc), onDone_(onDoneFunction)
{
    if (textField == nullptr)
        throw QString("FarsiInputCorrection needs a text field");
    // A range given by the caller wins; the digit range steps in just for digit keyboards. It is
    // set on the field itself, from where makeNativeView copies it.
    std::optional<QString> restriction = restrictCharacterRange;
    if (!restriction && isDigitKeyboard(softKeyFormat))
        restriction = digitsOnly;
    textField->engine().setRestrict(restriction);
    textField->addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &FarsiInputCorrection::reloadAgain));
    if (textField->stage() != nullptr)
        build();
}

// unLoad leaves the ADDED_TO_STAGE listener in place for a rebuild, so it has to be removed here,
// or the field would call an overlay that is gone.
FarsiInputCorrection::~FarsiInputCorrection()
{
    unLoad();
    if (textField_ != nullptr)
        textField_->removeEventListener(Event::ADDED_TO_STAGE,
                                        Callback::bind(this, &FarsiInputCorrection::reloadAgain));
}

// One dispatcher for all overlays: each one with a display copy listens on it for HIDE_OTHER_TEXTS
// and then saves and closes.
platform::events::EventDispatcher& FarsiInputCorrection::hideAllTexts()
{
    static platform::events::EventDispatcher notifier;
    return notifier;
}

void FarsiInputCorrection::build()
{
    TextField* model = textField_;
    // Sent before this overlay listens for it, so it reaches an older overlay and not this one. It
    // also has to precede setAlpha(0), because the older one's unLoad sets the alpha back to 1.
    model->dispatchEvent(Event(REMOVE_OLD_TEXT));
    built_ = true;
    model->addEventListener(FOCUS_IN, Callback::bind(this, &FarsiInputCorrection::focuseOnStageText));
    model->setAlpha(0);
    model->engine().setSelectable(false);
    readFormat();
    if (!justShowNativeText_)
        makeDisplayCopy();
    // The field's text becomes the placeholder and the field itself is emptied. Masking is
    // switched off on the copy so that the placeholder can be read even over a password field.
    if (clearAfterClicked_) {
        placeholder_ = model->text();
        model->setText(QString());
        if (displayCopy_ != nullptr) {
            displayCopy_->engine().setPassword(false);
            displayCopy_->setEmbedded(model->embedded());
        }
    }
    if (displayCopy_ != nullptr)
        render();
    makeNativeView();
    listenToNativeView();
    // Here the native view stands in for the field all the time, so it gets the text at once, with
    // line feeds turned into carriage returns ("a\nb" becomes "a\rb"), and is attached before it
    // is positioned.
    if (justShowNativeText_) {
        nativeView_->setText(model->text().replace(u'\n', u'\r'));
        nativeView_->setAttached(true);
        position();
        model->addEventListener(Event::CHANGE, ownChangeListener());
    } else {
        // Here the copy is what the user sees, and the native view waits hidden and detached until
        // a click on the copy.
        displayCopy_->addEventListener(platform::events::MouseEvent::CLICK,
                                       Callback::bind(this, &FarsiInputCorrection::openFromCopy));
        hideAllTexts().addEventListener(HIDE_OTHER_TEXTS, Callback::bind(this, &FarsiInputCorrection::saveAndClose));
        nativeView_->setVisible(false);
        nativeView_->setAttached(false);
        model->addEventListener(Event::CHANGE, ownChangeListener());
    }
    // The low priority lets the frame listeners of higher priority run first, so position works
    // with what they have left.
    if (followsEveryFrame_)
        model->addEventListener(Event::ENTER_FRAME, Callback::bind(this, &FarsiInputCorrection::position), false,
                                -10000);
    model->addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &FarsiInputCorrection::unLoad));
    model->addEventListener(REMOVE_OLD_TEXT, Callback::bind(this, &FarsiInputCorrection::replaced));
}

// An empty field has no character to read a format from, so a "-" is put in for the moment. Its
// format is laid over the field's default one and the text is put back. This runs before build
// attaches the CHANGE listener, so the swap does not reach this overlay.
void FarsiInputCorrection::readFormat()
{
    TextField* model = textField_;
    const QString kept = model->text();
    model->setText(QStringLiteral("-"));
    format_ = model->engine().defaultFormat();
    const platform::text::FormatChange at = model->engine().format(0, 1);
    at.applyTo(format_);
    formatAlign_ = at.align;
    model->setText(kept);
}

// Makes a plain display field with the look of the original, at the same place in the same parent.
// Embedded fonts are left off for password fields. A field without a parent gets a copy that is
// not on display.
void FarsiInputCorrection::makeDisplayCopy()
{
    const auto& model = textField_->engine();
    displayCopy_ = platform::display::make<TextField>();
    auto& copy = displayCopy_->engine();
    copy.setDefaultFormat(format_);
    copy.setSize(model.width(), model.height());
    displayCopy_->setX(textField_->x());
    displayCopy_->setY(textField_->y());
    copy.setMultiline(model.multiline());
    copy.setWordWrap(model.wordWrap());
    copy.setSelectable(false);
    copy.setType(platform::text::FieldType::Display);
    copy.setPassword(model.password());
    copy.setBorder(model.border());
    copy.setBorderColor(model.borderColor());
    copy.setBackground(model.background());
    copy.setBackgroundColor(model.backgroundColor());
    copy.setMaxChars(model.maxChars());
    copy.setEmbedFonts(model.embedFonts() && !model.password());
    if (platform::display::Container* parent = textField_->parent())
        parent->addChild(displayCopy_);
}

void FarsiInputCorrection::makeNativeView()
{
    const auto& model = textField_->engine();
    nativeView_ = TextInput::create(model.multiline());
    platform::native::TextInputStyle style;
    // A font family is named on the desktop alone, and without its weight words: "Sans Bold" is
    // asked for as "Sans".
    if (DevicePrefrence::isItPC())
        style.fontFamily = QString(format_.character.font).remove(QStringLiteral(" Bold")).remove(QStringLiteral(" Regular"));
    // Native text does not shrink with the fitted window, so the size is scaled here: 30 at a
    // scale of 0.44 is 13.2 and becomes 13.
    style.fontSize = int(std::lround(format_.character.size * DevicePrefrence::StageScaleFactor()));
    style.color = format_.character.color;
    // formatAlign_ is empty when the character's format names no alignment; the text is then
    // centred.
    style.align = formatAlign_.value_or(platform::text::Align::Center);
    style.restrict = model.restrict();
    style.password = model.password();
    style.autoCorrect = false;
    style.autoCapitalize = false;
    // Length limit, keyboard and return key matter for typing alone, so a read-only view keeps the
    // style's defaults.
    if (editableNative_) {
        style.maxChars = model.maxChars();
        style.softKeyboardType = softKeyFormat_;
        style.returnKeyLabel = returnLabel_;
    }
    style.editable = editableNative_;
    nativeView_->setStyle(style);
}

void FarsiInputCorrection::listenToNativeView()
{
    TextInput& view = *nativeView_;
    // On iOS the closing of the keyboard is not listened to, and losing the focus is what saves
    // and closes. Elsewhere both events lead to saveAndClose.
    if (!DevicePrefrence::isIOS())
        view.addEventListener(TextInput::SOFT_KEYBOARD_DEACTIVATE,
                              Callback::bind(this, &FarsiInputCorrection::saveAndClose));
    // With this setting every change in the native view goes to liveCopy while the user types.
    if (controllStageChangesTo_)
        view.addEventListener(TextInput::CHANGE, Callback::bind(this, &FarsiInputCorrection::liveCopy));
    view.addEventListener(TextInput::FOCUS_OUT, Callback::bind(this, &FarsiInputCorrection::saveAndClose));
    view.addEventListener(TextInput::FOCUS_IN, Callback::bind(this, &FarsiInputCorrection::viewFocused));
    view.addEventListener(platform::events::KeyboardEvent::KEY_UP, Callback::bind(this, &FarsiInputCorrection::keyUp),
                          false, 1000);
    view.addEventListener(platform::events::KeyboardEvent::KEY_DOWN,
                          Callback::bind(this, &FarsiInputCorrection::keyDown), false, 1000);
}

// Adding in build and removing in dropListeners both ask here, so they name the same method.
// justShowNativeText_ must therefore not change while the overlay is built.
Callback FarsiInputCorrection::ownChangeListener() const
{
    auto* self = const_cast<FarsiInputCorrection*>(this);
    return justShowNativeText_ ? Callback::bind(self, &FarsiInputCorrection::changeTheStageText)
                               : Callback::bind(self, &FarsiInputCorrection::renderOnChange);
}

// Ignores the event when the overlay is already built, and when a newer overlay has taken the
// field over.
void FarsiInputCorrection::reloadAgain(Event*)
{
    if (!built_ && !replaced_ && textField_ != nullptr)
        build();
}

// Retires this overlay for a newer one. The flag and the removed listener both keep it from
// building again, where a plain unLoad would leave it waiting for the field.
void FarsiInputCorrection::replaced()
{
    replaced_ = true;
    unLoad();
    if (textField_ != nullptr)
        textField_->removeEventListener(Event::ADDED_TO_STAGE,
                                        Callback::bind(this, &FarsiInputCorrection::reloadAgain));
}

void FarsiInputCorrection::unLoad(Event*)
{
    // Makes repeated calls harmless: clear, the destructor and removal from the stage may each
    // arrive after the overlay was already unloaded.
    if (!built_)
        return;
    // An edit in progress is saved and closed first, so that nothing typed
    // is lost and its TEXT_FIELD_SELECTED is answered.
    if (editing)
        saveAndClose();
    built_ = false;
    editing = false;
    // Listeners go before the views, so that taking the views apart cannot call back into a
    // half-dismantled overlay through the field.
    dropListeners();
    if (snapshot_ != nullptr && snapshot_->parent() != nullptr)
        snapshot_->parent()->removeChild(snapshot_.get());
    snapshot_.reset();
    if (displayCopy_ != nullptr && displayCopy_->parent() != nullptr)
        displayCopy_->parent()->removeChild(displayCopy_.get());
    displayCopy_.reset();
    if (nativeView_ != nullptr) {
        nativeView_->setAttached(false);
        nativeView_->dispose();
        nativeView_.reset();
    }
    // A timer still pending would otherwise fire for an overlay whose views are gone.
    platform::runtime::clearTimeout(doneTimer_);
    doneTimer_ = 0;
    lastViewPort_ = QRectF();
    if (textField_ != nullptr)
        textField_->setAlpha(1);
}

void FarsiInputCorrection::dropListeners()
{
    // Comes before the null test because the shared dispatcher outlives any field: left registered
    // there, a destroyed overlay would still be called.
    hideAllTexts().removeEventListener(HIDE_OTHER_TEXTS, Callback::bind(this, &FarsiInputCorrection::saveAndClose));
    TextField* model = textField_;
    if (model == nullptr)
        return;
    // ADDED_TO_STAGE is left out of this list on purpose, since reloadAgain needs it to rebuild.
    model->removeEventListener(FOCUS_IN, Callback::bind(this, &FarsiInputCorrection::focuseOnStageText));
    model->removeEventListener(Event::CHANGE, ownChangeListener());
    model->removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &FarsiInputCorrection::position));
    model->removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &FarsiInputCorrection::unLoad));
    model->removeEventListener(REMOVE_OLD_TEXT, Callback::bind(this, &FarsiInputCorrection::replaced));
}
