/*
 * Keeps values by key in memory and in two named stores, with one secret key routed to the
 * platform's secret store. save updates the memory copy first and then picks a store by the
 * value's type and length; load asks memory, then the small store, then the big one. Changes are
 * flushed to disk by writeOut, which runs on the application's lifecycle notices once flushNeeded_
 * is set. The public calls that read or change values register for those notices themselves, so no
 * separate set-up is needed.
 */
#include "dataManager/GlobalStorage.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "com/velqorapp/Encrypt.h"
#include "com/velqorapp/JSONParser.h"
#include "platform/data/Json.h"
#include "platform/data/PlainCopy.h"
#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"

#include <QPointer>
#include <QStringList>

using com::velqorapp::Encrypt;
using platform::data::Value;
using platform::storage::NamedStore;

namespace {

NamedStore& smallStore() { return NamedStore::shared(GlobalStorage::smallStoreName); }
NamedStore& bigStore() { return NamedStore::shared(GlobalStorage::bigStoreName); }

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool isText(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QString;
}

// What the named stores hold: plain values; a text is never null there.
Value stored(const QVariant& value)
{
    // A null text becomes an empty one, so that it is not taken for a missing entry when read
    // back.
    if (isText(value))
        return Value(value.toString().isNull() ? QString("") : value.toString());
    if (value.metaType().id() == QMetaType::QStringList)
        return platform::data::PlainCopy::of(value.toList());
    return platform::data::PlainCopy::of(value);
}

// The application whose lifecycle notices write the stores out.
QPointer<platform::runtime::Application>& listenedApplication()
{
    static QPointer<platform::runtime::Application> application;
    return application;
}

} // namespace

void GlobalStorage::listenToLifecycle()
{
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
    // Registers once for each application. The QPointer turns null when the application is
    // destroyed, so a later one is listened to as well.
    if (runtime == nullptr || listenedApplication() == &runtime->application())
        return;
    listenedApplication() = &runtime->application();
    for (const QString& type : {platform::events::Event::DEACTIVATE, platform::events::Event::EXITING})
        runtime->application().addEventListener(type, [] { writeOut(); });
}

const QString& GlobalStorage::scramblingKey()
{
    // The device id is fetched on first use and kept until close. Entries are found by their
    // encrypted key, so another id would not find what was saved under this one.
    if (key_.isEmpty())
        key_ = DevicePrefrence::DeviceUniqueId();
    return key_;
}

QString GlobalStorage::scrambled(const QString& id)
{
    // The result serves as the entry's name, so the same id and key must give the same text each
    // time.
    return Encrypt::encrypt(id, scramblingKey());
}

void GlobalStorage::save(const QString& id, const QVariant& value, bool flush)
{
    listenToLifecycle();
    // The memory copy keeps the value with its original type, for the secret too, so a load in the
    // same run needs no decryption or conversion.
    cash_.insert(id, value);
    if (id == secretKey) {
        saveSecret(value);
        return;
    }
    const QString k = scrambled(id);
    NamedStore& small = smallStore();
    NamedStore& big = bigStore();
    // A text of exactly 200 units still goes encrypted into the small store; one of 201 goes to
    // the big store.
    const bool longText = isText(value) && value.toString().size() > maxLengthForEncryptableStrings;
    if (longText || !big.value(k).isNull()) {
        // Once in the big store a key stays there, whatever its value, until null is saved.
        if (isNull(value))
            big.remove(k);
        else
            big.setValue(k, stored(value));
        // load looks in the small store first, so an old entry left there would hide the new
        // value. Its removal asks for a write-out even when flush is false.
        if (!small.value(k).isNull()) {
            small.remove(k);
            flushNeeded_ = true;
        }
    } else if (isText(value)) {
        small.setValue(k, Encrypt::encrypt(value.toString(), scramblingKey()));
    } else {
        small.setValue(k, stored(value));
    }
    if (flush)
        flushNeeded_ = true;
}

QVariant GlobalStorage::load(const QString& id)
{
    const auto saved = cash_.constFind(id);
    // A null in memory does not settle the answer; the stores are asked as well.
    if (saved != cash_.constEnd() && !isNull(*saved))
        return *saved;
    listenToLifecycle();
    if (id == secretKey)
        return loadSecret();
    const QString k = scrambled(id);
    // Texts in the small store are encrypted by save and must be decrypted here, while those in
    // the big store are plain and are returned as they are.
    const Value small = smallStore().value(k);
    if (small.isText())
        return Encrypt::decrypt(small.toText(), scramblingKey());
    if (!small.isNull())
        return platform::data::PlainCopy::toVariant(small);
    return platform::data::PlainCopy::toVariant(bigStore().value(k));
}

QVariant GlobalStorage::loadObject(const QString& id, QVariant& catcherObject)
{
    const QVariant v = load(id);
    TamriskLogger::log("object type is : " + QString::fromLatin1(v.typeName()));
    if (isNull(v))
        return {};
    using com::velqorapp::JSONParser;
    // Three forms can arrive: JSON text is parsed, a value of the catcher's own type is copied by
    // way of JSON, and anything else is reduced to plain values and filled in member by member.
    // Text that is not JSON gives null.
    try {
        if (isText(v))
            JSONParser::parse(v.toString(), catcherObject);
        else if (v.metaType() == catcherObject.metaType())
            // Saved in this run: the catcher is refilled from the saved object's JSON.
            JSONParser::parse(JSONParser::stringify(v), catcherObject);
        else
            JSONParser::parsParams(stored(v), catcherObject);
    } catch (const JSONParser::NotJSON& error) {
        TamriskLogger::log("The stored value of", id, "is not JSON:", QString::fromUtf8(error.what()));
        return {};
    }
    return catcherObject;
}

void GlobalStorage::Delete(const QString& id)
{
    listenToLifecycle();
    cash_.remove(id);
    smallStore().remove(scrambled(id));
}

void GlobalStorage::Clear(const QString& id)
{
    listenToLifecycle();
    cash_.remove(id);
    smallStore().setValue(scrambled(id), Value());
    flushNeeded_ = true;
}

void GlobalStorage::writeOut()
{
    // Once set, the flag is cleared only by close, so each later notice flushes both stores again.
    if (!flushNeeded_)
        return;
    // A store that cannot be written is logged by the platform; the flag
    // stays set, so the next notice tries again.
    smallStore().flush();
    bigStore().flush();
}

void GlobalStorage::close()
{
    // Nothing is flushed here, so a write-out that is still wanted has to come first.
    flushNeeded_ = false;
    key_.clear();
    cash_.clear();
    listenedApplication().clear();
}

// The secret is kept as JSON text, so that a value of any kind comes back.
void GlobalStorage::saveSecret(const QVariant& value)
{
    using platform::secrets::SecretStore;
    // Saving null removes the secret, so a later run finds nothing rather than a stored null.
    const bool kept = isNull(value) ? SecretStore::remove(secretKey)
                                    : SecretStore::write(secretKey, platform::data::Json::write(stored(value)));
    if (!kept)
        TamriskLogger::log("The session token could not be kept in the secret store");
}

QVariant GlobalStorage::loadSecret()
{
    const std::optional<QString> text = platform::secrets::SecretStore::read(secretKey);
    if (!text)
        return {};
    // Text that cannot be parsed is logged and gives null, the same result as a missing secret, so
    // callers handle both alike.
    const std::optional<Value> value = platform::data::Json::parse(*text);
    if (!value) {
        TamriskLogger::log("The session token in the secret store is damaged");
        return {};
    }
    return platform::data::PlainCopy::toVariant(*value);
}
