/*
 * Drives the price form through its static cache, one map of entries that a newly opened form
 * reads to restore itself. The fixture either reports page changes to the form's static handler
 * and opens the page, or swaps in a hand-written map and opens a form on it. One long test fills
 * and submits a form, comes back and compares its fields, then leaves the calculator and expects
 * an empty form. The others check that restored entries obey the same rules as tapped ones, and
 * which pages keep the map.
 */
#include "CalculatorTesting.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "post/ui/pages/CalcPriceUiMisKhedmat.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Form = GetCalcPriceUi;

const QString service = TabItemParcelServiceType::GROUPNAME;
const QString insurance = TabItemInsuranceType::GROUPNAME;

class GetCalcPriceUiCacheTest : public CalculatorTest {
protected:
    // A page change as the application reports it to the form's cache.
    void go(const QString& pageId)
    {
        // The cache hears of the page before the form opens, so entries dropped by the change are
        // gone when the new form reads them.
        Form::pageChanged(pageId);
        open(pageId);
    }
    void back()
    {
        // The order is the reverse of go(): the page returned to is known only after the press, so
        // currentId() must be read after it.
        pressBack();
        Form::pageChanged(currentId());
        settle(10);
    }
    // A form built on a cache of these entries.
    Form& openWith(const QVariantMap& entries)
    {
        // A new map replaces the old one, so entries from an earlier openWith() in the same test
        // cannot leak in. It must be set before the form opens.
        Form::cashObject = std::make_shared<QVariantMap>(entries);
        return openForm();
    }
    bool tabSelected(const QString& name) const { return get<tabMenu::TabItemBass>(name).isSelected(); }
    bool ticked(const QString& box) const { return get<ChekButton>(box).status; }
    int idOf(const QString& box) const { return get<GetCitiesDropDownUi>(box).Id(); }
    // The place boxes have found the titles of their ids.
    bool placesShown()
    {
        // Ids and titles do not arrive together, so the wait asks for the title as well, and for
        // no list left open over the form.
        return waitFor([&] {
            return !get<GetCitiesDropDownUi>("group1_city").caption().isEmpty() && !PopMenu1::isOpen() &&
                   get<GetCitiesDropDownUi>("group1_city").Title() == iraq;
        });
    }
};

TEST_F(GetCalcPriceUiCacheTest, TheFormComesBackFromTheBreakdownPageAsItWasLeft)
{
    openForm();
    fillValid();
    type("SenderPostalCode_mc", "1345678901");
    type("RecieverPostalCode_mc", "8134567890");
    // The true answers the packing question with yes. Without it the tap on unit_mc below would
    // open no size list.
    ASSERT_TRUE(chooseKind("B2", true));
    press("unit_mc");
    ASSERT_TRUE(generalDialogOpens());
    ASSERT_TRUE(pressOn(*PopMenu1::instance, "کارتن سایز ۲"));
    tick("c_1");
    tick("c_6");
    // c_15 is the second delivery time of the panel under T1, so Tls is expected to come back as
    // 2.
    tick("c_15");
    select(insurance, "R2");
    ASSERT_TRUE(enterAmount("10000"));
    select(ExtraTimeTabItem::GROUPNAME, "ExtraTime2");
    armAndSubmit();
    // The submission turned the page by itself, so only the cache still has to be told. The
    // breakdown page is one of the two that keep the entries.
    Form::pageChanged(currentId());
    ASSERT_EQ(currentId(), Form::breakdownPageId);
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/api/mainapi/CalcPrice").isEmpty(); }));
    // Clears any message now, so that the empty dialogText() expected after the return speaks for
    // the return alone.
    Hints::hide();

    back();
    ASSERT_EQ(currentId(), Form::pageId);
    ASSERT_TRUE(placesShown());
    Form& again = *form();
    EXPECT_EQ(idOf("group1_state"), 2);
    EXPECT_EQ(idOf("group1_city"), 3);
    EXPECT_EQ(idOf("group2_state"), 1);
    EXPECT_EQ(idOf("group2_city"), 2);
    EXPECT_EQ(get<popForm::PopField>("SenderPostalCode_mc").text(), "1345678901");
    EXPECT_EQ(get<popForm::PopField>("RecieverPostalCode_mc").text(), "8134567890");
    EXPECT_EQ(get<popForm::PopField>("Weight_mc").text(), "1500");
    // Frame 5 is a parcel with its size picked; a parcel still waiting for a size would show frame
    // 3.
    EXPECT_EQ(get<platform::display::Clip>("unit_mc").currentFrame(), 5);
    EXPECT_EQ(get<popForm::PopField>("sizeValue_mc").text(), "کارتن سایز ۲");
    EXPECT_EQ(again.Lafaf, 12);
    EXPECT_EQ(again.ParcelType, 2);
    EXPECT_EQ(again.ParcelServiceType, 1);
    EXPECT_EQ(again.InsuranceType, 2);
    EXPECT_EQ(again.ExtraTime, 2);
    for (const char* tab : {"B2", "T1", "R2", "ExtraTime2"})
        EXPECT_TRUE(tabSelected(tab)) << tab;
    EXPECT_TRUE(ticked("c_1"));
    EXPECT_TRUE(ticked("c_6"));
    EXPECT_TRUE(ticked("c_15"));
    EXPECT_EQ(again.Tls, 2);
    EXPECT_TRUE(again.status);
    // The amount returns as the number 10000 and its box shows it grouped as 10,000, with status
    // telling that it was accepted.
    EXPECT_DOUBLE_EQ(again.InsurSayAmount, 10000);
    EXPECT_TRUE(get("amountBox_mc").visible());
    EXPECT_EQ(textOf(&get("amountBox_mc"), "Amount_mc"), "10,000");
    // The robot tick is not restored: the user has to arm the button again before the next
    // submission.
    EXPECT_FALSE(again.armed());
    EXPECT_FALSE(PopMenu1::isOpen()) << "no prompt";
    EXPECT_EQ(dialogText(), "") << "no packing question";

    // The user leaves the calculator: a later visit starts empty.
    go("home");
    // The visit to home has already emptied the cache, so passing through another page to the form
    // finds nothing to restore.
    go("serviceTable");
    go(Form::pageId);
    Form& fresh = *form();
    EXPECT_EQ(get<popForm::PopField>("Weight_mc").text(), "");
    EXPECT_EQ(idOf("group1_state"), 0);
    EXPECT_EQ(fresh.ParcelServiceType, 0);
    EXPECT_EQ(fresh.Lafaf, 0);
    EXPECT_FALSE(fresh.status);
    EXPECT_FALSE(ticked("c_1"));
    EXPECT_FALSE(tabSelected("T1"));
    EXPECT_EQ(get<platform::display::Clip>("unit_mc").currentFrame(), 1);
}

TEST_F(GetCalcPriceUiCacheTest, EachRestoredEntryFollowsTheRulesOfItsChoice)
{
    // T3 leaves c_3 available but clears it, while c_9 keeps its tick. The entry tls 2 belongs to
    // c_11, so both are restored together.
    openWith({{"ParcelServiceType", "T3"}, {"c_3Mc", true}, {"c_9Mc", true}, {"tls", 2}, {"c_11Mc", true}});
    EXPECT_FALSE(ticked("c_3")) << "cleared under the timed service";
    EXPECT_TRUE(ticked("c_9"));
    EXPECT_EQ(form()->Tls, 2);

    // In the panel under T1 the times count from c_14: c_14 gives 1 and c_15 gives 2.
    openWith({{"ParcelServiceType", "T1"}, {"c_14Mc", true}, {"tls", 1}});
    EXPECT_TRUE(ticked("c_14"));
    EXPECT_EQ(form()->Tls, 1);

    // The size id comes from Lafaf and its title from Volume. Restoring the kind must not ask the
    // packing question, as a tap on its tab would.
    openWith({{"ParcelType", "B1"}, {"Lafaf", 22}, {"Volume", "پاکت A4"}});
    EXPECT_EQ(get<platform::display::Clip>("unit_mc").currentFrame(), 4);
    EXPECT_EQ(get<popForm::PopField>("sizeValue_mc").text(), "پاکت A4");
    EXPECT_EQ(form()->Lafaf, 22);
    EXPECT_EQ(dialogText(), "");
    press("unit_mc");
    EXPECT_FALSE(PopMenu1::isOpen()) << "the chooser waits for the packing question";
    ASSERT_TRUE(chooseKind("B1", true)) << "a later choice of the kind asks";

    // With status false the stored 3000 does not count as an accepted value, so R3 behaves as if
    // just chosen and the amount stays hidden.
    openWith({{"InsuranceType", "R3"}, {"status", false}, {"amount", "3000"}});
    EXPECT_TRUE(generalDialogOpens()) << "no value held: the prompt opens at once";
    EXPECT_FALSE(get("amountBox_mc").visible());
}

TEST_F(GetCalcPriceUiCacheTest, TheDestinationComesBackAbroadOrAtHome)
{
    // Country 2 alone means a destination abroad, which has no province or city to show.
    openWith({{"group2_contryMc", 2}});
    EXPECT_EQ(idOf("group2_contry"), 2);
    for (const char* part : {"group2_state", "group2_city", "addressStar_mc"})
        EXPECT_FALSE(get(part).visible()) << part;

    // A stored province and city outrank the stored country: the form shows country 1, and the
    // cache entry is corrected from 2 to 1 as well.
    openWith({{"group2_contryMc", 2}, {"group2_stateMc", 1}, {"group2_cityMc", 2}});
    EXPECT_EQ(idOf("group2_contry"), 1);
    EXPECT_EQ(idOf("group2_state"), 1);
    EXPECT_EQ(idOf("group2_city"), 2);
    EXPECT_TRUE(get("group2_state").visible());
    EXPECT_EQ(cashObject()->value("group2_contryMc").toInt(), 1);

    // A foreign country picked after a province and city forgets them.
    ASSERT_TRUE(pick("group2_contry", afghanistan));
    EXPECT_EQ(cashObject()->value("group2_contryMc").toInt(), 2);
    EXPECT_EQ(cashObject()->value("group2_stateMc").toInt(), 0);
    EXPECT_EQ(cashObject()->value("group2_cityMc").toInt(), 0);

    // Province 2 is valid but has no city 99, so the id cannot be given a title and the user is
    // asked to choose.
    openWith({{"group1_stateMc", 2}, {"group1_cityMc", 99}});
    EXPECT_TRUE(generalDialogOpens()) << "a city the province no longer lists opens the list";
}

TEST(GetCalcPriceUiCachePages, OnlyTheCalculatorsTwoPagesKeepTheCache)
{
    // The page id alone decides, and an id that names no page counts as leaving the calculator.
    const struct {
        const char* page;
        bool kept;
    } cases[] = {{"getCalcPrice", true}, {"CalcPriceUiMisKhedmat", true}, {"home", false}, {"id_not_set", false}};
    for (const auto& each : cases) {
        // Refilled in each round, because a page that does not keep the cache empties it for the
        // next case.
        Form::cashObject = std::make_shared<QVariantMap>(QVariantMap{{"Weight", "10"}});
        Form::pageChanged(QString::fromLatin1(each.page));
        EXPECT_EQ(Form::cashObject->contains("Weight"), each.kept) << each.page;
    }
    // The map is static and would otherwise stay behind for whichever test runs next.
    Form::cashObject.reset();
}

} // namespace
} // namespace post::ui::pages
