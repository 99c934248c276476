#pragma once

#include <optional>

namespace platform::system {

// How the device, or the stage on its screen, is turned from its natural
// upright position.
enum class Orientation { Unknown, Default, RotatedLeft, RotatedRight, UpsideDown, FaceUp, FaceDown };

bool isLandscape(Orientation orientation);

// The device's and the stage's orientation.
//
// The desktop reads the device as its screen is turned from the screen's
// natural orientation (a monitor on its stand reads Default; a turned one
// reads as rotated), and turning the stage is kept and reported but leaves
// the window as it is: desktop windows are not turned by the application.
class Orientations {
public:
    // Unknown when there is no screen to ask.
    static Orientation device();
    static Orientation stage();
    static void setStage(Orientation orientation);

    // The device reads as held so from now on (tests, previews of a device on
    // the desktop); none asks the screen again.
    static void assumeDevice(std::optional<Orientation> orientation);
    // Back to the start of a run: the stage upright, the device read from the screen.
    static void forgetRun();
};

} // namespace platform::system
