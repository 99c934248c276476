/*
 * Drives navigation buttons through taps and page changes and compares the page shown with the
 * history kept. The first test taps four buttons in sequence, each step starting from the history
 * the step before it left. The second takes a tab from the library beside the executable and
 * watches its frames follow the history.
 */
#include "appManager/App.h"
#include "appManager/AppTestSupport.h"
#include "contents/displayElements/ContentNameDispacherLevelEdt.h"

#include "platform/screens/Library.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace appmgrtest {

using contents::displayElements::ContentNameDispacherLevelEdt;

class LevelEdtTest : public AppTest
{
protected:
    // A button of the appending kind named after the page it opens, 50 px wide at x.
    void button(const QString& name, double x)
    {
        auto made = platform::display::make<ContentNameDispacherLevelEdt>();
        made->setName(name);
        made->setX(x);
        // The filled square is what a tap can hit; a button at x is tapped at x + 25, its middle.
        made->graphics().beginFill(0x000000);
        made->graphics().drawRect(0, 0, 50, 50);
        made->graphics().endFill();
        root->addChild(made);
    }
    QString current() const { return appManager::App::currentAppEvent->myID; }
};

TEST_F(LevelEdtTest, AppendsToTheHistoryGoesHomeAtLevelZeroStepsBackAndIgnoresAutomaticNames)
{
    start();
    button("C", 0);
    button("home", 100);
    button(ContentNameDispacherLevelEdt::backButtonDispatcher, 200);
    button("instance12", 300);
    go("A");

    struct Step {
        double x;
        QString page;
        QStringList history;
    };
    // The order of the steps matters: the back step at 225 needs the C just appended, and the last
    // tap must find a longer history to cut down to home.
    const Step steps[] = {
        {25, "C", {"home", "A", "C"}},       // appended: level -1
        {225, "A", {"home", "A"}},           // a back step
        {325, "A", {"home", "A"}},           // an editor's automatic name does nothing
        {25, "C", {"home", "A", "C"}},
        {125, "home", {"home"}},             // the home id at level 0
    };
    for (const Step& step : steps) {
        tap({step.x, 25});
        settle();
        EXPECT_EQ(current(), step.page) << step.x;
        EXPECT_EQ(historyIds(), step.history) << step.x;
    }
}

} // namespace appmgrtest

namespace appmgrtest {

TEST_F(LevelEdtTest, TheShippedTabPlaysToItsLastFrameWhileItsPageIsInTheHistory)
{
    start();
    platform::screens::Library shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
    const auto made = shipped.create(QStringLiteral("LevelEdtTab"));
    auto* tab = qobject_cast<ContentNameDispacherLevelEdt*>(made.get());
    ASSERT_NE(tab, nullptr);
    tab->setName("A");
    root->addChild(made);
    // With a single frame, the first and the last would be the same and the checks below would
    // prove nothing.
    ASSERT_GT(tab->totalFrames(), 1);
    go("A");
    go("B");
    settle(tab->totalFrames());
    EXPECT_EQ(tab->currentFrame(), tab->totalFrames()) << "A is still in the history";
    // The history is cut back to home, so A drops out of it and the tab returns to frame 1.
    go("home", 0);
    settle(tab->totalFrames());
    EXPECT_EQ(tab->currentFrame(), 1);
}

} // namespace appmgrtest
