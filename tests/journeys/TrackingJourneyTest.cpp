// From the service desk, track an item that is on its way, then one the
// post does not know.
#include "JourneyTesting.h"

namespace {

class TrackingJourney : public Journey
{
protected:
    static inline const QString delivered = QStringLiteral("118500123456789012340000");
    static inline const QString unknown = QStringLiteral("118599999999999999999999");

    // Both tests take this one path. With dropOne set, the first answer is lost and the same
    // search is sent again without retyping, so the two runs meet at the wait for the accepted
    // item.
    void walk(bool dropOne)
    {
        openServiceDesk();
        tapText(QStringLiteral("رهگیری مرسولات پستی"));
        ASSERT_EQ(page(), "tracking");
        tapText(QStringLiteral("رهگیری مرسوله پستی"));
        ASSERT_EQ(page(), "gettrack");

        type(QStringLiteral("barCode_mc"), delivered);
        // The drop must be armed before the tap, because it applies to the next request to that
        // address.
        if (dropOne)
            dropNext(QStringLiteral("/api/mainapi/gettrack"));
        tap(QStringLiteral("sendRequest_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            EXPECT_EQ(textOf(QStringLiteral("barCode_mc")), delivered) << "the barcode typed stays";
            retry(QStringLiteral("sendRequest_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("مرسوله پذیرش شد")); }, "found"));
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();

        type(QStringLiteral("barCode_mc"), unknown);
        tap(QStringLiteral("sendRequest_mc"));
        // The page still holds the first search's outcome here, so the wait is for the exact
        // message and not for a change on the page.
        ASSERT_TRUE(waitFor([&] { return message() == QStringLiteral("مرسوله ای با این شناسه یافت نشد"); }, "not found"))
            << message().toStdString();
    }
};

TEST_F(TrackingJourney, TrackAnItemFoundAndNotFound) { walk(false); }
TEST_F(TrackingJourney, TrackAnItemFoundAndNotFoundThroughADroppedAnswer) { walk(true); }

} // namespace
