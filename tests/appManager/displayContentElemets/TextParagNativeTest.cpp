/*
 * Checks the mode in which TextParag hands its text to a native view instead of building its own
 * paragraphs, pictures and scroller. ScriptedTextInputs takes the place of the platform's inputs
 * and lets the test read what the view was given.
 */
#include "appManager/displayContentElemets/TextParag.h"

#include "appManager/displayContentElemets/ElementsFixture.h"
#include "UnicodeStatic.h"
#include "support/ScriptedTextInput.h"

#include <gtest/gtest.h>

namespace appManager::displayContentElemets {

using platform::display::make;

class TextParagNativeTest : public ElementsTest
{
protected:
    ScriptedTextInputs views;
};

TEST_F(TextParagNativeTest, TheNativeModeShowsTheNormalisedTextReadOnlyInANativeViewAlone)
{
    const auto parag = make<TextParag>();
    stage().addChild(parag);
    const QString text = QStringLiteral("پیک ۱۲\nخط دوم");
    // In the ordinary mode this separator and picture list would build one further paragraph and
    // one image; here both lists must stay empty.
    parag->setUp(text, true, true, false, false, true, true, false, false, true, false, false, 0, false, "\n",
                 {"a.png"});

    // A field keeps its line breaks as carriage returns.
    const QString normalised = UnicodeStatic::KaafYe(text).replace(u'\n', u'\r');
    EXPECT_EQ(parag->getTextField()->text(), normalised);
    ASSERT_NE(parag->nativeTextView(), nullptr);
    ASSERT_EQ(views.live(), 1);
    ScriptedTextInput& view = views.last();
    EXPECT_TRUE(view.seen());
    EXPECT_FALSE(view.style().editable);
    EXPECT_EQ(view.text(), normalised);
    EXPECT_TRUE(parag->paragraphs().empty());
    EXPECT_TRUE(parag->images().empty());
    EXPECT_EQ(parag->scroller(), nullptr);

    // The next pass drops the native view.
    parag->setUp(QStringLiteral("متن"));
    EXPECT_EQ(parag->nativeTextView(), nullptr);
    EXPECT_EQ(views.live(), 0);
}

} // namespace appManager::displayContentElemets
