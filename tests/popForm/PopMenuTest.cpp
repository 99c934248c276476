#include "popForm/PopMenu.h"

#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

namespace {

using popForm::PopMenu;

class PopMenuTest : public ManualRuntimeTest
{
};

TEST_F(PopMenuTest, ADialogIsShownWhileEitherInstanceShowsOne)
{
    EXPECT_FALSE(PopMenu::isAvailable());
    EXPECT_FALSE(PopMenu::isOpen());
    EXPECT_EQ(PopMenu::lastBuilt(), nullptr);

    auto first = platform::display::make<PopMenu>();
    auto second = platform::display::make<PopMenu>();
    EXPECT_TRUE(PopMenu::isAvailable());
    EXPECT_EQ(PopMenu::lastBuilt(), second.get());
    EXPECT_FALSE(PopMenu::isOpen());
    first->show = true;
    EXPECT_TRUE(PopMenu::isOpen()) << "the instance built first counts too";
    first->show = false;
    second->show = true;
    EXPECT_TRUE(PopMenu::isOpen());

    second.reset();
    EXPECT_FALSE(PopMenu::isOpen());
    EXPECT_EQ(PopMenu::lastBuilt(), first.get());
}

} // namespace
