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

TEST(Orientations, NamesAndLandscapes)
{
    const std::tuple<Orientation, const char*, bool> cases[] = {
        {Orientation::Unknown, "unknown", false},         {Orientation::Default, "default", false},
        {Orientation::RotatedLeft, "rotatedLeft", true},  {Orientation::RotatedRight, "rotatedRight", true},
        {Orientation::UpsideDown, "upsideDown", false},   {Orientation::FaceUp, "faceUp", false},
        {Orientation::FaceDown, "faceDown", false},
    };
    for (const auto& [orientation, name, landscape] : cases) {
        EXPECT_EQ(platform::system::orientationName(orientation), QString::fromLatin1(name));
        EXPECT_EQ(platform::system::isLandscape(orientation), landscape) << name;
    }
}
