// The account pages as the application shows them, between the header and
// the footer.
#include "HomeScreenTesting.h"

#include "appManager/PageContainer.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/linkItem/UserAddressListLinkItem.h"
#include "post/ui/pages/UserAddressListUi.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using platform::display::DisplayObject;

class AccountPagesReachTest : public HomeScreenTest
{
protected:
    // Scrolls the page to its end, as far as its scroller lets it go.
    void scrollToTheEnd(const DisplayObject& page)
    {
        auto* container = Obj::findThisClass<appManager::PageContainer>(root.get(), true);
        ASSERT_NE(container, nullptr);
        ScrollVQ* scroller = container->scrollerMC();
        ASSERT_NE(scroller, nullptr) << "the page does not scroll";
        scroller->setPose(ScrollVQ::keep, scroller->maskRect().height() - page.height());
        settle(10);
    }
    // Where the footer's top edge lies on the screen.
    double footerTop() { return found<Footer>().getBounds(&stage()).top(); }
};

// Both pages are taller than a screen: what lies at their foot is reached by scrolling.
TEST_F(AccountPagesReachTest, ThePartsAtTheFootOfTheAccountPagesComeAboveTheFooter)
{
    signIn(QStringLiteral("09121234567"));
    startApp();
    // The part at the page's foot: the save button, the last saved address.
    struct Case {
        QString id;
        std::function<DisplayObject&()> open;
        std::function<const DisplayObject*(const DisplayObject&)> foot;
    };
    const std::vector<Case> cases{
        {"userprofileUi", [&]() -> DisplayObject& { return open<UserProfileUi>("userprofileUi"); },
         [](const DisplayObject& page) -> const DisplayObject* { return partOf(page, "sendChange_mc"); }},
        {"useraddresslistUi", [&]() -> DisplayObject& { return open<UserAddressListUi>("useraddresslistUi"); },
         [](const DisplayObject& page) -> const DisplayObject* {
             const auto rows = Obj::findAllClass(&linkItem::UserAddressListLinkItem::staticMetaObject, &page);
             return rows.empty() ? nullptr : rows.back();
         }},
    };
    const double headerBottom = contents::Contents::config().pageRect().top();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        DisplayObject& page = c.open();
        pumpUntil([] { return false; }, 300);
        settle();
        const DisplayObject* part = c.foot(page);
        ASSERT_NE(part, nullptr);
        ASSERT_GT(part->getBounds(&stage()).bottom(), footerTop()) << "starts under the footer";
        scrollToTheEnd(page);
        const QRectF shown = part->getBounds(&stage());
        EXPECT_LE(shown.bottom(), footerTop() + 1);
        EXPECT_GE(shown.top(), headerBottom - 1);
    }
}

} // namespace

} // namespace post::ui::pages
