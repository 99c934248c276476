/*
 * Types into the real QLineEdit that the overlay lays over a tapped field. The constructor body
 * runs after the fixture has built its scripted views, so an overlay set up in a test gets the
 * desktop widget. Text then goes from key events through the line edit to the model, and Return
 * closes the editor.
 */
#include "FarsiInputFixture.h"

#include "UnicodeStatic.h"
#include "platform/native/QtTextInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using platform::display::TextField;

// The overlay with the desktop's own line edit.
class FarsiInputDesktopTest : public FarsiInputTest
{
protected:
    FarsiInputDesktopTest() { platform::native::TextInput::setFactory(nullptr); }

    static void key(QWidget* widget, int qtKey, const QString& text = QString())
    {
        // sendEvent() delivers before it returns and takes no ownership, so the events can live on
        // the stack and their effect can be checked at once.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
};

TEST_F(FarsiInputDesktopTest, ATappedFieldShowsALineEditOverItAndWhatIsTypedLandsNormalisedAndShaped)
{
    auto& clip = onStage("InputFixture");
    clip.setY(100);
    TextField* model = field("name_txt", clip);
    const auto overlay = FarsiInputCorrection::setUp(model);
    auto* view = qobject_cast<platform::native::QtTextInput*>(overlay->nativeView());
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineEdit*>(view->widget());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());

    // The clip sits at y 100 and the field is 60 high, so it covers y 100 to 160 and this tap hits
    // it.
    tap(QPointF(300, 130));
    ASSERT_TRUE(overlay->isActive());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(view->viewPort(), QRectF(0, 100, 600, 60));
    EXPECT_EQ(line->size(), QSize(600, 60));

    const QString typed = QStringLiteral("کیک ۲");
    for (const QChar c : typed)
        key(line, 0, QString(c));
    EXPECT_EQ(model->text(), UnicodeStatic::KaafYe(QStringLiteral("کیک 2")));
    key(line, Qt::Key_Return);

    EXPECT_FALSE(overlay->isActive());
    EXPECT_FALSE(line->isVisible());
    const QString stored = UnicodeStatic::KaafYe(QStringLiteral("کیک 2"));
    EXPECT_EQ(model->text(), stored);
    // The model keeps plain normalised text; the shaped form belongs to the display copy, so the
    // two must differ.
    EXPECT_NE(overlay->displayCopy()->text(), stored);
    EXPECT_FALSE(overlay->displayCopy()->text().isEmpty());
}

} // namespace
