// Signed in, open my orders from the side menu and find the demo
// customer's orders on their cards.
#include "JourneyTesting.h"

namespace {

class MyOrdersJourney : public Journey
{
protected:
    void walk(bool dropOne)
    {
        signIn();
        if (dropOne)
            dropNext(QStringLiteral("/api/mainapi/userrequest"));
        tap(QStringLiteral("menuSwitch_mc"));
        tapText(QStringLiteral("سفارش‌های پستی من"));
        ASSERT_EQ(page(), "userrequestUi");
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            retry(QString());
        }
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("سفارش 1")); }, "the orders"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    }
};

TEST_F(MyOrdersJourney, SeeTheOrdersInMyOrders) { walk(false); }
TEST_F(MyOrdersJourney, SeeTheOrdersInMyOrdersThroughADroppedAnswer) { walk(true); }

} // namespace
