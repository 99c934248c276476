#pragma once

#include "nativeClasses/sms/SMSObject.h"
#include "platform/events/Event.h"

#include <optional>

namespace nativeClasses::sms {

// What the SMS reader announces on its dispatcher; never bubbles.
class SMSEvents : public platform::events::Event {
public:
    // One new inbox message, in `sms`.
    static inline const QString NEW_SMS = QStringLiteral("NEW_SMS");
    // A message given to sendMessage was sent.
    static inline const QString SMS_SENT = QStringLiteral("SMS_SENT");
    // Sending or delivering such a message failed.
    static inline const QString SMS_NOT_SENT = QStringLiteral("SMS_NOT_SENT");

    explicit SMSEvents(const QString& type, std::optional<SMSObject> message = std::nullopt)
        : Event(type), sms(std::move(message))
    {
    }

    std::optional<SMSObject> sms;
};

} // namespace nativeClasses::sms
