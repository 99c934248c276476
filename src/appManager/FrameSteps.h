#pragma once

#include "platform/display/Clip.h"

namespace appManager {

// One frame of a shell clip's own timeline toward one end, or a jump there
// when animations are skipped; true once the clip stands at that end.
inline bool stepToStart(platform::display::Clip& clip, bool jump)
{
    if (jump)
        clip.gotoAndStop(1);
    else
        clip.prevFrame();
    return clip.currentFrame() == 1;
}

inline bool stepToEnd(platform::display::Clip& clip, bool jump)
{
    if (jump)
        clip.gotoAndStop(clip.totalFrames());
    else
        clip.nextFrame();
    return clip.currentFrame() == clip.totalFrames();
}

// One frame toward a target frame, or a jump; true once there.
inline bool stepTowards(platform::display::Clip& clip, int target, bool jump)
{
    if (jump)
        clip.gotoAndStop(target);
    else if (clip.currentFrame() < target)
        clip.nextFrame();
    else if (clip.currentFrame() > target)
        clip.prevFrame();
    return clip.currentFrame() == target;
}

} // namespace appManager
