#pragma once

#include "platform/events/EventDispatcher.h"

namespace webService {

// Where the SOAP client's events are sent.
class WebEventDispatcher : public platform::events::EventDispatcher {
    Q_OBJECT
};

} // namespace webService
