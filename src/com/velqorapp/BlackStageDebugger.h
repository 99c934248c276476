#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace com::velqorapp {

// Some Android devices show a black screen when the application comes back
// to the foreground: from the first departure on, every return runs the
// device bridge's workaround.
class BlackStageDebugger {
public:
    BlackStageDebugger() = delete;

    static void setUp(platform::display::Stage* stage, platform::display::DisplayObject* root);
};

} // namespace com::velqorapp
