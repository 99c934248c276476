/*
 * Tests that database work queued on an asynchronous connection runs in order and reports through
 * callbacks on the application thread. The callbacks add a word each to one list, which the tests
 * compare after pumping the event loop, so the order of the list is the order of the reports.
 */
#include "platform/sql/AsyncConnection.h"

#include "support/EventPump.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using platform::sql::AsyncConnection;
using platform::sql::Connection;
using platform::sql::Error;
using platform::sql::OpenOptions;
using platform::sql::Rows;

namespace {

const OpenOptions keyed{QByteArray("0123456789abcdef")};

class AsyncConnectionTest : public ::testing::Test {
protected:
    // Declared before file, which is built from it: members are initialised in the order of their
    // declaration.
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("async.db"));
    QStringList events;

    void record(const QString& event)
    {
        // The list has no lock, so a report from another thread would also be a race on it.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        events << event;
    }
    Rows count()
    {
        // A second, synchronous connection makes the count come from the file and not from the
        // connection under test. A failed query gives empty Rows, which equal no count.
        Connection check;
        EXPECT_TRUE(check.open(file, keyed));
        return check.execute({QStringLiteral("SELECT count(*) FROM T")}).value_or(Rows{});
    }
};

TEST_F(AsyncConnectionTest, WorkRunsInOrderAndReportsOnTheApplicationThread)
{
    AsyncConnection connection;
    connection.onOpen = [&] { record(QStringLiteral("open")); };
    connection.open(file, keyed);
    connection.execute({QStringLiteral("CREATE TABLE T (V INT)")}, [&](const Rows&) { record(QStringLiteral("table")); });
    // The first insert is valid and the second names a table that does not exist. If the 1 were
    // left behind, the last query would report rows 1 in place of rows 3.
    connection.transaction({{QStringLiteral("INSERT INTO T VALUES (?)"), {1}},
                            {QStringLiteral("INSERT INTO Missing VALUES (?)"), {2}}},
                           [&] { record(QStringLiteral("wrong")); },
                           [&](const Error& error) { record(QStringLiteral("rolled back %1").arg(error.code)); });
    connection.transaction({{QStringLiteral("INSERT INTO T VALUES (?)"), {3}}}, [&] { record(QStringLiteral("saved")); });
    connection.execute({QStringLiteral("SELECT V FROM T")},
                       [&](const Rows& rows) { record(QStringLiteral("rows %1").arg(rows.value(0).value(0).toInt())); });

    EXPECT_TRUE(events.isEmpty()); // nothing is reported during the calls
    ASSERT_TRUE(pumpUntil([&] { return events.size() == 5; }));
    EXPECT_EQ(events, QStringList({"open", "table", QStringLiteral("rolled back %1").arg(SQLITE_ERROR), "saved",
                                   "rows 3"}));
}

TEST_F(AsyncConnectionTest, FileThatDoesNotOpenIsReported)
{
    {
        // The block closes the unencrypted file before it is opened with a key.
        Connection plain;
        ASSERT_TRUE(plain.open(file, OpenOptions{}));
        ASSERT_TRUE(plain.execute({QStringLiteral("CREATE TABLE T (V INT)")}));
    }
    AsyncConnection connection;
    connection.onOpen = [&] { record(QStringLiteral("open")); };
    connection.onError = [&](const Error& error) { record(QStringLiteral("error %1").arg(error.code)); };
    connection.open(file, keyed);
    // SELECT 1 needs no table, so it fails only because the file is not open. Its own callback
    // hears of that, after onError has heard of the failed open.
    connection.execute({QStringLiteral("SELECT 1")}, {}, [&](const Error&) { record(QStringLiteral("failed")); });

    ASSERT_TRUE(pumpUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, QStringList({QStringLiteral("error %1").arg(SQLITE_NOTADB), "failed"}));
}

TEST_F(AsyncConnectionTest, GoneConnectionFinishesItsWorkButReportsNothing)
{
    auto connection = std::make_unique<AsyncConnection>();
    connection->onOpen = [&] { record(QStringLiteral("open")); };
    connection->open(file, keyed);
    connection->execute({QStringLiteral("CREATE TABLE T (V INT)")});
    for (int i = 0; i < 50; ++i)
        connection->transaction({{QStringLiteral("INSERT INTO T VALUES (?)"), {i}}},
                                [&] { record(QStringLiteral("saved")); });
    // Destroyed with its work just queued. Reports still on their way must be dropped, or the pump
    // below would deliver them.
    connection.reset();

    pumpPending();
    EXPECT_TRUE(events.isEmpty());
    // All fifty inserts have to be in the file, although none of them was reported.
    EXPECT_EQ(count(), Rows({{qint64(50)}}));
}

} // namespace
