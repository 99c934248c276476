/*
 * Puts a ReservedTurnButton on the running application's stage and checks which reservation it
 * shows, what its dialog says and when it asks the server again. place() serves the reservations
 * before it makes the button, which then loads them, and showsTurn() waits until the button has
 * become visible. Links the button opens are caught in a list, so the tests can read the map
 * address.
 */
#include "post/ui/pages/signTurn/CounterBookingTesting.h"

#include "post/ui/pages/signTurn/ReservedTurnButton.h"

#include <gtest/gtest.h>

namespace post::ui::pages::signTurn {

namespace {

// The button alone on a test screen of its own, over the application.
class ReservedTurnButtonTest : public CounterBookingTest {
protected:
    void SetUp() override
    {
        CounterBookingTest::SetUp();
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The button leaves the stage before the base class tears down. It is null if a test never
        // called place().
        if (button)
            stage().removeChild(button.get());
        CounterBookingTest::TearDown();
    }

    static QByteArray turns(const QList<std::pair<QDateTime, QString>>& starts)
    {
        QJsonArray rows;
        // The members of a braced list are evaluated in order, so the first row gets 40 in its
        // Address and 41 as its Id, the second 41 and 42.
        int id = 40;
        for (const auto& [start, name] : starts)
            rows.append(QJsonObject{{"ReservedDate", wireDate(start)},
                                    {"Name", name},
                                    {"Address", QStringLiteral("میدان انقلاب، خیابان %1").arg(id)},
                                    {"Latitude", 35.7},
                                    {"Longitude", 51.39},
                                    {"Id", ++id}});
        return answer(rows);
    }
    void place(const QByteArray& reservations)
    {
        serve(turnsPath, reservations, -1);
        button = platform::display::make<ReservedTurnButton>();
        stage().addChild(button);
        settle(2);
    }
    bool showsTurn() { return waitFor([&] { return button->visible(); }); }
    QString timeShown() const { return textOf(button.get(), "time_mc"); }

    platform::display::Ref<ReservedTurnButton> button;
    QList<QUrl> opened;
};

TEST_F(ReservedTurnButtonTest, ShowsTheLatestReservationPastOnesIncluded)
{
    // One 40 days back and one coming: the later one shows.
    place(turns({{today(9, 5).addDays(-40), "باجه قدیمی"}, {today(9, 5).addDays(3), "باجه نوبت دهی"}}));
    ASSERT_TRUE(showsTurn());
    // Today is 1405/10/07, so three days later is 1405/10/10; forty days before today is
    // 1405/08/27.
    EXPECT_EQ(timeShown(), shownAs("ReservedTurnTime", "1405/10/10    09:05", false));

    // Only a past one: it still shows.
    stage().removeChild(button.get());
    // place() overwrites the Ref, so the earlier button was taken off the stage first; otherwise
    // two would stand there.
    place(turns({{today(9, 5).addDays(-40), "باجه قدیمی"}}));
    ASSERT_TRUE(waitFor([&] { return timeShown() == shownAs("ReservedTurnTime", "1405/08/27    09:05", false); }));
    EXPECT_TRUE(button->visible());

    // None: hidden.
    stage().removeChild(button.get());
    place(answer({}));
    ASSERT_TRUE(waitFor([&] { return !button->visible(); }));
    EXPECT_EQ(requestsTo(turnsWire).back().header("Token"), standInToken.toUtf8());
}

TEST_F(ReservedTurnButtonTest, ATapTellsWhenAndWhereAndOpensTheMapApplication)
{
    place(turns({{today(9, 5).addDays(3), "باجه نوبت دهی"}}));
    ASSERT_TRUE(showsTurn());
    tapOn(*button);
    ASSERT_TRUE(PopMenu1::isOpen());
    // The dialog writes the hour without a leading zero, 9:05, where the button itself shows
    // 09:05. The 40 is the number that turns() puts in the first row's Address.
    EXPECT_EQ(generalText(), "نوبت شما ساعت\n9:05\nبه تاریخ\n1405/10/10\nشعبه باجه نوبت دهی به آدرس\n"
                             "میدان انقلاب، خیابان 40");
    const auto& entries = PopMenu1::instance->shownContent()->buttonList;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].title(), "مشاهده روی نقشه");
    EXPECT_EQ(entries[0].data()->buttonFrame, 1u);
    EXPECT_EQ(entries[1].title(), "بازگشت");
    EXPECT_EQ(entries[1].data()->buttonFrame, 0u);
    EXPECT_FALSE(PopMenu1::instance->timerRunning());

    // The back key closes it and opens nothing.
    pressBack();
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(opened.isEmpty());

    tapOn(*button);
    pressGeneral(QStringLiteral("مشاهده روی نقشه"));
    ASSERT_EQ(opened.size(), 1);
    // The fully encoded form is needed because the branch name is looked for as percent-encoded
    // text below.
    const QString address = opened.front().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(address.startsWith("geo:35.7,51.39?z=1&q=35.7,51.39")) << address.toStdString();
    EXPECT_TRUE(address.contains(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("باجه نوبت دهی")))));
}

TEST_F(ReservedTurnButtonTest, SigningOutHidesItAndEachTriggerReloadsOnce)
{
    place(turns({{today(9, 5).addDays(3), "باجه نوبت دهی"}}));
    ASSERT_TRUE(showsTurn());
    // A second button on the same state asks again, and the triggers still hold one listener each.
    const auto placed = requestsTo(turnsWire).size();
    auto second = platform::display::make<ReservedTurnButton>();
    stage().addChild(second);
    ASSERT_TRUE(reached(turnsWire, std::size_t(placed + 1)));

    // Coming back to the foreground reloads once.
    runtime.application().deactivate();
    runtime.application().activate();
    ASSERT_TRUE(reached(turnsWire, std::size_t(placed + 2)));
    settle(10);
    // Two buttons are on the stage, but the return to the foreground may add one request only. The
    // frames settled before this give a second one time to appear.
    EXPECT_EQ(requestsTo(turnsWire).size(), placed + 2);

    // Signed out: hidden at once, whatever the last answer held, and nothing asked.
    post::core::Manager::userManager->logoff();
    settle(10);
    // The last answer still held a coming reservation, so it is the sign-out that has to hide both
    // buttons.
    EXPECT_FALSE(button->visible());
    EXPECT_FALSE(second->visible());
    // TearDown removes only the first button, so this one has to be removed here.
    stage().removeChild(second.get());
}

} // namespace

} // namespace post::ui::pages::signTurn
