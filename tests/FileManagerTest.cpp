/*
 * Runs FileManager against real files in a temporary directory of each test's own. Calls that
 * write, unpack or copy are checked by reading the disk afterwards, and failures by the returned
 * text, which starts with "Error:" where success gives an empty string. Searches, asynchronous
 * reads and dialogs answer through callbacks, so those tests turn the event loop before they look
 * at the result. Storage permission and the dialogs' user are process-wide, so they are put back
 * after use.
 */
#include "FileManager.h"

#include "LogCapture.h"
#include "dataManager/FreshStores.h"
#include "dataManager/GlobalStorage.h"
#include "platform/files/StoragePermission.h"
#include "platform/files/ZipArchive.h"
#include "platform/system/FileDialogs.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::files::File;
using platform::files::StoragePermission;

namespace {

// Works in a directory that QTemporaryDir removes with the fixture. Restoring the permission in
// the destructor keeps a held-back or refused answer from reaching the next test, even when an
// assertion ends a test early.
class FileManagerTest : public FreshStoresTest
{
protected:
    ~FileManagerTest() override { StoragePermission::restore(); }
    // Names a path below the temporary directory and creates nothing there, so it also serves for
    // files that must be missing.
    File at(const QString& relative) const { return File(dir.path()).child(relative); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FileManagerTest, WritesReplaceWholeFilesAndReadsGiveThemBack)
{
    const File file = at(QStringLiteral("a.bin"));
    int saved = 0;
    // The second text is shorter on purpose: writing it over the first without cutting the file
    // would leave "shortg first text". Both callbacks have run by the time the calls return.
    EXPECT_EQ(FileManager::seveFile(file, QByteArray("a long first text"), false, [&] { ++saved; }), QString(""));
    EXPECT_EQ(FileManager::saveFile(file, QByteArray("short"), true, [&] { ++saved; }), QString(""));
    EXPECT_EQ(saved, 2);
    const FileManager::Bytes read = FileManager::loadFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, QByteArray("short"));
    EXPECT_EQ(File(dir.path()).list().size(), 1); // no draft left beside it

    ASSERT_TRUE(FileManager::seveFile(at(QStringLiteral("empty")), QByteArray("")).isEmpty());
    const FileManager::Bytes empty = FileManager::loadFile(at(QStringLiteral("empty")));
    ASSERT_TRUE(empty); // an empty file is not a missing one
    EXPECT_TRUE(empty->isEmpty());

    LogCapture log;
    EXPECT_FALSE(FileManager::loadFile(at(QStringLiteral("missing"))));
    EXPECT_FALSE(FileManager::loadFile(File()));
    EXPECT_TRUE(log.contains(QStringLiteral("File not found")));
    // A null QByteArray is refused with an exception, while the empty but non-null one above is
    // written as an empty file.
    EXPECT_THROW(FileManager::seveFile(file, QByteArray()), std::invalid_argument);
}

TEST_F(FileManagerTest, AFailedWriteReportsAndLeavesTheOldContents)
{
    // A folder already stands at the target path, so the write cannot succeed. The file inside it
    // shows that the folder was not cleared to make room.
    const File folder = at(QStringLiteral("folder"));
    ASSERT_TRUE(folder.makeFolder());
    folder.child(QStringLiteral("inside.txt")).writeAll("kept");
    bool saved = false;
    const QString result = FileManager::seveFile(folder, QByteArray("x"), false, [&] { saved = true; });
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error:")));
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.child(QStringLiteral("inside.txt")).readAll(), QByteArray("kept"));

    // Missing parent folders are an error; saving does not create them.
    EXPECT_TRUE(FileManager::seveFile(at(QStringLiteral("no/such/folder/x")), QByteArray("x"))
                    .startsWith(QStringLiteral("Error:")));
}

TEST_F(FileManagerTest, AsynchronousReadsHandTheBytesToTheCallback)
{
    const File file = at(QStringLiteral("a.txt"));
    file.writeAll("contents");
    std::optional<QByteArray> loaded;
    // In asynchronous mode the returned bytes are a valid but empty placeholder. The contents go
    // to the callback once the event loop runs.
    const FileManager::Bytes bytes = FileManager::loadFile(file, true, [&](const QByteArray& b) { loaded = b; });
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(*loaded, QByteArray("contents"));
}

TEST_F(FileManagerTest, WorkWaitsForThePermissionAndEveryCallbackRunsInOrder)
{
    const File file = at(QStringLiteral("a.txt"));
    file.writeAll("old");
    // From here until answer() the permission is undecided, so each call queues its work and
    // returns a provisional result: empty bytes for the read, an empty string for the saves and
    // false for the deletion.
    StoragePermission::holdBack();
    LogCapture log;
    const FileManager::Bytes read = FileManager::loadFile(file);
    QStringList order;
    EXPECT_EQ(FileManager::seveFile(at(QStringLiteral("1")), QByteArray("1"), false, [&] { order << "1"; }),
              QString(""));
    EXPECT_EQ(FileManager::seveFile(at(QStringLiteral("2")), QByteArray("2"), false, [&] { order << "2"; }),
              QString(""));
    EXPECT_FALSE(FileManager::deleteFile(file));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isEmpty());
    EXPECT_TRUE(order.isEmpty());
    // Four calls are waiting by now, yet the user is asked once.
    EXPECT_EQ(log.captured().count(QStringLiteral("Ask user for permission")), 1);

    // The answer runs the queue before it returns, in the order of the calls. The order matters
    // for a.txt: the read must see "old" before the deletion queued last removes the file.
    StoragePermission::answer(true);
    EXPECT_EQ(*read, QByteArray("old")); // filled in place
    EXPECT_EQ(order, (QStringList{"1", "2"}));
    EXPECT_FALSE(file.exists());
    EXPECT_TRUE(FileManager::havePermission());
}

TEST_F(FileManagerTest, ARefusedPermissionRunsNothing)
{
    StoragePermission::holdBack();
    LogCapture log;
    bool saved = false;
    FileManager::seveFile(at(QStringLiteral("x")), QByteArray("x"), false, [&] { saved = true; });
    bool asked = false;
    FileManager::controlFilePermission([&] { asked = true; }, false);
    // A refusal drops the waiting work instead of running it: neither callback is called and x is
    // not created.
    StoragePermission::answer(false);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(at(QStringLiteral("x")).exists());
    EXPECT_TRUE(log.contains(QStringLiteral("permission denied")));
}

TEST_F(FileManagerTest, TemporaryFilesOfAnEarlierRunGoAtTheFirstCall)
{
    const File earlier = at(QStringLiteral("earlier.tmp"));
    earlier.writeAll("left over");
    // Plays the part of an earlier run: the list of temporary paths is saved and written out
    // before restart(), so that the next run can find it and delete what it names.
    GlobalStorage::save(FileManager::temporaryFilesKey, QStringList{earlier.nativePath()});
    GlobalStorage::writeOut();
    restart();

    const File first = FileManager::createNewFile(File(dir.path()));
    EXPECT_FALSE(earlier.exists());
    EXPECT_FALSE(first.exists()); // handed out, not made
    EXPECT_EQ(first.parent().nativePath(), File(dir.path()).nativePath());
    first.writeAll("in use");
    const File second = FileManager::createNewFile(File(dir.path()));
    EXPECT_NE(second, first);
    EXPECT_TRUE(first.exists()); // only a later run deletes it
    // The earlier path has left the list, and this run's two files are recorded in the order they
    // were handed out.
    EXPECT_EQ(GlobalStorage::load(FileManager::temporaryFilesKey).toStringList(),
              (QStringList{first.nativePath(), second.nativePath()}));
}

TEST_F(FileManagerTest, SearchesMatchWholeNamesBreadthFirst)
{
    // makeFolder() must also answer true for a folder that exists, since the parent of a.jpg is
    // the temporary directory itself.
    for (const char* name : {"a.jpg", "b.JPG", "c.jpgx", "sub/d.jpg", "sub/deeper/e.jpg", ".git/f.jpg"})
        ASSERT_TRUE(at(QString::fromUtf8(name)).parent().makeFolder() && at(QString::fromUtf8(name)).writeAll("x"));
    const auto names = [](const FileManager::FileList& files) {
        QStringList list;
        for (const File& f : files)
            list << f.name();
        return list;
    };
    // Matching is case-sensitive and covers the whole name, so "*.jpg" finds neither b.JPG nor
    // c.jpgx. A question mark is no wildcard: "?.jpg" does not find a.jpg. The file under .git
    // stays out even when subfolders are searched, and "*" lists files but not the folder sub.
    const struct {
        const char* pattern;
        bool below;
        QStringList found;
    } cases[] = {
        {"*.jpg", true, {"a.jpg", "d.jpg", "e.jpg"}},
        {"*.jpg", false, {"a.jpg"}},
        {"*", false, {"a.jpg", "b.JPG", "c.jpgx"}},
        {"?.jpg", true, {}},
    };
    for (const auto& c : cases) {
        std::optional<FileManager::FileList> done;
        int foundCalls = 0;
        FileManager::searchFor(
            File(dir.path()), QString::fromUtf8(c.pattern), [&](const FileManager::FileList& f) { done = f; },
            [&](const FileManager::FileList&) { ++foundCalls; }, c.below);
        ASSERT_TRUE(pumpUntil([&] { return done.has_value(); })) << c.pattern;
        EXPECT_EQ(names(*done), c.found) << c.pattern;
        // The result also stays readable in foundedQue after the search is done.
        EXPECT_EQ(names(FileManager::foundedQue), c.found) << c.pattern;
        // The progress callback runs at least once when something matches and not at all
        // otherwise.
        EXPECT_EQ(foundCalls > 0, !c.found.isEmpty()) << c.pattern;
    }

    bool cancelledDone = false;
    FileManager::searchFor(File(dir.path()), QStringLiteral("*"), [&](const FileManager::FileList&) {
        cancelledDone = true;
    });
    // The search is cancelled before the event loop turns, and its final callback must then stay
    // silent instead of reporting an empty list.
    FileManager::cancelSearch();
    pumpPending();
    EXPECT_FALSE(cancelledDone);

    std::optional<FileManager::FileList> none;
    FileManager::searchFor(at(QStringLiteral("a.jpg")), QStringLiteral("*"), [&](const FileManager::FileList& f) {
        none = f;
    });
    ASSERT_TRUE(none.has_value()); // not a folder: answered at once, empty
    EXPECT_TRUE(none->isEmpty());
}

TEST_F(FileManagerTest, FoldersAreCopiedWithoutExcludedKindsAndDeletedWhole)
{
    at(QStringLiteral("src/sub")).makeFolder();
    at(QStringLiteral("src/a.txt")).writeAll("a");
    at(QStringLiteral("src/b.log")).writeAll("b");
    at(QStringLiteral("src/sub/c.txt")).writeAll("c");
    at(QStringLiteral("dst/stale.txt")).parent().makeFolder();
    at(QStringLiteral("dst/stale.txt")).writeAll("stale");

    FileManager::copyFolder(at(QStringLiteral("src")), at(QStringLiteral("dst")), true, {QStringLiteral("log")});
    EXPECT_FALSE(at(QStringLiteral("dst/stale.txt")).exists());
    EXPECT_EQ(at(QStringLiteral("dst/src/a.txt")).readAll(), QByteArray("a"));
    EXPECT_EQ(at(QStringLiteral("dst/src/sub/c.txt")).readAll(), QByteArray("c"));
    EXPECT_FALSE(at(QStringLiteral("dst/src/b.log")).exists());

    // With the last argument true the contents go straight into flat, and the empty exclusion list
    // lets b.log through.
    FileManager::copyFolder(at(QStringLiteral("src")), at(QStringLiteral("flat")), true, {}, true);
    EXPECT_TRUE(at(QStringLiteral("flat/b.log")).exists());
    EXPECT_TRUE(at(QStringLiteral("flat/sub/c.txt")).exists());

    FileManager::deleteAllFiles(at(QStringLiteral("dst")));
    EXPECT_FALSE(at(QStringLiteral("dst")).exists());
    LogCapture log;
    // Deleting a folder that is not there is logged and otherwise harmless.
    FileManager::deleteAllFiles(at(QStringLiteral("gone")));
    EXPECT_TRUE(log.contains("The folder : " + at(QStringLiteral("gone")).nativePath() + " dosn't exist"));
}

TEST_F(FileManagerTest, ZipThenUnZipGivesBackEveryFileByteForByte)
{
    // The bytes repeat every 251 positions (0, 31, 62 and so on). A lost or swapped block of 4096
    // would show, because 4096 is not a multiple of 251. The length of 70000 is also too large for
    // 16 bits.
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary += char(i * 31 % 251);
    const QList<std::pair<QString, QByteArray>> files = {
        {"top.txt", "top"}, {"empty", ""}, {"sub/deeper/binary.bin", binary}, {u"sub/نامه.txt"_qs, "نامه"}};
    for (const auto& [name, bytes] : files) {
        at("src/" + name).parent().makeFolder();
        ASSERT_TRUE(at("src/" + name).writeAll(bytes));
    }
    ASSERT_EQ(FileManager::Zip(at("src"), at("src.zip")), "");

    // Reads the archive directly, so that a mistake shared by Zip and unZip cannot cancel itself
    // out. Entry names are relative to src (top.txt, not src/top.txt), and folders get no entries
    // of their own.
    platform::files::ZipReader reader(at("src.zip"));
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    QStringList names;
    for (int i = 0; i < reader.count(); ++i) {
        names << reader.entry(i).name;
        EXPECT_TRUE(reader.entry(i).madeOnUnix);
    }
    // Sorted because the order of entries in the archive is not part of what is checked.
    names.sort();
    EXPECT_EQ(names, (QStringList{"empty", "sub/deeper/binary.bin", u"sub/نامه.txt"_qs, "top.txt"}));

    // Unpacking replaces the folder's contents, so a file already there must be gone afterwards.
    at("out").makeFolder();
    at("out/stale.txt").writeAll("stale");
    ASSERT_EQ(FileManager::unZip(at("src.zip"), at("out")), "");
    EXPECT_FALSE(at("out/stale.txt").exists());
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(at("out/" + name).readAll(), bytes) << name.toStdString();
}

TEST_F(FileManagerTest, UnZipNeverWritesOutsideItsFolder)
{
    at("payload").writeAll("x");
    const QString absolute = at("abs/x").nativePath();
    // The target is box/in, so "../x" would land in box/x, and "a/../../y", one level down and two
    // up, in box/y. The backslash counts as a separator, which makes "..\z" climb as well.
    ASSERT_EQ(platform::files::writeZip(at("evil.zip"), {{"../x", at("payload")},
                                                         {absolute, at("payload")},
                                                         {"/etc/x", at("payload")},
                                                         {"a/../../y", at("payload")},
                                                         {"..\\z", at("payload")},
                                                         {"fine/ok.txt", at("payload")}}),
              "");
    LogCapture log;
    // Entries that lead outside are skipped and logged one by one; the call still succeeds and
    // unpacks the rest.
    ASSERT_EQ(FileManager::unZip(at("evil.zip"), at("box/in")), "");
    EXPECT_EQ(at("box/in/fine/ok.txt").readAll(), QByteArray("x"));
    // The last two paths show that a rooted name is skipped too, not placed below the target
    // folder.
    for (const char* written : {"box/x", "abs/x", "box/y", "box/z", "box/in/etc/x", "box/in/abs/x"})
        EXPECT_FALSE(at(written).exists()) << written;
    EXPECT_EQ(at("box/in").list().size(), 1);
    EXPECT_EQ(log.captured().filter("leads outside the folder").size(), 5);
}

TEST_F(FileManagerTest, AnArchiveThatCannotBeReadLeavesTheFolderAsItWas)
{
    at("kept/mine.txt").parent().makeFolder();
    at("kept/mine.txt").writeAll("mine");
    // The file begins with the signature of a zip entry, so looking at the first four bytes is not
    // enough to reject it.
    at("broken.zip").writeAll("PK\x03\x04 this is no archive");
    EXPECT_TRUE(FileManager::unZip(at("broken.zip"), at("kept")).startsWith("Error:"));
    EXPECT_TRUE(FileManager::unZip(at("missing.zip"), at("kept")).startsWith("Error:"));
    // A readable archive would have replaced this folder's contents, so the archive has to be
    // opened before anything is deleted.
    EXPECT_EQ(at("kept/mine.txt").readAll(), QByteArray("mine"));
    EXPECT_TRUE(FileManager::Zip(at("no-such-folder"), at("x.zip")).startsWith("Error:"));
}

TEST_F(FileManagerTest, FileDialogsAnswerWhatTheUserChoseAndNothingOnCancel)
{
    using platform::system::FileDialogs;
    at("photo.jpg").writeAll("jpeg");
    std::optional<QString> choice = at("photo.jpg").nativePath();
    // The handler reads choice by reference, so assigning to choice sets what the user picks in
    // the next dialog; nullopt stands for cancel.
    FileDialogs::setUser([&](const FileDialogs::Request&) { return choice; });
    // Empties the record of dialogs so that the indexes into shown() further down count from this
    // test's first one.
    FileDialogs::clearShown();
    QList<File> chosen;
    const auto keep = [&](const File& file) { chosen << file; };

    FileManager::browse(keep, {"jpg", "*.png"});
    pumpPending();
    ASSERT_EQ(chosen, QList<File>{at("photo.jpg")});
    const FileDialogs::Request open = FileDialogs::shown().last();
    EXPECT_EQ(open.kind, FileDialogs::Kind::Open);
    EXPECT_EQ(open.title, "Select your file");
    // The combined filter comes first and keeps the caller's order; the single ones follow in
    // reverse. A bare "jpg" becomes the pattern "*.jpg", but its label keeps what the caller
    // wrote.
    EXPECT_EQ(open.filters, (QList<FileDialogs::Filter>{{"All fromat", "*.jpg;*.png;"},
                                                         {"*.png fromat", "*.png"},
                                                         {"jpg fromat", "*.jpg"}}));

    choice = at("missing.jpg").nativePath();
    FileManager::browse(keep);
    choice = std::nullopt;
    FileManager::browseForDirectory(keep);
    FileManager::browseToSave(keep);
    pumpPending();
    EXPECT_EQ(chosen.size(), 1); // a missing file and two cancels answer nothing
    EXPECT_TRUE(FileDialogs::shown()[1].filters.isEmpty());
    EXPECT_EQ(FileDialogs::shown()[2].title, "Select a directory");
    EXPECT_EQ(FileDialogs::shown()[3].title, "Where do you whant to save your file?");

    // The extension works with or without its dot and replaces the last suffix alone, so a.tar.gz
    // with ".zip" gives a.tar.zip. A name without a suffix gains one, and an empty extension
    // leaves the name as typed.
    const struct {
        const char* typed;
        const char* extension;
        const char* saved;
    } saves[] = {{"report.txt", "pdf", "report.pdf"}, {"a.tar.gz", ".zip", "a.tar.zip"},
                 {"report", "pdf", "report.pdf"}, {"notes.md", "", "notes.md"}};
    for (const auto& save : saves) {
        choice = at(save.typed).nativePath();
        FileManager::browseToSave(keep, "Save", save.extension);
        pumpPending();
        EXPECT_EQ(chosen.last(), at(save.saved)) << save.typed;
    }
    // No folder named box exists here, yet it is passed on, unlike the missing file chosen in
    // browse().
    choice = at("box").nativePath();
    FileManager::browseForDirectory(keep);
    pumpPending();
    EXPECT_EQ(chosen.last(), at("box"));
    // The handler refers to a local variable, so it is removed before that variable goes out of
    // scope.
    FileDialogs::setUser({});
}

// The answer is a dot followed by what is left of the file's path after the beginning it shares
// with the folder. For /a/b/c/d.txt that is "/c/d.txt"; /x/y shares just the first slash, which
// leaves "x/y" and gives ".x/y". When nothing is left, the dot stands alone.
TEST(FileManager, RelatedTargetsStartWhereThePathsPart)
{
    const struct {
        const char* folder;
        const char* file;
        const char* related;
    } cases[] = {
        {"/a/b", "/a/b/c/d.txt", "./c/d.txt"},
        {"/a/b", "/a/b", "."},
        {"/a/b", "/a", "."},
        {"/a/b", "/x/y", ".x/y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileManager::getRelatedTarget(File(QString::fromUtf8(c.folder)), File(QString::fromUtf8(c.file))),
                  QString::fromUtf8(c.related))
            << c.file;
}
