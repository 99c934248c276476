#pragma once

#include "platform/events/Event.h"
#include "restService/ClientMessageViewModel.h"

#include <QList>
#include <QString>

namespace restService {

// The outcome event of the older REST layer, with the server's messages.
class RestEvent : public platform::events::Event {
public:
    static inline const QString CONNECTION_ERROR = QStringLiteral("CONNECTION_ERROR");
    static inline const QString SERVER_ERROR = QStringLiteral("SERVER_ERROR");
    static inline const QString SERVER_RESULT = QStringLiteral("SERVER_RESULT");
    static inline const QString SERVER_RESULT_UPDATE = QStringLiteral("SERVER_RESULT_UPDATE");

    explicit RestEvent(QString type, QList<ClientMessageViewModel> messages = {}, qint32 errorCode = 0)
        : Event(std::move(type)), messages(std::move(messages)), errorCode(errorCode)
    {
    }

    // A new event of the same type with a copy of the messages and the same code.
    RestEvent clone() const { return RestEvent(type(), messages, errorCode); }

    QList<ClientMessageViewModel> messages;
    qint32 errorCode;
};

} // namespace restService
