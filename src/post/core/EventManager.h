/*
 * Carries the outcome of a service call, or another application signal, from its sender to the
 * listeners of a dispatcher. The type says what happened; the remaining values are fixed at
 * construction and can only be read afterwards. Manager sends four of these types on its hub and
 * fills in the service id and, for replies, the text and error id.
 */
#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace post::core {

// The application's event: on the hub for errors, connection state, server
// results and page signals, on the session manager for the session.
class EventManager : public platform::events::Event {
public:
    // Manager sends this for a refused reply. The text is the reply's own, except for a login
    // answered "IsNotValid", which gets a fixed text.
    static inline const QString ERROR = QStringLiteral("ERROR");
    // Sent just before a call is loaded again. Like SERVER_ERROR it carries only the service id.
    static inline const QString CONNECTION_ERROR = QStringLiteral("CONNECTION_ERROR");
    static inline const QString SERVER_ERROR = QStringLiteral("SERVER_ERROR");
    // Does not by itself mean error id 0: login and activation replies with Manager's
    // activePassErrorId also arrive under this type, so a listener that cares must look at
    // errorId().
    static inline const QString SERVER_RESULT = QStringLiteral("SERVER_RESULT");
    static inline const QString PROGRESS = QStringLiteral("PROGRESS");
    static inline const QString LOGOUT = QStringLiteral("LOGOUT");
    static inline const QString LOGGED = QStringLiteral("LOGGED");
    static inline const QString RECOVERY_PASSWORD = QStringLiteral("RECOVERY_PASSWORD");
    static inline const QString ACTIVE = QStringLiteral("ACTIVE");
    static inline const QString ACTIVE_BY_PASS = QStringLiteral("ACTIVE_BY_PASS");
    static inline const QString SET_PASS = QStringLiteral("SET_PASS");
    static inline const QString GET_PASS = QStringLiteral("GET_PASS");
    static inline const QString CREAT_PASS = QStringLiteral("CREAT_PASS");
    static inline const QString TRY_TO_LOGGED = QStringLiteral("TRY_TO_LOGGED");
    static inline const QString TRY_TO_ACTIVE = QStringLiteral("TRY_TO_ACTIVE");
    static inline const QString TRY_TO_SET_PASS = QStringLiteral("TRY_TO_SET_PASS");
    static inline const QString TRY_TO_LOGOFF = QStringLiteral("TRY_TO_LOGOFF");
    static inline const QString GET_CITIES = QStringLiteral("GET_CITIES");
    static inline const QString GET_USER_PROFILE = QStringLiteral("GET_USER_PROFILE");
    static inline const QString SHOW_GPS_ICON = QStringLiteral("SHOW_GPS_ICON");
    static inline const QString HIDE_GPS_ICON = QStringLiteral("HIDE_GPS_ICON");
    static inline const QString SET_LOCATION_BY_GPS = QStringLiteral("SET_LOCATION_BY_GPS");
    static inline const QString GET_ADDRESS = QStringLiteral("GET_ADDRESS");
    static inline const QString NULL_ADDRESS = QStringLiteral("");
    static inline const QString SHOW_POWERPOINT = QStringLiteral("SHOW_POWERPOINT");

    // Only the type is required. By default the event neither bubbles nor can be cancelled.
    explicit EventManager(QString type, int servicId = -1, QString errorMessage = QString(),
                          QString serviceMessage = QString(), QString title = QString(), int errorId = 0,
                          int bytesLoadedPrecent = 0, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), servicId_(servicId), errorMessage_(std::move(errorMessage)),
          serviceMessage_(std::move(serviceMessage)), title_(std::move(title)), errorId_(errorId),
          bytesLoadedPrecent_(bytesLoadedPrecent)
    {
    }

    // The service id of the call the event is about; -1 when none.
    int servicId() const { return servicId_; }
    // The text for the user: the reply's "ErrorTitle".
    const QString& errorMessage() const { return errorMessage_; }
    // The references returned by the text getters live only as long as the event. Manager builds
    // its events on the stack, so a listener must copy a text it wants to keep.
    const QString& serviceMessage() const { return serviceMessage_; }
    const QString& title() const { return title_; }
    // The reply's "ErrorId", cut to an integer; 0 when the reply gave none.
    int errorId() const { return errorId_; }
    // Stays 0 in the events Manager sends.
    int bytesLoadedPrecent() const { return bytesLoadedPrecent_; }

private:
    int servicId_;
    QString errorMessage_;
    QString serviceMessage_;
    QString title_;
    int errorId_;
    int bytesLoadedPrecent_;
};

} // namespace post::core
