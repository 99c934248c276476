#pragma once

#include "platform/events/EventDispatcher.h"

namespace contents {

// Where every change of the history list is announced, as a "change" event.
class HistoryDispatcher : public platform::events::EventDispatcher
{
};

} // namespace contents
