#pragma once

#include "platform/events/Event.h"

#include <QString>
#include <QtGlobal>

namespace webService {

// An event of the SOAP client: the description loaded or failed, or the
// text of an operation's answer with the token of its call.
class WebEvent : public platform::events::Event {
public:
    static inline const QString EVENT_CONNECTED = QStringLiteral("onConnectedToServer");
    static inline const QString EVENT_DISCONNECTED = QStringLiteral("onConnectioFaild");
    static inline const QString Result = QStringLiteral("Result");
    static inline const QString LoginResult = QStringLiteral("LoginResult");
    static inline const QString GetTasksResult = QStringLiteral("GetTasksResult");
    static inline const QString GetUsersProfileResult = QStringLiteral("GetUsersProfileResult");
    static inline const QString GetServerDateResult = QStringLiteral("GetServerDateResult");

    explicit WebEvent(QString type, QString pureData = QString(""), quint64 token = 0)
        : Event(std::move(type), true), pureData(std::move(pureData)), token(token)
    {
    }

    QString pureData;
    // The call the event answers; 0 for none.
    quint64 token;
};

} // namespace webService
