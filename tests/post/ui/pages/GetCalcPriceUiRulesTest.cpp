/*
 * Checks how choices on the price form limit and reset one another. Cities and weight decide
 * whether T3 and T5 can be used; the service decides the panel shown, the place of the submit
 * button, the option boxes and the delivery times. Each effect is read from the clips, from the
 * form's fields and often from the cache, since these have to agree. T3 is greyed on an empty
 * form, so places in two different cities are picked before it is selected.
 */
#include "CalculatorTesting.h"

#include "contents/Contents.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Form = GetCalcPriceUi;

const QString service = TabItemParcelServiceType::GROUPNAME;
const QString kind = TabItemParcelType::GROUPNAME;

class GetCalcPriceUiRulesTest : public CalculatorTest {
protected:
    bool greyed(const QString& name) const
    {
        auto& part = get<platform::display::Clip>(name);
        return part.alpha() == Form::greyedAlpha && !part.touchEnabled() && !part.touchChildren();
    }
    // Not the plain opposite of greyed(): a part with only its alpha or only one touch flag
    // changed is neither, so a half-done change fails both checks.
    bool available(const QString& name) const
    {
        auto& part = get<platform::display::Clip>(name);
        return part.alpha() == 1 && part.touchEnabled() && part.touchChildren();
    }
    bool shown(const QString& name) const { return get(name).visible(); }
    bool ticked(const QString& box) const { return get<ChekButton>(box).status; }
    bool selectedTab(const QString& name) const { return get<TabItemParcelServiceType>(name).isSelected(); }

    // Origin province افغانستان, city عراق; the destination's city given.
    void places(const QString& destinationCity)
    {
        ASSERT_TRUE(pick("group1_state", afghanistan));
        ASSERT_TRUE(pick("group1_city", iraq));
        ASSERT_TRUE(pick("group2_state", iran));
        ASSERT_TRUE(pick("group2_city", destinationCity));
    }
};

TEST_F(GetCalcPriceUiRulesTest, TheCitiesDecideBetweenTheCourierAndTheTimedService)
{
    openForm();
    // Two empty boxes count as the same city: T5 is open and T3 greyed, just as when one city is
    // picked for both ends.
    EXPECT_TRUE(available("T5")) << "both boxes empty";
    EXPECT_TRUE(greyed("T3"));
    EXPECT_TRUE(shown("t3Desable2_mc"));

    places(afghanistan);
    EXPECT_TRUE(greyed("T5"));
    EXPECT_TRUE(shown("b5Desable_mc"));
    EXPECT_TRUE(available("T3"));
    EXPECT_FALSE(shown("t3Desable2_mc"));

    // T3 and one option are chosen first, so that the switch to a single city has something to
    // reset.
    select(service, "T3");
    tick("c_1");
    ASSERT_TRUE(pick("group2_city", iraq));
    EXPECT_TRUE(available("T5"));
    EXPECT_FALSE(shown("b5Desable_mc"));
    EXPECT_TRUE(greyed("T3"));
    EXPECT_TRUE(shown("t3Desable2_mc"));
    EXPECT_EQ(form()->ParcelServiceType, 0) << "the chosen T3 is reset";
    for (const char* tab : {"T1", "T2", "T3", "T5"})
        EXPECT_FALSE(selectedTab(tab)) << tab;
    // With no service chosen, the boxes c_1 to c_9 are all greyed and cleared. c_10 does not
    // depend on the service.
    for (int box = 1; box <= 9; ++box) {
        EXPECT_TRUE(greyed(QStringLiteral("c_%1").arg(box))) << box;
        EXPECT_FALSE(ticked(QStringLiteral("c_%1").arg(box))) << box;
    }
    EXPECT_TRUE(available("c_10"));
    // The reset is stored as T0, which reads back as number 0, no service.
    EXPECT_EQ(cashObject()->value("ParcelServiceType").toString(), "T0");

    select(service, "T5");
    ASSERT_TRUE(pick("group2_city", afghanistan));
    EXPECT_EQ(form()->ParcelServiceType, 0) << "the chosen T5 is reset";
    EXPECT_FALSE(selectedTab("T5"));
}

TEST_F(GetCalcPriceUiRulesTest, AWeightAboveThirtyKilogramsGreysTheTimedService)
{
    openForm();
    places(afghanistan);
    select(service, "T3");
    // The limit is 30000 g: 30001 greys T3 and drops the choice, and typing exactly 30000 makes
    // the tab available again, though not chosen.
    type("Weight_mc", "30001");
    EXPECT_TRUE(greyed("T3"));
    EXPECT_TRUE(shown("b3Desable_mc"));
    EXPECT_EQ(form()->ParcelServiceType, 0);
    type("Weight_mc", "30000");
    EXPECT_TRUE(available("T3"));
    EXPECT_FALSE(shown("b3Desable_mc"));

    // Greyed by the one city, then the cities differ again at exactly 30 kg: it stays greyed.
    ASSERT_TRUE(pick("group2_city", iraq));
    ASSERT_TRUE(greyed("T3"));
    ASSERT_TRUE(pick("group2_city", afghanistan));
    EXPECT_TRUE(greyed("T3"));
    EXPECT_FALSE(shown("t3Desable2_mc"));
    // The overlay for the single city is already gone; typing a lower weight is what frees the
    // tab.
    type("Weight_mc", "29999.5");
    EXPECT_TRUE(available("T3"));
}

TEST_F(GetCalcPriceUiRulesTest, AProvincePickComparesTheCitiesBeforeItsCityIsCleared)
{
    openForm();
    places(iraq);
    ASSERT_TRUE(greyed("T3"));
    ASSERT_TRUE(pick("group1_state", iran));
    // At the moment of the comparison both boxes still held city 3, so T5 stays open. Comparing
    // after the clearing would set 0 against 3 and open T3 instead.
    EXPECT_EQ(get<GetCitiesDropDownUi>("group1_city").Id(), 0) << "the picker cleared the city after";
    EXPECT_TRUE(available("T5"));
    EXPECT_TRUE(greyed("T3"));
}

TEST_F(GetCalcPriceUiRulesTest, TheServiceSetsThePanelsTheSubmitButtonAndTheOptions)
{
    openForm();
    places(afghanistan);
    // Read before a service is selected, because T5 shows no panel and must put the button back
    // where it was drawn.
    const double drawn = get("submit_mc").y();
    struct Case {
        const char* tab;
        bool timedPanel, otherPanel;
        double submitY;
        // Boxes c_1 to c_9 after all were ticked: 'a' available and ticked, 'c' available and cleared, 'g' greyed and cleared.
        const char* boxes;
    };
    // Each letter stands for the box at its place. Under T3, "agcggggga" means that c_1 and c_9
    // keep their ticks, c_3 is usable but cleared, and the other six are greyed.
    const Case cases[] = {{"T1", false, true, Form::otherSubmitY, "aaaaaagga"},
                          {"T2", false, true, Form::otherSubmitY, "aaaaaaaaa"},
                          {"T3", true, false, Form::timedSubmitY, "agcggggga"},
                          {"T5", false, false, drawn, "agcggggga"}};
    for (const Case& each : cases) {
        // T2 leaves all nine boxes usable, so each round can tick them whatever the last service
        // greyed. Boxes already ticked are skipped, since a tap would untick them.
        select(service, "T2");
        for (int box = 1; box <= 10; ++box)
            if (!ticked(QStringLiteral("c_%1").arg(box)))
                tick(QStringLiteral("c_%1").arg(box));
        select(service, each.tab);
        EXPECT_EQ(shown("tls_1"), each.timedPanel) << each.tab;
        EXPECT_EQ(shown("tls_2"), each.otherPanel) << each.tab;
        EXPECT_DOUBLE_EQ(get("submit_mc").y(), each.submitY) << each.tab;
        EXPECT_DOUBLE_EQ(get("robot_mc").y(), each.submitY + Form::robotBelowSubmit) << each.tab;
        // The submit button stands right under the panel shown, or under the
        // extra-time tabs: no empty band over it, nothing under it.
        const char* over = each.timedPanel ? "tls_1" : each.otherPanel ? "tls_2" : "ExtraTime1";
        // Both edges are measured in the coordinates of body_mc; otherwise parts with different
        // parents could not be compared.
        const double gap = get("submit_mc").getBounds(&get("body_mc")).top() - get(over).getBounds(&get("body_mc")).bottom();
        EXPECT_GE(gap, 0) << each.tab;
        EXPECT_LE(gap, 48) << each.tab;
        for (int box = 1; box <= 9; ++box) {
            const QString name = QStringLiteral("c_%1").arg(box);
            const char look = each.boxes[box - 1];
            // A box marked 'c' must fail both this check and the next: it is neither greyed nor
            // ticked.
            EXPECT_EQ(greyed(name), look == 'g') << each.tab << " " << box;
            EXPECT_EQ(ticked(name), look == 'a') << each.tab << " " << box;
            EXPECT_EQ(cashObject()->value(name + "Mc").toBool(), look == 'a') << each.tab << " " << box;
        }
        EXPECT_TRUE(available("c_10"));
        EXPECT_TRUE(ticked("c_10")) << "c_10 is never changed";
    }
}

TEST_F(GetCalcPriceUiRulesTest, ADeliveryTimeIsTheTickedBoxOfTheServicesPanel)
{
    openForm();
    places(afghanistan);
    select(service, "T3");
    tick("c_11");
    // The times of this panel are not in box order: c_11 gives 2, c_12 gives 0 and c_13 gives 1.
    EXPECT_EQ(form()->Tls, 2);
    tick("c_12");
    EXPECT_FALSE(ticked("c_11")) << "a tap unticks the other times of its panel";
    EXPECT_EQ(form()->Tls, 0);
    EXPECT_EQ(cashObject()->value("tls").toInt(), 0);
    tick("c_12");
    // Since 0 is a real time, no time has to be -1, and the cache entry is removed rather than set
    // to 0.
    EXPECT_EQ(form()->Tls, -1) << "an unticked time times nothing";
    EXPECT_FALSE(cashObject()->contains("tls"));
    tick("c_13");
    EXPECT_EQ(form()->Tls, 1);

    // Leaving T3 hides its panel and unticks its time, so a time from one panel cannot count for
    // another service.
    select(service, "T1");
    EXPECT_FALSE(shown("tls_1"));
    EXPECT_FALSE(ticked("c_13"));
    EXPECT_EQ(form()->Tls, -1);
    tick("c_14");
    tick("c_15");
    EXPECT_FALSE(ticked("c_14"));
    EXPECT_EQ(form()->Tls, 2);
    // Selecting the same service again is no change of panel, so the tick and its time survive.
    select(service, "T1");
    EXPECT_TRUE(ticked("c_15")) << "selected again";
    EXPECT_EQ(form()->Tls, 2);
    select(service, "T3");
    EXPECT_FALSE(ticked("c_15"));
    EXPECT_EQ(form()->Tls, -1) << "so the timed service asks for a time again";

    select(service, "T2");
    // c_4 and c_5 both set the same flag, so either one alone is enough.
    tick("c_4");
    EXPECT_TRUE(form()->NonStandardPackage);
    tick("c_4");
    EXPECT_FALSE(form()->NonStandardPackage);
    tick("c_5");
    EXPECT_TRUE(form()->NonStandardPackage);

    // A reset leaves the panel and its tick, and no delivery time.
    select(service, "T3");
    tick("c_11");
    ASSERT_EQ(form()->Tls, 2);
    // Picking the origin's city resets T3 without another service taking its place, which is why
    // its panel is not swapped.
    ASSERT_TRUE(pick("group2_city", iraq));
    ASSERT_EQ(form()->ParcelServiceType, 0);
    EXPECT_TRUE(shown("tls_1"));
    EXPECT_TRUE(ticked("c_11"));
    EXPECT_EQ(form()->Tls, -1);
    EXPECT_FALSE(cashObject()->contains("tls"));
}

TEST_F(GetCalcPriceUiRulesTest, TheOverlaysSayWhyAndALetterGreysCashOnDelivery)
{
    openForm();
    places(afghanistan);
    type("Weight_mc", "40000");
    const struct {
        const char* overlay;
        const char* key;
    } overlays[] = {{"b5Desable_mc", "bgShowHint"}, {"b3Desable_mc", "bgShowHint2"}, {"t3Desable2_mc", "bgShowHint3"}};
    for (const auto& each : overlays) {
        // Cleared before each press, so the text of the previous overlay cannot pass for the new
        // one.
        Hints::hide();
        press(each.overlay);
        EXPECT_EQ(dialogText(), contents::Contents::lang().t().text(each.key)) << each.overlay;
        // A key without text could make both sides of the comparison empty and equal; this rules
        // that out.
        EXPECT_FALSE(dialogText().isEmpty());
    }

    Hints::hide();
    select(service, "T1");
    tick("c_3");
    select(kind, "B1");
    EXPECT_TRUE(greyed("c_3"));
    EXPECT_FALSE(ticked("c_3"));
    // Selecting the service applies its own set of options again, and T1 leaves c_3 available even
    // with the letter still chosen.
    select(service, "T1");
    EXPECT_TRUE(available("c_3"));
    select(kind, "B2");
    EXPECT_TRUE(available("c_3"));
}

} // namespace
} // namespace post::ui::pages
