// Pages in the whole application stand on the frame's white page card: a
// part laid across the card's top edge reads as cut in two, and one that
// starts right at the edge shows a sliver of the card above it.
#include "post/ui/pages/signTurn/CounterBookingTesting.h"

#include "appManager/PageManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace post::ui::pages {

namespace {

using contents::displayPages::DynamicLinks;
using platform::display::Container;

class PagesOnTheCardTest : public CounterBookingTest {
protected:
    QRectF card()
    {
        const auto* frame = Obj::findThisClass<appManager::PageManager>(root.get(), true);
        return frame ? Obj::get(QStringLiteral("card_mc"), frame)->getBounds(&stage()) : QRectF();
    }
    platform::display::DisplayObject* shownPart(const char* name) const
    {
        auto* shown = page<Container>();
        return shown ? Obj::getAllChilds(QString::fromLatin1(name), shown, true).front() : nullptr;
    }
};

// Each page opened as its user opens it, its rows shown and its parts at
// rest (the desk's panel slides into place); its topmost part. A field's box
// starts at its caption's line, whose letters stand some 15 px lower; a bar
// or a tile is drawn to the edge of its box.
TEST_F(PagesOnTheCardTest, ThePagesTopmostPartStandsOnTheCardAMarginBelowItsEdge)
{
    allowLocation(false);
    struct Case {
        const char* page;
        std::function<void()> open;
        const char* part;
    };
    const std::vector<Case> cases{
        {"counter booking branches", [&] {
             serve(branchesPath, answer({branch(1, 35.7, 51.4)}), -1);
             open("signTurnPage", 1);
         }, "search_mc"},
        {"post offices", [&] {
             serve(officesPath, officesAnswer(1), -1);
             open("postLocations", 1);
         }, "search_mc"},
        {"counter booking day", [&] { openDay(branchOpen("08:00:00", "10:00:00", 15)); }, "titleBack_mc"},
        {"service desk", [&] { open("serviceTable", 1); }, "getPostalCode_mc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        open("home", 0);
        c.open();
        ASSERT_TRUE(waitFor([&] {
            const auto* list = Obj::findThisClass<DynamicLinks>(page<Container>(), true);
            return list != nullptr && list->length() > 0;
        })) << "no rows show";
        settle(30);
        const auto* part = shownPart(c.part);
        ASSERT_NE(part, nullptr) << "the page or its part does not show";
        const QRectF edge = card();
        ASSERT_FALSE(edge.isEmpty());
        EXPECT_GE(part->getBounds(&stage()).top(), edge.top() + 4);
    }
}

} // namespace

} // namespace post::ui::pages
