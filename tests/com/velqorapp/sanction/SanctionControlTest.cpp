/*
 * Checks how SanctionControl judges a device foreign from a date and a zone offset, how platform
 * and switches change that answer, and how its clips show it. The fixture begins as iOS, where the
 * zone test applies without any switch. The switches are static, so the destructor puts them back
 * for the next test.
 */
#include "com/velqorapp/sanction/SanctionControl.h"

#include "DevicePrefrence.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using com::velqorapp::sanction::SanctionControl;
using platform::system::BuildKind;

namespace {

class SanctionControlTest : public ManualRuntimeTest
{
protected:
    SanctionControlTest() { DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 17.1"); }
    ~SanctionControlTest() override
    {
        SanctionControl::forceToBeForeingDebug = false;
        SanctionControl::activateSanctionForAllOSs(false);
        SanctionControl::deactiveSanctions(false);
        DevicePrefrence::forgetRun();
    }
};

TEST_F(SanctionControlTest, TheZoneMustMatchTheSeasonOnIOS)
{
    struct Case {
        QDate date;
        int offset;
        bool foreign;
    };
    // The rows on both sides of each edge fix the season: -270 is at home from 21 March to 20
    // September, both included. An offset right for the other season is foreign, as -210 is on 1
    // July.
    const Case cases[] = {
        {QDate(2024, 3, 21), -270, false}, {QDate(2024, 9, 20), -270, false}, {QDate(2024, 3, 20), -270, true},
        {QDate(2024, 9, 21), -270, true},  {QDate(2024, 7, 1), -210, true},   {QDate(2024, 1, 1), -210, false},
        {QDate(2024, 1, 1), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SanctionControl::isForeignAt(c.date, c.offset), c.foreign) << c.date.toString().toStdString();
}

TEST_F(SanctionControlTest, OtherPlatformsAreTestedOnlyWhenSwitchedOnAndTheOffSwitchWins)
{
    DevicePrefrence::assumePlatform(BuildKind::Desktop, "Linux 6.1");
    // The same date and offset are foreign on iOS, so false here comes from the platform alone.
    EXPECT_FALSE(SanctionControl::isForeignAt(QDate(2024, 1, 1), 0));
    EXPECT_FALSE(SanctionControl::isForeign());
    SanctionControl::activateSanctionForAllOSs();
    EXPECT_TRUE(SanctionControl::isForeignAt(QDate(2024, 1, 1), 0));
    SanctionControl::forceToBeForeingDebug = true;
    SanctionControl::deactiveSanctions();
    EXPECT_FALSE(SanctionControl::isForeignAt(QDate(2024, 1, 1), 0));
}

TEST_F(SanctionControlTest, AClipFollowsEveryChangeOfASwitch)
{
    // With two frames a clip shows the foreign state as frame 2; a clip without setTotalFrames()
    // is hidden instead.
    SanctionControl twoFrames;
    twoFrames.setTotalFrames(2);
    SanctionControl oneFrame;
    SanctionControl::deactiveSanctions();
    twoFrames.applyState();
    EXPECT_EQ(twoFrames.currentFrame(), 1);
    SanctionControl::forceToBeForeingDebug = true;
    // No applyState() follows: the switch itself has to reach the living clips.
    SanctionControl::deactiveSanctions(false);
    EXPECT_EQ(twoFrames.currentFrame(), 2);
    EXPECT_FALSE(oneFrame.visible());
    SanctionControl::deactiveSanctions();
    EXPECT_EQ(twoFrames.currentFrame(), 1);
    EXPECT_TRUE(oneFrame.visible());
}

} // namespace
