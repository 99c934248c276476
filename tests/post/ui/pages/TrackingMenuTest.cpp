/*
 * Checks that the tracking page turns its links into rows and that a tap on a row asks for the
 * matching page. The page is built from a small screen library held in memory, which has to be
 * active before the page is made. The test hands it three links, steps the frames until the rows
 * stand, taps them in turn and compares the PAGE_CHANGES events caught at the stage with the
 * links.
 */
#include "post/ui/pages/Tracking.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "contents/displayPages/DynamicLinks.h"
#include "post/ui/linkItem/TrackingLinkItem.h"

#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace post::ui::pages {

using appManager::AppEventContent;
using contents::LinkData;
using contents::PageData;
using contents::displayPages::DynamicLinks;
using platform::display::make;
using post::ui::linkItem::TrackingLinkItem;

namespace {

// row_mc is the list's sample, which rows() filters out. Three rows of 80 fit well within the
// list's 600, so each can be tapped without scrolling.
constexpr const char* menu = R"(<screens>
  <symbol name="Tracking" class="post.ui.pages.Tracking">
    <instance name="list_mc" symbol="MenuList"/>
  </symbol>
  <symbol name="MenuList" base="contents.displayPages.DynamicLinks">
    <rect width="400" height="600" fill="#00"/>
    <instance name="row_mc" symbol="TrackingLinkItem"/>
  </symbol>
  <symbol name="TrackingLinkItem" class="post.ui.linkItem.TrackingLinkItem">
    <rect width="400" height="80" fill="#00"/>
    <instance name="Town_mc" symbol="MenuTitle"/>
  </symbol>
  <symbol name="MenuTitle" base="appManager.displayContentElemets.TitleText">
    <text name="text_txt" width="400" height="60" font="B Yekan" size="20"/>
  </symbol>
</screens>)";

LinkData link(const QString& id, int level)
{
    // The name repeats the id so that a title is never empty, and so that an empty name in a
    // caught event proves the link was made anew.
    LinkData made;
    made.id = id;
    made.name = id;
    made.level = level;
    return made;
}

class TrackingMenuTest : public ManualRuntimeTest
{
protected:
    TrackingMenuTest()
    {
        library.add(menu, "menu.xml");
        // The former library is kept and put back in the destructor; otherwise the active pointer
        // would outlive the library owned by this fixture.
        previous = platform::screens::Library::setActive(&library);
        stage().addEventListener(appManager::AppEvent::PAGE_CHANGES,
                                 platform::events::Callback([this](AppEventContent* e) { opened.push_back(e->linkData); }));
    }
    ~TrackingMenuTest() override { platform::screens::Library::setActive(previous); }

    // The rows built, top to bottom, without the list's sample.
    std::vector<TrackingLinkItem*> rows(const DynamicLinks& list) const
    {
        std::vector<TrackingLinkItem*> built;
        // The search order is not relied on: rows off the stage or hidden are dropped, and the
        // rest are sorted by their y.
        for (auto* found : Obj::findAllClass(&TrackingLinkItem::staticMetaObject, &list))
            if (found->stage() != nullptr && found->visible())
                built.push_back(static_cast<TrackingLinkItem*>(found));
        std::sort(built.begin(), built.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return built;
    }

    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
    std::vector<LinkData> opened;
};

TEST_F(TrackingMenuTest, ShowsItsEntrysLinksInOrderAndOpensEachAsANewStep)
{
    auto page = make<Tracking>();
    stage().addChild(page);
    PageData entry;
    entry.id = "tracking";
    // The levels 2, -2 and -1 differ on purpose, since every opened link has to carry -1 whatever
    // it was given.
    entry.links1 = {link("gettrack", 2), link("getCarCard", -2), link("getLicence", -1)};
    page->setUp(entry);
    // The rows are looked up after these frames, when the list has built them.
    stepFrames(2);

    auto& list = *Obj::findThisClass<DynamicLinks>(page.get());
    const auto shown = rows(list);
    ASSERT_EQ(shown.size(), 3u);
    QStringList ids, titles;
    for (auto* row : shown) {
        ids << row->myLinkData->id;
        titles << Obj::findThisClass<appManager::displayContentElemets::TitleText>(row)->text();
    }
    EXPECT_EQ(ids, (QStringList{"gettrack", "getCarCard", "getLicence"}));
    EXPECT_FALSE(titles.contains(QString())) << "every row shows its link's name";

    for (auto* row : shown) {
        // (200, 40) is the middle of the 400 by 80 row in its own coordinates; the tap needs it in
        // those of the stage.
        const QPointF centre = row->localToGlobal(QPointF(200, 40));
        tap(centre);
    }
    // One event for each tap, in the order of the rows, which lets the loop compare by index.
    ASSERT_EQ(opened.size(), 3u);
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].id, ids[qsizetype(i)]);
        EXPECT_EQ(opened[i].level, -1) << "whatever level the page list gives the link";
        EXPECT_TRUE(opened[i].name.isEmpty()) << "a new link of the id and level alone";
    }
}

} // namespace
} // namespace post::ui::pages
