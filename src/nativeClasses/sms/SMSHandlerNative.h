#pragma once

#include "nativeClasses/sms/SMSDispatcher.h"

#include <QString>

namespace nativeClasses::sms {

// Reads the device's SMS inbox through the optional native SMS extension, so
// that the sign-in pages can take the activation code from the message the
// server sends. At set-up it catches up to the newest message already there,
// which is never announced; while a page listens it asks every second for the
// messages after the newest one seen and announces each on the dispatcher as
// NEW_SMS. The newest id seen survives restarts in the key-value store.
//
// Only Android has the extension. Elsewhere, or when it cannot be found, the
// reader is unsupported: every call logs so and nothing is ever announced,
// and the pages wait for the user to type the code.
//
// The extension (class mainClass, with the event names of eventClass):
//   create() -> true once it can be used;
//   messagesAfter(id), answered later by the status MESSAGES whose level is a
//     ticket; payload(ticket) is then the list of message records with a
//     greater id, newest first;
//   send(number, body, requestId), answered by the status SENT, SEND_FAILED
//     or DELIVERY_FAILED; delete(id); messages() -> the records it holds.
// eventClass.constants() -> {MESSAGES, SENT, SEND_FAILED, DELIVERY_FAILED}:
//   the status codes the extension raises for each.
class SMSHandlerNative {
public:
    SMSHandlerNative() = delete;

    static inline const QString mainClass = QStringLiteral("com.velqorapp.sms.SMSNative");
    static inline const QString eventClass = QStringLiteral("com.velqorapp.sms.SMSNativeEvent");
    // Where the newest id seen is kept, as a number.
    static inline const QString lastIdKey = QStringLiteral("id_lastsms_id3");
    // The request id handed over with every message sent.
    static inline const QString smsid = QStringLiteral("468456456");
    static constexpr int pollIntervalMs = 1000;
    // A catch-up answer without a list is asked again after this long.
    static constexpr int catchUpRetryMs = 1000;

    // Reads the newest id seen; on Android, while the extension is not there
    // yet, finds it and starts the catch-up.
    static void setUp();
    // Starts announcing new messages, or asks for it once the catch-up ends.
    static void listenToGetMessage();
    // Stops announcing and drops a waiting request to listen.
    static void canselListenToGetMessage();
    // Reports SMS_SENT or SMS_NOT_SENT on the dispatcher.
    static void sendMessage(const QString& phoneNumber, const QString& body);
    static void deleteSMS(quint32 smsId);

    static SMSDispatcher& dispatcher();

    // Whether the extension was found and can be used.
    static bool isSupported();
    static quint32 lastSMSId();
    static bool lastSMSLoaded();
    static bool isListening();

    // Forgets the extension and all state of this run (not the stored id).
    static void forgetRun();

protected:
    static void listenToAnswer(const QString& outcome);
    static void sendingFaild();

private:
    // The extension's status notices, to whichever handlers listen now.
    static void statusReceived(const QString& code, const QString& level);
};

} // namespace nativeClasses::sms
