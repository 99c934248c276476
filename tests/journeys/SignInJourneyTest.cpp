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
        signIn(dropOne);
        EXPECT_EQ(post::core::UserManager::token(), QStringLiteral("standin-session-token-5f2c"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    }
};

TEST_F(SignInJourney, StartAndSignInWithTheCode) { walk(false); }
TEST_F(SignInJourney, StartAndSignInWithTheCodeThroughADroppedAnswer) { walk(true); }

} // namespace
