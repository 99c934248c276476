#pragma once

#include "platform/events/Callback.h"
#include "platform/runtime/Timer.h"
#include "webService/SoapClient.h"
#include "webService/WebEventDispatcher.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace webService {

// The static client of a SOAP web service: it loads the service's description
// with timed retries, calls the waiting callbacks once connected, and sends
// the answers of the operations it listens to as WebEvents.
class myWebService {
public:
    using Callback = platform::events::Callback;
    using Token = SoapClient::Token;

    myWebService() = delete;

    static inline QString webServiceWsdl;
    static inline unsigned retrys = 5;
    static inline double connectiontimeOut = 1500;
    // The description is then asked of an address that does not exist.
    static inline bool DEBUG_DONOT_CONNECT = false;

    static WebEventDispatcher& eventListen();

    // Stores the address and makes a new client; loads nothing.
    static void setUp(const QString& wsdl);
    static void activateOperation(const QString& operationName);
    static void tryToConnect();
    static void Connect(const Callback& onConnected, const Callback& onDisconnected = Callback());
    static void Disconnect(const Callback& onConnected, const Callback& onDisconnected = Callback());
    static Token callFunction(const QString& operationName, const QVariantList& arguments = {});
    static void CanselThisToken(Token token);
    // The text of the answer's child nodes.
    static QString pureData(const platform::data::XmlElement& answer);
    static void setHeader(const QString& userName, const QString& password, const QString& token,
                          const QString& deviceId);
    static void addHeader(const QString& name, const QString& value);

    static bool isConnected() { return connected_; }

    // Nothing in the system calls these two yet; they serve messages that
    // carry their own time stamp and answers read by plain element names.
    // The UTC time as "YYYY-MM-DDThh:mm:ss.zzzZ", the form of a message's time stamp.
    static QString timeStamp(const QDateTime& at = QDateTime::currentDateTimeUtc());
    // The XML text with the attributes of its first element's start tag (its
    // namespace declarations) cut out.
    static QString clearFirstTag(const QString& xml);

private:
    static void attempt();
    static void descriptionLoaded();
    static void retriesUsedUp();
    static void operationAnswered(const QString& operation, const platform::data::XmlElement& answer, Token token);
    static void operationFailed(const QString& operation, Token token);
    static QString headerElement(const QString& members);

    static inline QList<Callback> onConnectFunctionList;
    static inline QList<Callback> onDisconnectedFunctionList;
    static inline bool connected_ = false;
    static inline QStringList activatedOperations;
    static inline std::unique_ptr<SoapClient> client;
    static inline std::unique_ptr<platform::runtime::Timer> retryTimer;
};

} // namespace webService
