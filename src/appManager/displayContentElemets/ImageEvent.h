#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace appManager::displayContentElemets {

// A picture was tapped; bubbles, with the picture's address.
class ImageEvent : public platform::events::Event
{
public:
    static inline const QString IMAGE_SELECTED = QStringLiteral("IMAGE_SELECTED");

    ImageEvent(QString type, QString imageTarget) : Event(std::move(type), true), url(std::move(imageTarget)) {}

    QString url;
};

} // namespace appManager::displayContentElemets
