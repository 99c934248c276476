/*
 * Tests a store of named values that keeps a whole file and, beside it, a log of small changes.
 * Values go in through a store object, flush writes them, and another store opened on the same
 * folder and name shows what reached the disk. Some tests go further: they read from a child
 * process, damage the files by hand or kill a writer at its work. What comes back then must be a
 * whole earlier state or an empty store, not a mixture.
 */
#include "platform/storage/NamedStore.h"

#include "support/ChildTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <limits>

using platform::data::Value;
using platform::storage::NamedStore;

namespace {

// The parent passes its temporary folder to the child under this name, and the helper tests read
// it from there.
const char* const folderVariable = "NAMED_STORE_TEST_FOLDER";

// Every kind of value, and texts no UTF-8 file could hold: a lone high and a
// lone low surrogate, NUL, the last unit.
Value::Object sample()
{
    // This text serves as a value, a key, a key inside a record and an item of a list, so each of
    // these ways of writing a string is tried.
    const QString odd = QString(QChar(0xD800)) + QChar(u'a') + QChar(0x0000) + QChar(0xDFFF) + QChar(0xFFFF);
    Value::Object record;
    record.insert(QStringLiteral("name"), QStringLiteral("پست"));
    record.insert(odd, Value::Array{Value(1), Value(2.5), Value(), Value(false)});
    // A double cannot hold the largest 64-bit integer exactly, so the entry big also shows that
    // integers are not kept as reals.
    return {
        {QStringLiteral("text"), odd},
        {odd, QStringLiteral("key of odd units")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("big"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("real"), 0.1},
        {QStringLiteral("true"), true},
        {QStringLiteral("null"), Value()},
        {QStringLiteral("record"), record},
        {QStringLiteral("list"), Value::Array{Value(odd), Value(record)}},
    };
}

void fill(NamedStore& store, const Value::Object& entries)
{
    // Replaces the keys given and leaves any others in the store as they are.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        store.setValue(it.key(), it.value());
}

Value::Object contents(const NamedStore& store)
{
    Value::Object found;
    for (const QString& key : store.keys())
        found.insert(key, store.value(key));
    return found;
}

void runChild(const QString& test, const QString& folder, QProcess& child)
{
    startChildTest(child, test, QString::fromLatin1(folderVariable), folder);
}

// A store big enough that writing it takes a while, all of whose values are
// one generation's.
void fillGeneration(NamedStore& store, int generation)
{
    // A hundred values of 20000 characters each make two million characters. The keys 0 to 99 are
    // the same in every generation, so a write that stopped half way would leave old and new
    // values side by side.
    const QString block(20000, QChar(u'a' + generation % 26));
    for (int i = 0; i < 100; ++i)
        store.setValue(QString::number(i), Value::Array{Value(generation), Value(block)});
}

// The generation of a store, or -1 when its values are of mixed generations.
int generationOf(const NamedStore& store)
{
    // Key 0 sets the generation that the other keys must match: with key 0 at generation 5 and key
    // 60 at generation 4 the result is -1. Only the number in each value is compared, not the
    // block of text.
    int generation = store.value(QStringLiteral("0"))[0].toInteger();
    for (int i = 0; i < 100; ++i)
        if (store.value(QString::number(i))[0].toInteger() != generation)
            return -1;
    return generation;
}

} // namespace

// Helpers run as child processes by the tests below.
TEST(NamedStoreChild, DISABLED_ReadsSample)
{
    // GoogleTest passes over a test named DISABLED_ in an ordinary run; the child process is asked
    // for it by name.
    NamedStore store(qEnvironmentVariable(folderVariable), QStringLiteral("sample"), QStringLiteral("/"));
    EXPECT_TRUE(contents(store) == sample());
}

TEST(NamedStoreChild, DISABLED_WritesForever)
{
    NamedStore store(qEnvironmentVariable(folderVariable), QStringLiteral("crash"), QStringLiteral("/"));
    // Has no end of its own, as the parent kills the process. Each child starts at generation 1
    // again, since 0 is what the parent wrote at first.
    for (int generation = 1;; ++generation) {
        fillGeneration(store, generation);
        // Printed before the flush, so that a kill on seeing the line comes close to a write.
        // Output to a pipe is buffered in blocks, so without fflush the parent would not see the
        // line in time.
        std::fputs("writing\n", stdout);
        std::fflush(stdout);
        store.flush();
    }
}

TEST(NamedStore, GivesEveryUnitBackInANewProcess)
{
    QTemporaryDir dir;
    {
        NamedStore store(dir.path(), QStringLiteral("sample"), QStringLiteral("/"));
        fill(store, sample());
        ASSERT_TRUE(store.flush());
    }
    // A new process has no memory of the values and can have them only from the disk. It does the
    // comparing itself and tells the result by its exit code.
    QProcess child;
    runChild(QStringLiteral("NamedStoreChild.DISABLED_ReadsSample"), dir.path(), child);
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

TEST(NamedStore, FileIsTheOwnersOnly)
{
    QTemporaryDir dir;
    NamedStore store(dir.path(), QStringLiteral("private"), QStringLiteral("/"));
    store.setValue(QStringLiteral("k"), 1);
    ASSERT_TRUE(store.flush());
    const auto permissions = QFile::permissions(store.filePath());
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                | QFileDevice::WriteOther));
}

TEST(NamedStore, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty)
{
    QTemporaryDir dir;
    QString file;
    {
        NamedStore store(dir.path(), QStringLiteral("cut"), QStringLiteral("/"));
        fill(store, sample());
        ASSERT_TRUE(store.flush());
        file = store.filePath();
    }
    for (const QByteArray& broken : {QByteArray(), QByteArray("not a store at all"), QByteArray("cut")}) {
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        original.close();
        // The word cut is a mark and not content: for it the file is cut to half of its own bytes.
        bytes = broken == "cut" ? bytes.left(bytes.size() / 2) : broken;
        QFile::remove(file);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        // The store must come up empty, with the bad file out of the way, and must still be able
        // to save.
        NamedStore reopened(dir.path(), QStringLiteral("cut"), QStringLiteral("/"));
        EXPECT_TRUE(reopened.keys().isEmpty());
        EXPECT_FALSE(QFile::exists(file));
        reopened.setValue(QStringLiteral("after"), true);
        EXPECT_TRUE(reopened.flush());
        NamedStore again(dir.path(), QStringLiteral("cut"), QStringLiteral("/"));
        EXPECT_TRUE(again.value(QStringLiteral("after")).toBoolean());
        // Puts the whole sample back, so that the next round has a good file to read and to spoil.
        fill(again, sample());
        again.flush();
    }
    const auto aside = QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("*.broken-*")});
    EXPECT_FALSE(aside.isEmpty());
}

TEST(NamedStore, WriteCutOffByACrashLeavesAWholeStore)
{
    QTemporaryDir dir;
    {
        NamedStore store(dir.path(), QStringLiteral("crash"), QStringLiteral("/"));
        // Generation 0 gives the first round a whole store to find even if no write of the child
        // is complete.
        fillGeneration(store, 0);
        ASSERT_TRUE(store.flush());
    }
    int lastSeen = 0;
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        runChild(QStringLiteral("NamedStoreChild.DISABLED_WritesForever"), dir.path(), child);
        ASSERT_TRUE(child.waitForStarted(10000));
        // Let it get through a few writes, then kill it just as the next begins.
        for (int writes = 0; writes < 3 + round;) {
            // The first round waits for 3 lines and the last for 7. A line that has arrived only
            // in part is left for the next read. Once the third line is seen, two flushes have
            // returned already.
            ASSERT_TRUE(child.waitForReadyRead(30000));
            while (child.canReadLine())
                writes += child.readLine() == "writing\n";
        }
        // The kill gives the child no chance to tidy up, and the wait lets it be gone before the
        // survivor is opened.
        child.kill();
        child.waitForFinished(10000);

        NamedStore survivor(dir.path(), QStringLiteral("crash"), QStringLiteral("/"));
        const int generation = generationOf(survivor);
        // A store of mixed generations gives -1 and so fails in any round.
        EXPECT_GE(generation, round == 0 ? 0 : 1) << "round " << round;
        lastSeen = generation;
    }
    // Shows that writes of the children did arrive; had the store stayed at generation 0, the
    // kills would have tested nothing.
    EXPECT_GT(lastSeen, 0);
    // A store that had been unreadable would have left such a file behind.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.broken-*")}, QDir::Files).isEmpty());
}

TEST(NamedStore, SharedStoresAreOnePerNameAndPath)
{
    QTemporaryDir dir;
    NamedStore::setDefaultFolder(dir.path());
    NamedStore& a = NamedStore::shared(QStringLiteral("lastMusicState"));
    a.setValue(QStringLiteral("state"), true);
    // The path defaults to the root, so both calls give the same object, while another path gives
    // a store with contents of its own.
    EXPECT_EQ(&a, &NamedStore::shared(QStringLiteral("lastMusicState"), QStringLiteral("/")));
    EXPECT_NE(&a, &NamedStore::shared(QStringLiteral("lastMusicState"), QStringLiteral("/other")));
    EXPECT_TRUE(NamedStore::shared(QStringLiteral("lastMusicState"), QStringLiteral("/other")).keys().isEmpty());
    // Has to come before the folder is set again, as the value is then looked for in the file.
    ASSERT_TRUE(a.flush());
    NamedStore::setDefaultFolder(dir.path()); // closes, so the next call reads the file
    EXPECT_TRUE(NamedStore::shared(QStringLiteral("lastMusicState")).value(QStringLiteral("state")).toBoolean());
    // Lets go of the temporary folder, which is deleted together with dir at the end of this test.
    NamedStore::setDefaultFolder({});
}

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, just as an empty file does, so the tests ask
    // for existence separately where it matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Closed when the helper returns, so a store opened next reads the new bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A map and the list of its keys, as the shaped-text cache keeps them.
void writeIndexed(NamedStore& store)
{
    store.setValue(QStringLiteral("map"), Value::Object{{QStringLiteral("a"), Value(1)}});
    store.setValue(QStringLiteral("order"), Value::Array{Value("a")});
    // Whole values go into the file itself, so after this flush there is no log yet, and the
    // changes that a test makes next are the first to be logged.
    ASSERT_TRUE(store.flush());
}

} // namespace

TEST(NamedStore, ChangesOfPartsAreAppendedToALogAndReadBackAfterARestart)
{
    QTemporaryDir dir;
    NamedStore store(dir.path(), QStringLiteral("parts"));
    writeIndexed(store);
    // Kept to show that the next flush leaves the file as it is and writes only the log.
    const QByteArray file = bytesOf(store.filePath());
    EXPECT_FALSE(QFile::exists(store.logPath()));

    // The four calls add b to both containers and take a out of both, so that map and order each
    // end with b alone.
    store.setMember(QStringLiteral("map"), QStringLiteral("b"), QStringLiteral("پست"));
    store.appendItem(QStringLiteral("order"), QStringLiteral("b"));
    store.removeMember(QStringLiteral("map"), QStringLiteral("a"));
    store.removeItem(QStringLiteral("order"), QStringLiteral("a"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(bytesOf(store.filePath()), file);
    ASSERT_TRUE(QFile::exists(store.logPath()));
    // A part of a value of another kind makes it a container of that part.
    store.setValue(QStringLiteral("number"), 42);
    // A value set whole goes to the file, which takes in the logged changes as well, so the log is
    // no longer needed.
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(QFile::exists(store.logPath()));
    const QByteArray written = bytesOf(store.filePath());
    // The value of number is 42, which has no members, so it becomes an object holding x alone.
    // The list order grows from b to b and c.
    store.setMember(QStringLiteral("number"), QStringLiteral("x"), true);
    store.appendItem(QStringLiteral("order"), QStringLiteral("c"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(bytesOf(store.filePath()), written);
    EXPECT_FALSE(QFile::permissions(store.logPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    const Value::Object expected{
        {QStringLiteral("map"), Value::Object{{QStringLiteral("b"), Value(QStringLiteral("پست"))}}},
        {QStringLiteral("order"), Value::Array{Value("b"), Value("c")}},
        {QStringLiteral("number"), Value::Object{{QStringLiteral("x"), Value(true)}}},
    };
    // Opened afresh, the store has to put the file and the log together to arrive at these values.
    EXPECT_EQ(contents(NamedStore(dir.path(), QStringLiteral("parts"))), expected);

    // A whole change writes the file whole and ends the log.
    store.remove(QStringLiteral("number"));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(QFile::exists(store.logPath()));
    Value::Object left = expected;
    left.remove(QStringLiteral("number"));
    EXPECT_EQ(contents(NamedStore(dir.path(), QStringLiteral("parts"))), left);
}

// A log that a crash cut short or spoilt is read up to its last whole
// record, and the next flush writes the file whole rather than append after
// the broken tail.
TEST(NamedStore, ALogWithABrokenTailIsReadUpToItsLastWholeRecord)
{
    // Each case spoils the bytes of a good log in its own way. The first two hit the last record,
    // the one that appends c. The third adds bytes behind it and leaves the records whole, so c
    // must survive there.
    const struct {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    } cases[] = {
        {"cut short", [](QByteArray& log) { log.chop(3); }},
        {"a byte of the last record changed", [](QByteArray& log) { log[log.size() - 2] = char(log[log.size() - 2] ^ 0x5A); }},
        {"zeros after it", [](QByteArray& log) { log.append(64, '\0'); }},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        QTemporaryDir dir;
        NamedStore store(dir.path(), QStringLiteral("torn"));
        writeIndexed(store);
        store.appendItem(QStringLiteral("order"), QStringLiteral("b"));
        // Flushing b and c separately gives each its own record, so damage to the last one leaves
        // a whole one before it.
        ASSERT_TRUE(store.flush());
        store.appendItem(QStringLiteral("order"), QStringLiteral("c"));
        ASSERT_TRUE(store.flush());
        QByteArray log = bytesOf(store.logPath());
        // Compares with the label in the table above, so the two texts have to stay the same.
        const bool zeros = QByteArray(broken.what) == "zeros after it";
        broken.spoil(log);
        writeBytes(store.logPath(), log);

        NamedStore reopened(dir.path(), QStringLiteral("torn"));
        const Value::Array seen = reopened.value(QStringLiteral("order")).toArray();
        const Value::Array expected =
            zeros ? Value::Array{Value("a"), Value("b"), Value("c")} : Value::Array{Value("a"), Value("b")};
        EXPECT_EQ(seen, expected);
        reopened.appendItem(QStringLiteral("order"), QStringLiteral("d"));
        ASSERT_TRUE(reopened.flush());
        // A reader stops at the broken tail, so a record of d behind it would be lost; the log has
        // to be gone here.
        EXPECT_FALSE(QFile::exists(reopened.logPath()));
        Value::Array after = seen;
        after.append(QStringLiteral("d"));
        EXPECT_EQ(NamedStore(dir.path(), QStringLiteral("torn")).value(QStringLiteral("order")).toArray(), after);
    }
}

TEST(NamedStore, ALogIsFoldedIntoTheFileOnceItOutgrowsHalfOfIt)
{
    QTemporaryDir dir;
    NamedStore store(dir.path(), QStringLiteral("growing"));
    Value::Object big;
    // 400 members of 500 characters make a file whose half is above minFoldedLogBytes, as asserted
    // below. If a logged change takes about as much room as the member does in the file, the fold
    // comes near the 200th change, well before the loop runs out.
    for (int i = 0; i < 400; ++i)
        big.insert(QString::number(i), QString(500, QChar(u'a')));
    store.setValue(QStringLiteral("map"), big);
    ASSERT_TRUE(store.flush());
    const qint64 fileBytes = bytesOf(store.filePath()).size();
    ASSERT_GT(fileBytes / 2, NamedStore::minFoldedLogBytes);
    bool folded = false;
    for (int i = 0; i < 400 && !folded; ++i) {
        store.setMember(QStringLiteral("map"), QString::number(i), QString(500, QChar(u'b')));
        ASSERT_TRUE(store.flush());
        folded = !QFile::exists(store.logPath());
        // The size is that of the file before any change. A missing log counts as 0 bytes, so this
        // holds in the round of the fold too.
        EXPECT_LE(QFileInfo(store.logPath()).size(), fileBytes / 2);
        // Follows the changes in memory, so that the last check covers the members replaced as
        // well as those left alone.
        big.insert(QString::number(i), QString(500, QChar(u'b')));
    }
    EXPECT_TRUE(folded);
    EXPECT_EQ(NamedStore(dir.path(), QStringLiteral("growing")).value(QStringLiteral("map")).toObject(), big);
}

// Records written for a file that a later run could not read mean nothing
// without it: they go with it.
TEST(NamedStore, ALogGoesWithAFileThatIsMissingOrUnreadable)
{
    QTemporaryDir dir;
    // Both rounds use the same folder and name, so the second starts from the empty store that the
    // first has left.
    for (const bool unreadable : {false, true}) {
        NamedStore store(dir.path(), QStringLiteral("lost"));
        writeIndexed(store);
        store.appendItem(QStringLiteral("order"), QStringLiteral("b"));
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(QFile::exists(store.logPath()));
        if (unreadable)
            writeBytes(store.filePath(), "not a store");
        else
            QFile::remove(store.filePath());
        // Only the adding of b is in the log. Read without the file, it would give an order of b
        // alone, a state that the store never had.
        NamedStore reopened(dir.path(), QStringLiteral("lost"));
        EXPECT_TRUE(reopened.keys().isEmpty()) << unreadable;
        EXPECT_FALSE(QFile::exists(reopened.logPath())) << unreadable;
    }
}
