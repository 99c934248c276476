/*
 * Drives the order wizard's load type, truck and photo pages by taps and checks three things after
 * each step: the shared order's fields, the next-step gate and what the page shows. A page is
 * opened, used and left, then often opened again, because part of the state lives outside the
 * page: the order, the remembered tab, the static truck picture and the order's photo file. The
 * truck list also changes the dialog's static gaps while it is open, so several tests compare
 * those before and after. The last test walks the same pages inside the whole application.
 */
#include "post/ui/pages/SubmitRequest4.h"
#include "post/ui/pages/SubmitReuestPage3Ui.h"
#include "post/ui/pages/SubmitReuestPage4Ui.h"
#include "post/ui/pages/TabItemBarType.h"

#include "HomeScreenTesting.h"
#include "WizardPagesTesting.h"
#include "contents/LinkData.h"
#include "platform/files/File.h"
#include "popForm/PopMenuContenDisplay.h"
#include "post/ui/pages/Footer.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using popForm::PopMenuContenDisplay;

// The truck picture is a static of the page class, so a choice made in one test would show in the
// next. It is emptied on both sides of each test.
class TruckPagesTest : public WizardPagesTest {
protected:
    void SetUp() override
    {
        WizardPagesTest::SetUp();
        SubmitReuestPage3Ui::truckPicture = QString("");
    }
    void TearDown() override
    {
        SubmitReuestPage3Ui::truckPicture = QString("");
        WizardPagesTest::TearDown();
    }

    // The dialog's layout gaps, between elements and before the control buttons.
    static std::pair<double, double> gaps() { return {PopMenuContenDisplay::ylist, PopMenuContenDisplay::contolBtnY}; }
    // The truck buttons of the open list.
    std::vector<std::shared_ptr<popForm::PopButtonData>> truckButtons() const
    {
        // A closed dialog gives an empty list, and entries without shared data are skipped. With
        // three trucks the dialog holds five looks, but only the three picture buttons come back
        // here.
        std::vector<std::shared_ptr<popForm::PopButtonData>> found;
        if (Hints::isOpen())
            for (const popForm::PopButtonEntry& entry : second->shownContent()->buttonList)
                if (entry.sharedData() != nullptr)
                    found.push_back(entry.sharedData());
        return found;
    }
};

TEST_F(TruckPagesTest, ALoadTypeTabWritesItsTypeAndTheRememberedTabIsSentAgain)
{
    SubmitRequest4& page = open<SubmitRequest4>();
    EXPECT_FALSE(gateOpen());
    // B2 comes last on purpose: the tab remembered from this loop is the one the reopened page
    // must show, with type 2 in the new order.
    for (const auto& [tab, type] : {std::pair{"B1", "1"}, std::pair{"B3", "3"}, std::pair{"B2", "2"}}) {
        tapOn(page, tab);
        EXPECT_EQ(order().TrukTypeId, type);
        EXPECT_TRUE(gateOpen()) << tab;
    }
    tapGate();
    EXPECT_EQ(next, QStringList{"submitrequest5"});
    leave(page);

    // A new order: the page shows the remembered tab and the order gets its type.
    post::core::SubmitRequestManager::clearOfflineData();
    SubmitRequest4& again = open<SubmitRequest4>();
    EXPECT_EQ(order().TrukTypeId, "2");
    EXPECT_TRUE(isSelected(again, "B2"));
    EXPECT_FALSE(isSelected(again, "B1"));
    EXPECT_TRUE(gateOpen());
    leave(again);

    // After the review page's reset nothing is remembered and nothing is sent.
    tabMenu::TabMenuManager::setCurrentTabe(TabItemBarType::GROUPNAME, QString(), true);
    // The tab is remembered apart from the order. Clearing the order alone brought type 2 back
    // above, so both have to be emptied before the page starts with nothing.
    post::core::SubmitRequestManager::clearOfflineData();
    SubmitRequest4& cleared = open<SubmitRequest4>();
    EXPECT_EQ(order().TrukTypeId, "");
    EXPECT_FALSE(isSelected(cleared, "B2"));
    EXPECT_FALSE(gateOpen());
}

TEST_F(TruckPagesTest, TheTruckListShowsThePageListsLinksAsPictureButtonsInItsOwnLayout)
{
    // A title without a type id fills the caption but leaves the gate closed, as the checks below
    // show.
    order().TrukTypeTitle = "وانت";
    SubmitReuestPage3Ui& page = open<SubmitReuestPage3Ui>();
    EXPECT_EQ(page.caption()->text(), shaped("وانت"));
    EXPECT_TRUE(page.hint()->visible());
    EXPECT_EQ(page.picture()->Url(), "");
    EXPECT_FALSE(gateOpen());
    // Taken before the list opens, so that the same pair can be expected again once a truck is
    // chosen.
    const auto before = gaps();
    EXPECT_EQ(before, (std::pair<double, double>{10, 20}));

    tapOn(page, "truck_mc");
    ASSERT_TRUE(Hints::isOpen());
    EXPECT_EQ(second->titleField()->text(), shaped("نوع خودرو را انتخاب کنید"));
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(gaps(), (std::pair<double, double>{-1, 0}));
    const auto buttons = truckButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const QStringList names{"وانت", "کامیونت", "کامیون"};
    // The position ties name, id and picture together: index 1 is the second name, link id 2 and
    // truck2.png.
    for (int i = 0; i < 3; ++i) {
        const auto& button = *buttons[std::size_t(i)];
        EXPECT_EQ(button.title, names[i]);
        EXPECT_EQ(button.buttonFrame, SubmitReuestPage3Ui::truckButtonLook);
        // The button's own id stays unset; the chosen link travels in dynamicData, and its id is
        // what reaches the order.
        EXPECT_FALSE(button.id.isValid());
        EXPECT_FALSE(button.singleLine);
        EXPECT_EQ(button.buttonImage, QString("Data/images/truck/truck%1.png").arg(i + 1));
        EXPECT_EQ(button.dynamicData.value<contents::LinkData>().id, QString::number(i + 1));
    }
    // The back button and the spacer take the default look, the rest the item look.
    const unsigned look = SubmitReuestPage3Ui::defaultButtonLook;
    const unsigned item = SubmitReuestPage3Ui::itemLook;
    EXPECT_EQ(second->shownContent()->buttonsInterface, (std::vector<unsigned>{look, look, item, item, item}));

    ASSERT_TRUE(pressSecond("کامیونت"));
    EXPECT_EQ(gaps(), before);
    EXPECT_EQ(order().TrukTypeTitle, "کامیونت");
    EXPECT_EQ(order().TrukTypeId, "2");
    EXPECT_EQ(page.caption()->text(), shaped("کامیونت"));
    EXPECT_EQ(page.picture()->Url(), "Data/images/truck/truck2.png");
    EXPECT_FALSE(page.hint()->visible());
    EXPECT_TRUE(gateOpen());
    tapGate();
    EXPECT_EQ(next, QStringList{"submitrequestPage2"});

    // The next dialog keeps its own layout.
    Hints::show("پیام");
    EXPECT_EQ(gaps(), before);
}

TEST_F(TruckPagesTest, TheListGivesItsGapsBackHoweverItCloses)
{
    SubmitReuestPage3Ui& page = open<SubmitReuestPage3Ui>();
    tapOn(page, "truck_mc");
    ASSERT_TRUE(pressSecond("بازگشت"));
    EXPECT_EQ(gaps(), (std::pair<double, double>{10, 20}));
    EXPECT_EQ(order().TrukTypeId, "");

    // Closed from elsewhere; earlier gaps of the program's own are kept too.
    PopMenuContenDisplay::ylist = 12;
    // The second tap comes while the list is already open. If it took the current gaps as the ones
    // to restore, closing would leave -1 and 0 instead of 12 and 20.
    tapOn(page, "truck_mc");
    tapOn(page, "truck_mc");
    EXPECT_EQ(gaps(), (std::pair<double, double>{-1, 0}));
    Hints::hide();
    // The gaps are read only after the dialog has been given frames to close.
    stepFrames(12);
    EXPECT_EQ(gaps(), (std::pair<double, double>{12, 20}));
    // The gap is a static, so the usual value goes back for the tests that follow.
    PopMenuContenDisplay::ylist = 10;
}

TEST_F(TruckPagesTest, ALinkOutsideTheTruckTypesEmptiesTheCaptionAndChangesNothingElse)
{
    contents::PageData trucks = contents::Contents::getPage(SubmitReuestPage3Ui::listPage);
    // One id above the three truck types, one below them and one that is no number. Each link
    // still has a name and a picture, so only the id can make the page turn it down.
    for (const char* id : {"7", "0", "یک"}) {
        contents::LinkData odd;
        odd.id = id;
        odd.name = QString("نوع ") + id;
        odd.iconURL = "Data/images/truck/truck3.png";
        trucks.links1.append(odd);
    }
    contents::Contents::addSinglePageData(trucks);
    order().TrukTypeTitle = "وانت";
    SubmitReuestPage3Ui& page = open<SubmitReuestPage3Ui>();
    // The caption is emptied while the order keeps its old title, so caption and order differ from
    // the first pick on.
    for (const char* id : {"7", "0", "یک"}) {
        tapOn(page, "truck_mc");
        ASSERT_TRUE(pressSecond(QString("نوع ") + id)) << id;
        EXPECT_EQ(page.caption()->text(), "") << id;
        EXPECT_EQ(order().TrukTypeTitle, "وانت");
        EXPECT_EQ(order().TrukTypeId, "");
        EXPECT_EQ(page.picture()->Url(), "");
        EXPECT_TRUE(page.hint()->visible());
        EXPECT_FALSE(gateOpen());
    }
}

TEST_F(TruckPagesTest, TheChosenPictureStaysForTheRunAndTheCaptionFollowsTheOrder)
{
    SubmitReuestPage3Ui& page = open<SubmitReuestPage3Ui>();
    tapOn(page, "truck_mc");
    ASSERT_TRUE(pressSecond("کامیون"));
    leave(page);

    // Clearing the order does not touch the static picture. The fresh page therefore shows
    // truck3.png and hides the hint while its caption is empty and its gate closed.
    post::core::SubmitRequestManager::clearOfflineData();
    SubmitReuestPage3Ui& fresh = open<SubmitReuestPage3Ui>();
    EXPECT_EQ(fresh.picture()->Url(), "Data/images/truck/truck3.png");
    EXPECT_FALSE(fresh.hint()->visible());
    EXPECT_EQ(fresh.caption()->text(), "");
    EXPECT_FALSE(gateOpen());
}

TEST_F(TruckPagesTest, ThePhotoPageIsOpenWithOrWithoutAPhotoAndKeepsItInTheOrdersFile)
{
    // Where the widget stands on a screen of the design's size.
    const double drawnY = library.create("SubmitReuestPage4Ui")->getChildByName("imageFile_mc")->y();
    // The drawn position has to be read before the screen grows. The widget then moves down by
    // half of the extra height.
    const double extra = tallScreen();
    ASSERT_GT(extra, 0);

    SubmitReuestPage4Ui& empty = open<SubmitReuestPage4Ui>();
    EXPECT_DOUBLE_EQ(empty.image()->y(), drawnY + extra / 2);
    EXPECT_FALSE(empty.image()->photo.has_value());
    EXPECT_TRUE(gateOpen());
    tapGate();
    EXPECT_EQ(next, QStringList{"submitrequestPage1"});

    const DesktopGallery gallery;
    ASSERT_TRUE(pickFromGallery(*empty.image()));
    ASSERT_TRUE(post::core::SubmitRequestManager::tempFile.has_value());
    // The file is copied out of the optional so that the test can still ask whether it exists
    // after the photo is removed.
    const platform::files::File kept = *post::core::SubmitRequestManager::tempFile;
    // The load is checked for null first, because the next line dereferences its result.
    ASSERT_NE(FileManager::loadFile(kept), nullptr);
    EXPECT_EQ(*FileManager::loadFile(kept), gallery.picture);
    leave(empty);

    SubmitReuestPage4Ui& shown = open<SubmitReuestPage4Ui>();
    EXPECT_EQ(shown.image()->photo, gallery.picture);
    EXPECT_TRUE(gateOpen());
    shown.image()->onRemoveImageFile();
    EXPECT_FALSE(kept.exists());
    EXPECT_TRUE(gateOpen());
    leave(shown);

    // The file is gone: the page starts empty.
    SubmitReuestPage4Ui& gone = open<SubmitReuestPage4Ui>();
    EXPECT_FALSE(gone.image()->photo.has_value());
}

// In the application's frame, each truck page's next-step button stands
// whole between the header and the footer, where the customer can tap it.
class TruckPagesInTheFrameTest : public HomeScreenTest {};

TEST_F(TruckPagesInTheFrameTest, TheNextStepButtonsStandAboveTheFooter)
{
    startApp();
    // Where the footer's bar starts (its rule's stroke reaches a pixel above).
    const double footerTop = found<Footer>().localToGlobal(QPointF(0, 0)).y();
    const double pageTop = contents::Contents::config().pageRect().top();
    for (const char* id : {"submitrequest4", "submitrequestPage3", "submitrequestPage2", "submitrequestPage1"}) {
        SCOPED_TRACE(id);
        appManager::App::changePage(QString::fromUtf8(id), -1);
        settle();
        const SubmitReauestBttonLevels* gate = SubmitReauestBttonLevels::current();
        ASSERT_NE(gate, nullptr);
        // The gate comes from a static accessor, so it is first shown to be on the stage before
        // its place is measured.
        ASSERT_TRUE(Obj::imInStage(gate));
        // Bounds are taken in stage coordinates to match the footer's global top. With y growing
        // downwards, a bottom no larger than footerTop means no overlap.
        const QRectF shown = gate->getBounds(&stage());
        EXPECT_LE(shown.bottom(), footerTop);
        EXPECT_GE(shown.top(), pageTop);
    }
}

} // namespace

} // namespace post::ui::pages
