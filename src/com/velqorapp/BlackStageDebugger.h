#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace com::velqorapp {

// Some Android devices show a black screen when the application comes back
// to the foreground: from the first departure on, every return runs the
// device bridge's workaround.
//
// An older workaround is kept beside it, which nothing switches on: turning
// the stage away and back makes such a device draw again. The root is hidden
// over a black stage meanwhile, so the turn is not seen.
class BlackStageDebugger {
public:
    BlackStageDebugger() = delete;

    static void setUp(platform::display::Stage* stage, platform::display::DisplayObject* root);

    // From now on every return to the foreground turns the stage away and back.
    static void activateRotateAndRestore();
    // Hides the root over a black stage, turns the stage away after 100 ms and
    // back 200 ms later, and shows the root and the stage's colour again 500
    // ms after that. Starting again cancels the steps still to come.
    static void rotateAndRestore();
    // Where the stage is turned to, from the orientation it had.
    static platform::display::StageOrientation turnedAway(platform::display::StageOrientation from, bool portrait);
    static platform::display::StageOrientation turnedBack(platform::display::StageOrientation from, bool portrait);
};

} // namespace com::velqorapp
