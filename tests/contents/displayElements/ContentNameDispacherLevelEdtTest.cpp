#include "appManager/App.h"
#include "appManager/AppTestSupport.h"
#include "contents/displayElements/ContentNameDispacherLevelEdt.h"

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
