#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

// Per-frame fades of a display object's opacity with an end callback, and
// frame-by-frame runs of a clip's timeline. Motion is counted in frames.
class AnimData
{
public:
    using DisplayObject = platform::display::DisplayObject;
    using Callback = platform::events::Callback;

    AnimData() = delete;

    // The default opacity step per frame.
    static inline double alphaV = 0.05;

    // Up to opacity 1 (down to 0) by |step| per frame (0: alphaV), replacing a
    // running fade of the object without calling its callback; at the end the
    // callback gets the object when it declares one parameter. A fade whose
    // object leaves the display is dropped silently.
    static void fadeIn(DisplayObject* object, const Callback& after = nullptr, double step = 0);
    static void fadeOut(DisplayObject* object, const Callback& after = nullptr, double step = 0);
    // Drop the object's fade; its opacity stays where it is.
    static void cancel(DisplayObject* object);
    static void cansel(DisplayObject* object) { cancel(object); }
    static void deleteDataAbout(DisplayObject* object) { cancel(object); }

    // One frame back per frame down to frame 1 (forward: up to the last
    // frame); starting one direction ends a run in the other.
    static void rewind(platform::display::Clip* clip);
    static void forward(platform::display::Clip* clip);

private:
    static void fade(DisplayObject* object, const Callback& after, double signedStep);
};
