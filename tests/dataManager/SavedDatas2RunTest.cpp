/*
 * Runs SavedDatas2Run against real encrypted files in a temporary folder. A save goes into a
 * queue, is written to DB/updatedSaves2 while the test pumps events, and reaches the read copy
 * DB/saves3 only when a later run starts. The tests therefore end one run and start another to see
 * what was really stored, and open their own connections to look at the rows directly. They also
 * cover damaged, missing and unusable files and a write that fails.
 */
#include "dataManager/SavedDatas2.h"
#include "dataManager/SavedDatas2Run.h"

#include "LogCapture.h"
#include "platform/sql/Connection.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

using platform::sql::Connection;
using platform::sql::Error;
using platform::sql::OpenOptions;
using platform::sql::Rows;

namespace {

// The file key is derived from the device id, so files made under deviceA cannot be read under
// deviceB. Both ids are 16 ASCII characters long, which makes each one its own key.
const QString deviceA = QStringLiteral("3f2a9c1be07d4a55");
const QString deviceB = QStringLiteral("77e1c0ffee000001");

class SavedDatas2RunTest : public ManualRuntimeTest {
protected:
    // Declared before run, so that the run is destroyed first, while its folder still exists.
    QTemporaryDir storage;
    std::unique_ptr<SavedDatas2Run> run;

    // The old run must end before the new one is built, because both use the same files. Assigning
    // the new pointer alone would construct the second run while the first was still alive.
    void startRun(const QString& deviceId = deviceA)
    {
        run.reset();
        run = std::make_unique<SavedDatas2Run>(storage.path(), deviceId, SavedDatas2::tableBaseName);
    }
    // Both conditions are needed: the queue is also empty before anything is saved, and the write
    // connection opens some time after the run starts. Gives false if the wait ends before both
    // hold.
    bool waitWritten()
    {
        return pumpUntil([&] { return run->isWriteConnectionOpen() && run->asyncQue().isEmpty(); });
    }
    QString file(const QString& name) const { return storage.filePath(QStringLiteral("DB/") + name); }
    // The rows of a file as another reader sees them: id, value, date.
    Rows rowsOf(const QString& name, const QString& deviceId = deviceA)
    {
        // Uses a connection of its own, so it sees what is in the file and nothing that still
        // waits in the run's queue. Rows come ordered by ID, which lets tests index them. A failed
        // query gives empty rows.
        Connection reader;
        EXPECT_TRUE(reader.open(file(name), OpenOptions{SavedDatas2::encryptionKey(deviceId)}));
        return reader.execute({QStringLiteral("select ID, VALUE, DATE from SAVED_DATA order by ID")}).value_or(Rows{});
    }
    // A miss becomes an invalid QVariant, so tests can check isValid() without unpacking the
    // optional.
    QVariant valueOf(const QString& id, std::optional<qint64> limit = std::nullopt)
    {
        const auto found = run->load(id, limit);
        return found ? found->data : QVariant();
    }
    // The test clock stands still until advance() moves it, so saved dates and file names can be
    // compared exactly, even after events were pumped.
    qint64 now() { return clock().epoch(); }
    // Compares only the start of a line, since the rest may carry details that differ.
    static bool logged(const LogCapture& log, const QString& start)
    {
        return std::any_of(log.captured().cbegin(), log.captured().cend(),
                           [&](const QString& line) { return line.startsWith(start); });
    }
};

TEST_F(SavedDatas2RunTest, FirstRunMakesTwoEncryptedFilesWithTableAndIndex)
{
    // file() with an empty name gives the DB folder itself. Empty files under two former names are
    // put there, and the run must remove them as it starts.
    QDir().mkpath(file(QString()));
    for (const QString& old : {QStringLiteral("saves2"), QStringLiteral("updatedSaves")})
        QFile(file(old)).open(QIODevice::WriteOnly);

    startRun();
    ASSERT_TRUE(waitWritten());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("saves2"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("updatedSaves"))));
    EXPECT_FALSE(valueOf(QStringLiteral("anything")).isValid());

    for (const QString& name : {QStringLiteral("saves3"), QStringLiteral("updatedSaves2")}) {
        SCOPED_TRACE(name.toStdString());
        // Without the key SQLite finds no valid header and reports SQLITE_NOTADB, which shows that
        // the file is encrypted from its first page.
        Connection plain;
        Error error;
        EXPECT_FALSE(plain.open(file(name), OpenOptions{}, &error));
        EXPECT_EQ(error.code, SQLITE_NOTADB);

        Connection keyed;
        ASSERT_TRUE(keyed.open(file(name), OpenOptions{SavedDatas2::encryptionKey(deviceA)}));
        // The list must match exactly, so an extra table or index fails too. SAVED_DATA sorts
        // first because it is a prefix of the index name.
        EXPECT_EQ(keyed.execute({QStringLiteral("select type, name from sqlite_master order by name")}),
                  Rows({{QStringLiteral("table"), QStringLiteral("SAVED_DATA")},
                        {QStringLiteral("index"), QStringLiteral("SAVED_DATA_indexes")}}));
        QStringList columns;
        // In a table_info row, column 1 is the name and column 2 the declared type.
        for (const QVariantList& column : keyed.execute({QStringLiteral("PRAGMA table_info(SAVED_DATA)")}).value_or(Rows{}))
            columns << column.value(1).toString() + QLatin1Char(' ') + column.value(2).toString();
        EXPECT_EQ(columns, QStringList({"ID VARCHAR(1)", "VALUE BLOB", "DATE INT"}));
    }
}

// The read file opens on a worker: a run ended while it still opens must
// leave the files whole, and what the worker reported reaches the log, in
// its order, by the first call.
TEST_F(SavedDatas2RunTest, ARunEndedWhileItsFileOpensLeavesItWholeAndItsNotesAreLogged)
{
    startRun();
    run.reset();
    // Capturing begins after the first run has ended, so the notes below belong to the second.
    LogCapture log;
    startRun();
    run->save(QStringLiteral("answer"), QStringLiteral("kept"));
    // Taken straight after save(), with no events pumped: the notes must have arrived by the time
    // that call returns.
    const QStringList notes = log.captured();
    // Gives the index of the first line with this start, or notes.size() if there is none. The
    // checks against size() are what tell a missing note from a late one.
    const auto at = [&notes](const char* start) {
        const auto found = std::find_if(notes.cbegin(), notes.cend(),
                                        [start](const QString& line) { return line.startsWith(QLatin1String(start)); });
        return found - notes.cbegin();
    };
    ASSERT_LT(at("Is DB exists?"), notes.size());
    EXPECT_LT(at("Is DB exists?"), at("table was created"));
    EXPECT_LT(at("table was created"), at("Save !!"));
    ASSERT_LT(at("Save !!"), notes.size());
    ASSERT_TRUE(waitWritten());
    startRun();
    EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("kept")));
}

TEST_F(SavedDatas2RunTest, ValueSavedAndLoadedAtOnceComesFromTheQueueWhateverTheLimit)
{
    startRun();
    const qint64 savedAt = now();
    run->save(QStringLiteral("answer"), QStringLiteral("first"));
    // No events were pumped since the save, so the value can only come from memory. That is why a
    // limit one minute after its date does not hide it.
    ASSERT_FALSE(run->isWriteConnectionOpen());

    const auto found = run->load(QStringLiteral("answer"), savedAt + 60000);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data, QVariant(QStringLiteral("first")));
    EXPECT_EQ(found->date, savedAt);
}

// The limit is compared differently by source. For a value saved at D and written in this run,
// limit D misses and D - 1 finds it. In the next run, read from the file, limit D finds it and
// only D + 1 misses.
TEST_F(SavedDatas2RunTest, WrittenValueIsNewerThanLimitStrictlyNowAndFromTheFileAtTheLimitNextRun)
{
    startRun();
    const qint64 savedAt = now();
    run->save(QStringLiteral("answer"), QStringLiteral("value"));
    ASSERT_TRUE(waitWritten());
    EXPECT_FALSE(valueOf(QStringLiteral("answer"), savedAt).isValid());
    EXPECT_EQ(valueOf(QStringLiteral("answer"), savedAt - 1), QVariant(QStringLiteral("value")));
    // Written to the write file only: the read copy is refreshed at the next start.
    EXPECT_EQ(rowsOf(QStringLiteral("updatedSaves2")), Rows({{QStringLiteral("answer"), QStringLiteral("value"), savedAt}}));
    EXPECT_TRUE(rowsOf(QStringLiteral("saves3")).isEmpty());

    startRun();
    const auto found = run->load(QStringLiteral("answer"), savedAt);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data, QVariant(QStringLiteral("value")));
    EXPECT_EQ(found->date, savedAt);
    EXPECT_FALSE(run->load(QStringLiteral("answer"), savedAt + 1));
}

TEST_F(SavedDatas2RunTest, SavingAnIdAgainKeepsOneRowWithTheNewestValue)
{
    startRun();
    run->save(QStringLiteral("answer"), QStringLiteral("old"));
    // Gives the second save a later date than the first. Both still wait in the queue here, while
    // the third save below meets a row already in the file, so replacing is tested in both places.
    advance(5);
    run->save(QStringLiteral("answer"), QStringLiteral("new"));
    EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("new")));
    ASSERT_TRUE(waitWritten());
    run->save(QStringLiteral("answer"), QStringLiteral("newest"));
    ASSERT_TRUE(waitWritten());
    EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("newest")));
    const Rows rows = rowsOf(QStringLiteral("updatedSaves2"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1], QVariant(QStringLiteral("newest")));
}

// Each write wakes the writing thread: saves close together share one, and
// what still waits when the run ends is written all the same.
TEST_F(SavedDatas2RunTest, SavesCloseTogetherAreWrittenInOneWriteAndTheEndWritesWhatWaits)
{
    startRun();
    ASSERT_TRUE(waitWritten());
    {
        // The capture covers only these two saves, and its scope ends before events are pumped.
        LogCapture log;
        run->save(QStringLiteral("first"), QStringLiteral("1"));
        run->save(QStringLiteral("second"), QStringLiteral("2"));
        // No write was under way for the second to wait for.
        EXPECT_FALSE(logged(log, QStringLiteral("**Async db is bussy")));
    }
    // Records the queue size each time it changes. The result 2, 0 without a 1 between shows that
    // both saves left the queue in the same write.
    QList<qsizetype> waiting;
    ASSERT_TRUE(pumpUntil([&] {
        if (waiting.isEmpty() || waiting.last() != run->asyncQue().size())
            waiting << run->asyncQue().size();
        return run->asyncQue().isEmpty();
    }));
    EXPECT_EQ(waiting, (QList<qsizetype>{2, 0}));

    // No events are pumped between this save and the reset, so ending the run has to write the
    // value itself.
    run->save(QStringLiteral("last"), QStringLiteral("3"));
    run.reset();
    const Rows rows = rowsOf(QStringLiteral("updatedSaves2"));
    // Ordered by ID, the rows are first, last, second, not the order in which they were saved.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("first")));
    EXPECT_EQ(rows[1][0], QVariant(QStringLiteral("last")));
    EXPECT_EQ(rows[2][0], QVariant(QStringLiteral("second")));
}

TEST_F(SavedDatas2RunTest, ValuesAndLongIdsComeBackWholeInTheNextRun)
{
    // SQLite does not enforce the length in VARCHAR(1), so an id of over 3000 characters must come
    // back uncut.
    const QString longId = QStringLiteral("https://example.test/api/GetCity?") + QString(3000, QLatin1Char('x'));
    // The values hold what careless storing would spoil: a quote followed by SQL text, non-Latin
    // letters, bytes that begin with zero, and a number. The explicit size 4 is needed because the
    // byte string would otherwise end at its first zero.
    const QList<QPair<QString, QVariant>> saves = {
        {longId, QStringLiteral("{\"Result\":\"ok\"}")},
        {QStringLiteral("persian"), QStringLiteral("پاسخ سرور ' ; drop table SAVED_DATA")},
        {QStringLiteral("bytes"), QByteArray("\x00\x01\xfe\xff", 4)},
        {QStringLiteral("number"), qint64(42)},
    };
    startRun();
    for (const auto& [id, value] : saves)
        run->save(id, value);
    ASSERT_TRUE(waitWritten());

    startRun();
    for (const auto& [id, value] : saves) {
        SCOPED_TRACE(id.left(20).toStdString());
        const QVariant loaded = valueOf(id);
        // The type is compared as well, because QVariant treats equal numbers of different types
        // as equal: an int 42 would pass for the qint64.
        EXPECT_EQ(loaded.typeId(), value.typeId());
        EXPECT_EQ(loaded, value);
    }
}

TEST_F(SavedDatas2RunTest, MissingReadCopyIsMadeFromTheWriteFile)
{
    startRun();
    run->save(QStringLiteral("answer"), QStringLiteral("value"));
    ASSERT_TRUE(waitWritten());
    // The run is ended first, so that its connections are closed when the read file is removed.
    run.reset();
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("saves3"))));

    startRun();
    EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("value")));
}

TEST_F(SavedDatas2RunTest, UnreadableFilesAreSetAsideAndTheCacheStartsEmpty)
{
    struct Case {
        const char* name;
        // True to overwrite part of the write file between the runs; otherwise only the device id
        // changes.
        bool damage;
        QString nextDevice;
    };
    for (const Case& c : {Case{"another device id", false, deviceB}, Case{"damaged write file", true, deviceA}}) {
        SCOPED_TRACE(c.name);
        run.reset(); // its connections may still be at work in the folder
        // Each case starts from an empty folder, so a file set aside by the case before cannot add
        // to the count below.
        QDir(storage.path()).removeRecursively();
        QDir().mkpath(storage.path());
        startRun();
        run->save(QStringLiteral("answer"), QStringLiteral("value"));
        ASSERT_TRUE(waitWritten());
        run.reset();
        if (c.damage) {
            QFile damaged(file(QStringLiteral("updatedSaves2")));
            ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
            // Overwrites bytes 100 to 2099. The file is closed at the end of this block, before
            // the next run opens it.
            damaged.seek(100);
            damaged.write(QByteArray(2000, '\x33'));
        }

        LogCapture log;
        startRun(c.nextDevice);
        EXPECT_TRUE(run->hasFiles());
        EXPECT_TRUE(logged(log, QStringLiteral("Error happend : ")));
        const QStringList lost = QDir(file(QString())).entryList({QStringLiteral("lostDB*")});
        // One entry is set aside, named after the clock's time in milliseconds. The name can be
        // predicted because the clock has not moved.
        ASSERT_EQ(lost.size(), 1);
        EXPECT_EQ(lost[0], QStringLiteral("lostDB%1").arg(now()));
        EXPECT_FALSE(valueOf(QStringLiteral("answer")).isValid());

        // The replacement files must really work, so a new value has to survive one more restart
        // while the old one stays gone.
        run->save(QStringLiteral("fresh"), QStringLiteral("new"));
        ASSERT_TRUE(waitWritten());
        startRun(c.nextDevice);
        EXPECT_EQ(valueOf(QStringLiteral("fresh")), QVariant(QStringLiteral("new")));
        EXPECT_FALSE(valueOf(QStringLiteral("answer")).isValid());
    }
}

TEST_F(SavedDatas2RunTest, WithoutUsableFilesTheRunKeepsItsSavesInMemory)
{
    struct Case {
        const char* name;
        QString deviceId;
        bool blockFolder;
    };
    for (const Case& c : {Case{"no device id", QString(), false}, Case{"folder cannot be made", deviceA, true}}) {
        SCOPED_TRACE(c.name);
        // A plain file called DB stops a folder of that name from being made. It can only be
        // created while no DB folder exists, so the case before must leave none.
        if (c.blockFolder)
            QFile(storage.filePath(QStringLiteral("DB"))).open(QIODevice::WriteOnly);
        startRun(c.deviceId);
        EXPECT_FALSE(run->hasFiles());
        run->save(QStringLiteral("answer"), QStringLiteral("value"));
        // Lets pending events run, so that the check shows the value stays in memory after a write
        // had its chance.
        pumpPending();
        EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("value")));
        EXPECT_FALSE(valueOf(QStringLiteral("other")).isValid());
    }
}

TEST_F(SavedDatas2RunTest, FailedWriteKeepsTheOldRowAndIsWrittenAgainAtTheNextSave)
{
    startRun();
    run->save(QStringLiteral("answer"), QStringLiteral("old"));
    ASSERT_TRUE(waitWritten());
    {
        Connection other;
        ASSERT_TRUE(other.open(file(QStringLiteral("updatedSaves2")), OpenOptions{SavedDatas2::encryptionKey(deviceA)}));
        // A trigger is stored in the database file, so it also stops inserts through the run's own
        // connection. raise(abort) undoes the failing statement.
        ASSERT_TRUE(other.execute({QStringLiteral("create trigger refuse before insert on SAVED_DATA "
                                                  "begin select raise(abort, 'refused'); end")}));
    }
    LogCapture log;
    run->save(QStringLiteral("answer"), QStringLiteral("new"));
    ASSERT_TRUE(pumpUntil([&] { return logged(log, QStringLiteral("SavedData2 write error : ")); }));
    // The refused save stays queued. Loads therefore give the new value from memory while the file
    // keeps the old row.
    ASSERT_EQ(run->asyncQue().size(), 1);
    EXPECT_EQ(valueOf(QStringLiteral("answer")), QVariant(QStringLiteral("new")));
    EXPECT_EQ(rowsOf(QStringLiteral("updatedSaves2")).value(0).value(1), QVariant(QStringLiteral("old")));

    {
        Connection other;
        ASSERT_TRUE(other.open(file(QStringLiteral("updatedSaves2")), OpenOptions{SavedDatas2::encryptionKey(deviceA)}));
        ASSERT_TRUE(other.execute({QStringLiteral("drop trigger refuse")}));
    }
    // Saving a different id starts the next write, which must carry the earlier refused value
    // along with it.
    run->save(QStringLiteral("other"), QStringLiteral("value"));
    ASSERT_TRUE(waitWritten());
    const Rows rows = rowsOf(QStringLiteral("updatedSaves2"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1], QVariant(QStringLiteral("new")));
    EXPECT_EQ(rows[1][1], QVariant(QStringLiteral("value")));
}

} // namespace
