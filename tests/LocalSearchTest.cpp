/*
 * Drives a search bar through its native keyboard, its clear button and close(), and checks the
 * texts handed to its callback and which of its two icons shows. bar() wires the callback to the
 * searched list, type() plays a whole typing session, and the tests compare that list. It grows
 * over a test, so later comparisons hold the earlier entries too.
 */
#include "LocalSearch.h"

#include "FarsiInputCorrection.h"
#include "popForm/FormFixture.h"
#include "popForm/PopField.h"

#include <gtest/gtest.h>

namespace {

using platform::events::Event;
using popForm::PopField;

class LocalSearchTest : public FormTest
{
protected:
    LocalSearch& bar(const QString& title = QString(""))
    {
        LocalSearch& made = placed<LocalSearch>(QStringLiteral("LocalSearch"));
        made.setup([this](const QString& text) { searched << text; }, title);
        return made;
    }
    // The user opens the field's native view, types letter by letter and
    // closes the keyboard.
    static void type(LocalSearch& on, const QString& text)
    {
        on.field()->activateKeyBoard();
        auto& view = static_cast<ScriptedTextInput&>(*on.field()->inputOverlay()->nativeView());
        for (const QChar letter : text)
            view.type(letter);
        view.userBlur();
    }
    void expectShowsClear(LocalSearch& on, bool clear)
    {
        EXPECT_EQ(on.clearButton()->visible(), clear);
        EXPECT_EQ(on.icon()->visible(), !clear);
    }

    QStringList searched;
};

TEST_F(LocalSearchTest, ClosingTheKeyboardSearchesOnceWithWhatWasTyped)
{
    LocalSearch& search = bar();
    expectShowsClear(search, false);
    type(search, QStringLiteral("ته"));
    EXPECT_EQ(searched, QStringList{"ته"});
    expectShowsClear(search, true);
    // The search runs at the change, not at every key.
    advance(1000);
    EXPECT_EQ(searched.size(), 1);
}

TEST_F(LocalSearchTest, SetupShowsThePartThatFitsItsTitle)
{
    LocalSearch& search = bar(QStringLiteral("تهران"));
    expectShowsClear(search, true);
    EXPECT_EQ(search.field()->text(), "تهران");
    // Set up again with no title, as a page clears it: no listener doubles.
    search.setup([this](const QString& text) { searched << "again " + text; }, QString(""));
    expectShowsClear(search, false);
    type(search, QStringLiteral("قم"));
    // One entry, from the second callback alone: had the listener of the first setup stayed, a
    // plain قم would stand here as well.
    EXPECT_EQ(searched, QStringList{"again قم"});
    EXPECT_TRUE(searched.filter("تهران").isEmpty());
}

TEST_F(LocalSearchTest, AClearEmptiesTheFieldShowsTheIconAndSearchesNothing)
{
    LocalSearch& search = bar();
    type(search, QStringLiteral("اهواز"));
    tap(search.clearButton()->getBounds(&stage()).center());
    EXPECT_EQ(search.field()->text(), "");
    expectShowsClear(search, false);
    // The clear hands an empty text to the callback, so the list grows by one entry.
    EXPECT_EQ(searched, (QStringList{"اهواز", ""}));

    type(search, QStringLiteral("رشت"));
    search.close();
    // close() does the same as the button: the typed text is followed by an empty one.
    EXPECT_EQ(searched, (QStringList{"اهواز", "", "رشت", ""}));
    expectShowsClear(search, false);
}

} // namespace
