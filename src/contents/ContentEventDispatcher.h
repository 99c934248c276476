#pragma once

#include "platform/events/EventDispatcher.h"

namespace contents {

// The registry's own dispatcher, on which it announces that its contents are ready.
class ContentEventDispatcher : public platform::events::EventDispatcher
{
};

} // namespace contents
