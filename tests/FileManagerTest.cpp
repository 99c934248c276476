#include "FileManager.h"

#include "LogCapture.h"
#include "dataManager/FreshStores.h"
#include "dataManager/GlobalStorage.h"
#include "platform/files/StoragePermission.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::files::File;
using platform::files::StoragePermission;

namespace {

class FileManagerTest : public FreshStoresTest
{
protected:
    ~FileManagerTest() override { StoragePermission::restore(); }
    File at(const QString& relative) const { return File(dir.path()).child(relative); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FileManagerTest, WritesReplaceWholeFilesAndReadsGiveThemBack)
{
    const File file = at(QStringLiteral("a.bin"));
    int saved = 0;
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
    EXPECT_THROW(FileManager::seveFile(file, QByteArray()), std::invalid_argument);
}

TEST_F(FileManagerTest, AFailedWriteReportsAndLeavesTheOldContents)
{
    const File folder = at(QStringLiteral("folder"));
    ASSERT_TRUE(folder.makeFolder());
    folder.child(QStringLiteral("inside.txt")).writeAll("kept");
    bool saved = false;
    const QString result = FileManager::seveFile(folder, QByteArray("x"), false, [&] { saved = true; });
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error:")));
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.child(QStringLiteral("inside.txt")).readAll(), QByteArray("kept"));

    EXPECT_TRUE(FileManager::seveFile(at(QStringLiteral("no/such/folder/x")), QByteArray("x"))
                    .startsWith(QStringLiteral("Error:")));
}

TEST_F(FileManagerTest, AsynchronousReadsHandTheBytesToTheCallback)
{
    const File file = at(QStringLiteral("a.txt"));
    file.writeAll("contents");
    std::optional<QByteArray> loaded;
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
    EXPECT_EQ(log.captured().count(QStringLiteral("Ask user for permission")), 1);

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
    EXPECT_EQ(GlobalStorage::load(FileManager::temporaryFilesKey).toStringList(),
              (QStringList{first.nativePath(), second.nativePath()}));
}

TEST_F(FileManagerTest, SearchesMatchWholeNamesBreadthFirst)
{
    for (const char* name : {"a.jpg", "b.JPG", "c.jpgx", "sub/d.jpg", "sub/deeper/e.jpg", ".git/f.jpg"})
        ASSERT_TRUE(at(QString::fromUtf8(name)).parent().makeFolder() && at(QString::fromUtf8(name)).writeAll("x"));
    const auto names = [](const FileManager::FileList& files) {
        QStringList list;
        for (const File& f : files)
            list << f.name();
        return list;
    };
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
        EXPECT_EQ(names(FileManager::foundedQue), c.found) << c.pattern;
        EXPECT_EQ(foundCalls > 0, !c.found.isEmpty()) << c.pattern;
    }

    bool cancelledDone = false;
    FileManager::searchFor(File(dir.path()), QStringLiteral("*"), [&](const FileManager::FileList&) {
        cancelledDone = true;
    });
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

    FileManager::copyFolder(at(QStringLiteral("src")), at(QStringLiteral("flat")), true, {}, true);
    EXPECT_TRUE(at(QStringLiteral("flat/b.log")).exists());
    EXPECT_TRUE(at(QStringLiteral("flat/sub/c.txt")).exists());

    FileManager::deleteAllFiles(at(QStringLiteral("dst")));
    EXPECT_FALSE(at(QStringLiteral("dst")).exists());
    LogCapture log;
    FileManager::deleteAllFiles(at(QStringLiteral("gone")));
    EXPECT_TRUE(log.contains("The folder : " + at(QStringLiteral("gone")).nativePath() + " dosn't exist"));
}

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
