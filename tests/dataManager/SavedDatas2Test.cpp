/*
 * Tests the static side of SavedDatas2: how the file key comes from the device id, and how values
 * pass from one run to the next, are cleared, or go to another table. The folder, table name and
 * savedDate are shared by the whole process, so the fixture sets them before each test and puts
 * the folder and table name back after it. close() ends the current run and the next call starts a
 * new one, which is how the tests get from memory to the files.
 */
#include "dataManager/SavedDatas2.h"
#include "dataManager/SavedDatas2Run.h"

#include "DevicePrefrence.h"
#include "platform/storage/NamedStore.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The id's characters are repeated in turn until the key has at least 16 bytes, and none is split.
// "abc" fits five times, giving 15 bytes, and one more "a" makes 16. "a€" is 1 + 3 = 4 bytes, so
// four rounds fill it exactly. A longer id is cut after its first 16 bytes when these are ASCII.
TEST(SavedDatas2Key, RepeatsTheIdsUtf8BytesToSixteenOrMore)
{
    const QByteArray persianLetter = QStringLiteral("ب").toUtf8();
    const QByteArray euro = QStringLiteral("€").toUtf8();
    struct Case {
        QString id;
        QByteArray key;
    };
    const Case cases[] = {
        {QStringLiteral("0123456789abcdefXYZ"), "0123456789abcdef"},
        {QStringLiteral("abc"), "abcabcabcabcabca"},
        {QStringLiteral("ب"), persianLetter.repeated(8)},
        {QStringLiteral("€"), euro.repeated(6)}, // 18 bytes: the last character is kept whole
        {QStringLiteral("a€"), QByteArray("a" + euro).repeated(4)},
        {QString(), QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavedDatas2::encryptionKey(c.id), c.key) << c.id.toStdString();
}

class SavedDatas2Test : public ManualRuntimeTest {
protected:
    QTemporaryDir storage;

    // savedDate is static and would otherwise still hold the date of a load in an earlier test.
    void SetUp() override
    {
        platform::storage::NamedStore::setDefaultFolder(storage.filePath(QStringLiteral("stores")));
        DevicePrefrence::forgetRun();
        SavedDatas2::setStorageFolder(storage.path());
        SavedDatas2::savedDate = 0;
    }
    // Called without a name, setTableName() goes back to the default table, so a suffix set in one
    // test does not reach the next.
    void TearDown() override
    {
        SavedDatas2::setTableName();
        SavedDatas2::setStorageFolder({});
        platform::storage::NamedStore::setDefaultFolder({});
    }
    // Asks for the run at each call, because a run fetched before close() is no longer the current
    // one.
    bool waitWritten()
    {
        auto& run = SavedDatas2::run();
        return pumpUntil([&] { return run.isWriteConnectionOpen() && run.asyncQue().isEmpty(); });
    }
};

TEST_F(SavedDatas2Test, SavedInOneRunFoundInTheNextUnderTheDeviceKey)
{
    const qint64 savedAt = clock().epoch();
    SavedDatas2::save(QStringLiteral("answer"), QStringLiteral("value"));
    EXPECT_TRUE(QFile::exists(storage.filePath(QStringLiteral("DB/saves3"))));
    ASSERT_TRUE(waitWritten());
    SavedDatas2::close();

    // With the clock one second on, savedDate can equal savedAt only if it is the stored date and
    // not the time of the load.
    advance(1000);
    EXPECT_EQ(SavedDatas2::load(QStringLiteral("answer")), QVariant(QStringLiteral("value")));
    EXPECT_EQ(SavedDatas2::savedDate, savedAt);
    EXPECT_FALSE(SavedDatas2::loadIfNewer(QStringLiteral("answer"), QDateTime::fromMSecsSinceEpoch(savedAt + 1)).isValid());
    EXPECT_FALSE(SavedDatas2::load(QStringLiteral("missing")).isValid());
    EXPECT_EQ(SavedDatas2::savedDate, savedAt); // a miss leaves it

    // Opening with the key of the device's own id shows which id the run used for encryption.
    platform::sql::Connection reader;
    EXPECT_TRUE(reader.open(storage.filePath(QStringLiteral("DB/updatedSaves2")),
                            {SavedDatas2::encryptionKey(DevicePrefrence::DeviceUniqueId())}));
}

// A clear while a write is under way must take what that write puts in as
// well, and keep what is saved after it.
TEST_F(SavedDatas2Test, ClearForgetsEveryRunAndFileValueAndKeepsLaterSaves)
{
    // One value is already in the file and the next still waits when clear() is called, so both
    // places must be emptied.
    SavedDatas2::save(QStringLiteral("written"), QStringLiteral("old"));
    ASSERT_TRUE(waitWritten());
    SavedDatas2::save(QStringLiteral("in flight"), QStringLiteral("old"));
    SavedDatas2::clear();
    SavedDatas2::save(QStringLiteral("after"), QStringLiteral("new"));
    ASSERT_TRUE(waitWritten());
    // The new run has to read from the files, so a clear that emptied only memory would fail
    // below.
    SavedDatas2::close();

    EXPECT_FALSE(SavedDatas2::load(QStringLiteral("written")).isValid());
    EXPECT_FALSE(SavedDatas2::load(QStringLiteral("in flight")).isValid());
    EXPECT_EQ(SavedDatas2::load(QStringLiteral("after")), QVariant(QStringLiteral("new")));
}

TEST_F(SavedDatas2Test, TableNameTakesPlainTitlesOnly)
{
    // This name is refused as a whole and the default table stays in use, which is why "value" is
    // later found in SAVED_DATA.
    SavedDatas2::setTableName(QStringLiteral("x; drop table SAVED_DATA"));
    SavedDatas2::save(QStringLiteral("answer"), QStringLiteral("value"));
    ASSERT_TRUE(waitWritten());

    // An accepted title is added to the base name, giving SAVED_DATA_v2. The same id is saved in
    // both tables to show that neither overwrites the other.
    SavedDatas2::setTableName(QStringLiteral("_v2"));
    SavedDatas2::save(QStringLiteral("answer"), QStringLiteral("second"));
    ASSERT_TRUE(waitWritten());
    SavedDatas2::close();

    platform::sql::Connection reader;
    ASSERT_TRUE(reader.open(storage.filePath(QStringLiteral("DB/updatedSaves2")),
                            {SavedDatas2::encryptionKey(DevicePrefrence::DeviceUniqueId())}));
    EXPECT_EQ(reader.execute({QStringLiteral("select VALUE from SAVED_DATA")}),
              platform::sql::Rows({{QStringLiteral("value")}}));
    EXPECT_EQ(reader.execute({QStringLiteral("select VALUE from SAVED_DATA_v2")}),
              platform::sql::Rows({{QStringLiteral("second")}}));
}

} // namespace
