/*
 * Checks that the static functions of PopMenu answer for every living instance together: isOpen()
 * is true while one of them has its show flag set, and lastBuilt() follows the order of building.
 * Both tests expect to start with no instance alive.
 */
#include "popForm/PopMenu.h"

#include "popForm/BareDialog.h"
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

    auto first = bareDialog();
    auto second = bareDialog();
    EXPECT_TRUE(PopMenu::isAvailable());
    EXPECT_EQ(PopMenu::lastBuilt(), second.get());
    EXPECT_FALSE(PopMenu::isOpen());
    first->show = true;
    EXPECT_TRUE(PopMenu::isOpen()) << "the instance built first counts too";
    first->show = false;
    second->show = true;
    EXPECT_TRUE(PopMenu::isOpen());

    // Destroying the newest instance, the only one shown, must both end isOpen() and make
    // lastBuilt() fall back to the older one, not keep a pointer to the dead one.
    second.reset();
    EXPECT_FALSE(PopMenu::isOpen());
    EXPECT_EQ(PopMenu::lastBuilt(), first.get());
}

TEST_F(PopMenuTest, ClosingFromOutsideEndsEveryShownDialog)
{
    PopMenu::closeAll();  // nothing is built yet: nothing happens
    EXPECT_FALSE(PopMenu::isOpen());

    auto first = bareDialog();
    auto second = bareDialog();
    first->show = true;
    second->show = true;
    PopMenu::closeAll();
    EXPECT_FALSE(first->show);
    EXPECT_FALSE(second->show);
    EXPECT_FALSE(PopMenu::isOpen());
    EXPECT_EQ(PopMenu::lastBuilt(), second.get()) << "the static front's target stays the one built last";
}

} // namespace
