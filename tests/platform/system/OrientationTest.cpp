/*
 * Device and stage orientation are separate process-wide state: the test reads the defaults, sets
 * the two to different values so that a mix-up would show, and then resets both with one call.
 */
#include "platform/system/Orientation.h"

#include <gtest/gtest.h>

using platform::system::Orientation;
using platform::system::Orientations;

TEST(Orientations, TheDesktopScreenIsUprightUntilADeviceIsAssumedAndTheStageKeepsItsTurn)
{
    EXPECT_EQ(Orientations::device(), Orientation::Default);
    EXPECT_EQ(Orientations::stage(), Orientation::Default);

    Orientations::assumeDevice(Orientation::RotatedLeft);
    Orientations::setStage(Orientation::RotatedRight);
    EXPECT_EQ(Orientations::device(), Orientation::RotatedLeft);
    EXPECT_EQ(Orientations::stage(), Orientation::RotatedRight);

    Orientations::forgetRun();
    EXPECT_EQ(Orientations::device(), Orientation::Default);
    EXPECT_EQ(Orientations::stage(), Orientation::Default);
}
