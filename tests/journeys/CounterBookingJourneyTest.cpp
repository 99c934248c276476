// Find a post office on the list and book a counter slot there.
#include "JourneyTesting.h"

#include "Obj.h"
#include "post/ui/pages/signTurn/SignTimeMinutes.h"

namespace {

using post::ui::pages::signTurn::SignTimeMinutes;

class CounterBookingJourney : public Journey
{
protected:
    static inline const QString branch = QStringLiteral("باجه نوبت دهی 1");

    // What the slot's face shows: free, taken or the customer's own.
    static int faceOf(const SignTimeMinutes& slot)
    {
        const auto* face = Obj::get<platform::display::Clip>(QStringLiteral("back_mc"), &slot);
        return face != nullptr ? face->currentFrame() : 0;
    }
    // The first slot of the day shown that is free and in view.
    SignTimeMinutes* freeSlot()
    {
        for (auto* object : Obj::findAllClass(&SignTimeMinutes::staticMetaObject, &stage())) {
            auto* slot = static_cast<SignTimeMinutes*>(object);
            if (faceOf(*slot) == SignTimeMinutes::freeFrame && Obj::getVisible(slot)
                && Obj::isAccesibleByMouse(slot, false))
                return slot;
        }
        return nullptr;
    }
    // The day with a free slot: the days after today, one by one, as the customer looks.
    SignTimeMinutes* dayWithAFreeSlot()
    {
        for (int day = 0; day < 7; ++day) {
            // The day's taken slots come, and the busy sign goes.
            wait(2500);
            step(QStringLiteral("the day's slots"));
            if (freeSlot() != nullptr)
                return freeSlot();
            tap(QStringLiteral("next_mc"));
        }
        return nullptr;
    }
    // The slot of that start as the day shows it now (a new answer redraws the day).
    SignTimeMinutes* slotAt(const QDateTime& start)
    {
        for (auto* object : Obj::findAllClass(&SignTimeMinutes::staticMetaObject, &stage()))
            if (auto* slot = static_cast<SignTimeMinutes*>(object); slot->myDate == start && Obj::getVisible(slot))
                return slot;
        return nullptr;
    }
    void book(SignTimeMinutes& slot)
    {
        tapSlot(slot);
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("بله")); }, "sure?")) << message().toStdString();
        tapText(QStringLiteral("بله"));
    }
    void tapSlot(SignTimeMinutes& slot) { tapPart(slot, QStringLiteral("tap the slot")); }

    void walk(bool dropOne)
    {
        signIn();
        tap(QStringLiteral("asignTurn_mc"));
        ASSERT_EQ(page(), "signTurnPage");
        ASSERT_TRUE(waitFor([&] { return showsText(branch); }, "the branches"));
        tapText(branch);
        SignTimeMinutes* slot = dayWithAFreeSlot();
        ASSERT_NE(slot, nullptr) << "no free slot in a week";
        const QDateTime start = slot->myDate;
        if (dropOne)
            dropNext(QStringLiteral("/reserve/api/mainapi/ReservePost"));
        book(*slot);
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            closeMessage();
            // A booking lost on the way is made again by the customer only.
            ASSERT_NE(slotAt(start), nullptr);
            book(*slotAt(start));
        }
        ASSERT_TRUE(waitFor(
            [&] {
                const SignTimeMinutes* shownSlot = slotAt(start);
                return shownSlot != nullptr && faceOf(*shownSlot) == SignTimeMinutes::ownFrame;
            },
            "booked"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
        // The stand-in lists it among the customer's appointments.
        const QByteArray mine = server.control("GET", "/reserve/api/mainapi/UserReserveList", {}, {},
                                               "standin-session-token-5f2c");
        EXPECT_TRUE(mine.contains(start.toOffsetFromUtc(12600).toString(Qt::ISODate).toUtf8())) << mine.toStdString();
    }
};

TEST_F(CounterBookingJourney, FindAPostOfficeAndBookASlot) { walk(false); }
TEST_F(CounterBookingJourney, FindAPostOfficeAndBookASlotThroughADroppedAnswer) { walk(true); }

} // namespace
