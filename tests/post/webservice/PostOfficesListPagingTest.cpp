/*
 * Drives a post-office list through four pages of one search and checks that rows, requests and
 * busy indicator stay in step. A caller loads a window of twenty rows, the reply is turned into
 * page data and appended to the list, and the list calls back for the next window once its end is
 * scrolled into view. The window start is shared by the request and the reply handler, so the
 * reply must move it before the callback can run. A shorter last page ends the cycle. The fixture
 * makes a small screen library active and changes static scroll settings, and puts both back
 * afterwards.
 */
#include "LookupTesting.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "post/webservice/service/PostAddress.h"
#include "platform/screens/Library.h"

#include <gtest/gtest.h>

#include <functional>

using contents::displayElements::TamriskPreLoader;
using contents::displayPages::DynamicLinks;
using contents::displayPages::LinkItem;
using post::webservice::service::PostAddress;

namespace {

// Rows 100 high in an area of 700, a no-rows clip, and the page's indicator.
const char* const layout = R"(<screens>
  <symbol name="OfficeRow" base="contents.displayPages.LinkItem">
    <rect name="back_mc" width="700" height="100" fill="#ffffff"/>
  </symbol>
  <symbol name="OfficeNoRows">
    <rect name="message_mc" width="200" height="50" fill="#ff0000"/>
  </symbol>
  <symbol name="OfficeList" base="contents.displayPages.DynamicLinks">
    <rect name="area_mc" width="700" height="700" fill="#000000" fillAlpha="0"/>
    <instance name="row_mc" symbol="OfficeRow"/>
    <instance name="no_link_mc" symbol="OfficeNoRows" x="250" y="300"/>
  </symbol>
  <symbol name="OfficeBusy" base="contents.displayElements.TamriskPreLoader">
    <circle name="dot_mc" radius="20" fill="#000000"/>
  </symbol>
</screens>)";

// The post-office locator's list as its page drives it: a new search resets
// the list, and each reply appends its rows and, when it was a full page,
// asks to be called at the end for the next one.
class PostOfficesListTest : public LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        ASSERT_TRUE(library.add(layout, "offices-list.xml"));
        previous = platform::screens::Library::setActive(&library);
        // These two are statics shared by every list in the process, so they must be restored in
        // TearDown or later tests would scroll differently.
        DynamicLinks::deltaY = 0;
        ScrollVQ::ScrollEffect = false;
    }
    void TearDown() override
    {
        // The stage is emptied while this fixture's library is still the active one, so the list
        // is off the stage before the earlier library returns.
        stage().removeChildren();
        advance(0);
        platform::screens::Library::setActive(previous);
        DynamicLinks::deltaY = savedDeltaY;
        ScrollVQ::ScrollEffect = savedEffect;
        LookupTest::TearDown();
    }

    // The last link's row, when it is built.
    static LinkItem* lastRow(DynamicLinks& list)
    {
        // Rows are matched by their index, which counts from zero: with 20 links the last row has
        // index 19.
        for (auto* found : Obj::findAllClass(&LinkItem::staticMetaObject, &list))
            if (static_cast<int>(static_cast<LinkItem*>(found)->getIndex()) == list.length() - 1)
                return static_cast<LinkItem*>(found);
        return nullptr;
    }

    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
    // The initialisers read the statics when the fixture is constructed, before SetUp changes
    // them, so they hold the values to restore.
    double savedDeltaY = DynamicLinks::deltaY;
    bool savedEffect = ScrollVQ::ScrollEffect;
};

} // namespace

TEST_F(PostOfficesListTest, EachEndInViewAppendsTwentyOfficesUntilAShorterPage)
{
    auto list = std::dynamic_pointer_cast<DynamicLinks>(library.create("OfficeList"));
    ASSERT_NE(list, nullptr);
    stage().addChild(list);
    auto busy = std::dynamic_pointer_cast<TamriskPreLoader>(library.create("OfficeBusy"));

    PostAddress offices(true, false);
    int skip = 0;
    int requests = 0;
    // Captures by reference, so each call uses the current value of skip: 0 to 20 first, then 20
    // to 40.
    const std::function<void()> loadNext = [&] {
        ++requests;
        offices.load(skip, skip + 20);
    };
    const auto showReply = [&] {
        const contents::PageData reply = offices.pageDataResult();
        if (list->pageData() == nullptr)
            list->setUp(reply);
        else
            list->addLink(reply.links1);
        if (offices.data().hasNextPage()) {
            // Moved before the callback is handed over, since loadNext reads skip when the list
            // calls it.
            skip += 20;
            list->canGetMore(platform::events::Callback(loadNext), busy);
        } else {
            list->noMoreLinks();
        }
    };

    list->setUp(contents::PageData());
    loadNext();
    for (int page = 1; page <= 4; ++page) {
        ASSERT_TRUE(answered(offices)) << "page " << page;
        ASSERT_TRUE(offices.data().accepted());
        showReply();
        // Pages one to three give 20, 40 and 60 rows; the fourth adds 19 and makes 79.
        const int expected = page < 4 ? 20 * page : 60 + 19;
        ASSERT_EQ(list->length(), expected) << "page " << page;
        // The short answer has to be in place before the scrolling below, because that scrolling
        // sends the fourth request.
        if (page == 3)
            answerWith("/api/mainapi/PostAddress", 200, firstRows("api/mainapi/postaddress.json", 19));

        // The user scrolls on until the last row shows.
        for (int frame = 0; frame < 100 && requests == page; ++frame) {
            // Goes one unit past the end: 20 rows are 2000 high, less the area of 700 and plus 1
            // gives a y of -1301.
            list->setAbsolutePose(0, -(list->length() * 100.0 - 700 + 1));
            clock().runFrames(1);
        }
        LinkItem* last = lastRow(*list);
        ASSERT_NE(last, nullptr) << "page " << page << ": every appended row is built";
        // Compared with the latest reply, so a list that showed an earlier page's rows again would
        // fail.
        EXPECT_EQ(last->myLinkData->name, offices.pageDataResult().links1.last().name);
        if (page < 4) {
            EXPECT_EQ(requests, page + 1) << "the end asked once for the next page";
            // With the same parent, the two y values below are in the same coordinates and can be
            // compared.
            EXPECT_EQ(busy->parent(), last->parent());
            EXPECT_TRUE(busy->visible()) << "page " << page;
            EXPECT_DOUBLE_EQ(busy->y(), last->y() + 100) << "below the last row";
        }
    }
    clock().runFrames(5);
    EXPECT_EQ(requests, 4) << "a page of 19 ends the list";
    EXPECT_FALSE(busy->visible());
    // The fourth and last request began at row 60; none followed for the rows after it.
    EXPECT_EQ(server.requests().last().body.contains("\"Skip\":60"), true);
}
