// Signed in, see the profile, sign out: what the application kept of the
// customer is gone with the session. Through a lost answer: the sign-out's
// own is lost (the session ends here all the same), then the profile's on
// signing in again, which no stored answer of the last session may fill.
#include "JourneyTesting.h"

#include "post/core/UserManager.h"

namespace {

class SignOutJourney : public Journey
{
protected:
    static inline const QString firstName = QStringLiteral("سارا");
    // The head of the side menu names the signed-in customer.
    static inline const QString fullName = QStringLiteral("سارا رضایی");

    void signOut()
    {
        tap(QStringLiteral("btn_mc"), QStringLiteral("menu_mc"));
        tapText(QStringLiteral("خروج"));
        closeMessage(0);
        ASSERT_TRUE(waitFor([&] { return post::core::UserManager::token().isEmpty(); }, "signed out"));
    }

    void walk(bool dropOne)
    {
        signIn();
        tap(QStringLiteral("userprofileUi"));
        ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("FirstName_mc")) == firstName; }, "the profile"));
        tap(QStringLiteral("menuSwitch_mc"));
        EXPECT_TRUE(showsText(fullName));
        tap(QStringLiteral("menuSwitch_mc"));

        // The session ends here whatever the server heard of it.
        if (dropOne)
            server.setBehaviour(logoutPath, lost());
        signOut();
        EXPECT_TRUE(waitFor([&] { return requestsTo(logoutPath) == 1; }, "the server told")) << requestsTo(logoutPath);
        wait(2000);
        step(QStringLiteral("the answer met"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
        EXPECT_FALSE(showsNoInternet());
        server.setBehaviour(logoutPath, StandIn::Behaviour{});
        tap(QStringLiteral("menuSwitch_mc"));
        EXPECT_FALSE(showsText(fullName)) << "the name is gone from the menu";
        tapText(QStringLiteral("ورود"));
        EXPECT_EQ(page(), "login") << "the menu is the signed-out one";
        if (!dropOne)
            return;

        // Signed in again while the profile gets no answer: nothing of the
        // last session's stands in for it.
        tap(QStringLiteral("back_css"));
        dropNext(profilePath);
        signIn();
        ASSERT_TRUE(noInternetShows());
        tap(QStringLiteral("menuSwitch_mc"));
        EXPECT_FALSE(showsText(fullName)) << "the last session's profile came back";
        tap(QStringLiteral("menuSwitch_mc"));
        retry(QString());
        tap(QStringLiteral("userprofileUi"));
        ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("FirstName_mc")) == firstName; }, "the profile again"));
    }

    static StandIn::Behaviour lost()
    {
        StandIn::Behaviour drop;
        drop.mode = "drop";
        return drop;
    }

    static inline const QString logoutPath = QStringLiteral("/api/mainapi/logout");
    static inline const QString profilePath = QStringLiteral("/api/mainapi/UserProfile");
};

TEST_F(SignOutJourney, SignOutAndTheCachedAnswersGo) { walk(false); }
TEST_F(SignOutJourney, SignOutAndTheCachedAnswersGoThroughALostAnswer) { walk(true); }

} // namespace
