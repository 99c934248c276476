#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The application-wide store of values by text key that survives restarts:
// two named local stores, a memory copy of what was saved during the run,
// and the scrambler, which hides every key and every text of up to 200 units
// behind the device id. Texts longer than that go plain into the big store.
// Null is an invalid QVariant (or one holding nullptr); false, 0 and "" are
// values. The stores are written out when the application goes to the
// background and when it exits, once any save has asked for it.
//
// The session token ("token-id") is a secret: its value lives in the secret
// store of the platform instead of the scrambled stores.
class GlobalStorage
{
public:
    GlobalStorage() = delete;

    static constexpr int maxLengthForEncryptableStrings = 200;
    static inline const QString smallStoreName = QStringLiteral("MyGlobalStorage2");
    static inline const QString bigStoreName = QStringLiteral("MyGlobalStoragebigData");
    static inline const QString secretKey = QStringLiteral("token-id");

    // Texts, numbers, Booleans, dates, lists, maps and typed models; a model
    // read back in a later run comes back as a map of its members.
    static void save(const QString& id, const QVariant& value, bool flush = true);
    static void saveObject(const QString& id, const QVariant& value, bool flush = true) { save(id, value, flush); }
    // The value saved during this run as it was saved, else the stored one;
    // null when the key holds nothing.
    static QVariant load(const QString& id);
    // Fills the catcher (a typed model or a typed list) from the stored value
    // and returns it; null, with the catcher untouched, when nothing is stored.
    static QVariant loadObject(const QString& id, QVariant& catcherObject);
    template <class Model>
    static Model* loadObject(const QString& id, Model& catcherObject)
    {
        QVariant held = QVariant::fromValue(catcherObject);
        if (!loadObject(id, held).isValid())
            return nullptr;
        catcherObject = held.value<Model>();
        return &catcherObject;
    }
    // Remove the small store's entry, or set it to null (which asks for a
    // write-out); the memory copy of the key is dropped as well.
    static void Delete(const QString& id);
    static void Clear(const QString& id);

    // Writes both stores out when a save has asked for it; the lifecycle
    // notices call it.
    static void writeOut();
    static bool flushNeeded() { return flushNeeded_; }

    // Lets go of the stores, the memory copy and the scrambling key, as the
    // end of a run does; the next call opens everything again.
    static void close();

private:
    static void listenToLifecycle();
    static const QString& scramblingKey();
    static QString scrambled(const QString& id);
    static void saveSecret(const QVariant& value);
    static QVariant loadSecret();

    static inline bool flushNeeded_ = false;
    static inline QString key_;
    static inline QHash<QString, QVariant> cash_;
};
