/*
 * Checks where Alert sends its messages and which vibrations it asks for. Messages go to the
 * message box until a screen debugger is set, and from then on to a text field on the stage. The
 * box, the vibrator and DevicePrefrence keep static state, so the fixture clears the two records
 * before a test and forgets the assumed platform after it.
 */
#include "contents/alert/Alert.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "platform/display/TextField.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Vibrator.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using contents::alert::Alert;
using platform::system::BuildKind;
using platform::system::MessageBox;
using platform::system::Vibrator;

namespace {

class AlertTest : public ManualRuntimeTest
{
protected:
    AlertTest()
    {
        MessageBox::clearShown();
        Vibrator::clearRecorded();
    }
    ~AlertTest() override { DevicePrefrence::forgetRun(); }
};

} // namespace

TEST_F(AlertTest, ShowsTheValuesJoinedAsPlainText)
{
    struct Case {
        QStringList values;
        QString shown;
    };
    const std::vector<Case> cases{
        {{"a", "b"}, "a,b"},
        {{"one\nline", "two\r\nparts"}, "oneline,twoparts"},
        // Outside text reaches the box as it is: nothing is escaped or run.
        {{"say \"hi\" %22 \\n", "x\\y"}, "say \"hi\" %22 \\n,x\\y"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Alert::show(c.values);
        EXPECT_EQ(MessageBox::shown().last(), c.shown);
        // The box drops line breaks but the log keeps them: in the second case the box shows
        // oneline,twoparts while the log line still holds the breaks.
        EXPECT_TRUE(log.contains("Alert:" + c.values.join(','))) << c.shown.toStdString();
    }
    Alert::show("ID", 7);
    EXPECT_EQ(MessageBox::shown().last(), QString("ID,7"));
}

TEST_F(AlertTest, TheScreenDebuggerTakesTheMessagesInstead)
{
    Alert::setScreenDebugger(stage());
    platform::display::TextField* field = Alert::screenDebugger();
    ASSERT_NE(field, nullptr);
    // The last child index is drawn on top, so the field lies over whatever the stage already
    // holds.
    EXPECT_EQ(stage().getChildIndex(field), stage().numChildren() - 1);
    EXPECT_FALSE(field->touchEnabled());
    EXPECT_EQ(field->engine().defaultFormat().character.size, 18);
    EXPECT_EQ(field->engine().defaultFormat().character.color, 0xFF0000u);
    Alert::show("first");
    Alert::show("second");
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    // The field keeps line breaks as carriage returns.
    EXPECT_EQ(field->text(), QString("first\rsecond\r"));
    stage().removeChild(field);
}

TEST_F(AlertTest, WithoutTheNativeWrapperOnlyAndroidVibrates)
{
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    Alert::vibratePuls();
    Alert::vibrate();
    EXPECT_TRUE(Vibrator::recorded().isEmpty());

    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 5.10 Android 13");
    Alert::vibratePuls();
    Alert::vibrate();
    Alert::vibrateDynamic({100, 50, 100});
    // Each inner list is one call, in call order: the pulse of 30, the plain vibration of 1000,
    // then the given pattern unchanged.
    EXPECT_EQ(Vibrator::recorded(), (QList<QList<int>>{{30}, {1000}, {100, 50, 100}}));
}
