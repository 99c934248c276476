/*
 * Checks the page history as a list of links whose last entry is the current page. The list is
 * reached through static History calls, so the tests share it, and each one starts with reset()
 * before acting. Pushes go in through link() with a level, and ids() reads the result back as a
 * plain list to compare.
 */
#include "contents/History.h"

#include "appManager/AppEventContent.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace contents::test {

namespace {

LinkData link(const QString& id, int level = -1)
{
    LinkData made;
    made.id = id;
    made.level = level;
    return made;
}

QStringList ids()
{
    QStringList list;
    for (const auto& entry : History::history())
        list << entry.id;
    return list;
}

// [home, A, B], as the page changes leave it.
void homeAB()
{
    History::reset();
    History::pushHistory(link("A"));
    History::pushHistory(link("B"));
}

} // namespace

// A level of 0 or more is the number of first entries kept: 1 on [home, A, B] gives [home, C],
// while 5 lies past the end and keeps all three. Of the negative levels, -1 appends and -2
// replaces B, but -3 leaves C alone.
TEST(HistoryTest, LevelsKeepTheFirstEntriesOrReplaceTheLast)
{
    const struct {
        int level;
        QStringList expected;
    } cases[] = {
        {1, {"home", "C"}},
        {0, {"C"}},
        {-2, {"home", "A", "C"}},
        {-1, {"home", "A", "B", "C"}},
        {5, {"home", "A", "B", "C"}},
        {-3, {"C"}},
    };
    for (const auto& c : cases) {
        homeAB();
        History::pushHistory(link("C", c.level));
        EXPECT_EQ(ids(), c.expected) << "level " << c.level;
    }
}

TEST(HistoryTest, ALinkToHomeAlwaysGetsLevelZero)
{
    homeAB();
    // The event itself turns the level from -1 into 0, so the push below clears A and B instead of
    // appending a second home.
    const appManager::AppEventContent change(link("home", -1));
    EXPECT_EQ(change.linkData.level, 0);
    History::pushHistory(change.linkData);
    EXPECT_EQ(ids(), QStringList{"home"});
}

TEST(HistoryTest, BackStepDropsTheCurrentEntryAndCanBeUndone)
{
    homeAB();
    int changes = 0;
    const platform::events::Callback count([&changes] { ++changes; });
    // The dispatcher is shared and the callback refers to a local counter, so the same callback
    // object has to be removed before the test ends.
    History::historyDispatcher().addEventListener(platform::events::Event::CHANGE, count);

    const appManager::AppEventContent back = History::lastPage();
    EXPECT_EQ(back.myID, "A");
    EXPECT_TRUE(back.SkipHistory);
    EXPECT_EQ(ids(), (QStringList{"home", "A"}));
    EXPECT_EQ(changes, 1);

    // Undo puts B back without a CHANGE event, which is why the count stays at 1.
    EXPECT_TRUE(History::undoLastPageHisotry());
    EXPECT_EQ(ids(), (QStringList{"home", "A", "B"}));
    EXPECT_EQ(changes, 1);

    History::reset();
    EXPECT_EQ(History::lastPage().myID, "home");
    EXPECT_EQ(ids(), QStringList{"home"});
    History::pushHistory(link("A"));
    EXPECT_FALSE(History::undoLastPageHisotry());
    History::historyDispatcher().removeEventListener(platform::events::Event::CHANGE, count);
}

TEST(HistoryTest, SearchesByPageId)
{
    History::reset();
    EXPECT_TRUE(History::isHistoryContainsThePageNamed("home"));
    EXPECT_FALSE(History::backAvailable());
    History::pushHistory(link("A"));
    History::pushHistory(link("B"));
    // With no second argument, home is found while it is the sole entry but not once A and B
    // follow it.
    EXPECT_FALSE(History::isHistoryContainsThePageNamed("home"));
    EXPECT_TRUE(History::isHistoryContainsThePageNamed("B"));
    EXPECT_FALSE(History::isHistoryContainsThePageNamed("B", 2));
    EXPECT_TRUE(History::isCurrentPageNamed("B"));
    EXPECT_FALSE(History::isCurrentPageNamed("A"));
    EXPECT_TRUE(History::backAvailable());
    EXPECT_EQ(History::length(), 3);
}

} // namespace contents::test
