/*
 * Runs the file classes against real files, with the tests that write doing so in a QTemporaryDir
 * whose contents vanish at the end of the test. The synchronous tests check a return value and
 * then look at the disk again. The asynchronous ones start an operation, check that no callback
 * has run inside the call, and let pumpUntil run events until a callback sets a captured local.
 * StoragePermission is used through static calls, so its test has to undo what it changes.
 */
#include "platform/files/AsyncFile.h"
#include "platform/files/File.h"
#include "platform/files/Folders.h"
#include "platform/files/StoragePermission.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::files::AsyncReader;
using platform::files::AsyncWriter;
using platform::files::File;
using platform::files::Folders;
using platform::files::StoragePermission;

TEST(File, NamesAndForms)
{
    const File f(QStringLiteral("/tmp/a/b/report.final.pdf"));
    EXPECT_EQ(f.name(), QStringLiteral("report.final.pdf"));
    // The extension is what follows the last dot, so "report.final.pdf" gives "pdf" and not
    // "final.pdf".
    EXPECT_EQ(f.extension(), QStringLiteral("pdf"));
    EXPECT_EQ(f.parent().nativePath(), QStringLiteral("/tmp/a/b"));
    EXPECT_EQ(f.url(), QUrl(QStringLiteral("file:///tmp/a/b/report.final.pdf")));
    EXPECT_EQ(File::fromUrl(f.url()), f);
    // A null and an empty QString compare equal, so this accepts either.
    EXPECT_EQ(File(QStringLiteral("/tmp/noext")).extension(), QString());
    EXPECT_TRUE(Folders::data().endsWith(QStringLiteral("/Data")));
    EXPECT_TRUE(File(Folders::data()).isFolder());
}

TEST(File, WholeFileReadsAndWrites)
{
    QTemporaryDir dir;
    const File f = File(dir.path()).child(QStringLiteral("x.bin"));
    EXPECT_FALSE(f.readAll().has_value());
    EXPECT_TRUE(f.writeAll(QByteArray("long old contents")));
    // Shorter than what it replaces on purpose: without truncation the file would read "newg old
    // contents".
    EXPECT_TRUE(f.writeAll(QByteArray("new")));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    EXPECT_EQ(f.size(), 3);
    EXPECT_TRUE(f.writeAll({}));
    ASSERT_TRUE(f.readAll().has_value()); // an empty file is not a missing one
    EXPECT_TRUE(f.readAll()->isEmpty());
    QString error;
    // writeAll does not create missing parent folders; it fails and puts the reason in the string
    // passed by pointer.
    EXPECT_FALSE(File(dir.path()).child(QStringLiteral("no/such/x")).writeAll("x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(File, FoldersCopyMoveAndDelete)
{
    QTemporaryDir dir;
    const File root(dir.path());
    const File folder = root.child(QStringLiteral("a/b"));
    ASSERT_TRUE(folder.makeFolder());
    // Written in reverse, so that finding 1.txt first below shows an order by name and not by
    // creation.
    folder.child(QStringLiteral("2.txt")).writeAll("two");
    folder.child(QStringLiteral("1.txt")).writeAll("one");
    const QList<File> entries = folder.list();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name(), QStringLiteral("1.txt"));

    const File copy = root.child(QStringLiteral("copy"));
    EXPECT_TRUE(folder.copyTo(copy));
    EXPECT_EQ(copy.child(QStringLiteral("2.txt")).readAll(), QByteArray("two"));
    // An existing target is refused unless the second argument is true. The next two lines show
    // the replacement: the copy's 2.txt then holds "one".
    EXPECT_FALSE(folder.child(QStringLiteral("1.txt")).copyTo(copy.child(QStringLiteral("2.txt"))));
    EXPECT_TRUE(folder.child(QStringLiteral("1.txt")).copyTo(copy.child(QStringLiteral("2.txt")), true));
    EXPECT_EQ(copy.child(QStringLiteral("2.txt")).readAll(), QByteArray("one"));

    const File moved = root.child(QStringLiteral("moved.txt"));
    EXPECT_TRUE(folder.child(QStringLiteral("2.txt")).moveTo(moved));
    EXPECT_FALSE(folder.child(QStringLiteral("2.txt")).exists());
    // The refused move must leave its source in place, or the forced move on the next line would
    // have nothing to move.
    EXPECT_FALSE(copy.child(QStringLiteral("1.txt")).moveTo(moved));
    EXPECT_TRUE(copy.child(QStringLiteral("1.txt")).moveTo(moved, true));

    // The folder is not empty here: a/b still holds 1.txt, which was copied and not moved, so
    // remove has to delete the whole tree.
    EXPECT_TRUE(root.child(QStringLiteral("a")).remove());
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(File(dir.path()).child(QStringLiteral("nothing")).list().isEmpty());
}

TEST(File, NewTemporaryFilesAreNewAndDistinct)
{
    QTemporaryDir dir;
    const File a = File::newTemporary(dir.path());
    const File b = File::newTemporary(dir.path());
    // Only a name is chosen and nothing is created. The second name must therefore differ without
    // the first being on disk to collide with.
    EXPECT_FALSE(a.exists());
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.parent().nativePath(), QDir(dir.path()).absolutePath());
}

TEST(File, AsynchronousListingArrivesAsAnEvent)
{
    QTemporaryDir dir;
    File(dir.path()).child(QStringLiteral("f")).writeAll("x");
    std::optional<QList<File>> listed;
    File(dir.path()).listAsync([&](QList<File> entries) { listed = entries; });
    // The callback must not run inside listAsync, even for a folder this small; callers may rely
    // on their own code finishing first.
    EXPECT_FALSE(listed.has_value());
    ASSERT_TRUE(pumpUntil([&] { return listed.has_value(); }));
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->first().name(), QStringLiteral("f"));
}

TEST(AsyncFile, ReadCompletesOrFailsAsAnEvent)
{
    QTemporaryDir dir;
    const File f = File(dir.path()).child(QStringLiteral("r"));
    f.writeAll("content");
    AsyncReader reader;
    std::optional<QByteArray> read;
    std::optional<QString> error;
    reader.onComplete = [&](QByteArray bytes) { read = bytes; };
    reader.onError = [&](QString e) { error = e; };
    reader.open(f);
    EXPECT_FALSE(read.has_value());
    ASSERT_TRUE(pumpUntil([&] { return read.has_value(); }));
    EXPECT_EQ(*read, QByteArray("content"));

    // The same reader is opened again after a completed read, so one object can serve several
    // files in turn.
    reader.open(File(dir.path()).child(QStringLiteral("missing")));
    ASSERT_TRUE(pumpUntil([&] { return error.has_value(); }));
}

TEST(AsyncFile, ClosedReaderReportsNothing)
{
    QTemporaryDir dir;
    const File f = File(dir.path()).child(QStringLiteral("r"));
    f.writeAll("content");
    // Silence can't be waited for, so a second reader opens the same file after the first was
    // closed. Once it has finished, and pumpPending has delivered what is still queued, a report
    // from the closed reader would have been heard.
    AsyncReader closed, witness;
    bool heard = false, witnessed = false;
    closed.onComplete = [&](QByteArray) { heard = true; };
    witness.onComplete = [&](QByteArray) { witnessed = true; };
    closed.open(f);
    closed.close();
    witness.open(f);
    ASSERT_TRUE(pumpUntil([&] { return witnessed; }));
    pumpPending();
    EXPECT_FALSE(heard);
}

TEST(AsyncFile, WritesKeepTheirOrderAndCloseComesLast)
{
    QTemporaryDir dir;
    const File f = File(dir.path()).child(QStringLiteral("w"));
    f.writeAll("old contents that must go");
    AsyncWriter writer;
    bool closed = false;
    writer.onClose = [&] { closed = true; };
    writer.open(f);
    QByteArray expected;
    for (int i = 0; i < 50; ++i) {
        // The pieces form "0,1,2," and so on up to "49,", so a lost, doubled or swapped piece
        // changes the result. Old contents left in front would change it too.
        const QByteArray piece = QByteArray::number(i) + ',';
        writer.write(piece);
        expected += piece;
    }
    // Called while writes may still be waiting. onClose has to come after the last of them, which
    // is why the file can be read as soon as closed is set.
    writer.close();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_EQ(f.readAll(), expected);
}

TEST(AsyncFile, FailedWriteReportsAnErrorAndStillCloses)
{
    QTemporaryDir dir;
    AsyncWriter writer;
    std::optional<QString> error;
    bool closed = false;
    writer.onError = [&](QString e) { error = e; };
    writer.onClose = [&] { closed = true; };
    writer.open(File(dir.path()).child(QStringLiteral("no/such/folder/w")));
    writer.write("x");
    writer.close();
    // Waits for the close and not for the error: a caller that cleans up in onClose must hear it
    // after a failure as well, and the error must have arrived by then.
    ASSERT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_TRUE(error.has_value());
}

TEST(StoragePermission, GrantedOnTheDesktopAndHeldBackInTests)
{
    EXPECT_TRUE(StoragePermission::granted());
    std::optional<bool> answer;
    EXPECT_TRUE(StoragePermission::request([&](bool granted) { answer = granted; }));
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);

    // From here a request stays open until answer() is called, which lets a test look at the time
    // in between.
    StoragePermission::holdBack();
    answer.reset();
    EXPECT_FALSE(StoragePermission::granted());
    EXPECT_TRUE(StoragePermission::request([&](bool granted) { answer = granted; }));
    EXPECT_FALSE(StoragePermission::request([](bool) {})); // one question at a time
    pumpPending();
    EXPECT_FALSE(answer.has_value());
    StoragePermission::answer(true);
    // No events are pumped after answer(), so the callback must have run inside that call. An
    // empty optional would not equal true.
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(StoragePermission::granted());
    // Ends the holding back, so that tests running later in the same process get the usual desktop
    // answer.
    StoragePermission::restore();
}
