#pragma once

#include "platform/events/Event.h"

#include <QString>
#include <QtGlobal>

namespace restPymService {

// The HTTP status of an answer, as soon as its headers are in.
class HTTPStatusEvent : public platform::events::Event {
public:
    static inline const QString HTTP_RESPONSE_STATUS = QStringLiteral("httpResponseStatus");

    explicit HTTPStatusEvent(int status) : Event(HTTP_RESPONSE_STATUS), status(status) {}

    int status;
};

// How much of an answer has arrived.
class ProgressEvent : public platform::events::Event {
public:
    static inline const QString PROGRESS = QStringLiteral("progress");

    ProgressEvent(qint64 bytesLoaded, qint64 bytesTotal)
        : Event(PROGRESS), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal)
    {
    }

    qint64 bytesLoaded;
    qint64 bytesTotal;
};

} // namespace restPymService
