/*
 * Tests the synchronous SQLite connection on encrypted files: values, keys, cipher settings,
 * transactions and error codes. Each test has a temporary folder of its own and opens the file in
 * it with one fixed key. A call that fails gives a false result and fills the Error passed to it,
 * whose code the tests compare with SQLite's constants.
 */
#include "platform/sql/Connection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::sql::Connection;
using platform::sql::Error;
using platform::sql::OpenOptions;
using platform::sql::Rows;
using platform::sql::Statement;

namespace {

const OpenOptions keyed{QByteArray("0123456789abcdef")};

class ConnectionTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("test.db"));

    // Leaves a closed file with one row, whose text is easy to search for in the raw bytes. A
    // failed assertion ends only this helper; the calling test goes on.
    void makeFile(const OpenOptions& options)
    {
        Connection connection;
        ASSERT_TRUE(connection.open(file, options));
        ASSERT_TRUE(connection.execute({QStringLiteral("CREATE TABLE T (V BLOB)")}));
        ASSERT_TRUE(connection.execute({QStringLiteral("INSERT INTO T VALUES (?)"), {QStringLiteral("secret words")}}));
    }
};

TEST_F(ConnectionTest, ValuesComeBackAsTheyWentIn)
{
    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    ASSERT_TRUE(connection.execute({QStringLiteral("CREATE TABLE T (N INT, V BLOB)")}));
    // Covers null, an integer past 32 bits (1 << 40 is 1099511627776), a real, text full of quotes
    // and SQL, bytes with a NUL inside, and empty bytes, which must not turn into null. The length
    // 4 is given because the array would otherwise end at the NUL.
    const QVariantList values = {QVariant(), QVariant(qint64(1) << 40), QVariant(2.5),
                                 QVariant(QStringLiteral("نامه ' \"); DROP TABLE T; --")),
                                 QVariant(QByteArray("a\0b\xff", 4)), QVariant(QByteArray(""))};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(connection.execute({QStringLiteral("INSERT INTO T VALUES (?, ?)"), {i, values[i]}}));

    // SQL promises no order of rows without ORDER BY, so N carries the index of each value.
    const auto rows = connection.execute({QStringLiteral("SELECT V FROM T ORDER BY N")});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        // The type is compared by itself, since QVariant can find numbers of different types
        // equal.
        EXPECT_EQ(rows->at(i).at(0).typeId(), values[i].typeId());
        EXPECT_EQ(rows->at(i).at(0), values[i]);
    }
}

TEST_F(ConnectionTest, EncryptedFileOpensOnlyWithItsKey)
{
    makeFile(keyed);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // An unencrypted SQLite file starts with this text and would hold the words of the row as they
    // are.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("secret words"));
    // The file consists of whole pages of 1024 bytes, the page size that CipherSettingsArePinned
    // asks for.
    EXPECT_EQ(bytes.size() % 1024, 0);

    // Plain SQLite sees no database; another key is no better.
    for (const QByteArray& key : {QByteArray(), QByteArray("fedcba9876543210")}) {
        Connection connection;
        Error error;
        EXPECT_FALSE(connection.open(file, OpenOptions{key}, &error));
        EXPECT_EQ(error.code, SQLITE_NOTADB);
        // A failed open leaves the connection closed, not half usable.
        EXPECT_FALSE(connection.isOpen());
    }

    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    EXPECT_EQ(connection.execute({QStringLiteral("SELECT V FROM T")}), Rows({{QStringLiteral("secret words")}}));
}

TEST_F(ConnectionTest, CipherSettingsArePinned)
{
    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    EXPECT_EQ(connection.execute({QStringLiteral("PRAGMA cipher_page_size")}), Rows({{QStringLiteral("1024")}}));
    EXPECT_EQ(connection.execute({QStringLiteral("PRAGMA kdf_iter")}), Rows({{QStringLiteral("64000")}}));
    EXPECT_EQ(connection.execute({QStringLiteral("PRAGMA auto_vacuum")}), Rows({{qint64(0)}}));
}

TEST_F(ConnectionTest, DamagedFileDoesNotOpen)
{
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // These are exactly four pages of 1024 bytes, so the size alone does not give the damage away.
    // SQLCipher does not check the file when the key is set, so open has to read from it to
    // notice.
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();

    Connection connection;
    Error error;
    EXPECT_FALSE(connection.open(file, keyed, &error));
    EXPECT_EQ(error.code, SQLITE_NOTADB);
    EXPECT_FALSE(error.message.isEmpty());
}

TEST_F(ConnectionTest, FailedTransactionLeavesNothing)
{
    makeFile(keyed);
    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    Error error;
    // The delete works and the insert into a missing table fails. The count of 1 below then shows
    // that the delete was undone.
    EXPECT_FALSE(connection.transaction({{QStringLiteral("DELETE FROM T")},
                                         {QStringLiteral("INSERT INTO Missing VALUES (?)"), {1}}},
                                        &error));
    EXPECT_EQ(error.code, SQLITE_ERROR);
    EXPECT_EQ(connection.execute({QStringLiteral("SELECT count(*) FROM T")}), Rows({{qint64(1)}}));

    // The same connection takes a new transaction, which it could not do if the failed one were
    // still open.
    EXPECT_TRUE(connection.transaction({{QStringLiteral("DELETE FROM T")}}));
    EXPECT_EQ(connection.execute({QStringLiteral("SELECT count(*) FROM T")}), Rows({{qint64(0)}}));
}

// Prepared fine, failing only while it runs: after some rows, or on a
// constraint; the failure is reported, never part of the rows as a result.
TEST_F(ConnectionTest, AStatementThatFailsWhileItStepsIsReported)
{
    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    ASSERT_TRUE(connection.execute({QStringLiteral("CREATE TABLE U (K INT UNIQUE)")}));
    ASSERT_TRUE(connection.execute({QStringLiteral("INSERT INTO U VALUES (?)"), {1}}));
    Error error;
    EXPECT_FALSE(connection.execute({QStringLiteral("INSERT INTO U VALUES (?)"), {1}}, &error));
    EXPECT_EQ(error.code, SQLITE_CONSTRAINT);
    EXPECT_FALSE(error.message.isEmpty());

    // Cleared, so that the code checked below cannot be left over from the failure above.
    error = {};
    // The first row gives abs(1). The second is the smallest 64-bit integer, whose absolute value
    // does not fit, so SQLite fails while stepping. It is written as a subtraction because SQLite
    // would read 9223372036854775808 as a real.
    EXPECT_FALSE(connection.execute(
        {QStringLiteral("SELECT abs(x) FROM (SELECT 1 AS x UNION ALL SELECT -9223372036854775807 - 1)")}, &error));
    EXPECT_EQ(error.code, SQLITE_ERROR);
    EXPECT_TRUE(error.message.contains(QStringLiteral("overflow"))) << error.message.toStdString();

    // The 2 goes in and the repeated 1 breaks the constraint, so the table must be left with its
    // single 1.
    EXPECT_FALSE(connection.transaction({{QStringLiteral("INSERT INTO U VALUES (?)"), {2}},
                                         {QStringLiteral("INSERT INTO U VALUES (?)"), {1}}},
                                        &error));
    EXPECT_EQ(error.code, SQLITE_CONSTRAINT);
    EXPECT_EQ(connection.execute({QStringLiteral("SELECT K FROM U")}), Rows({{qint64(1)}}));
}

TEST_F(ConnectionTest, StatementsNeedEveryValueBound)
{
    makeFile(keyed);
    Connection connection;
    ASSERT_TRUE(connection.open(file, keyed));
    Error error;
    // SQLite itself takes an unbound parameter as NULL, and V = NULL is true for no row, so the
    // mistake would pass for an empty result.
    EXPECT_FALSE(connection.execute({QStringLiteral("SELECT V FROM T WHERE V = ?")}, &error));
    EXPECT_EQ(error.code, SQLITE_RANGE);
    // One value too many is refused just like one too few.
    EXPECT_FALSE(connection.execute({QStringLiteral("SELECT V FROM T"), {1}}, &error));
    EXPECT_FALSE(Connection().execute({QStringLiteral("SELECT 1")}, &error));
    EXPECT_EQ(error.code, SQLITE_MISUSE);
}

} // namespace
