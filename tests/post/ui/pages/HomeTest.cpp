/*
 * Presses the home screen's buttons inside the running application and checks which page, notice
 * or order follows, then how the profile fetch and scrolling behave. startApp() begins a log of
 * page changes, and pressed() returns the part of it that one press caused. Calling signIn()
 * before startApp() gives the application a session from its start, while the fetch test signs in
 * afterwards to watch the events arrive. The cached profile and the current order are static, so
 * tests set them directly.
 */
#include "post/ui/pages/Home.h"

#include "HomeScreenTesting.h"
#include "ZoneScope.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/Register.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using post::core::EventManager;
using post::core::Manager;
using post::core::SubmitRequestManager;

// Compared whole with the message shown, so it has to match the application's wording letter for
// letter.
const QString lateNotice =
    QStringLiteral("باتوجه به زمان درخواست شما، یک روز به مدت تعهد زمانی تعیین شده جهت توزیع مرسوله افزوده می شود");
const QString completeProfileNotice = QStringLiteral("برای ثبت درخواست می بایست ابتدا مشخصات خود را کامل نمایید");

class HomeTest : public HomeScreenTest
{
protected:
    Home& home() { return found<Home>(); }
    platform::display::DisplayObject* button(const char* name) { return partOf(home(), QString::fromLatin1(name)); }
    // Clears the log first, so the result covers this press alone. Several changes are joined by
    // commas, as in "signTurnPage -1,login -2", and no change gives an empty string.
    QString pressed(const char* name)
    {
        changes.clear();
        press(button(name));
        return changes.join(u',');
    }
};

TEST_F(HomeTest, SignedOutThePersonalButtonsOpenTheSignInAndTheOthersTheirServices)
{
    startApp();
    EXPECT_FALSE(home().preLoader()->visible());
    // The presses follow one another without a return to home, so each result stands for its own
    // change and not for a path.
    EXPECT_EQ(pressed("addressEdit_mc"), "login -1");
    EXPECT_EQ(pressed("profile_mc"), "login -1");
    EXPECT_EQ(pressed("submitOrder_mc"), "login -1");
    EXPECT_EQ(pressed("ServiceTable_mc"), "serviceTable -1");
    // The branch list itself hands a signed-out user on to the sign-in.
    EXPECT_EQ(pressed("asignTurn_mc"), "signTurnPage -1,login -2");
    EXPECT_EQ(home().profileFetch(), nullptr) << "nothing to fetch without a session";
}

// The order button: late in the day the notice shows over the new order's
// first page; each press starts a new, empty order.
TEST_F(HomeTest, TheOrderButtonWarnsFromOnePmThroughHalfPastSevenAndStartsAnEmptyOrder)
{
    // setTimeOfDay() builds a local time, so the zone has to stay set for the whole loop.
    const ZoneScope zone("Asia/Tehran");
    signIn(QStringLiteral("09121234567"));
    startApp();
    const struct {
        int hour, minute;
        bool warned;
    } cases[] = {{7, 30, true}, {7, 31, false}, {12, 59, false}, {13, 0, true}};
    // The warned span runs over midnight, from 13:00 to the end of minute 7:30. The clock is set
    // 15 seconds into the minute, so 7:30:15 still warns and 7:31:15 does not.
    for (const auto& c : cases) {
        UserProfileUi::data = profile(QStringLiteral("سارا"), QStringLiteral(""));
        SubmitRequestManager::DataSubmitRequest = std::make_shared<SubmitRequestManager::Order>();
        SubmitRequestManager::DataSubmitRequest->Title = QStringLiteral("سفارش قبلی");
        // Holding the old order keeps its memory in use, so a new order cannot get the same
        // address and the comparison below is reliable.
        const auto before = SubmitRequestManager::DataSubmitRequest;
        setTimeOfDay(c.hour, c.minute);
        EXPECT_EQ(pressed("submitOrder_mc"), "submitrequest1 -1") << c.hour << ":" << c.minute;
        EXPECT_EQ(message(), c.warned ? lateNotice : QString()) << c.hour << ":" << c.minute;
        ASSERT_NE(SubmitRequestManager::DataSubmitRequest, nullptr);
        EXPECT_NE(SubmitRequestManager::DataSubmitRequest, before);
        EXPECT_NE(SubmitRequestManager::DataSubmitRequest->Title, QStringLiteral("سفارش قبلی"));
        // An open notice would be read as the next round's message, and the button has to be
        // pressed from the home page again.
        Hints::hide();
        appManager::App::changePage(QStringLiteral("home"), 0);
        settle();
    }
}

TEST_F(HomeTest, WithoutACompleteProfileTheOrderButtonSendsToTheProfileAndMakesNoOrder)
{
    signIn(QStringLiteral("09121234567"));
    startApp();
    // Two incomplete states: no cached profile at all, and one whose last name is a null string.
    for (const std::optional<UserProfileUi::Profile>& cached :
         {std::optional<UserProfileUi::Profile>(), std::optional(profile(QStringLiteral("سارا"), QString()))}) {
        UserProfileUi::data = cached;
        const auto before = SubmitRequestManager::DataSubmitRequest;
        EXPECT_EQ(pressed("submitOrder_mc"), "userprofileUi -1");
        EXPECT_EQ(message(), completeProfileNotice);
        EXPECT_EQ(SubmitRequestManager::DataSubmitRequest, before);
        Hints::hide();
    }
}

TEST_F(HomeTest, TheListButtonShowsItsNoticeUntilClosedAndChangesNoPage)
{
    startApp();
    EXPECT_EQ(pressed("myList_mc"), "");
    const QString notice = contents::Contents::lang().t().text(QStringLiteral("collectionServiceNotice"));
    // Without this check an empty caption would equal an empty message, and the test would pass
    // with nothing shown.
    EXPECT_FALSE(notice.isEmpty());
    EXPECT_EQ(message(), notice);
    settle(300);
    EXPECT_EQ(message(), notice) << "the notice has no timer";
    EXPECT_TRUE(changes.isEmpty());
}

// Signing in starts a hidden profile fetch under the busy indicator; a
// second sign-in replaces it; the fetch is let go once its call has answered.
TEST_F(HomeTest, SigningInFetchesTheProfileUnderTheBusyIndicatorWithOneFetchAtATime)
{
    startApp();
    Home& shown = home();
    bool busyWhenActive = false;
    // A QPointer turns null when its object is destroyed, which is how the end of the replaced
    // fetch is seen.
    QPointer<UserProfileUi> first;
    // Added after the start, this listener sees what home has already done about the event. The
    // null check keeps the first fetch when ACTIVE comes again.
    Manager::userManager->addEventListener(EventManager::ACTIVE, [&] {
        busyWhenActive = shown.preLoader()->visible();
        if (first == nullptr)
            first = shown.profileFetch();
    });
    Manager::userManager->login(QStringLiteral("09121234567"));
    ASSERT_TRUE(pumpUntil([&] { return heard.contains(EventManager::LOGGED); }));
    Manager::userManager->activation(QStringLiteral("48213"));
    ASSERT_TRUE(pumpUntil([&] { return heard.contains(EventManager::ACTIVE); }));
    EXPECT_TRUE(busyWhenActive);
    ASSERT_NE(first, nullptr);
    // Sent by hand to stand for a second sign-in while the first fetch is still known.
    EventManager again(EventManager::ACTIVE);
    Manager::userManager->dispatchEvent(again);
    EXPECT_NE(shown.profileFetch(), first.data());
    settle(2);
    EXPECT_EQ(first, nullptr) << "the replaced fetch is gone";
    // Waits for both the stored profile and the released fetch, since the data alone does not show
    // that the fetch has ended.
    ASSERT_TRUE(pumpUntil([&] { return UserProfileUi::data.has_value() && shown.profileFetch() == nullptr; }));
    settle(2);
    EXPECT_FALSE(shown.preLoader()->visible());
    EXPECT_TRUE(heard.contains(EventManager::GET_USER_PROFILE));
}

TEST_F(HomeTest, ARefusedProfileHidesTheBusyIndicatorAndEndsTheFetch)
{
    signIn(QStringLiteral("09121234567"));
    // Set before the start, because the existing session makes home fetch the profile as soon as
    // the application runs.
    answerJson(QStringLiteral("/api/mainapi/UserProfile"),
               R"({"ErrorId":-1,"ErrorTitle":"پروفایل یافت نشد","Result":null})", -1);
    startApp();
    Home& shown = home();
    pumpUntil([&] { return shown.profileFetch() == nullptr; });
    settle(2);
    EXPECT_FALSE(shown.preLoader()->visible());
    EXPECT_EQ(shown.profileFetch(), nullptr);
    EXPECT_FALSE(UserProfileUi::data.has_value());
}

// The home part stays under an inner page, faded out: a finger drawn over
// the page scrolls that page only, and home comes back as it was left.
TEST_F(HomeTest, ADragOnAnInnerPageLeavesTheHomeWhereItWas)
{
    startApp();
    settle();
    const Home& home = found<Home>();
    const double left = home.y();
    open<Register>(QStringLiteral("register"));
    drag(QPointF(30, 800), QPointF(30, 300));
    settle(40);
    appManager::App::changePage(QStringLiteral("home"), 0);
    settle(40);
    EXPECT_NEAR(home.y(), left, 0.5);

    // At home it still scrolls.
    drag(QPointF(30, 800), QPointF(30, 300));
    settle(40);
    // The same drag moves home up here, so the unchanged position above is not the result of a
    // gesture that does nothing.
    EXPECT_LT(home.y(), left);
}

} // namespace

} // namespace post::ui::pages
