// Signed in, see the profile, sign out: what the application kept of the
// customer is gone with the session.
#include "JourneyTesting.h"

#include "post/core/UserManager.h"

namespace {

class SignOutJourney : public Journey
{
protected:
    static inline const QString firstName = QStringLiteral("سارا");
    // The head of the side menu names the signed-in customer.
    static inline const QString fullName = QStringLiteral("سارا رضایی");

    void walk()
    {
        signIn();
        tap(QStringLiteral("userprofileUi"));
        ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("FirstName_mc")) == firstName; }, "the profile"));
        tap(QStringLiteral("menuSwitch_mc"));
        EXPECT_TRUE(showsText(fullName));
        tap(QStringLiteral("menuSwitch_mc"));

        tap(QStringLiteral("btn_mc"), QStringLiteral("menu_mc"));
        tapText(QStringLiteral("خروج"));
        closeMessage(0);
        ASSERT_TRUE(waitFor([&] { return post::core::UserManager::token().isEmpty(); }, "signed out"));
        tap(QStringLiteral("menuSwitch_mc"));
        EXPECT_FALSE(showsText(fullName)) << "the name is gone from the menu";
        tapText(QStringLiteral("ورود"));
        EXPECT_EQ(page(), "login") << "the menu is the signed-out one";
    }
};

TEST_F(SignOutJourney, SignOutAndTheCachedAnswersGo) { walk(); }

} // namespace
