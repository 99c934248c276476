#pragma once

#include "nativeClasses/RecordingExtension.h"
#include "nativeClasses/sms/SMSHandlerNative.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <memory>

// The native SMS extension over an inbox held in memory, newest first. It
// answers a request for the messages after an id only when the test delivers
// the answer, so that answers can come late, out of turn or not at all.
class FakeInbox : public platform::system::NativeExtension {
public:
    static inline const QString MESSAGES = QStringLiteral("inbox.messages");
    static inline const QString SENT = QStringLiteral("inbox.sent");
    static inline const QString SEND_FAILED = QStringLiteral("inbox.sendFailed");
    static inline const QString DELIVERY_FAILED = QStringLiteral("inbox.deliveryFailed");

    platform::data::Value::Array inbox;           // newest first
    QList<qint64> ids;                            // of the inbox's messages
    QList<qint64> requests;                       // the id of each request, in order
    QStringList pending;                          // tickets of answers not delivered yet
    QHash<QString, platform::data::Value> answers; // by ticket; a test may replace one
    QList<platform::data::Value::Array> sent;
    QList<qint64> deleted;
    bool makeable = true;

    static platform::data::Value record(qint64 id, const QString& body, const QString& address = "30004")
    {
        return platform::data::Value::Object{{"id", id},        {"type", 1},          {"body", body},
                                             {"date", "1700000000000"}, {"address", address},
                                             {"time", id * 10}, {"protocol", 0}};
    }
    void arrive(qint64 id, const QString& body, const QString& address = "30004")
    {
        arrive(record(id, body, address));
    }
    // Ids grow: a message arrives after every other.
    void arrive(const platform::data::Value& message)
    {
        inbox.prepend(message);
        ids.prepend(message[QStringLiteral("id")].toInteger());
    }

    platform::data::Value call(const QString& function, const platform::data::Value::Array& arguments) override
    {
        using platform::data::Value;
        if (function == "create")
            return makeable;
        if (function == "messagesAfter") {
            const qint64 after = arguments.value(0).toInteger();
            requests.append(after);
            const QString ticket = QString::number(requests.size());
            answers.insert(ticket, inbox.mid(0, countNewerThan(after)));
            pending.append(ticket);
            return {};
        }
        if (function == "payload")
            return answers.take(arguments.value(0).toText());
        if (function == "send")
            sent.append(arguments);
        else if (function == "delete")
            deleted.append(arguments.value(0).toInteger());
        else if (function == "messages")
            return inbox;
        return {};
    }

    // How many messages of the inbox, newest first, have a greater id.
    qsizetype countNewerThan(qint64 after) const
    {
        return std::partition_point(ids.begin(), ids.end(), [after](qint64 id) { return id > after; }) - ids.begin();
    }

    // Delivers the oldest waiting answer; false when none waits.
    bool deliverNext()
    {
        if (pending.isEmpty())
            return false;
        onStatus(MESSAGES, pending.takeFirst());
        return true;
    }
    // Delivers answers, and those their delivery asks for, until none waits.
    void deliverAll()
    {
        while (deliverNext()) {
        }
    }
    void raise(const QString& code) { onStatus(code, QStringLiteral("outcome")); }

    // Installs the inbox and its event class for the reader to find.
    static std::shared_ptr<FakeInbox> install()
    {
        using nativeClasses::sms::SMSHandlerNative;
        auto inbox = std::make_shared<FakeInbox>();
        platform::system::NativeExtensions::install(SMSHandlerNative::mainClass, inbox);
        auto events = std::make_shared<RecordingExtension>();
        events->answers.insert("constants",
                               platform::data::Value::Object{{"MESSAGES", MESSAGES},
                                                             {"SENT", SENT},
                                                             {"SEND_FAILED", SEND_FAILED},
                                                             {"DELIVERY_FAILED", DELIVERY_FAILED}});
        platform::system::NativeExtensions::install(SMSHandlerNative::eventClass, events);
        return inbox;
    }
    static void uninstall()
    {
        using nativeClasses::sms::SMSHandlerNative;
        platform::system::NativeExtensions::uninstall(SMSHandlerNative::mainClass);
        platform::system::NativeExtensions::uninstall(SMSHandlerNative::eventClass);
    }
};
