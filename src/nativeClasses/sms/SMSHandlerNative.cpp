#include "nativeClasses/sms/SMSHandlerNative.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "nativeClasses/ExtensionCalls.h"
#include "nativeClasses/sms/SMSEvents.h"
#include "nativeClasses/sms/TrustedSenders.h"
#include "platform/runtime/Timer.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace nativeClasses::sms {

using platform::data::Value;
using platform::runtime::Clock;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;

namespace {

const QStringList eventNames = {QStringLiteral("MESSAGES"), QStringLiteral("SENT"), QStringLiteral("SEND_FAILED"),
                                QStringLiteral("DELIVERY_FAILED")};

struct Reader {
    // Present once the extension was found and made; absent means unsupported.
    std::shared_ptr<NativeExtension> extension;
    QHash<QString, QString> codes; // event name -> the extension's status code
    quint32 lastSMSId = 0;
    bool lastSMSLoaded = false;
    bool listenToNewSMSafterready = false;
    // Which handlers hear the extension's answers and outcomes.
    bool catchUpListens = false;
    bool pollListens = false;
    bool sentListens = false;
    bool failuresListen = false;
    Clock::TimerId pollTimer = 0;
    Clock::TimerId catchUpRetry = 0;
};

Reader& reader()
{
    static Reader state;
    return state;
}

void logUnsupported()
{
    TamriskLogger::log("SMS native is not supports on this device");
}

Value ask(const QString& function, const Value::Array& arguments = {})
{
    return reader().extension ? callSafely(*reader().extension, function, arguments) : Value();
}

void requestMessagesAfterLast()
{
    ask(QStringLiteral("messagesAfter"), {Value(qint64(reader().lastSMSId))});
}

// The stored id; 0 when nothing (or something that is no number) is stored.
quint32 storedLastId()
{
    const QVariant stored = GlobalStorage::load(SMSHandlerNative::lastIdKey);
    if (!stored.isValid() || stored.isNull())
        return 0;
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return SMSObject::unsignedOf(Value(stored.toDouble()));
    default:
        TamriskLogger::log("The stored SMS id is not a number; reading the inbox from its start");
        return 0;
    }
}

const QString& idField()
{
    static const QString name = QStringLiteral("id");
    return name;
}

void keepLastId(quint32 id)
{
    reader().lastSMSId = id;
    GlobalStorage::save(SMSHandlerNative::lastIdKey, double(id));
    TamriskLogger::log("lastSMSId :", id);
}

// A line of constant size per answer: the messages are the user's.
void logAnswer(const char* handler, const Value& answer)
{
    if (answer.isArray())
        TamriskLogger::log(QString::fromLatin1(handler) + " answer with messages :", answer.toArray().size());
    else
        TamriskLogger::log(QString::fromLatin1(handler) + " answer without a list of messages");
}

// The messages of an answer above the newest one seen, in answer order.
// Only those are new: answers may overlap, and an older answer that arrives
// late must neither announce a message again nor move the id back.
QList<SMSObject> unseen(const Value::Array& records)
{
    QList<SMSObject> messages;
    for (const Value& record : records) {
        SMSObject sms(record);
        if (sms.id > reader().lastSMSId)
            messages.append(std::move(sms));
    }
    return messages;
}

void stopPolling()
{
    Reader& state = reader();
    if (state.pollTimer != 0)
        platform::runtime::clearInterval(state.pollTimer);
    state.pollTimer = 0;
}

void startListening()
{
    Reader& state = reader();
    state.listenToNewSMSafterready = false;
    state.catchUpListens = false;
    state.pollListens = true;
    stopPolling();
    state.pollTimer = platform::runtime::setInterval(platform::events::Callback([] { requestMessagesAfterLast(); }),
                                                     SMSHandlerNative::pollIntervalMs);
}

void catchUpAnswer(const Value& answer)
{
    Reader& state = reader();
    logAnswer("SMS catch-up", answer);
    if (!answer.isArray()) {
        // Without a new request the catch-up would never end.
        state.catchUpRetry = platform::runtime::setTimeout(platform::events::Callback([] {
            reader().catchUpRetry = 0;
            requestMessagesAfterLast();
        }), SMSHandlerNative::catchUpRetryMs);
        return;
    }
    // The newest message comes first. A list whose newest is not newer than
    // the last seen counts as empty, so that an extension that repeats an
    // answer cannot keep the catch-up going for ever.
    const Value::Array records = answer.toArray();
    const quint32 newest = records.isEmpty() ? 0 : SMSObject::unsignedOf(records.first()[idField()]);
    if (newest > state.lastSMSId) {
        keepLastId(newest);
        requestMessagesAfterLast();
        return;
    }
    TamriskLogger::log("-No new SMS");
    state.lastSMSLoaded = true;
    state.catchUpListens = false;
    if (state.listenToNewSMSafterready)
        startListening();
}

void pollAnswer(const Value& answer)
{
    logAnswer("SMS poll", answer);
    const QList<SMSObject> messages = unseen(answer.toArray());
    if (messages.isEmpty())
        return;
    quint32 newest = 0;
    for (const SMSObject& sms : messages)
        newest = std::max(newest, sms.id);
    keepLastId(newest);
    const TrustedSenders trusted(contents::Contents::config().smsTrustedSenders);
    int untrusted = 0;
    for (const SMSObject& sms : messages) {
        // A page that has its code may stop listening while hearing one.
        if (!reader().pollListens)
            break;
        if (!trusted.admits(sms.address)) {
            ++untrusted;
            continue;
        }
        SMSEvents event(SMSEvents::NEW_SMS, sms);
        SMSHandlerNative::dispatcher().dispatchEvent(event);
    }
    if (untrusted > 0)
        TamriskLogger::log("SMS from senders that are not trusted, not announced :", untrusted);
}

void answerCame(const QString& ticket)
{
    Reader& state = reader();
    if (!state.catchUpListens && !state.pollListens)
        return;
    const Value answer = ask(QStringLiteral("payload"), {Value(ticket)});
    if (state.catchUpListens)
        catchUpAnswer(answer);
    else
        pollAnswer(answer);
}

// Finds the two classes and makes the extension; on any failure the reader
// stays without it and a later set-up tries again.
std::shared_ptr<NativeExtension> madeExtension()
{
    const auto main = NativeExtensions::find(SMSHandlerNative::mainClass);
    const auto events = NativeExtensions::find(SMSHandlerNative::eventClass);
    if (!main || !events) {
        TamriskLogger::log("The SMS native extension is not part of this application");
        return nullptr;
    }
    auto codes = constantsOf(*events, eventNames);
    if (!codes)
        return nullptr;
    if (!callSafely(*main, QStringLiteral("create")).toBoolean()) {
        TamriskLogger::log("The SMS native extension could not be made");
        return nullptr;
    }
    reader().codes = std::move(*codes);
    return main;
}

void startCatchUp()
{
    Reader& state = reader();
    TamriskLogger::log("SMS catch-up from lastSMSId :", state.lastSMSId);
    state.catchUpListens = true;
    requestMessagesAfterLast();
}

} // namespace

void SMSHandlerNative::setUp()
{
    Reader& state = reader();
    state.lastSMSId = storedLastId();
    if (state.extension || !DevicePrefrence::isAndroid())
        return;
    state.extension = madeExtension();
    if (!state.extension)
        return;
    state.extension->onStatus = [](const QString& code, const QString& level) { statusReceived(code, level); };
    startCatchUp();
}

void SMSHandlerNative::listenToGetMessage()
{
    setUp();
    Reader& state = reader();
    if (!state.extension) {
        logUnsupported();
        return;
    }
    TamriskLogger::log("SMS catch-up finished :", state.lastSMSLoaded);
    if (state.lastSMSLoaded)
        startListening();
    else
        state.listenToNewSMSafterready = true;
}

void SMSHandlerNative::canselListenToGetMessage()
{
    Reader& state = reader();
    if (!state.extension) {
        logUnsupported();
        return;
    }
    state.listenToNewSMSafterready = false;
    TamriskLogger::log("Cansel listening to sms");
    state.pollListens = false;
    stopPolling();
}

void SMSHandlerNative::sendMessage(const QString& phoneNumber, const QString& body)
{
    setUp();
    Reader& state = reader();
    if (!state.extension) {
        logUnsupported();
        return;
    }
    state.sentListens = true;
    state.failuresListen = true;
    TamriskLogger::log("Sending an SMS with the request id", smsid);
    ask(QStringLiteral("send"), {Value(phoneNumber), Value(body), Value(smsid)});
}

void SMSHandlerNative::deleteSMS(quint32 smsId)
{
    if (!reader().extension) {
        logUnsupported();
        return;
    }
    TamriskLogger::log("Delete this sms", smsId);
    ask(QStringLiteral("delete"), {Value(qint64(smsId))});
}

void SMSHandlerNative::listenToAnswer(const QString&)
{
    // The outcome and the messages held are the user's: only a count is logged.
    TamriskLogger::log("SMS sent; messages held :", ask(QStringLiteral("messages")).toArray().size());
    reader().sentListens = false;
    SMSEvents event(SMSEvents::SMS_SENT);
    dispatcher().dispatchEvent(event);
}

void SMSHandlerNative::sendingFaild()
{
    Reader& state = reader();
    TamriskLogger::log("Sending fails");
    state.sentListens = false;
    state.failuresListen = false;
    SMSEvents event(SMSEvents::SMS_NOT_SENT);
    dispatcher().dispatchEvent(event);
}

void SMSHandlerNative::statusReceived(const QString& code, const QString& level)
{
    const Reader& state = reader();
    if (code == state.codes.value(QStringLiteral("MESSAGES")))
        answerCame(level);
    else if (code == state.codes.value(QStringLiteral("SENT")) && state.sentListens)
        listenToAnswer(level);
    else if ((code == state.codes.value(QStringLiteral("SEND_FAILED"))
              || code == state.codes.value(QStringLiteral("DELIVERY_FAILED")))
             && state.failuresListen)
        sendingFaild();
}

SMSDispatcher& SMSHandlerNative::dispatcher()
{
    // Lives as long as the application: pages may still stop listening at exit.
    static auto* events = new SMSDispatcher;
    return *events;
}

bool SMSHandlerNative::isSupported() { return reader().extension != nullptr; }
quint32 SMSHandlerNative::lastSMSId() { return reader().lastSMSId; }
bool SMSHandlerNative::lastSMSLoaded() { return reader().lastSMSLoaded; }
bool SMSHandlerNative::isListening() { return reader().pollListens; }

void SMSHandlerNative::forgetRun()
{
    Reader& state = reader();
    stopPolling();
    if (state.catchUpRetry != 0)
        platform::runtime::clearTimeout(state.catchUpRetry);
    if (state.extension)
        state.extension->onStatus = nullptr;
    state = Reader{};
}

} // namespace nativeClasses::sms
