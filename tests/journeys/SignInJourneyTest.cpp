// Start the application and sign in with the code the stand-in tells.
#include "JourneyTesting.h"

#include "post/core/UserManager.h"

namespace {

class SignInJourney : public Journey
{
protected:
    void walk(bool dropOne)
    {
        ASSERT_EQ(page(), "home");
        tap(QStringLiteral("menuSwitch_mc"));
        tapText(QStringLiteral("ورود"));
        ASSERT_EQ(page(), "login");
        type(QStringLiteral("phone_mc"), mobile);
        tap(QStringLiteral("btn_mc"));
        ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("code_mc")) != nullptr; }, "the code is asked"));

        const QString code = server.demoCode();
        ASSERT_EQ(code, demoCode);
        if (dropOne)
            dropNext(QStringLiteral("/api/mainapi/activation"));
        type(QStringLiteral("code_mc"), code);
        tap(QStringLiteral("btn_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            EXPECT_EQ(textOf(QStringLiteral("code_mc")), code) << "the code typed stays";
            retry(QStringLiteral("btn_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return !post::core::UserManager::token().isEmpty() && page() != "login"; },
                            "signed in"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    }
};

TEST_F(SignInJourney, StartAndSignInWithTheCode) { walk(false); }
TEST_F(SignInJourney, StartAndSignInWithTheCodeThroughADroppedAnswer) { walk(true); }

} // namespace
