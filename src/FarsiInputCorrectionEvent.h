#pragma once

#include "platform/display/TextField.h"
#include "platform/events/Event.h"

#include <QPointer>

// The input overlay of a field opened (SELECTED) or closed with the
// normalised text in the field (CLOSED); sent on the field, bubbling.
class FarsiInputCorrectionEvent : public platform::events::Event
{
public:
    static inline const QString TEXT_FIELD_SELECTED = QStringLiteral("TEXT_FIELD_SELECTED");
    static inline const QString TEXT_FIELD_CLOSED = QStringLiteral("TEXT_FIELD_CLOSED");

    FarsiInputCorrectionEvent(const QString& type, platform::display::TextField* field)
        : Event(type, true), textField(field)
    {
    }

    QPointer<platform::display::TextField> textField;
};
