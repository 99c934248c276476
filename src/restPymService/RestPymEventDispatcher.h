#pragma once

#include "platform/events/EventDispatcher.h"

namespace restPymService {

// The class of the dispatcher shared by every server call.
class RestPymEventDispatcher : public platform::events::EventDispatcher {
    Q_OBJECT
};

} // namespace restPymService
