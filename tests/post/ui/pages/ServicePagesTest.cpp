#include "post/ui/pages/SubmitRequest3.h"
#include "post/ui/pages/SubmitRequest6.h"
#include "post/ui/pages/SubmitRequest7.h"
#include "post/ui/pages/SubmitRequest8.h"

#include "WizardPagesTesting.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

const QByteArray checkPath = "/api/mainapi/CheckSpecialService";
const QString noInternet = QStringLiteral("دسترسی به اینترنت امکان پذیر نمی باشد");

// The contents, service and care pages.
class ServicePagesTest : public WizardPagesTest {
protected:
    // Reads the expected text from the loaded language, so a reworded text does not break the
    // tests that compare against it.
    static QString text(const QString& key) { return contents::Contents::lang().t().text(key); }
    // True only when the tab is faded, takes no touch and lies under its visible cover, all three
    // together. The tab has to be a Container, since alpha and touch are read straight from the
    // cast's result.
    static bool dimmed(const platform::display::DisplayObject& page, const QString& tab, const QString& cover)
    {
        const auto* shown = qobject_cast<const platform::display::Container*>(partOf(page, tab));
        return shown->alpha() == SubmitRequest6::dimmed && !shown->touchEnabled() && partOf(page, cover)->visible();
    }
    // Fills in a route between two states, opens the page and taps T3, which leaves the list of
    // delivery times open. The caller has to answer that list before a check is sent. The route is
    // set before the page opens, and its codes return as numbers in the request body: "301" is
    // sent as 301.
    SubmitRequest6& specialChosen()
    {
        order().OriginStateId = 8;
        order().OriginPlaceId = "301";
        order().DestinationStateId = 11;
        order().DestinationPlaceId = "410";
        SubmitRequest6& page = open<SubmitRequest6>();
        tapOn(page, "T3");
        return page;
    }
};

// Two things open the gate, a description and the ticked statement, but the length of the
// description is judged only when the gate is tapped.
TEST_F(ServicePagesTest, TheContentsAreRequiredAndCheckedOnTheTap)
{
    SubmitRequest3& page = open<SubmitRequest3>();
    EXPECT_EQ(page.description()->title(), SubmitRequest3::contentsCaption);
    EXPECT_FALSE(gateOpen());
    type(page.description(), "کتاب");
    EXPECT_EQ(order().Description, "کتاب");
    EXPECT_FALSE(gateOpen()) << "the statement is required too";
    click(Obj::get("tick_mc", page.prohibited()));
    EXPECT_EQ(order().Prohibited, "true");
    EXPECT_TRUE(gateOpen());

    // Each pair is a typed text and the refusal expected for it. Blanks, tabs and line breaks
    // count as empty, one letter is too short, and two letters pass. The null string marks the
    // text that is accepted.
    const std::pair<QString, QString> cases[] = {
        {" \t\n ", QStringLiteral("لطفا محتوای مرسوله را وارد نمایید")},
        {"ک", SubmitRequest3::tooShort},
        {"کت", QString()},
    };
    for (const auto& [typed, refusal] : cases) {
        // Clearing the page change and the hint first keeps a case from passing on what the one
        // before it left behind.
        next.clear();
        Hints::hide();
        type(page.description(), typed);
        tapGate();
        if (refusal.isNull())
            EXPECT_EQ(next, QStringList{"submitrequest5"});
        else
            EXPECT_EQ(shownText(), refusal) << typed.toStdString();
    }

    // The second click takes the tick away, and the order then holds an empty text, not "false".
    click(Obj::get("tick_mc", page.prohibited()));
    EXPECT_EQ(order().Prohibited, "");
    EXPECT_FALSE(gateOpen());
}

TEST_F(ServicePagesTest, TheStatementIsShownFromTheOrderAndTheRulesOpenWithABackButton)
{
    order().Prohibited = "true";
    order().Description = "کتاب";
    SubmitRequest3& page = open<SubmitRequest3>();
    EXPECT_TRUE(page.prohibited()->status);
    EXPECT_TRUE(gateOpen());
    tapOn(page, "impermissible_mc");
    EXPECT_EQ(generalText(), text("impermissible"));
    EXPECT_TRUE(pressGeneral("بازگشت"));
}

TEST_F(ServicePagesTest, TabsARouteOrAWeightRulesOutAreDimmedAndSayWhy)
{
    struct Case {
        QString origin, destination, weight;
        bool cityCourier, special;
    };
    // An empty route rules nothing out. A weight of 30000 still allows the special service and
    // 30001 does not. From 301 to 301 the city courier stays available, while from 301 to 410 it
    // is dimmed.
    const Case cases[] = {
        {"", "", "30000", true, true},
        {"301", "301", "30001", true, false},
        {"301", "410", "", false, true},
    };
    for (const Case& c : cases) {
        order().OriginPlaceId = c.origin;
        order().DestinationPlaceId = c.destination;
        order().Weight = c.weight;
        SubmitRequest6& page = open<SubmitRequest6>();
        EXPECT_EQ(dimmed(page, "T5", "b5Desable_mc"), !c.cityCourier) << c.origin.toStdString();
        // The cover is checked by itself too: dimmed() is already false when just one of its three
        // signs is missing, so a cover left over a usable tab would slip through.
        EXPECT_EQ(partOf(page, "b5Desable_mc")->visible(), !c.cityCourier);
        EXPECT_EQ(dimmed(page, "T3", "b3Desable_mc"), !c.special) << c.weight.toStdString();
        EXPECT_EQ(partOf(page, "b3Desable_mc")->visible(), !c.special);
        if (!c.cityCourier) {
            // The tap goes to the cover, because the dimmed tab under it takes no touch.
            tapOn(page, "b5Desable_mc");
            EXPECT_EQ(shownText(), text(SubmitRequest6::cityOnlyKey));
        }
        if (!c.special) {
            tapOn(page, "b3Desable_mc");
            EXPECT_EQ(shownText(), text("specialServiceWeightLimit"));
        }
        Hints::hide();
        leave(page);
    }
}

// The tab rows of the service and insurance pages keep the page's side
// margins: they line up with the next-step button under them, tab beside
// tab without one over the next.
TEST_F(ServicePagesTest, TheTabRowsLineUpWithTheNextStepButton)
{
    // Takes the tabs from right to left and measures everything in the page's own coordinates, so
    // that tabs and button can be compared.
    const auto row = [this](const platform::display::DisplayObject& page, const QStringList& tabs, const QString& gate) {
        const QRectF button = partOf(page, gate)->getBounds(&page);
        // A tab's bounds take in half its outline on each side.
        const double outline = 2;
        const double right = partOf(page, tabs.first())->getBounds(&page).right();
        // Starting one outline beyond the right edge lets the first tab pass its own check. After
        // that, left is the left edge of the tab before: with that edge at 300, the next tab may
        // reach 302 but no further.
        double left = right + outline;
        for (const QString& tab : tabs) {
            const QRectF shown = partOf(page, tab)->getBounds(&page);
            EXPECT_LE(shown.right(), left + outline) << tab.toStdString() << " overlaps the tab to its right";
            left = shown.left();
        }
        // After the loop, left is the left edge of the last tab, so left and right span the whole
        // row.
        EXPECT_DOUBLE_EQ((left + right) / 2, button.center().x()) << gate.toStdString() << ": centred";
        EXPECT_NEAR(right - left, button.width(), outline) << gate.toStdString() << ": as wide";
    };
    SubmitRequest6& service = open<SubmitRequest6>();
    row(service, {"T1", "T2", "T3", "T5"}, "submitrequest7");
    leave(service);
    SubmitRequest8& insurance = open<SubmitRequest8>();
    row(insurance, {"R1", "R2", "R3", "R5"}, QStringLiteral("submitrequestPageّFinal"));
    leave(insurance);
}

// Choosing T2 turns parcel type 1 into 3, and choosing T1 turns it back into 1 and leaves no
// delivery time.
TEST_F(ServicePagesTest, TheRegisteredServiceGivesTheTypeItsFormAndAnotherServiceTakesItBack)
{
    order().ParcelType = 1;
    SubmitRequest6& page = open<SubmitRequest6>();
    EXPECT_FALSE(gateOpen());
    tapOn(page, "T2");
    EXPECT_EQ(order().ParcelServiceType, 2);
    EXPECT_EQ(order().ParcelType, 3);
    EXPECT_TRUE(gateOpen());
    tapOn(page, "T1");
    EXPECT_EQ(order().ParcelType, 1);
    EXPECT_EQ(order().SpsTls, 0);
    tapGate();
    EXPECT_EQ(next, QStringList{"submitrequest7"});
    leave(page);

    // A stored service is shown and asks nothing.
    order().ParcelServiceType = 3;
    // Type 4 does not go with stored service 3, so opening the page is enough to bring it back to
    // 2, without a tap.
    order().ParcelType = 4;
    SubmitRequest6& again = open<SubmitRequest6>();
    EXPECT_TRUE(isSelected(again, "T3"));
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_EQ(order().ParcelType, 2);
    EXPECT_EQ(countOf(checkPath), 0);
}

TEST_F(ServicePagesTest, ADeliveryTimeIsCheckedWithTheServerAndAnAllowedOneOpensTheGate)
{
    specialChosen();
    EXPECT_EQ(order().ParcelServiceType, 3);
    EXPECT_EQ(generalTitle(), shaped(SubmitRequest6::timesTitle));
    EXPECT_EQ(generalText(), text(SubmitRequest6::timesNoticeKey));
    // The number beside each title is what the order keeps and the server receives: the second
    // entry gives SpsTls 2 and SPSTimeCode 2.
    EXPECT_EQ(entries(), (QList<QPair<QString, int>>{{"توزیع امروز حداکثر تا ساعت ۲۲", 1},
                                                     {"توزیع روز بعد حداکثر تا ساعت ۱۰", 2},
                                                     {"توزیع روز بعد حداکثر تا ساعت ۱۲", 3}}));
    EXPECT_FALSE(gateOpen()) << "no gate while the time is open";
    ASSERT_TRUE(pressGeneral("توزیع روز بعد حداکثر تا ساعت ۱۰"));
    EXPECT_EQ(order().SpsTls, 2);
    EXPECT_EQ(SubmitRequest6::Zaman, "توزیع روز بعد حداکثر تا ساعت ۱۰");
    EXPECT_FALSE(gateOpen()) << "the gate waits for the answer";
    ASSERT_TRUE(until([&] { return gateOpen(); }));
    // The whole body is compared, so an extra or missing field fails as well as a wrong value.
    EXPECT_EQ(lastBody(server.requests(), checkPath),
              (QJsonObject{{"FirstStateCode", 8}, {"FirstCityCode", 301}, {"LastStateCode", 11},
                           {"LastCityCode", 410}, {"SPSTimeCode", 2}}));
}

// Closing the list with the back button does not leave the service without a time: the first entry
// is taken and checked with the server as if it had been picked.
TEST_F(ServicePagesTest, LeavingTheTimesTakesTheFirst)
{
    specialChosen();
    ASSERT_TRUE(pressGeneral("بازگشت"));
    EXPECT_EQ(order().SpsTls, 1);
    EXPECT_EQ(SubmitRequest6::Zaman, "توزیع امروز حداکثر تا ساعت ۲۲");
    ASSERT_TRUE(requestsReached(1));
    ASSERT_TRUE(until([&] { return countOf(checkPath) == 1; }));
    EXPECT_EQ(lastBody(server.requests(), checkPath)["SPSTimeCode"].toInt(), 1);
}

TEST_F(ServicePagesTest, ARefusedDayClosesTheGateAndListsTheDaysOnTheirOwnLine)
{
    order().ParcelServiceType = 1;
    SubmitRequest6& page = specialChosen();
    // The answer is set before the time is pressed, because that press sends the check.
    answerWith(QString::fromLatin1(checkPath), 200,
               R"({"ErrorId":-1,"ErrorTitle":"شنبه,یکشنبه,دوشنبه","Result":false})");
    ASSERT_TRUE(pressGeneral("توزیع روز بعد حداکثر تا ساعت ۱۲"));
    ASSERT_TRUE(until([&] { return Hints::isOpen(); }));
    // Only the first comma becomes a line break: the first day stands alone, and the other two
    // share the next line with their comma.
    EXPECT_EQ(shownText(), text(SubmitRequest6::refusedKey) + "\n\nشنبه\nیکشنبه,دوشنبه");
    EXPECT_FALSE(gateOpen());
    // Ten seconds and a few frames go by to show that this hint does not close by itself.
    advance(10000);
    stepFrames(8);
    EXPECT_TRUE(Hints::isOpen()) << "it stays until closed";
    Hints::hide();

    // A text without commas stays as it is; another service opens the gate again.
    answerWith(QString::fromLatin1(checkPath), 200, R"({"ErrorId":-2,"ErrorTitle":"هیچ روزی","Result":false})");
    // Tapping the service that is already chosen brings the list of times up again, so another
    // time can be tried after a refusal.
    tapOn(page, "T3");
    ASSERT_TRUE(pressGeneral("توزیع روز بعد حداکثر تا ساعت ۱۲"));
    ASSERT_TRUE(until([&] { return Hints::isOpen(); }));
    EXPECT_EQ(shownText(), text(SubmitRequest6::refusedKey) + "\n\nهیچ روزی");
    tapOn(page, "T1");
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(order().SpsTls, 0);
}

// A check that gets no answer counts as a refusal: the gate stays closed, and the text is about
// the connection, not about the days.
TEST_F(ServicePagesTest, ALostCheckSaysSoAndClosesTheGate)
{
    order().ParcelServiceType = 1;
    specialChosen();
    StandIn::Behaviour dropped;
    dropped.mode = "drop";
    server.setBehaviour(QString::fromLatin1(checkPath), dropped);
    ASSERT_TRUE(pressGeneral("توزیع روز بعد حداکثر تا ساعت ۱۰"));
    ASSERT_TRUE(until([&] { return shownText() == noInternet; }));
    EXPECT_FALSE(gateOpen());
}

TEST_F(ServicePagesTest, TheHelpOpensItsText)
{
    SubmitRequest6& page = open<SubmitRequest6>();
    tapOn(page, "help_mc");
    EXPECT_EQ(generalText(), text("help"));
    // The comparison above would also hold if both sides fell back to the same short placeholder,
    // so the length is checked too.
    EXPECT_GT(generalText().size(), 40) << "more than the word help";
}

// Ticks stay on the page until it is left, and only then are they written to the order.
TEST_F(ServicePagesTest, TheCareBoxesShowTheOrderAndReachItWhenThePageGoes)
{
    order().IsLiquid = true;
    SubmitRequest7& page = open<SubmitRequest7>();
    EXPECT_TRUE(gateOpen()) << "nothing is required";
    EXPECT_FALSE(page.breakable()->status);
    EXPECT_TRUE(page.liquid()->status);
    click(Obj::get("tick_mc", page.breakable()));
    click(Obj::get("tick_mc", page.liquid()));
    EXPECT_FALSE(order().IsBreakable) << "not before the page goes";
    leave(page);
    EXPECT_TRUE(order().IsBreakable);
    EXPECT_FALSE(order().IsLiquid);
    // The package flag follows from the boxes when the page goes: with breakable ticked it is
    // true, and with neither box ticked it is false.
    EXPECT_TRUE(order().NonStandardPackage);

    SubmitRequest7& again = open<SubmitRequest7>();
    click(Obj::get("tick_mc", again.breakable()));
    leave(again);
    EXPECT_FALSE(order().NonStandardPackage);
}

} // namespace

} // namespace post::ui::pages
