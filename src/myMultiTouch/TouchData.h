#pragma once

namespace myMultiTouch {

// One finger on the screen: the platform's id of the touch point and where
// it is now, in stage coordinates.
struct TouchData {
    int ID = 0;
    double x = 0;
    double y = 0;
};

} // namespace myMultiTouch
