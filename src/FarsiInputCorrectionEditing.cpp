// The overlay at work: showing the model in the display copy, opening the
// native view, its keys, saving its text into the model, and following the
// field on the stage.
#include "FarsiInputCorrection.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrectionEvent.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "UnicodeStatic.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Timer.h"
#include "stageManager/StageManager.h"

#include <QPainter>

#include <cmath>

using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
namespace Keyboard = platform::events::Keyboard;

namespace {

// Halfway to white, channel by channel.
quint32 placeholderColor(quint32 color)
{
    quint32 result = 0;
    for (int shift : {16, 8, 0})
        result |= (((color >> shift & 0xFF) + 255) / 2) << shift;
    return result;
}

} // namespace

FarsiInputCorrection* FarsiInputCorrection::isCurrency()
{
    currency_ = true;
    if (built_)
        render();
    return this;
}

FarsiInputCorrection* FarsiInputCorrection::onChanged(const Callback& function)
{
    onChange_ = function;
    return this;
}

FarsiInputCorrection* FarsiInputCorrection::onEnterPressed(const Callback& function)
{
    onDone_ = function;
    return this;
}

void FarsiInputCorrection::callDone()
{
    doneTimer_ = 0;
    if (!onDone_)
        return;
    if (onDone_.arity() == 1)
        onDone_(static_cast<QObject*>(textField_.data()));
    else
        onDone_();
}

void FarsiInputCorrection::render()
{
    if (justShowNativeText_ || displayCopy_ == nullptr || textField_ == nullptr)
        return;
    auto& copy = displayCopy_->engine();
    const QString text = textField_->text();
    const bool empty = text.isEmpty();
    const QString shown = empty ? placeholder_ : text;
    const bool masked = !empty && textField_->engine().password();
    copy.setPassword(masked);
    // Shaping measures the characters, which only embedded fonts report.
    copy.setEmbedFonts(!masked);
    if (currency_)
        copy.setText(com::velqorapp::StringFunctions::currancyPrint(text));
    else if (convertArabic_ || (detectArabic && com::velqorapp::StringFunctions::isPersian(shown)))
        UnicodeStatic::fastUnicodeOnLines(copy, shown, false);
    else
        copy.setText(shown);
    setCopyColor(empty ? placeholderColor(format_.character.color) : format_.character.color);
}

void FarsiInputCorrection::setCopyColor(quint32 color)
{
    auto& copy = displayCopy_->engine();
    platform::text::TextFormat format = copy.defaultFormat();
    format.character.color = color;
    copy.setDefaultFormat(format);
    platform::text::FormatChange change;
    change.color = color;
    copy.setFormat(change, 0, copy.length());
}

void FarsiInputCorrection::showPass()
{
    if (displayCopy_ == nullptr)
        return;
    displayCopy_->engine().setPassword(false);
    displayCopy_->setEmbedded(true);
}

void FarsiInputCorrection::hidePass()
{
    if (displayCopy_ == nullptr || textField_ == nullptr || !textField_->engine().password())
        return;
    displayCopy_->engine().setPassword(true);
    displayCopy_->setEmbedded(false);
}

void FarsiInputCorrection::activateKeyboard()
{
    focuseOnStageText();
}

void FarsiInputCorrection::focuseOnStageText(Event*)
{
    // The native-only view is always up: there is nothing to open.
    if (editing || !built_ || justShowNativeText_ || textField_ == nullptr)
        return;
    const auto alive = weak_from_this().lock();
    hideAllTexts().dispatchEvent(Event(HIDE_OTHER_TEXTS));
    if (!built_ || textField_ == nullptr)
        return;
    TextField* model = textField_;
    nativeView_->setVisible(true);
    nativeView_->setAttached(true);
    nativeView_->setText(model->text().replace(u'\n', u'\r'));
    displayCopy_->setText(QString());
    editing = true;
    position();
    nativeView_->assignFocus();
    const int length = int(nativeView_->text().size());
    nativeView_->selectRange(selectAllCharchter_ ? 0 : length, length);
    model->dispatchEvent(FarsiInputCorrectionEvent(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, model));
}

void FarsiInputCorrection::closeKeyBoard(bool dispatchChangeEvent)
{
    if (!dispatchChangeEvent)
        return;
    const auto alive = weak_from_this().lock();
    closeWithDone();
    render();
}

void FarsiInputCorrection::closeWithDone()
{
    if (nativeView_ != nullptr && nativeView_->hasFocus())
        nativeView_->releaseFocus();
    platform::runtime::clearTimeout(doneTimer_);
    doneTimer_ = 0;
    if (onDone_)
        doneTimer_ = platform::runtime::setTimeout(Callback::bind(this, &FarsiInputCorrection::callDone), 1);
}

void FarsiInputCorrection::keyDown(Event* event)
{
    const auto* key = static_cast<KeyboardEvent*>(event);
    if (textField_ != nullptr)
        textField_->dispatchEvent(KeyboardEvent(key->type(), key->keyCode(), key->charCode()));
}

void FarsiInputCorrection::keyUp(Event* event)
{
    const auto alive = weak_from_this().lock();
    const auto* key = static_cast<KeyboardEvent*>(event);
    const KeyboardEvent copy(key->type(), key->keyCode(), key->charCode());
    QPointer<TextField> model = textField_;
    if (model == nullptr)
        return;
    // Neither key codes nor typed text go to the log: a log would spell out
    // passwords and sign-in codes.
    if (copy.keyCode() == Keyboard::NEXT || (copy.keyCode() == Keyboard::ENTER && !model->engine().multiline())) {
        if (!model->engine().password())
            TamriskLogger::log("The done key closed an input field");
        closeWithDone();
    }
    if (model != nullptr)
        model->dispatchEvent(KeyboardEvent(copy));
}

void FarsiInputCorrection::viewFocused()
{
    if (clearClipBoardsBeforInsert && nativeView_ != nullptr)
        nativeView_->clearClipboard();
}

void FarsiInputCorrection::saveAndClose()
{
    if (!built_ || (!editing && !justShowNativeText_) || textField_ == nullptr)
        return;
    const auto alive = weak_from_this().lock();
    editing = false;
    QPointer<TextField> model = textField_;
    if (nativeView_ != nullptr) {
        const QString typed = RemoveEnters(nativeView_->text());
        model->setText(correctingArabicNumbers_ ? UnicodeStatic::numberCorrection(typed) : typed);
    }
    model->setText(UnicodeStatic::KaafYe(model->text()));
    if (!justShowNativeText_ && nativeView_ != nullptr) {
        nativeView_->releaseFocus();
        nativeView_->setVisible(false);
        nativeView_->setText(QString());
    }
    notifyChange(true);
    if (model == nullptr)
        return;
    model->dispatchEvent(Event(platform::events::FocusEvent::FOCUS_OUT, true));
    if (model != nullptr)
        model->dispatchEvent(FarsiInputCorrectionEvent(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, model));
}

void FarsiInputCorrection::liveCopy()
{
    if (nativeView_ == nullptr || !nativeView_->isVisible() || textField_ == nullptr)
        return;
    const auto alive = weak_from_this().lock();
    const QString typed = RemoveEnters(nativeView_->text());
    if (DevicePrefrence::isItPC())
        nativeView_->setText(UnicodeStatic::KaafYe(nativeView_->text()));
    textField_->setText(UnicodeStatic::KaafYe(correctingArabicNumbers_ ? UnicodeStatic::numberCorrection(typed) : typed));
    notifyChange(false);
}

void FarsiInputCorrection::notifyChange(bool withOwnListener)
{
    QPointer<TextField> model = textField_;
    const bool hearsItself = withOwnListener || !built_;
    if (!hearsItself)
        model->removeEventListener(Event::CHANGE, ownChangeListener());
    model->dispatchEvent(Event(Event::CHANGE, true));
    if (!hearsItself && model != nullptr && built_)
        model->addEventListener(Event::CHANGE, ownChangeListener());
    if (!onChange_ || model == nullptr)
        return;
    if (onChange_.arity() >= 1)
        onChange_(model->text());
    else
        onChange_();
}

void FarsiInputCorrection::changeTheStageText(Event*)
{
    if (nativeView_ != nullptr && textField_ != nullptr)
        nativeView_->setText(textField_->text());
}

void FarsiInputCorrection::position()
{
    if (!built_ || nativeView_ == nullptr || textField_ == nullptr)
        return;
    if (!justShowNativeText_ && !nativeView_->isVisible())
        return;
    TextField* model = textField_;
    const platform::display::Stage* stage = model->stage();
    if (stage == nullptr)
        return;
    QRectF viewPort = model->getBounds(stage);
    viewPort.setSize(QSizeF(std::round(viewPort.width()), std::round(viewPort.height())));
    // Handing the native view its place costs a round trip to the platform.
    if (viewPort != lastViewPort_) {
        nativeView_->setViewPort(viewPort);
        lastViewPort_ = viewPort;
    }
    if (!justShowNativeText_) {
        displayCopy_->setX(model->x());
        displayCopy_->setY(model->y());
        return;
    }
    if (snapshot_ != nullptr)
        snapshot_->setVisible(false);
    if (Obj::getVisible(model) && Obj::isAccesibleByMouse(model))
        nativeView_->setVisible(true);
    else if (nativeView_->isVisible())
        showSnapshotInstead(viewPort);
    else if (snapshot_ != nullptr)
        snapshot_->setVisible(true);
}

void FarsiInputCorrection::showSnapshotInstead(const QRectF& viewPort)
{
    const double scale = DevicePrefrence::isItPC() ? stageManager::StageManager::stageScaleFactor() : 1;
    const int w = int(std::lround(viewPort.width() * scale));
    const int h = int(std::lround(viewPort.height() * scale));
    if (w != 0 && h != 0) {
        nativeView_->setViewPort(QRectF(viewPort.topLeft(), QSizeF(w, h)));
        const QImage drawn = nativeView_->snapshot();
        nativeView_->setViewPort(viewPort);
        QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        if (!drawn.isNull()) {
            QPainter painter(&picture);
            painter.drawImage(QPointF(0, 0), drawn);
        }
        if (snapshot_ == nullptr) {
            snapshot_ = platform::display::make<platform::display::Bitmap>();
            if (platform::display::Container* parent = textField_->parent())
                parent->addChild(snapshot_);
        }
        snapshot_->setImage(picture);
        snapshot_->setX(textField_->x());
        snapshot_->setY(textField_->y());
        snapshot_->setScaleX(1 / scale);
        snapshot_->setScaleY(1 / scale);
        snapshot_->setVisible(true);
    }
    nativeView_->setVisible(false);
}
