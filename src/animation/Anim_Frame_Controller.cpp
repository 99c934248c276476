/*
 * Steps a clip's timeline from its frame ticks instead of letting the clip play. The constructor
 * stops the clip and adds the listeners; the calls that steer it only set the loop mode or the
 * target, which onFrame reads at the next tick, a loop taking precedence over the target. Stepping
 * ends when the clip leaves the stage or the controller is destroyed.
 */
#include "animation/Anim_Frame_Controller.h"

#include "TamriskLogger.h"
#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace animation {

using platform::events::Callback;
using platform::events::Event;

Anim_Frame_Controller::Anim_Frame_Controller(platform::display::Clip* clip, int firstLabelIndex,
                                             bool withAccelerator)
    : clip_(clip), labels_(clip->currentLabels()), withAccelerator_(withAccelerator)
{
    clip->stop();
    // An index outside the labels makes at throw std::out_of_range; a negative one turns into a
    // huge value in the cast and throws too.
    if (!labels_.empty())
        clip->gotoAndStop(labels_.at(static_cast<std::size_t>(firstLabelIndex)).frame);
    else
        clip->gotoAndStop(std::min(firstLabelIndex, clip->totalFrames()));
    // Target and eased position both start at the shown frame, so the clip rests until it is given
    // a new aim.
    target_ = static_cast<unsigned>(clip->currentFrame());
    eased_ = clip->currentFrame();
    // Both callbacks capture this, so they must be off the clip before the controller is gone; the
    // destructor sees to that.
    frameTick_ = Callback([this] { onFrame(); });
    removed_ = Callback([this] { onRemoved(); });
    clip->addEventListener(Event::ENTER_FRAME, frameTick_);
    clip->addEventListener(Event::REMOVED_FROM_STAGE, removed_);
}

Anim_Frame_Controller::~Anim_Frame_Controller()
{
    stopListening();
}

int Anim_Frame_Controller::totalFrames() const
{
    return clip_ ? clip_->totalFrames() : 0;
}

void Anim_Frame_Controller::gotoFrame(unsigned frame)
{
    loop_ = Loop::None;
    target_ = std::min(frame, static_cast<unsigned>(std::max(totalFrames(), 0)));
}

void Anim_Frame_Controller::gotoFrameLableIndex(int index)
{
    target_ = static_cast<unsigned>(labels_.at(static_cast<std::size_t>(index)).frame);
}

void Anim_Frame_Controller::play()
{
    loop_ = Loop::Forward;
}

void Anim_Frame_Controller::revet()
{
    loop_ = Loop::Backward;
}

void Anim_Frame_Controller::onFrame()
{
    if (!clip_)
        return;
    platform::display::Clip& clip = *clip_;
    const int last = clip.totalFrames();
    const int shown = clip.currentFrame();
    // With 10 frames, forward goes from 8 to 9 and from 9 to 1; backward goes from 3 to 2 and from
    // 2 to 10.
    switch (loop_) {
    case Loop::Forward:
        clip.gotoAndStop(shown + 1 >= last ? 1 : shown + 1);
        return;
    case Loop::Backward:
        clip.gotoAndStop(shown - 1 <= 1 ? last : shown - 1);
        return;
    case Loop::None:
        break;
    }
    const int target = static_cast<int>(target_);
    if (withAccelerator_) {
        // The fraction is kept in eased_, so small steps add up. From frame 1 to target 11 with a
        // divisor of 5, eased_ becomes 3 and shows frame 3, then gains 8 / 5 to reach 4.6 and
        // shows frame 5.
        eased_ += (target - shown) / animSpeed;
        // Halfway between two frames shows the higher one.
        clip.gotoAndStop(static_cast<int>(std::floor(eased_ + 0.5)));
    } else if (target > shown) {
        clip.nextFrame();
    } else if (target < shown) {
        clip.prevFrame();
    }
}

void Anim_Frame_Controller::onRemoved()
{
    stopListening();
    TamriskLogger::log(QStringLiteral("Animation for ") + platform::runtime::ClassRegistry::qualifiedName(clip_.data()) +
                       QStringLiteral(" is removed"));
}

void Anim_Frame_Controller::stopListening()
{
    // An empty frameTick_ marks the listeners as already removed, so the destructor can follow
    // onRemoved without harm.
    if (!clip_ || !frameTick_)
        return;
    clip_->removeEventListener(Event::ENTER_FRAME, frameTick_);
    clip_->removeEventListener(Event::REMOVED_FROM_STAGE, removed_);
    frameTick_ = nullptr;
}

} // namespace animation
