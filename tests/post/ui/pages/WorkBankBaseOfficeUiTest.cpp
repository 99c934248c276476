#include "post/ui/JobsBankFixture.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/linkItem/WorkBankBaseOfficelinkItem.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/WorkBankBaseOfficeUi.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using linkItem::WorkBankBaseOfficelinkItem;

namespace {

const QString officesPath = QStringLiteral("/Api/MainApi/WorkBankBaseOffice");

class WorkBankBaseOfficeUiTest : public JobsBankTest {
protected:
    WorkBankBaseOfficeUi* shown() const { return page<WorkBankBaseOfficeUi>(); }
    std::vector<WorkBankBaseOfficelinkItem*> cards() const { return rowsOf<WorkBankBaseOfficelinkItem>(shown()); }
    bool listed(std::size_t count)
    {
        // The page can be null until it has been built, so it is tested before cards() looks into
        // it.
        return waitFor([&] { return shown() != nullptr && cards().size() == count; });
    }
};

TEST_F(WorkBankBaseOfficeUiTest, ACardShowsItsNumbersPlainAndADashForNone)
{
    // The zeros differ per row: no Phone gives a dash even with PreNumber 21, no PreNumber leaves
    // 37712345 alone, and both together read 88776655 - 21.
    serve(officesPath, R"({"ErrorId":0,"ErrorTitle":"","Result":[
        {"Id":1,"State":"تهران","OfficeName":"دفتر مرکزی","Name":"علی رضایی","Phone":0,"PreNumber":21,"SubNumber":5,
         "MobileNumber":9121234567,"Postalcode":"1345678901","Address":"تهران، خیابان ولیعصر"},
        {"Id":2,"State":"قم","OfficeName":"دفتر قم","Name":"مریم کریمی","Phone":37712345,"PreNumber":0,"SubNumber":0,
         "MobileNumber":0,"Postalcode":"3715678901","Address":"قم، بلوار امین"},
        {"Id":3,"State":"تهران","OfficeName":"دفتر شرق","Name":"سارا احمدی","Phone":88776655,"PreNumber":21,
         "SubNumber":12,"MobileNumber":0,"Postalcode":"1654321987","Address":"تهران، میدان رسالت"}]})");
    open(QStringLiteral("WorkBankBaseOffice"), 1);
    ASSERT_TRUE(listed(3));
    EXPECT_FALSE(partOfClass<PreLoader>(*shown()).visible());

    struct Card {
        QString office, name;
        QString phone;
        bool phoneIsPersian;
        QString extension;
        QString postalCode;
    };
    const Card expected[] = {{"دفتر مرکزی", "علی رضایی", "-", false, "-", "1345678901"},
                             {"دفتر قم", "مریم کریمی", "37712345", false, "-", "3715678901"},
                             {"دفتر شرق", "سارا احمدی", "88776655 - 21", true, "12", "1654321987"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Card& card = expected[i];
        const WorkBankBaseOfficelinkItem* row = cards()[i];
        EXPECT_EQ(textOf(row, "OfficeName_mc"), shownAs("WorkBankOfficeTitle", card.office)) << i;
        EXPECT_EQ(textOf(row, "Name_mc"), shownAs("WorkBankOfficeLine", card.name)) << i;
        EXPECT_EQ(textOf(row, "Phone_mc"), shownAs("WorkBankOfficeNumber", card.phone, card.phoneIsPersian)) << i;
        // This field carries SubNumber: 12 in the third row, but a dash in the first, where
        // SubNumber is 5 and there is no Phone. MobileNumber 9121234567 is in no expected text.
        EXPECT_EQ(textOf(row, "MobileNumber_mc"), shownAs("WorkBankOfficeExtension", card.extension, false)) << i;
        EXPECT_EQ(textOf(row, "Postalcode_mc"), shownAs("WorkBankOfficeNumber", card.postalCode, false)) << i;
    }
    const auto* address =
        qobject_cast<appManager::displayContentElemets::TextParag*>(cards()[1]->getChildByName("Address_mc"));
    ASSERT_NE(address, nullptr);
    EXPECT_FALSE(address->text().isEmpty());
}

TEST_F(WorkBankBaseOfficeUiTest, ARefusedListGoesToTheHubAndShowsNothing)
{
    int hubErrors = 0;
    core::Manager::eventDispacher->addEventListener(core::EventManager::ERROR, [&] { ++hubErrors; });
    // Result holds an office on purpose: the ErrorId of -1 has to keep it off the page.
    serve(officesPath, R"({"ErrorId":-1,"ErrorTitle":"خطا","Result":[{"Id":1,"OfficeName":"دفتر"}]})");
    open(QStringLiteral("WorkBankBaseOffice"), 1);
    ASSERT_TRUE(waitFor([&] { return hubErrors == 1; }));
    // More frames run after the error, so a card or dialog that came late would still be seen by
    // the checks below.
    settle();
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(dialogText().isEmpty());
    EXPECT_FALSE(partOfClass<PreLoader>(*shown()).visible());
}

} // namespace
} // namespace post::ui::pages
