#pragma once

#include "platform/events/Event.h"

#include <QString>
#include <QVariant>

namespace restPymService {

// The outcome of one answer of a server call.
class RestPymEvent : public platform::events::Event {
public:
    static inline const QString SERVER_RESULT = QStringLiteral("SERVER_RESULT");
    static inline const QString SERVER_RESULT_UPDATE = QStringLiteral("SERVER_RESULT_UPDATE");
    static inline const QString SERVER_WAS_UPDATED = QStringLiteral("SERVER_WAS_UPDATED");
    static inline const QString SERVER_ERROR = QStringLiteral("SERVER_ERROR");
    static inline const QString CONNECTION_ERROR = QStringLiteral("CONNECTION_ERROR");
    static inline const QString SERVER_UNAUTHORIZED = QStringLiteral("SERVER_UNAUTHORIZED");
    static inline const QString TITLE_ERROR = QStringLiteral("TITLE_ERROR");

    explicit RestPymEvent(QString type, int errorCode = 0, bool isConnect = true, QVariant getRequestedData = {},
                          QVariant resultData = {})
        : Event(std::move(type)), errorCode(errorCode), isConnect(isConnect),
          getRequestedData(std::move(getRequestedData)), resultData(std::move(resultData))
    {
    }

    // The HTTP status of the call when the event was made.
    int errorCode;
    // Whether a completed answer had arrived.
    bool isConnect;
    // The request object of the load.
    QVariant getRequestedData;
    // The reply model; none on SERVER_UNAUTHORIZED.
    QVariant resultData;
    // On CONNECTION_ERROR: no connection was ever made, so the server never
    // had the request (a lost answer leaves this false).
    bool requestUnsent = false;
};

} // namespace restPymService
