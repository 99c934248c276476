#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>

#include <vector>

namespace animation {

// Drives one clip's timeline toward a target frame or label, one frame per
// frame tick or eased, or loops it forward or backward.
class Anim_Frame_Controller {
public:
    // With labels the clip starts at the label of that index; without, at
    // that frame (at most the last one).
    explicit Anim_Frame_Controller(platform::display::Clip* clip, int firstLabelIndex = 0,
                                   bool withAccelerator = true);
    ~Anim_Frame_Controller();
    Anim_Frame_Controller(const Anim_Frame_Controller&) = delete;
    Anim_Frame_Controller& operator=(const Anim_Frame_Controller&) = delete;

    // The divisor of the eased approach.
    double animSpeed = 5;

    int totalFrames() const;
    // Stops a loop and aims at the frame (at most the last one).
    void gotoFrame(unsigned frame);
    // Aims at the frame of label number index; a running loop goes on.
    void gotoFrameLableIndex(int index);
    // Loops forward (the last frame is never shown) or backward (never frame 1).
    void play();
    void revet();

private:
    enum class Loop { None, Forward, Backward };

    void onFrame();
    void onRemoved();
    void stopListening();

    QPointer<platform::display::Clip> clip_;
    std::vector<platform::display::FrameLabel> labels_;
    unsigned target_ = 0;
    double eased_ = 0;
    Loop loop_ = Loop::None;
    bool withAccelerator_;
    platform::events::Callback frameTick_;
    platform::events::Callback removed_;
};

} // namespace animation
