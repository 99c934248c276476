/*
 * Checks where the global storage puts a value and what comes back in the same run and in the
 * next. Short texts go scrambled to a small store, long ones plain to a big one, and the session
 * token to the secret store. The tests look behind load() by building the scrambled key
 * themselves. A new run begins with restart(), which loses whatever was not written out, so most
 * tests send the application to the background first.
 */
#include "dataManager/FreshStores.h"

#include "LogCapture.h"
#include "com/velqorapp/Encrypt.h"
#include "platform/data/ModelClass.h"
#include "platform/events/Event.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using com::velqorapp::Encrypt;
using platform::data::Value;

struct StoredItem {
    // Gives the storage the names and values of the members. Its generated code comes in through
    // the .moc include at the end of this file.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
public:
    QString name;
    int count = 0;
};

namespace {

QString units(std::initializer_list<char16_t> list)
{
    // Takes the length from the list, so zero units and lone surrogates stay in the text, which a
    // literal could not promise. The units are copied, so the list may go.
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

// A static initializer, so the class is registered before the first test runs.
const bool registered = [] {
    platform::data::ModelClass::registerModel<StoredItem>(QStringLiteral("test.StoredItem"));
    return true;
}();

class GlobalStorageTest : public FreshStoresTest
{
protected:
    // The entry as the named store holds it, under the scrambled key.
    Value raw(const QString& storeName, const QString& id)
    {
        // Keys are scrambled with the device's id as well, so looking up the plain id would find
        // nothing.
        return store(storeName).value(Encrypt::encrypt(id, DevicePrefrence::DeviceUniqueId()));
    }
    void goToBackground()
    {
        // Deactivating is what triggers the write-out; activating puts the application back for
        // the rest of the test.
        runtime.application().deactivate();
        runtime.application().activate();
    }
    // Writes out as the application does when it goes to the background, then starts a new run.
    void restartAfterBackground()
    {
        // The order matters: restart() first would throw the saved values away.
        goToBackground();
        restart();
    }
};

TEST(EncryptTest, ShiftsEachUnitByTheKeyAndBack)
{
    // Unit by unit: 0x41 + 0x61 = 0xA2 and 0x42 + 0x61 = 0xA3.
    EXPECT_EQ(Encrypt::encrypt("AB", "a"), units({0xA2, 0xA3}));
    EXPECT_EQ(Encrypt::encrypt(QString(), "a"), QString(""));
    EXPECT_EQ(Encrypt::decrypt(QString(), "a"), QString(""));
    // A one-unit key moves every unit by the same amount.
    EXPECT_EQ(Encrypt::encrypt("abc", QString(QChar(1))), QString("bcd"));

    // Texts that are empty, hold a zero or a lone surrogate, or wrap past 16 bits, against keys
    // both shorter and longer than the text.
    const QString texts[] = {units({0xFFFF, 0xD800, 0, 'x'}), QString("سلام"), QString(""), QString(300, QChar(0xFFF0))};
    const QString keys[] = {QString("a"), units({0xFFFF, 0x8000}), QString("0123456789abcdef0123456789abcdef")};
    for (const QString& text : texts)
        for (const QString& key : keys)
            for (bool revert : {false, true}) {
                // The flag has to be the same for both directions, or the text does not come back.
                const QString scrambled = Encrypt::encrypt(text, key, revert);
                EXPECT_EQ(scrambled.size(), text.size());
                EXPECT_EQ(Encrypt::decrypt(scrambled, key, revert), text);
            }
    // Sums above 16 bits wrap: U+FFFF plus "a" is U+0060.
    EXPECT_EQ(Encrypt::encrypt(QString(QChar(0xFFFF)), "a"), QString(QChar(0x60)));
}

TEST_F(GlobalStorageTest, TextsUpTo200UnitsAreScrambledLongerOnesStayPlainInTheBigStore)
{
    // 200 is the last length that is scrambled, 201 the first that is not.
    const QString exact(200, QChar('s'));
    const QString longer(201, QChar('l'));
    GlobalStorage::save("short", exact);
    GlobalStorage::save("long", longer);

    const Value small = raw(GlobalStorage::smallStoreName, "short");
    ASSERT_TRUE(small.isText());
    EXPECT_NE(small.toText(), exact);
    EXPECT_EQ(Encrypt::decrypt(small.toText(), DevicePrefrence::DeviceUniqueId()), exact);
    // Only the text is plain here; its key is scrambled as in the small store.
    EXPECT_EQ(raw(GlobalStorage::bigStoreName, "long").toText(), longer);
    EXPECT_TRUE(raw(GlobalStorage::smallStoreName, "long").isNull());
    EXPECT_FALSE(store(GlobalStorage::smallStoreName).contains("short"));
}

TEST_F(GlobalStorageTest, AKeyStaysInTheBigStoreUntilNullIsSaved)
{
    GlobalStorage::save("k", QString(201, QChar('x')));
    // Short enough for the small store, but the key is already in the big one and stays there,
    // unscrambled. The same goes for the number below.
    GlobalStorage::save("k", "a");
    EXPECT_EQ(raw(GlobalStorage::bigStoreName, "k").toText(), "a");
    GlobalStorage::save("k", 7);
    EXPECT_EQ(raw(GlobalStorage::bigStoreName, "k").toInteger(), 7);
    EXPECT_TRUE(raw(GlobalStorage::smallStoreName, "k").isNull());

    // Saving an invalid value removes the entry, which frees the key to go by length again.
    GlobalStorage::save("k", QVariant());
    EXPECT_FALSE(GlobalStorage::load("k").isValid());
    GlobalStorage::save("k", "b");
    EXPECT_TRUE(raw(GlobalStorage::bigStoreName, "k").isNull());
    EXPECT_TRUE(raw(GlobalStorage::smallStoreName, "k").isText());

    restartAfterBackground();
    EXPECT_EQ(GlobalStorage::load("k"), QVariant("b"));
}

TEST_F(GlobalStorageTest, ALongTextReplacesAShortOneAcrossRuns)
{
    GlobalStorage::save("k", "short");
    restartAfterBackground();
    const QString longer(500, QChar('x'));
    GlobalStorage::save("k", longer);
    // The old short text was already written out, so it has to be taken out of the small store;
    // otherwise one key would have two values in the next run.
    EXPECT_TRUE(raw(GlobalStorage::smallStoreName, "k").isNull());
    restartAfterBackground();
    EXPECT_EQ(GlobalStorage::load("k").toString(), longer);
}

TEST_F(GlobalStorageTest, FalseZeroAndEmptyAreValuesInTheRunAndTheNext)
{
    GlobalStorage::save("no", false);
    GlobalStorage::save("zero", 0);
    GlobalStorage::save("empty", "");
    // The first round is answered in the run that saved, the second from the files.
    for (int run = 0; run < 2; ++run) {
        // The type is checked too, because toBool() is also false for a value that is missing.
        EXPECT_EQ(GlobalStorage::load("no").metaType().id(), QMetaType::Bool);
        EXPECT_FALSE(GlobalStorage::load("no").toBool());
        EXPECT_EQ(GlobalStorage::load("zero").toInt(), 0);
        EXPECT_TRUE(GlobalStorage::load("zero").isValid());
        EXPECT_EQ(GlobalStorage::load("empty"), QVariant(QString("")));
        restartAfterBackground();
    }
    EXPECT_FALSE(GlobalStorage::load("never saved").isValid());
}

TEST_F(GlobalStorageTest, LoadAnswersFromMemoryWithTheValueSaved)
{
    StoredItem item{"parcel", 3};
    GlobalStorage::save("item", QVariant::fromValue(item));
    const QVariant loaded = GlobalStorage::load("item");
    // Within the run the object itself comes back, with its own type.
    ASSERT_EQ(loaded.metaType(), QMetaType::fromType<StoredItem>());
    EXPECT_EQ(loaded.value<StoredItem>().name, "parcel");
    // Later runs get the plain members back.
    restartAfterBackground();
    // The class is lost on the way through the file: a map remains, and the int has become a
    // 64-bit integer.
    EXPECT_EQ(GlobalStorage::load("item"), QVariant(QVariantMap{{"name", "parcel"}, {"count", qint64(3)}}));
}

TEST_F(GlobalStorageTest, EveryKindOfValueComesBackAfterARestart)
{
    // Not valid UTF-16, so it would be damaged if it were stored as UTF-8.
    const QString odd = units({0xD800, 0, 0xFFFF});
    const QVariantList list{"a", qint64(2), true, QVariantMap{{"x", 1.5}}};
    GlobalStorage::save("units", odd);
    GlobalStorage::save("list", list);
    GlobalStorage::save("paths", QStringList{"/tmp/a", "/tmp/b"});
    GlobalStorage::save("number", 12.5);
    restartAfterBackground();
    EXPECT_EQ(GlobalStorage::load("units").toString(), odd);
    EXPECT_EQ(GlobalStorage::load("list"), QVariant(list));
    EXPECT_EQ(GlobalStorage::load("paths").toStringList(), QStringList({"/tmp/a", "/tmp/b"}));
    EXPECT_EQ(GlobalStorage::load("number").toDouble(), 12.5);
}

TEST_F(GlobalStorageTest, StoresAreWrittenOutOnlyAtBackgroundOrExitOnceASaveAskedForIt)
{
    // With false the save does not ask for a write-out, so going to the background leaves no file.
    GlobalStorage::save("quiet", "x", false);
    goToBackground();
    EXPECT_FALSE(GlobalStorage::flushNeeded());
    EXPECT_FALSE(QFileInfo::exists(store(GlobalStorage::smallStoreName).filePath()));

    GlobalStorage::save("loud", "y");
    // Even a save that asks for it writes nothing by itself.
    EXPECT_FALSE(QFileInfo::exists(store(GlobalStorage::smallStoreName).filePath()));
    runtime.application().exit();
    EXPECT_TRUE(QFileInfo::exists(store(GlobalStorage::smallStoreName).filePath()));
    // Both texts are short, yet the big store gets its file too: a write-out covers both stores.
    EXPECT_TRUE(QFileInfo::exists(store(GlobalStorage::bigStoreName).filePath()));
    restart();
    // The quiet save went out with the write-out that the other one asked for.
    EXPECT_EQ(GlobalStorage::load("quiet"), QVariant("x"));
    EXPECT_EQ(GlobalStorage::load("loud"), QVariant("y"));
}

TEST_F(GlobalStorageTest, ADamagedStoreFileCostsOnlyThatStore)
{
    GlobalStorage::save("short", "kept?");
    GlobalStorage::save("long", QString(300, QChar('L')));
    restartAfterBackground();
    const QString smallFile = store(GlobalStorage::smallStoreName).filePath();
    // Closes the open stores before the file is overwritten, or the load below could be answered
    // from memory.
    restart();
    QFile file(smallFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a store");
    file.close();

    LogCapture log;
    EXPECT_FALSE(GlobalStorage::load("short").isValid());
    EXPECT_EQ(GlobalStorage::load("long").toString(), QString(300, QChar('L')));
    EXPECT_FALSE(log.captured().isEmpty());
    // The store is usable again after the damage, and the next write-out replaces the bad file.
    GlobalStorage::save("short", "again");
    restartAfterBackground();
    EXPECT_EQ(GlobalStorage::load("short"), QVariant("again"));
}

TEST_F(GlobalStorageTest, LoadObjectFillsTheCatcherFromEveryForm)
{
    StoredItem catcher{"untouched", 1};
    // Null means nothing was found, and the catcher keeps what it held.
    EXPECT_EQ(GlobalStorage::loadObject("nothing", catcher), nullptr);
    EXPECT_EQ(catcher.name, "untouched");

    GlobalStorage::save("item", QVariant::fromValue(StoredItem{"same run", 2}));
    ASSERT_NE(GlobalStorage::loadObject("item", catcher), nullptr);
    EXPECT_EQ(catcher.name, "same run");
    EXPECT_EQ(catcher.count, 2);

    // Three forms to read back in the next run: an object saved as its members, a JSON text and a
    // list of objects.
    GlobalStorage::save("json", R"({"name":"from text","count":4})");
    GlobalStorage::save("list", QVariant::fromValue(QList<StoredItem>{{"a", 1}, {"b", 2}}));
    restartAfterBackground();
    ASSERT_NE(GlobalStorage::loadObject("item", catcher), nullptr);
    EXPECT_EQ(catcher.name, "same run");
    ASSERT_NE(GlobalStorage::loadObject("json", catcher), nullptr);
    EXPECT_EQ(catcher.count, 4);
    QList<StoredItem> items;
    ASSERT_NE(GlobalStorage::loadObject("list", items), nullptr);
    // An ASSERT, since the next line indexes into the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].name, "b");
}

TEST_F(GlobalStorageTest, TheSessionTokenLivesInTheSecretStoreNotInTheScrambledOnes)
{
    GlobalStorage::save(GlobalStorage::secretKey, "secret-token");
    restartAfterBackground();
    EXPECT_TRUE(raw(GlobalStorage::smallStoreName, GlobalStorage::secretKey).isNull());
    EXPECT_TRUE(raw(GlobalStorage::bigStoreName, GlobalStorage::secretKey).isNull());
    // The secret is kept as JSON text, hence the quotes around it; load() takes them off.
    EXPECT_EQ(platform::secrets::SecretStore::read(GlobalStorage::secretKey), std::optional<QString>("\"secret-token\""));
    EXPECT_EQ(GlobalStorage::load(GlobalStorage::secretKey), QVariant("secret-token"));

    GlobalStorage::save(GlobalStorage::secretKey, QVariant());
    // No trip to the background this time: removing the token has to last without a write-out.
    restart();
    EXPECT_FALSE(GlobalStorage::load(GlobalStorage::secretKey).isValid());
}

} // namespace

#include "GlobalStorageTest.moc"
