/*
 * Runs the service desk inside the whole application and checks where its buttons and list rows
 * lead: to another page, to a map in a web view, to the browser or to the media viewer. A typical
 * test opens the desk, taps a button, picks from the chooser if one appears, and then reads the
 * current page and the history. Browser calls, web views and permission requests are recorded
 * instead of carried out, and the tests compare those records. The location permission has to be
 * scripted before the tap that uses it.
 */
#include "post/ui/pages/ServiceTableUi.h"

#include "post/ui/JobsBankFixture.h"

#include "com/velqorapp/gps/MyLocation.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "darkBox/DarkBox.h"
#include "darkBox/ImageFile.h"
#include "map/Map.h"
#include "popForm/Hints.h"
#include "popForm/PopMenuContent.h"
#include "PopMenu1.h"
#include "post/core/UserManager.h"
#include "post/ui/linkItem/ServiceTableLinkItem.h"
#include "post/ui/pages/MapPoints.h"
#include "post/ui/pages/OutsidePages.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/SurvayPage.h"
#include "support/RecordingWebView.h"
#include "support/ScriptedGeolocation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using linkItem::ServiceTableLinkItem;
using platform::location::PermissionStatus;

namespace {

// The service desk of the whole application on the stand-in, with a
// scripted location permission, recorded web views and a recorded browser.
class ServiceTableUiTest : public JobsBankTest {
protected:
    void SetUp() override
    {
        JobsBankTest::SetUp();
        // Writes the address down and returns true, which tells the caller that the address was
        // opened.
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            browsed << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The media viewer may still be open after a test, so it is closed before the base fixture
        // clears up.
        darkBox::DarkBox::hide();
        JobsBankTest::TearDown();
        com::velqorapp::gps::MyLocation::forgetRun();
    }

    // Sets the present status and the outcome of a request together, so that asking again cannot
    // contradict a refusal.
    void allowLocation(bool allowed)
    {
        geolocation->status = allowed ? PermissionStatus::Granted : PermissionStatus::Denied;
        geolocation->requestFails = !allowed;
    }
    // Looks the page up on each call, so the result should not be kept across a page change. It is
    // null while the desk is not shown.
    ServiceTableUi* desk() const { return page<ServiceTableUi>(); }
    // The desk as the home page opens it.
    void openDesk()
    {
        open(QStringLiteral("serviceTable"), 1);
        // A failed ASSERT here ends this helper only, and the calling test goes on.
        ASSERT_NE(desk(), nullptr);
    }
    void tapButton(const char* name)
    {
        // The name is looked up inside the button box, not on the whole desk.
        const auto* button = Obj::get(QString::fromLatin1(name), Obj::get(QStringLiteral("serviceBtn_mc"), desk()));
        ASSERT_NE(button, nullptr) << name;
        tapOn(*button);
    }
    // The server's address already ends in "/", so none is added before the map's path.
    QString mapAt(const QString& route) const { return server.url().toString() + "postalcodemap/#/" + route; }
    // The point used when no position is known. It ends in z/11 and the device's point in z/19, so
    // the two addresses differ even apart from their coordinates.
    static QString fixedPoint() { return QStringLiteral("lat/35.69007/lng/51.38237/z/11"); }
    static QString devicePoint()
    {
        // Reads the position at the moment of the call and gives an empty text when there is none.
        // A test that relies on it has to rule that out first, or it would compare against an
        // address without a point.
        const auto position = map::Map::GPS().marker();
        return position ? "lat/" + decimalText(position->lat) + "/lng/" + decimalText(position->lng) + "/z/19"
                        : QString();
    }
    QString loadedUrl() const
    {
        // Gives the last address loaded by the newest web view. The two emptiness checks come
        // first because last() and back() need an element to return.
        return views.made().empty() || views.last().loads.empty() ? QString()
                                                                    : views.last().loads.back().url->toString();
    }
    std::vector<ServiceTableLinkItem*> rows() const { return rowsOf<ServiceTableLinkItem>(desk()); }
    // The choosers are pick lists of the general dialog.
    static const popForm::PopMenuContent* chooser()
    {
        // Null once the dialog has closed, which lets a test check that a pick closed it.
        return PopMenu1::isOpen() ? PopMenu1::instance->shownContent().get() : nullptr;
    }
    // The slot counts every entry of the list, with the back button at 0 and the gap after it at
    // 1, so the first real choice is 2.
    void pick(std::size_t slot)
    {
        PopMenu1::instance->myContent->buttonSlots()[slot]->select();
        settle(10);
    }
    void chooseMyPostalOrder(std::size_t slot);

    ScriptedGeolocationScope geolocation;
    RecordingWebViews views;
    QStringList browsed;
};

TEST_F(ServiceTableUiTest, ARefusedLocationOpensTheMapAtTheFixedPointAndTheFirstBackOnlyClosesIt)
{
    openDesk();
    allowLocation(false);
    // Views are counted against this number, so any made before the tap do not matter.
    const std::size_t before = views.made().size();
    tapButton("getPostalCode_mc");
    ASSERT_EQ(views.made().size(), before + 1);
    EXPECT_EQ(loadedUrl(), mapAt(fixedPoint()));
    EXPECT_TRUE(views.last().isAttached());
    EXPECT_TRUE(desk()->isWebViewShowing);

    // While the map shows, the back key is used up by closing it and the desk stays. Only the
    // second press leaves for the home page.
    pressBack();
    EXPECT_TRUE(views.last().isDisposed()) << "the back key closes the map";
    EXPECT_EQ(currentId(), "serviceTable");
    ASSERT_NE(desk(), nullptr);
    EXPECT_FALSE(desk()->isWebViewShowing);

    pressBack();
    EXPECT_EQ(currentId(), "home");
    EXPECT_TRUE(browsed.isEmpty());
}

TEST_F(ServiceTableUiTest, AGrantedLocationOpensTheMapAtThePositionAndAChangeFromElsewhereClosesItInstead)
{
    openDesk();
    allowLocation(true);
    ASSERT_FALSE(devicePoint().isEmpty()) << "the desktop's fixed position";
    const std::size_t before = views.made().size();
    // The requests so far are noted, because the check is that the tap adds none, not that none
    // was ever made.
    const int asked = geolocation->permissionRequests();
    tapButton("getPostalCode_mc");
    EXPECT_EQ(loadedUrl(), mapAt(devicePoint()));
    EXPECT_EQ(geolocation->permissionRequests(), asked) << "allowed already: nothing is asked";

    // A page change from elsewhere is treated like the back key: the first one only closes the
    // map, and the same change has to be sent again to go through.
    open(QStringLiteral("tracking"));
    EXPECT_TRUE(views.last().isDisposed());
    EXPECT_EQ(currentId(), "serviceTable");
    open(QStringLiteral("tracking"));
    EXPECT_EQ(currentId(), "tracking") << "the next change goes through";
    EXPECT_EQ(views.made().size(), before + 1);
}

TEST_F(ServiceTableUiTest, TheMapsAddressIsTheSettingsBaseAndTheUnroundedPoint)
{
    // A position with more digits than the rounded getters keep.
    EXPECT_EQ(OutsidePages::postalCodeMap(map::Marker(35.71375591234, 51.4149215)),
              mapAt("lat/35.71375591234/lng/51.4149215/z/19"));
    // Without a position the map falls back to the fixed point instead of giving an empty address.
    EXPECT_EQ(OutsidePages::postalCodeMap(std::nullopt), mapAt(fixedPoint()));
    EXPECT_EQ(OutsidePages::postalCodeMap(-33.5, 0.25, 3), mapAt("lat/-33.5/lng/0.25/z/3"));
}

TEST_F(ServiceTableUiTest, OnlyWebAddressesAreOpened)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://map.post.example/#/lat/1/lng/2/z/3", true},
        {"http://127.0.0.1:8080/servicesandrules", true},
        {"HTTPS://www.post.example/rules", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://files.post.example/rules", false},
        {"https://", false},
        {"map.post.example/rules", false},
    };
    for (const auto& [address, opened] : cases) {
        browsed.clear();
        EXPECT_EQ(OutsidePages::openInBrowser(QString::fromLatin1(address)), opened) << address;
        // A refused address must not reach the browser at all, so the record is checked along with
        // the returned value.
        EXPECT_EQ(browsed.size(), opened ? 1 : 0) << address;
    }
}

// Picks a button of the chooser of my postal orders, after checking the chooser.
void ServiceTableUiTest::chooseMyPostalOrder(std::size_t slot)
{
    // Opening the desk anew on each call lets a test go through several slots in a loop, whatever
    // page the last pick led to.
    openDesk();
    tapButton("myPostalCode_mc");
    const popForm::PopMenuContent* shown = chooser();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mainTXT, "سفارشات پستی من");
    const auto& buttons = shown->buttonList;
    ASSERT_EQ(buttons.size(), 4u);
    // The back button, the gap after it, then the two choices.
    EXPECT_EQ(buttons[0].title(), popForm::Hints::text(popForm::Hints::id_back));
    EXPECT_EQ(buttons[2].title(), "مرسولات ثبت شده از اپلیکیشن");
    EXPECT_EQ(buttons[3].title(), "صندوق پستی");
    for (std::size_t i : {2u, 3u})
        EXPECT_EQ(buttons[i].data()->buttonFrame, 2u);
    pick(slot);
}

TEST_F(ServiceTableUiTest, MyPostalOrdersOpensTheSignInOrThePostalBoxWithoutASession)
{
    // Without a session the app's own orders lead to the sign-in page, while the postal box opens
    // directly.
    const std::pair<std::size_t, const char*> cases[] = {{2, "login"}, {3, "myPostalCode"}};
    for (const auto& [slot, opened] : cases) {
        chooseMyPostalOrder(slot);
        EXPECT_EQ(currentId(), opened);
        EXPECT_EQ(historyIds().mid(historyIds().size() - 2), (QStringList{"serviceTable", opened})) << "at -1";
    }
    chooseMyPostalOrder(0);
    EXPECT_EQ(currentId(), "serviceTable") << "the back button opens nothing";
    EXPECT_EQ(chooser(), nullptr);
}

class SignedInServiceTableUiTest : public ServiceTableUiTest {
protected:
    void SetUp() override
    {
        // The token is saved before the base set-up runs, so the application already finds a
        // session when it starts.
        GlobalStorage::save(post::core::UserManager::tokenKey, QStringLiteral("standin-session-token-5f2c"));
        ServiceTableUiTest::SetUp();
    }
};

TEST_F(SignedInServiceTableUiTest, MyPostalOrdersOpensTheAppsOrdersOrThePostalBox)
{
    ASSERT_TRUE(post::core::UserManager::isActive());
    // Only slot 2 depends on the session: it now opens the orders instead of the sign-in page, and
    // slot 3 leads where it did before.
    const std::pair<std::size_t, const char*> cases[] = {{2, "userrequestUi"}, {3, "myPostalCode"}};
    for (const auto& [slot, opened] : cases) {
        chooseMyPostalOrder(slot);
        EXPECT_EQ(currentId(), opened);
        EXPECT_EQ(historyIds().mid(historyIds().size() - 2), (QStringList{"serviceTable", opened})) << "at -1";
    }
}

TEST_F(ServiceTableUiTest, ServicesAndRulesOpensTheRulesInTheBrowserOrTheGuideInTheMediaViewer)
{
    openDesk();
    tapButton("servicesAndRules_mc");
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->mainTXT, "انتخاب کنید");
    ASSERT_EQ(chooser()->buttonList.size(), 4u);
    EXPECT_EQ(chooser()->buttonList[0].title(), popForm::Hints::text(popForm::Hints::id_back));
    EXPECT_EQ(chooser()->buttonList[2].title(), "راهنمای پرداخت غرامت");
    EXPECT_EQ(chooser()->buttonList[3].title(), "سرویس ها و قوانین");
    pick(3);
    EXPECT_EQ(browsed, QStringList{server.url().toString() + "servicesandrules"});
    EXPECT_FALSE(darkBox::DarkBox::isOpen());

    tapButton("servicesAndRules_mc");
    pick(2);
    ASSERT_TRUE(darkBox::DarkBox::isOpen());
    const auto guide = darkBox::DarkBox::currentMedia();
    ASSERT_NE(guide, nullptr);
    // The domain ends in "/": the two are joined as they are.
    EXPECT_EQ(guide->target, server.url().toString() + "/Images/Kelmarin/help.jpg");
    EXPECT_EQ(guide->title, "راهنمای پرداخت غرامت");
    EXPECT_EQ(guide->type, darkBox::ImageFile::TYPE_FLAT);
    // Still the one address from the rules, so the guide did not go to the browser as well.
    EXPECT_EQ(browsed.size(), 1);
    EXPECT_EQ(currentId(), "serviceTable");
}

TEST_F(ServiceTableUiTest, TheSurveyButtonOpensTheGeneralSurveyAfterAnOrderSurvey)
{
    // Puts the survey page in the state an order's survey leaves behind, with content "1" and a
    // request number. The button has to reset both, or the general survey would open with the old
    // order's number.
    contents::PageData survey = contents::Contents::getPage(QStringLiteral("SurvayPage"));
    survey.content = QStringLiteral("1");
    contents::Contents::addSinglePageData(survey);
    SurvayPage::userRequestID = 4711;
    openDesk();
    tapButton("SurvayPage_mc");
    settle();
    EXPECT_EQ(contents::Contents::getPage(QStringLiteral("SurvayPage")).content, "0");
    EXPECT_EQ(SurvayPage::userRequestID, 0);
    EXPECT_EQ(currentId(), "SurvayPage");
    EXPECT_EQ(historyIds().mid(historyIds().size() - 2), (QStringList{"serviceTable", "SurvayPage"}));
}

TEST_F(ServiceTableUiTest, TheListShowsTheEntrysOtherServicesAndEachRowOpensItsPage)
{
    openDesk();
    const QStringList listed = {"postLocations", "getCalcPrice", "tracking", "workBankPage", "ComplaintsPage"};
    std::vector<ServiceTableLinkItem*> shown = rows();
    ASSERT_EQ(shown.size(), std::size_t(listed.size()));
    // The entry is kept in a variable because the iterators found below point into its links.
    const contents::PageData entry = contents::Contents::getPage(QStringLiteral("serviceTable"));
    for (qsizetype i = 0; i < listed.size(); ++i) {
        ASSERT_TRUE(shown[std::size_t(i)]->myLinkData);
        EXPECT_EQ(shown[std::size_t(i)]->myLinkData->id, listed[i]);
        // The link is found by its id, since the entry's links need not stand in the order of the
        // rows.
        const auto link = std::find_if(entry.links1.begin(), entry.links1.end(),
                                       [&](const contents::LinkData& l) { return l.id == listed[i]; });
        ASSERT_NE(link, entry.links1.end());
        EXPECT_EQ(textOf(shown[std::size_t(i)], "Town_mc"), shownAs("ServiceTableRowTitle", link->name));
    }
    // The first row: the lower ones lie under the footer until the panel scrolls.
    tapOn(*rows()[0]);
    settle();
    EXPECT_EQ(currentId(), "postLocations");
    EXPECT_EQ(historyIds(), (QStringList{"home", "serviceTable", "postLocations"})) << "at -1, not the entry's level 2";
}

// Unlike the desk's button, which shows the map in a web view, the row hands it to the browser. It
// uses the position already known and asks for nothing, even while the permission is undecided.
TEST_F(ServiceTableUiTest, APostalCodeRowOpensTheMapInTheBrowserWithoutAskingForTheLocation)
{
    geolocation->status = PermissionStatus::Undetermined;
    const int asked = geolocation->permissionRequests();
    const std::size_t viewsBefore = views.made().size();
    // The desk's list has no such row, so one is made from the library. The reference in row keeps
    // it alive while item points to it.
    const auto row = platform::screens::Library::shared().create(QStringLiteral("ServiceTableLinkItem"));
    auto* item = qobject_cast<ServiceTableLinkItem*>(row.get());
    ASSERT_NE(item, nullptr);
    contents::LinkData link;
    link.id = QStringLiteral("getPostalCode");
    link.name = QStringLiteral("دریافت کد پستی");
    item->setUp(link);
    item->myLinkData = link;
    const int changesBefore = int(contents::History::length());
    item->imSelected();
    settle(2);
    EXPECT_EQ(browsed, QStringList{mapAt(devicePoint())});
    EXPECT_EQ(geolocation->permissionRequests(), asked);
    EXPECT_EQ(int(contents::History::length()), changesBefore) << "no page changes";
    EXPECT_EQ(views.made().size(), viewsBefore);
}

} // namespace

} // namespace post::ui::pages
