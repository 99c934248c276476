/*
 * Checks how TitleManager shows a title when its symbol holds a paragraph and no one-line field.
 * The fixture builds the manager from a library symbol, puts it on the stage and finds the
 * TextParag inside it, whose text, scroller and snapshot the test then reads after a setTitle()
 * call.
 */
#include "appManager/TitleManager.h"

#include "CaptueBitmap.h"
#include "Obj.h"
#include "platform/display/TextField.h"

#include "appManager/displayContentElemets/ElementsFixture.h"

#include <gtest/gtest.h>

namespace appManager {

using displayContentElemets::TextParag;

class TitleManagerTest : public ElementsTest
{
protected:
    TitleManagerTest()
    {
        library.add(R"(<screens><symbol name="ParagraphTitle" class="appManager.TitleManager" frames="3">
            <instance name="title_mc" symbol="TextParag"/></symbol></screens>)",
                    "title-manager.xml");
        manager = platform::display::make<TitleManager>();
        stage().addChild(manager);
        parag = Obj::findThisClass<TextParag>(manager.get(), true);
    }
    // A static switch, set back so that later tests start with it off.
    ~TitleManagerTest() override { TitleManager::splitLargeTitles = false; }

    // The snapshot slice of the paragraph's field.
    const platform::display::DisplayObject* slice() const
    {
        // Null when no child carries the prefix, which the test rules out before it reads the
        // slice's position.
        for (const auto& child : parag->content()->children())
            if (child->name().startsWith(CaptueBitmap::slicePrefix))
                return child.get();
        return nullptr;
    }

    platform::display::Ref<TitleManager> manager;
    TextParag* parag = nullptr;
};

TEST_F(TitleManagerTest, WithoutAOneLineTitleThePageTitleGoesIntoAParagraph)
{
    ASSERT_NE(parag, nullptr);
    const QString title = QStringLiteral("رهگیری مرسوله");
    manager->setTitle(title);
    EXPECT_FALSE(parag->text().isEmpty());
    EXPECT_NE(parag->text(), title); // shaped, in visual order
    EXPECT_EQ(parag->scroller(), nullptr);
    // Centred in the 400-px box as a picture.
    ASSERT_NE(slice(), nullptr);
    // A picture at the top of the box would have a y near 0.
    EXPECT_GT(slice()->y(), 150);
    EXPECT_FALSE(parag->getTextField()->visible());

    const QString tall = QStringLiteral("عنوان بسیار بلند یک صفحه ").repeated(60);
    manager->setTitle(tall);
    EXPECT_NE(parag->scroller(), nullptr);
    TitleManager::splitLargeTitles = true;
    // The added word makes this a new title, so the switch is not tested on a repeat of the last
    // one.
    manager->setTitle(tall + QStringLiteral("دیگر"));
    EXPECT_EQ(parag->scroller(), nullptr);
}

} // namespace appManager
