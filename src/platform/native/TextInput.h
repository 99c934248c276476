#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/FocusEvent.h"
#include "platform/text/TextFormat.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::native {

// The look and rules of a native text entry, kept by the view as they were set.
struct TextInputStyle {
    QString fontFamily;  // empty: the platform's default font
    int fontSize = 12;   // pixels
    quint32 color = 0x000000;
    text::Align align = text::Align::Left;
    std::optional<QString> restrict;  // a CharacterFilter pattern; none allows all
    int maxChars = 0;                 // 0: no limit
    bool password = false;
    QString softKeyboardType = QStringLiteral("default");
    QString returnKeyLabel = QStringLiteral("default");
    bool autoCorrect = true;
    bool autoCapitalize = true;
    bool editable = true;

    bool operator==(const TextInputStyle&) const = default;
};

// The platform's text-entry view laid over a rectangle of the stage: a line
// (or, made multi-line, a box) the user types into with the platform's
// keyboard, drawn above the display tree.
//
// Notices, all sent on the view on the application's thread: CHANGE when the
// user changed the text (not when the owner set it), FOCUS_IN and FOCUS_OUT,
// KeyboardEvent KEY_DOWN and KEY_UP (Enter is Keyboard::ENTER, the next key
// Keyboard::NEXT), and SOFT_KEYBOARD_DEACTIVATE when the user closed the soft
// keyboard, which a desktop never sends. Line breaks of a multi-line view are
// carriage returns, as the owner gives them and as it reads them back.
class TextInput : public events::EventDispatcher {
    Q_OBJECT
public:
    static inline const QString CHANGE = events::Event::CHANGE;
    static inline const QString FOCUS_IN = events::FocusEvent::FOCUS_IN;
    static inline const QString FOCUS_OUT = events::FocusEvent::FOCUS_OUT;
    static inline const QString SOFT_KEYBOARD_DEACTIVATE = QStringLiteral("softKeyboardDeactivate");

    using Factory = std::function<std::shared_ptr<TextInput>(bool multiline)>;
    static std::shared_ptr<TextInput> create(bool multiline);
    // Tests make their own views; an empty factory puts the platform's back.
    static void setFactory(Factory factory);

    virtual bool multiline() const = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    const TextInputStyle& style() const { return style_; }
    void setStyle(const TextInputStyle& style);

    // Where the view lies, in stage units.
    virtual QRectF viewPort() const = 0;
    virtual void setViewPort(const QRectF& stageRect) = 0;

    // On the stage (attached) and shown (visible): the view is seen only when both.
    virtual bool isAttached() const = 0;
    virtual void setAttached(bool on) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool on) = 0;

    // Taking the focus brings up the soft keyboard; each change of the focus
    // is told by its notice, whoever made it.
    virtual bool hasFocus() const = 0;
    virtual void assignFocus() = 0;
    virtual void releaseFocus() = 0;
    virtual void selectRange(int begin, int end) = 0;
    virtual int selectionBegin() const = 0;
    virtual int selectionEnd() const = 0;

    // What the view shows, at the size of its view port; empty when nothing.
    virtual QImage snapshot() const = 0;
    // Empties the system clipboard.
    virtual void clearClipboard() = 0;
    // Ends the view for good; every later call does nothing.
    virtual void dispose() = 0;

protected:
    virtual void styleChanged() = 0;

private:
    TextInputStyle style_;
};

} // namespace platform::native
