// From the service desk, price a parcel from Rey to Kashan in the calculator,
// see its price broken down and the form kept as it was.
#include "JourneyTesting.h"

#include "Obj.h"
#include "PopMenu1.h"

#include <algorithm>

namespace {

class PriceJourney : public Journey
{
protected:
    static inline const QString weight = QStringLiteral("1500");
    // The places picked, as their boxes show them once picked.
    static inline const QStringList places = {QStringLiteral("تهران"), QStringLiteral("ری"),
                                              QStringLiteral("اصفهان"), QStringLiteral("کاشان")};

    // Opens the place box and picks the place of that name from its list.
    void pick(const QString& box, const QString& place)
    {
        tap(box);
        ASSERT_TRUE(waitFor([&] { return PopMenu1::isOpen() && showsText(place); }, box + " list"));
        tapText(place);
        EXPECT_FALSE(PopMenu1::isOpen()) << "the list closes on the pick";
    }

    void fillIn()
    {
        pick(QStringLiteral("group1_state"), places[0]);
        pick(QStringLiteral("group1_city"), places[1]);
        pick(QStringLiteral("group2_state"), places[2]);
        pick(QStringLiteral("group2_city"), places[3]);
        type(QStringLiteral("Weight_mc"), weight);
        // The registered service, no valuables to insure; far down the form.
        tap(QStringLiteral("T2"));
        tap(QStringLiteral("R1"));
        tap(QStringLiteral("robot_mc"));
    }

    // The part and all that holds it drawn at full strength (the closed
    // breakdown is there, only see-through).
    bool opaque(const QString& name, const QString& within)
    {
        const auto holders = Obj::getAllChilds(within, &stage(), true);
        const auto parts = holders.empty() ? decltype(holders)() : Obj::getAllChilds(name, holders.front(), true);
        if (parts.empty())
            return false;
        for (const platform::display::DisplayObject* node = parts.front(); node != nullptr; node = node->parent())
            if (node->alpha() < 1 || !node->visible())
                return false;
        return true;
    }

    bool showsEvery(const QStringList& words)
    {
        return std::all_of(words.begin(), words.end(), [&](const QString& w) { return showsText(w); });
    }

    void walk(bool dropOne)
    {
        openServiceDesk();
        tapText(QStringLiteral("نرخ نامه مرسولات پستی"));
        ASSERT_EQ(page(), "getCalcPrice");
        fillIn();
        if (dropOne)
            dropNext(QStringLiteral("/api/mainapi/CalcPrice"));
        tap(QStringLiteral("submit_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            retry(QStringLiteral("submit_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("141,000")); }, "the price")) << page().toStdString();
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
        EXPECT_FALSE(showsNoInternet());
        // The parts of the price open under it, the postage first.
        tapText(QStringLiteral("جزئیات هزینه"));
        EXPECT_TRUE(waitFor(
            [&] {
                return showsEvery({QStringLiteral("کرایه پستی"), QStringLiteral("85,000")})
                       && opaque(QStringLiteral("list_mc"), QStringLiteral("detailMovie_mc"));
            },
            "the price broken down"));

        // Back on the form, all it was given is there to change and price again.
        tap(QStringLiteral("back_css"));
        ASSERT_EQ(page(), "getCalcPrice");
        EXPECT_TRUE(waitFor([&] { return showsEvery(places); }, "the form as it was")) << "the places picked";
        EXPECT_EQ(textOf(QStringLiteral("Weight_mc")), weight);
    }
};

TEST_F(PriceJourney, PriceAnItem) { walk(false); }
TEST_F(PriceJourney, PriceAnItemThroughADroppedAnswer) { walk(true); }

} // namespace
