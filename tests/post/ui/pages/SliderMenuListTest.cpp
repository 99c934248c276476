#include "post/ui/pages/SliderMenuList.h"
#include "post/ui/pages/Avatra.h"

#include "HomeScreenTesting.h"
#include "ZoneScope.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/screens/Library.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/linkItem/SliderMenuLinkItem.h"
#include "sliderMenu/SliderManager.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using post::core::EventManager;
using post::core::Manager;
using post::ui::linkItem::SliderMenuLinkItem;

class SliderMenuListTest : public HomeScreenTest
{
protected:
    SliderMenuList& menu() { return found<SliderMenuList>(); }

    // The rows built so far, top to bottom.
    std::vector<SliderMenuLinkItem*> rows()
    {
        std::vector<SliderMenuLinkItem*> built;
        for (auto* object : Obj::findAllClass(&SliderMenuLinkItem::staticMetaObject, menu().list()))
            built.push_back(static_cast<SliderMenuLinkItem*>(object));
        std::sort(built.begin(), built.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return built;
    }
    SliderMenuLinkItem* row(const QString& id)
    {
        for (SliderMenuLinkItem* each : rows())
            if (each->linkId() == id)
                return each;
        return nullptr;
    }
    // A row of the menu's own look, made for a link of the test's.
    SliderMenuLinkItem& madeRow(const QString& id, const QString& icon = QString())
    {
        const auto clip = platform::screens::Library::active().create(QStringLiteral("SliderMenuLinkItem"));
        root->addChild(clip);
        auto& made = *qobject_cast<SliderMenuLinkItem*>(clip.get());
        contents::LinkData link;
        link.id = id;
        link.level = 1;
        link.name = QStringLiteral("ردیف");
        link.iconURL = icon;
        made.setUp(link);
        return made;
    }
    QString shownName() { return menu().profileName()->text(); }
};

// The list waits ten frame ticks after it is made and sets itself up on the
// eleventh.
TEST_F(SliderMenuListTest, SetsItselfUpOnItsEleventhFrameTick)
{
    startApp();
    const auto made = platform::screens::Library::active().create(QStringLiteral("SliderMenuList"));
    auto& fresh = *qobject_cast<SliderMenuList*>(made.get());
    stepFrames(10);
    EXPECT_FALSE(fresh.isSatUp());
    EXPECT_EQ(fresh.list()->length(), 0);
    stepFrames(1);
    EXPECT_TRUE(fresh.isSatUp());
    EXPECT_EQ(fresh.list()->length(), 8);
}

TEST_F(SliderMenuListTest, SignedOutEightRowsWithoutTheProfileButtonAHundredApart)
{
    startApp();
    EXPECT_EQ(menu().list()->length(), 8);
    EXPECT_FALSE(menu().profileButton()->visible());
    const auto built = rows();
    ASSERT_GE(built.size(), 3u);
    EXPECT_EQ(built[0]->linkId(), "login");
    for (std::size_t i = 1; i < built.size(); ++i)
        EXPECT_DOUBLE_EQ(built[i]->y() - built[i - 1]->y(), 100);
    EXPECT_EQ(built[0]->currentFrame(), 1) << "a row with an icon";
    EXPECT_EQ(madeRow(QStringLiteral("about")).currentFrame(), 2) << "a row without one";
}

// The menu shows the profile's picture and offers nothing to do with it:
// the profile page is where it is chosen, removed and sent.
TEST_F(SliderMenuListTest, ThePictureShowsNoCameraOrRemoveButton)
{
    startApp();
    const auto* picture = Obj::findThisClass<Avatra>(&menu(), true);
    ASSERT_NE(picture, nullptr);
    for (const char* button : {"add_mc", "remove_mc"}) {
        const platform::display::DisplayObject* part = Obj::get(QString::fromLatin1(button), picture);
        EXPECT_TRUE(part == nullptr || !Obj::getVisible(part)) << button;
    }
}

// Signed in: the second list, and the profile's name and picture once it is
// loaded; "submitrequest1" starts a new order, late in the day with the notice.
TEST_F(SliderMenuListTest, SignedInTwelveRowsTheNameFromTheProfileAndANewOrder)
{
    const ZoneScope zone("Asia/Tehran");
    signIn(QStringLiteral("09121234567"));
    startApp();
    EXPECT_EQ(menu().list()->length(), 12);
    EXPECT_TRUE(menu().profileButton()->visible());
    ASSERT_TRUE(pumpUntil([&] { return heard.contains(EventManager::GET_USER_PROFILE); }));
    settle(2);
    const auto& cached = *UserProfileUi::data;
    EXPECT_EQ(shownName(), shaped(cached.FirstName + QStringLiteral(" ") + cached.LastName));

    setTimeOfDay(14, 0);
    const auto before = post::core::SubmitRequestManager::DataSubmitRequest;
    SliderMenuLinkItem* order = row(QStringLiteral("submitrequest1"));
    ASSERT_NE(order, nullptr);
    changes.clear();
    press(order);
    EXPECT_EQ(changes, QStringList{"submitrequest1 1"});
    EXPECT_NE(post::core::SubmitRequestManager::DataSubmitRequest, before);
    EXPECT_EQ(message(),
              QStringLiteral("باتوجه به زمان درخواست شما، یک روز به مدت تعهد زمانی تعیین شده جهت توزیع مرسوله افزوده می شود"));
}

// Yes to the question goes home first, then signs out: the list is the
// signed-out one and the name is gone. No leaves everything as it was.
TEST_F(SliderMenuListTest, SigningOutAsksThenGoesHomeThenShowsTheSignedOutList)
{
    signIn(QStringLiteral("09121234567"));
    startApp();
    ASSERT_TRUE(pumpUntil([&] { return heard.contains(EventManager::GET_USER_PROFILE); }));
    settle(2);
    EXPECT_NE(shownName(), QString());
    sliderMenu::SliderManager::openMenu();
    settle();
    SliderMenuLinkItem& exit = madeRow(QStringLiteral("exit"), QStringLiteral("Data/images/menu/iamge6.png"));
    changes.clear();
    press(&exit);
    EXPECT_FALSE(sliderMenu::SliderManager::isOpen());
    EXPECT_EQ(message(), QStringLiteral("آیا برای خروج از کاربری اطمینان دارید؟"));
    EXPECT_TRUE(changes.isEmpty()) << "the row sends no change of its own";
    ASSERT_TRUE(answer(QStringLiteral("yes")));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.first(), "home 0");
    EXPECT_EQ(heard.filter(EventManager::LOGOUT).size(), 1);
    EXPECT_FALSE(post::core::UserManager::isActive());
    EXPECT_EQ(menu().list()->length(), 8);
    EXPECT_FALSE(menu().profileButton()->visible());
    EXPECT_EQ(shownName(), QString());
}

TEST_F(SliderMenuListTest, ThePresentationRowBringsThePresentationBackAndStillChangesThePage)
{
    startApp();
    SplashScreen& splash = found<SplashScreen>();
    EXPECT_FALSE(splash.visible());
    SliderMenuLinkItem* presentation = row(QStringLiteral("powerpoint"));
    ASSERT_NE(presentation, nullptr);
    heard.clear();
    changes.clear();
    press(presentation);
    EXPECT_EQ(heard, QStringList{EventManager::SHOW_POWERPOINT});
    EXPECT_TRUE(splash.visible());
    EXPECT_EQ(splash.alpha(), 1);
    EXPECT_EQ(changes, QStringList{"powerpoint 0"});
}

} // namespace

} // namespace post::ui::pages
