/*
 * Wraps one Qt widget, a line edit or a plain text edit, in an Overlay and turns its signals and
 * events into the notices of TextInput. The user's edits arrive through the widget's change
 * signals and userEdited(), keys and focus changes through an event filter that calls back into
 * the owner. Calls from the owner go straight to the widget, and focused_ keeps one focus change
 * from being told twice. overlay_ also marks the view as alive: once dispose() has reset it, the
 * public methods that would touch the widget return early.
 */
#include "platform/native/QtTextInput.h"

#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/render/StageWindow.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/CharacterFilter.h"
#include "platform/text/FontLibrary.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QValidator>

namespace platform::native {

namespace Keyboard = events::Keyboard;

namespace {

// Runs a notice under the runtime's guard, so that a listener's error is
// reported as the application's and never unwinds through Qt.
void guarded(const std::function<void()>& notice)
{
    if (runtime::Runtime* runtime = runtime::Runtime::current())
        runtime->guarded(notice);
    else
        notice();
}

unsigned keyCode(int qtKey)
{
    switch (qtKey) {
    // Qt tells the main Return key from the keypad's Enter, and delivers Shift+Tab as Backtab;
    // each pair becomes one code here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Keyboard::ENTER;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Keyboard::NEXT;
    default:
        return render::keyCodeFromQt(qtKey);
    }
}

// Where the cursor goes when characters before it were dropped.
int keptBefore(const text::CharacterFilter& filter, const QString& text, int pos)
{
    // Counts the allowed characters left of the cursor. With a filter that allows digits only,
    // "1a2b" and position 3 give 2, the end of "12".
    int kept = 0;
    for (int i = 0; i < pos && i < text.size(); ++i)
        kept += filter.allows(text.at(i)) ? 1 : 0;
    return kept;
}

// What typing or pasting may leave in a line: the restriction's characters.
class RestrictValidator : public QValidator {
public:
    RestrictValidator(const std::optional<QString>& pattern, QObject* parent)
        : QValidator(parent), filter_(pattern)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // The input is corrected in place and then accepted, so a paste of mixed characters keeps
        // its allowed part instead of being refused whole. The cursor is worked out first, as it
        // needs the unfiltered text.
        const QString kept = filter_.filtered(input);
        if (kept != input) {
            pos = keptBefore(filter_, input, pos);
            input = kept;
        }
        return Acceptable;
    }

private:
    text::CharacterFilter filter_;
};

// The field's sides as drawn, not as the text reads: without the absolute
// flag Qt would put a right-aligned Persian line on the left.
Qt::Alignment alignmentOf(text::Align align)
{
    switch (align) {
    case text::Align::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case text::Align::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

Qt::InputMethodHints hintsOf(const TextInputStyle& style)
{
    Qt::InputMethodHints hints;
    if (!style.autoCapitalize)
        hints |= Qt::ImhNoAutoUppercase;
    if (!style.autoCorrect)
        hints |= Qt::ImhNoPredictiveText;
    if (style.password)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData;
    // The kind is compared without regard to case; one that is not listed adds no hint, which
    // leaves the ordinary keyboard.
    const QString kind = style.softKeyboardType.toLower();
    if (kind == QLatin1String("number"))
        hints |= Qt::ImhDigitsOnly;
    else if (kind == QLatin1String("decimal"))
        hints |= Qt::ImhFormattedNumbersOnly;
    else if (kind == QLatin1String("phone"))
        hints |= Qt::ImhDialableCharactersOnly;
    else if (kind == QLatin1String("email"))
        hints |= Qt::ImhEmailCharactersOnly;
    else if (kind == QLatin1String("url"))
        hints |= Qt::ImhUrlCharactersOnly;
    return hints;
}

} // namespace

// Sees the widget's keys before the widget does, and its focus changes.
class TextInputKeys : public QObject {
public:
    // Holds the owner by reference, so it must not outlive it; dispose() deletes it.
    explicit TextInputKeys(QtTextInput& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const unsigned code = keyCode(key->key());
            // The first UTF-16 unit of what the key types, or 0 for a key that types nothing, such
            // as Shift.
            const unsigned ch = key->text().isEmpty() ? 0u : key->text().at(0).unicode();
            owner_.key(event->type() == QEvent::KeyPress ? events::KeyboardEvent::KEY_DOWN
                                                         : events::KeyboardEvent::KEY_UP,
                       code, ch);
            // The next key is the owner's alone: it never moves the focus.
            return code == Keyboard::NEXT;
        }
        case QEvent::FocusIn:
            // focused_ may already be set: after a window switch or a closed popup the focus
            // returns to an edit that never counted as ended, and no second FOCUS_IN is sent.
            if (!owner_.focused_) {
                owner_.focused_ = true;
                guarded([this] { owner_.dispatchEvent(events::Event(TextInput::FOCUS_IN)); });
            }
            return false;
        case QEvent::FocusOut: {
            // For these two reasons focused_ stays true, so the edit goes on when the focus comes
            // back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                owner_.focusLost();
            return false;
        }
        default:
            return false;
        }
    }

private:
    QtTextInput& owner_;
};

QtTextInput::QtTextInput(bool multiline)
{
    QWidget* widget = nullptr;
    if (multiline) {
        plain_ = new QPlainTextEdit;
        plain_->setFrameShape(QFrame::NoFrame);
        plain_->setTabChangesFocus(false);
        // textChanged fires for changes made by code as well, hence the flag. The line's
        // textEdited below fires for the user's edits alone and needs none.
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] {
            if (!settingText_)
                userEdited();
        });
        widget = plain_;
    } else {
        line_ = new QLineEdit;
        line_->setFrame(false);
        connect(line_, &QLineEdit::textEdited, this, [this] { userEdited(); });
        widget = line_;
    }
    // The field drawn beneath shows through: the view brings only its text.
    widget->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    widget->setPalette(palette);
    // The filter calls back into this object, so the widget it watches has to be gone before the
    // object is; the destructor sees to that through dispose().
    keys_ = new TextInputKeys(*this);
    widget->installEventFilter(keys_);
    overlay_ = std::make_unique<Overlay>(widget);
    // Applies the default style. It comes after overlay_ is made, because styleChanged() returns
    // at once without one.
    styleChanged();
}

QtTextInput::~QtTextInput()
{
    dispose();
}

QWidget* QtTextInput::widget() const
{
    return overlay_ == nullptr ? nullptr : overlay_->widget();
}

QString QtTextInput::text() const
{
    if (overlay_ == nullptr)
        return {};
    if (line_ != nullptr)
        return line_->text();
    // The widget separates lines with line feeds, the owner with carriage returns; setText() maps
    // them the other way.
    return plain_->toPlainText().replace(u'\n', u'\r');
}

void QtTextInput::setText(const QString& value)
{
    // Setting the text it already has is skipped, which leaves the selection and the undo history
    // alone.
    if (overlay_ == nullptr || value == text())
        return;
    settingText_ = true;
    if (line_ != nullptr) {
        // Setting the text moves the cursor, so its place is kept and cut to the new length: a
        // caret at 7 lands at 3 in "abc".
        const int caret = line_->cursorPosition();
        line_->setText(value);
        line_->setCursorPosition(std::min(caret, int(value.size())));
    } else {
        const int caret = plain_->textCursor().position();
        QString shown = value;
        // replace() changes shown itself, one character for one, so its size still equals that of
        // value.
        plain_->setPlainText(shown.replace(u'\r', u'\n'));
        QTextCursor cursor = plain_->textCursor();
        cursor.setPosition(std::min(caret, int(shown.size())));
        plain_->setTextCursor(cursor);
    }
    settingText_ = false;
}

QRectF QtTextInput::viewPort() const
{
    return overlay_ == nullptr ? QRectF() : overlay_->stageRect();
}

void QtTextInput::setViewPort(const QRectF& stageRect)
{
    if (overlay_ != nullptr)
        overlay_->setStageRect(stageRect);
}

void QtTextInput::setAttached(bool on)
{
    // Both switches are remembered apart and combined in showIfSeen(), so they may be set in
    // either order.
    attached_ = on;
    showIfSeen();
}

void QtTextInput::setVisible(bool on)
{
    visible_ = on;
    showIfSeen();
}

void QtTextInput::showIfSeen()
{
    if (overlay_ == nullptr)
        return;
    if (attached_ && visible_)
        overlay_->attach();
    else
        overlay_->detach();
}

void QtTextInput::assignFocus()
{
    if (overlay_ == nullptr)
        return;
    overlay_->widget()->setFocus(Qt::OtherFocusReason);
    // If the widget took the focus at once, the event filter has already set focused_ and sent the
    // notice. Otherwise, as when the widget is not on a screen, the notice is sent here.
    if (!focused_) {
        focused_ = true;
        dispatchEvent(events::Event(FOCUS_IN));
    }
}

void QtTextInput::releaseFocus()
{
    if (overlay_ == nullptr)
        return;
    const bool had = focused_;
    // Cleared before the widget gives up the focus: the FocusOut this causes then finds nothing to
    // report in focusLost(), and FOCUS_OUT is sent once, below.
    focused_ = false;
    overlay_->widget()->clearFocus();
    if (had)
        dispatchEvent(events::Event(FOCUS_OUT));
}

void QtTextInput::focusLost()
{
    if (!focused_)
        return;
    focused_ = false;
    guarded([this] { dispatchEvent(events::Event(FOCUS_OUT)); });
}

void QtTextInput::selectRange(int begin, int end)
{
    if (overlay_ == nullptr)
        return;
    const int length = int(text().size());
    // Both ends are held within the text: with 4 characters, 2 to 100 selects 2 to 4.
    begin = std::clamp(begin, 0, length);
    end = std::clamp(end, 0, length);
    if (line_ != nullptr) {
        // The second argument is a length and may be negative: 5 to 2 becomes start 5, length -3,
        // which selects the same characters with the cursor at 2.
        line_->setSelection(begin, end - begin);
        return;
    }
    QTextCursor cursor = plain_->textCursor();
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    plain_->setTextCursor(cursor);
}

int QtTextInput::selectionBegin() const
{
    if (overlay_ == nullptr)
        return 0;
    // Without a selection QLineEdit reports a start of -1, so the cursor position stands for both
    // ends. A QTextCursor already does this by itself.
    if (line_ != nullptr)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return plain_->textCursor().selectionStart();
}

int QtTextInput::selectionEnd() const
{
    if (overlay_ == nullptr)
        return 0;
    if (line_ != nullptr)
        return line_->hasSelectedText() ? line_->selectionEnd() : line_->cursorPosition();
    return plain_->textCursor().selectionEnd();
}

QImage QtTextInput::snapshot() const
{
    return overlay_ == nullptr ? QImage() : overlay_->snapshot();
}

void QtTextInput::clearClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

void QtTextInput::dispose()
{
    if (overlay_ == nullptr)
        return;
    // Cleared first, so that a focus lost while the widget is torn down sends no FOCUS_OUT.
    focused_ = false;
    // Deletes the widget too, which leaves line_ and plain_ dangling until they are cleared below.
    // The key filter goes last, as it has no parent to delete it.
    overlay_.reset();
    line_ = nullptr;
    plain_ = nullptr;
    delete keys_;
    keys_ = nullptr;
}

void QtTextInput::styleChanged()
{
    if (overlay_ == nullptr)
        return;
    const TextInputStyle& s = style();
    QWidget* widget = overlay_->widget();
    QFont font = widget->font();
    if (!s.fontFamily.isEmpty())
        font.setFamily(text::FontLibrary::shared().widgetFamily(s.fontFamily));
    // Qt refuses a pixel size of 0 or less, so 1 is the smallest.
    font.setPixelSize(std::max(1, s.fontSize));
    widget->setFont(font);
    QPalette palette = widget->palette();
    // The style's colour carries no alpha; the top byte is filled to make it opaque: 0x00FF00
    // becomes 0xFF00FF00.
    palette.setColor(QPalette::Text, QColor(QRgb(0xFF000000u | s.color)));
    widget->setPalette(palette);
    widget->setInputMethodHints(hintsOf(s));
    const Qt::Alignment align = alignmentOf(s.align);
    if (line_ != nullptr) {
        line_->setAlignment(align | Qt::AlignVCenter);
        line_->setMaxLength(s.maxChars > 0 ? s.maxChars : 32767);
        line_->setEchoMode(s.password ? QLineEdit::Password : QLineEdit::Normal);
        line_->setReadOnly(!s.editable);
        // setValidator() does not delete the one it replaces. Each would otherwise stay as a child
        // of the line until the line itself is deleted.
        delete line_->validator();
        line_->setValidator(s.restrict ? new RestrictValidator(s.restrict, line_) : nullptr);
    } else {
        QTextOption option = plain_->document()->defaultTextOption();
        option.setAlignment(align);
        plain_->document()->setDefaultTextOption(option);
        plain_->setReadOnly(!s.editable);
    }
}

void QtTextInput::userEdited()
{
    // A box has no validator: what the rules refuse is taken out again here.
    if (plain_ != nullptr) {
        const text::CharacterFilter filter(style().restrict);
        const QString typed = plain_->toPlainText();
        // The restriction comes first and the limit second, so refused characters do not use up
        // the limit: with digits only and a limit of 3, "1a234" becomes "123".
        QString kept = filter.filtered(typed);
        if (style().maxChars > 0)
            kept.truncate(style().maxChars);
        if (kept != typed) {
            // Truncation can leave the counted place beyond the end, hence the second bound:
            // "abcd" with the caret at 4 and a limit of 3 gives 3.
            const int caret = std::min(keptBefore(filter, typed, plain_->textCursor().position()), int(kept.size()));
            // setPlainText() fires textChanged again; the flag stops that from re-entering this
            // method, so one edit sends one CHANGE.
            settingText_ = true;
            plain_->setPlainText(kept);
            QTextCursor cursor = plain_->textCursor();
            cursor.setPosition(caret);
            plain_->setTextCursor(cursor);
            settingText_ = false;
        }
    }
    // Sent after the correction, so a listener that reads text() gets the text as kept.
    guarded([this] { dispatchEvent(events::Event(CHANGE)); });
}

void QtTextInput::key(const QString& type, unsigned code, unsigned charCode)
{
    guarded([&] { dispatchEvent(events::KeyboardEvent(type, code, charCode)); });
}

} // namespace platform::native
