#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace platform::display {

// What a tween moves: a display property, or a clip's frame number.
enum class TweenProperty { X, Y, ScaleX, ScaleY, Rotation, Alpha, Frame };

enum class TweenEasing { Linear, EaseIn, EaseOut, EaseInOut };

// Time-based motion of one property of one object towards a target. Each frame
// tick sets the property from the time gone since the start, so the motion
// takes the same time at any frame rate and the manual clock drives it in
// tests. One tween per object and property: a new one replaces the running
// one, whose end callback then never runs. Tweens run on or off the display;
// an object that is deleted takes its tweens with it.
class Tweener {
public:
    Tweener() = delete;

    // Starts moving the property to `target` over `seconds` (0 or less: at
    // once, on the call). `onEnd` runs once the target is reached.
    static void to(DisplayObject& object, TweenProperty property, double target, double seconds,
                   std::function<void()> onEnd = {}, TweenEasing easing = TweenEasing::Linear);
    // Stops the tween; the property stays where it is and no callback runs.
    static void cancel(DisplayObject& object, TweenProperty property);
    static void cancelAll(DisplayObject& object);
    static bool isRunning(const DisplayObject& object, TweenProperty property);

    // The current value of the property (a clip's frame number for Frame).
    static double valueOf(const DisplayObject& object, TweenProperty property);
    static void apply(DisplayObject& object, TweenProperty property, double value);
    static double ease(TweenEasing easing, double progress);
};

} // namespace platform::display
