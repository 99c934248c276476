#pragma once

#include "platform/events/EventDispatcher.h"

namespace nativeClasses::sms {

// Where the SMS reader announces incoming messages and sending outcomes.
class SMSDispatcher : public platform::events::EventDispatcher {
};

} // namespace nativeClasses::sms
