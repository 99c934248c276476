/*
 * Drives QtTextInput through the Qt widget behind it, a QLineEdit for a line and a QPlainTextEdit
 * for a box, and checks style, placement, text, keys, focus and clipboard. Key and focus events
 * are sent straight to the widget, while the listeners set up by record gather the view's notices
 * in order. Comparing that whole list shows what was told and also what was told twice or should
 * have stayed quiet.
 */
#include "platform/native/QtTextInput.h"

#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/native/OverlayHost.h"
#include "platform/text/FontLibrary.h"
#include "support/ManualRuntime.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using platform::events::KeyboardEvent;
using platform::native::QtTextInput;
using platform::native::TextInput;
namespace Keyboard = platform::events::Keyboard;

class QtTextInputTest : public ManualRuntimeTest {
protected:
    // The stage fits a window of twice its width at scale 1, 384 pixels in.
    QtTextInputTest() { stage().setViewSize({1536, 1024}); }

    // Every notice of a view, as "type" or "type:code".
    void record(TextInput& view)
    {
        // The listeners capture the fixture, which outlives the views that the tests create as
        // locals.
        for (const QString& type : {TextInput::CHANGE, TextInput::FOCUS_IN, TextInput::FOCUS_OUT})
            view.addEventListener(type, [this, type] { heard << type; });
        for (const QString& type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
            view.addEventListener(type, [this](KeyboardEvent* e) {
                heard << e->type() + ":" + QString::number(e->keyCode());
            });
    }
    // sendEvent delivers at once and to this widget whether or not it has the focus, so the result
    // can be checked without pumping events.
    static void key(QWidget* widget, int qtKey, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    static void type(QWidget* widget, const QString& text)
    {
        // Key code 0 stands for no particular key; the widget inserts the event's text. Characters
        // go one at a time, as from a keyboard, so a filter sees each one separately.
        for (const QChar c : text)
            key(widget, 0, QString(c));
    }

    QStringList heard;
};

TEST_F(QtTextInputTest, ALineTakesTheStyleAndLiesOverItsStageRectangle)
{
    QtTextInput view(false);
    platform::native::TextInputStyle style;
    style.fontFamily = QStringLiteral("B Yekan");
    style.fontSize = 21;
    style.color = 0x336699;
    style.align = platform::text::Align::Right;
    style.maxChars = 4;
    style.password = true;
    view.setStyle(style);
    auto* line = qobject_cast<QLineEdit*>(view.widget());
    ASSERT_NE(line, nullptr);
    // The family goes through the font library because the name the widget needs may differ from
    // the one in the style. The next check rules out that both are merely empty.
    EXPECT_EQ(line->font().family(), platform::text::FontLibrary::shared().widgetFamily("B Yekan"));
    EXPECT_FALSE(line->font().family().isEmpty());
    EXPECT_EQ(line->font().pixelSize(), 21);
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(line->alignment() & Qt::AlignRight);
    EXPECT_EQ(line->maxLength(), 4);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);

    view.setViewPort({10, 20, 600, 60});
    view.setAttached(true);
    EXPECT_TRUE(line->isVisible());
    // At scale 1 the widget has as many pixels as the view port has stage units.
    EXPECT_EQ(line->size(), QSize(600, 60));
    EXPECT_EQ(view.snapshot().size(), QSize(600, 60));
    // Hiding is not detaching: the widget disappears but the view stays attached.
    view.setVisible(false);
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(view.isAttached());
}

TEST_F(QtTextInputTest, ARightAlignedPersianLineStandsAtTheRightEdge)
{
    QtTextInput view(false);
    platform::native::TextInputStyle style;
    style.fontFamily = QStringLiteral("B Yekan");
    style.fontSize = 28;
    style.align = platform::text::Align::Right;
    view.setStyle(style);
    view.setViewPort({0, 0, 600, 60});
    view.setAttached(true);
    view.setText(QStringLiteral("سلام"));
    const QImage picture = view.snapshot().convertToFormat(QImage::Format_ARGB32);
    // Tells whether columns from (inclusive) to to (exclusive) hold a clearly opaque pixel; the
    // limit of 128 passes over the faint edges of smoothed letters.
    auto inkIn = [&picture](int from, int to) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = from; x < to; ++x)
                if (qAlpha(picture.pixel(x, y)) > 128)
                    return true;
        return false;
    };
    // Qt can mirror a right alignment for right-to-left text, which would put the word in the left
    // half.
    EXPECT_FALSE(inkIn(0, 300));
    EXPECT_TRUE(inkIn(300, 600));
}

TEST_F(QtTextInputTest, TypingIsToldAndTheOwnersTextIsNot)
{
    QtTextInput view(false);
    record(view);
    // Text set by the owner must raise no CHANGE, or an owner that sets text in answer to CHANGE
    // would call itself again.
    view.setText(QStringLiteral("سلا"));
    EXPECT_TRUE(heard.isEmpty());
    // An empty range is a caret. At 3 it stands behind the three letters, so the typed one
    // completes the word.
    view.selectRange(3, 3);
    type(view.widget(), QStringLiteral("م"));
    EXPECT_EQ(view.text(), QStringLiteral("سلام"));
    EXPECT_TRUE(heard.contains(TextInput::CHANGE));
}

TEST_F(QtTextInputTest, ReturnAndEnterAreTheEnterKeyAndTabIsTheNextKeyThatKeepsTheFocusStill)
{
    QtTextInput view(false);
    record(view);
    key(view.widget(), Qt::Key_Return);
    key(view.widget(), Qt::Key_Enter);
    key(view.widget(), Qt::Key_Tab);
    const QString down = KeyboardEvent::KEY_DOWN + ":";
    const QString up = KeyboardEvent::KEY_UP + ":";
    // Return and Enter both come as 13, while Tab has a code of its own. Each key gives one down
    // and one up, and none leaves a character in the line.
    EXPECT_EQ(heard, (QStringList{down + "13", up + "13", down + "13", up + "13", down + "16777230",
                                  up + "16777230"}));
    EXPECT_EQ(view.text(), QString());
}

TEST_F(QtTextInputTest, TheRestrictionFiltersWhatIsTypedInALineAndInABox)
{
    platform::native::TextInputStyle digits;
    digits.restrict = QStringLiteral("0-9");
    // The two kinds of view use different widgets, so the filter is tried on each: 1 is taken, a
    // is dropped and 2 still follows, giving 12.
    for (const bool multiline : {false, true}) {
        QtTextInput view(multiline);
        view.setStyle(digits);
        type(view.widget(), QStringLiteral("1a2"));
        EXPECT_EQ(view.text(), QStringLiteral("12")) << multiline;
    }
}

TEST_F(QtTextInputTest, ABoxTakesAndGivesLineBreaksAsCarriageReturns)
{
    QtTextInput view(true);
    view.setText(QStringLiteral("یک\rدو"));
    auto* box = qobject_cast<QPlainTextEdit*>(view.widget());
    ASSERT_NE(box, nullptr);
    // The carriage return must become a real paragraph break in the document, hence two blocks;
    // reading the text back must turn it into a carriage return again, where QPlainTextEdit itself
    // gives a line feed.
    EXPECT_EQ(box->document()->blockCount(), 2);
    EXPECT_EQ(view.text(), QStringLiteral("یک\rدو"));
    // By default a QPlainTextEdit inserts a tab character here; the view must leave the text as it
    // was.
    key(view.widget(), Qt::Key_Tab);
    EXPECT_EQ(view.text(), QStringLiteral("یک\rدو"));
}

TEST_F(QtTextInputTest, FocusChangesAreToldOnceAndAContextMenuOrAnotherWindowKeepsTheEdit)
{
    QtTextInput view(false);
    record(view);
    view.setAttached(true);
    view.assignFocus();
    // Asking again for a focus already held must not tell FOCUS_IN a second time.
    view.assignFocus();
    EXPECT_TRUE(view.hasFocus());
    // Qt gives these reasons when a menu pops up and when another window becomes active. Neither
    // ends the edit, so no FOCUS_OUT may be told.
    for (const Qt::FocusReason kept : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, kept);
        QApplication::sendEvent(view.widget(), &out);
    }
    EXPECT_TRUE(view.hasFocus());
    QFocusEvent clicked(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(view.widget(), &clicked);
    EXPECT_FALSE(view.hasFocus());
    // The focus is already gone, so this must add no second FOCUS_OUT to the list below.
    view.releaseFocus();
    EXPECT_EQ(heard, (QStringList{TextInput::FOCUS_IN, TextInput::FOCUS_OUT}));
}

TEST_F(QtTextInputTest, TheClipboardIsEmptiedAndADisposedViewDoesNothing)
{
    // The clipboard is filled first so that finding it empty proves something.
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QtTextInput view(false);
    view.clearClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    view.dispose();
    EXPECT_EQ(view.widget(), nullptr);
    // After dispose there is no widget left, so each call must do nothing and the getters must
    // give an empty text and no focus.
    view.setText(QStringLiteral("x"));
    view.assignFocus();
    EXPECT_EQ(view.text(), QString());
    EXPECT_FALSE(view.hasFocus());
}

} // namespace
