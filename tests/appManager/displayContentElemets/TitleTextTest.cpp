/*
 * Checks how a title clip shapes Persian, falls back to its defaults and groups digits. The
 * fixture makes its own small layout library the active one, and clips built by a test take their
 * text field from whichever library is active then. Most cases put the clip on the stage, call a
 * set-up method and read back the displayed text; digit grouping is tested directly through a
 * static function.
 */
#include "appManager/displayContentElemets/TitleText.h"

#include "TextPutter.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

namespace appManager::displayContentElemets {

class TitleTextTest : public ManualRuntimeTest
{
protected:
    TitleTextTest()
    {
        // The symbol is tied to the class by its full dotted name, and its one text field is what
        // the clip needs to be built.
        library.add(R"(<screens><symbol name="Line" class="appManager.displayContentElemets.TitleText">
            <text name="text_txt" width="400" height="60" font="B Yekan" size="30"/></symbol></screens>)",
                    "title-text.xml");
        previous = platform::screens::Library::setActive(&library);
    }
    // Runs before the library member is destroyed, so the active pointer never outlives the
    // library it points to.
    ~TitleTextTest() override { platform::screens::Library::setActive(previous); }

    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
};

TEST_F(TitleTextTest, ShapesPersianIntoItsFieldAndPlainTextAsItIs)
{
    const auto title = platform::display::make<TitleText>();
    stage().addChild(title);
    EXPECT_EQ(title->text(), "");
    title->setUp(QStringLiteral("سلام"));
    // Four letters become three presentation forms in visual order: final meem first, then lam and
    // alef joined in one ligature, then initial seen.
    EXPECT_EQ(title->text(), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    title->setUp(QStringLiteral("Post 24"), false);
    EXPECT_EQ(title->text(), "Post 24");
    title->setText(QStringLiteral("سلام"));
    EXPECT_EQ(title->text(), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
}

TEST_F(TitleTextTest, AssigningTheTextResetsEveryOption)
{
    const auto title = platform::display::make<TitleText>();
    stage().addChild(title);
    const QString persian = QStringLiteral("سلام");
    const auto snapshot = [&] { return title->getChildByName(TextPutter::snapshotName) != nullptr; };
    title->setUp(persian, false, false, 0, false);
    EXPECT_EQ(title->text(), persian);
    EXPECT_FALSE(snapshot());
    // Plain assignment brings shaping and the snapshot back although the set-up before it had
    // switched both off; the live field is then hidden behind the snapshot.
    title->setText(persian);
    EXPECT_EQ(title->text(), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    EXPECT_TRUE(snapshot());
    EXPECT_FALSE(title->txt_txt()->visible());
}

TEST_F(TitleTextTest, ANewWidthShowsTheTitleOfTheLastSetUpNotTheNumber)
{
    const auto title = platform::display::make<TitleText>();
    stage().addChild(title);
    title->setUp2(QStringLiteral("1234567"), false, false, 0, true, 3);
    EXPECT_EQ(title->text(), "1,234,567");
    title->setWidth(300);
    // No plain set-up has run yet, so the remembered title is empty and the number disappears.
    EXPECT_EQ(title->text(), "");

    title->setUp(QStringLiteral("Post"), false);
    title->setUp2(QStringLiteral("1234"), false, false, 0, true, 3);
    EXPECT_EQ(title->text(), "1,234");
    title->setWidth(320);
    EXPECT_EQ(title->text(), "Post");
}

TEST_F(TitleTextTest, AClipWithoutATextFieldIsALayoutFault)
{
    platform::screens::Library empty;
    // The swap must be undone within the test, because this empty library is a local that dies
    // before the fixture does.
    platform::screens::Library::setActive(&empty);
    EXPECT_THROW(platform::display::make<TitleText>(), QString);
    platform::screens::Library::setActive(&library);
}

TEST_F(TitleTextTest, GroupsDigits)
{
    const struct {
        QString value;
        int range;
        QString direction;
        bool reverse;
        QString expected;
    } cases[] = {
        {"1234567", 3, TitleText::RIGHT, false, "1,234,567"},
        {"1234567", 3, TitleText::LEFT, false, "123,456,7"},
        {"1234567", 3, TitleText::RIGHT, true, "567,234,1"},
        {"1234.50", 3, TitleText::RIGHT, false, "1,234.50"},
        {"1234.", 3, TitleText::RIGHT, false, "1,234"},
        {"1.2.3", 3, TitleText::RIGHT, false, "1.2"},
        {"-123456", 3, TitleText::RIGHT, false, "-,123,456"},
        {"1234", 0, TitleText::RIGHT, false, "1234"},
    };
    // Grouping from the right gives 1,234,567 and from the left 123,456,7, while the reverse flag
    // swaps the order of the groups. Only the part before the point is grouped, an empty fraction
    // loses its point, a second point ends the number, and range 0 leaves it ungrouped.
    for (const auto& c : cases)
        EXPECT_EQ(TitleText::split(c.value, c.range, ",", c.direction, c.reverse), c.expected) << c.value.toStdString();
}

} // namespace appManager::displayContentElemets
