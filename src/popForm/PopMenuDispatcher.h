#pragma once

#include "platform/events/EventDispatcher.h"

namespace popForm {

// The dispatcher each dialog instance owns: its shows, closes and answers.
class PopMenuDispatcher : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    explicit PopMenuDispatcher(platform::events::EventDispatcher* target = nullptr) : target_(target) {}

    // Whom the events are about; none when the dispatcher stands for itself.
    platform::events::EventDispatcher* target() const { return target_; }

private:
    platform::events::EventDispatcher* target_;
};

} // namespace popForm
