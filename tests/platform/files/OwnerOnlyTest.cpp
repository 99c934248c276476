/*
 * Checks on real permission bits that makeFolder creates folders only their owner can use, and
 * that tighten takes group and other rights away from a tree that already exists. Both tests run
 * under a umask of 022, with which ordinary files and folders come out readable by others, so a
 * missing restriction shows.
 */
#include "platform/files/OwnerOnly.h"

#include "support/UmaskScope.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using platform::files::OwnerOnly;

namespace {

constexpr QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

bool openToOthers(const QString& path) { return (QFileInfo(path).permissions() & groupOrOthers) != 0; }

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper but not the calling
// test. The file is flushed and closed when it goes out of scope.
void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(OwnerOnly, MakesEveryMissingFolderForItsOwnerAlone)
{
    const UmaskScope usual(022);
    QTemporaryDir root;
    const QString deepest = root.filePath(QStringLiteral("storage/stores/private"));
    ASSERT_TRUE(OwnerOnly::makeFolder(deepest));
    // Each level is checked, not just the deepest. The mask drops Qt's separate User flags, which
    // permissions() may also report and which would spoil a plain comparison.
    for (const QString& folder : {QStringLiteral("storage"), QStringLiteral("storage/stores"), QStringLiteral("storage/stores/private")})
        EXPECT_EQ(QFileInfo(root.filePath(folder)).permissions() & (OwnerOnly::folderPermissions | groupOrOthers),
                  OwnerOnly::folderPermissions)
            << folder.toStdString();
    EXPECT_TRUE(OwnerOnly::makeFolder(deepest)) << "an existing folder is fine";
    writeFile(root.filePath(QStringLiteral("storage/file")));
    EXPECT_FALSE(OwnerOnly::makeFolder(root.filePath(QStringLiteral("storage/file/below"))));
}

TEST(OwnerOnly, TightenClosesWhatEarlierRunsLeftOpenAndLeavesLinkedFilesAlone)
{
    const UmaskScope usual(022);
    QTemporaryDir root, outside;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("DB/old")));
    writeFile(root.filePath(QStringLiteral("DB/saves3")));
    // Directory listings skip dot files unless asked for them, so this one shows whether tighten
    // really visits everything.
    writeFile(root.filePath(QStringLiteral("DB/old/.hidden")));
    const QString foreign = outside.filePath(QStringLiteral("foreign"));
    writeFile(foreign);
    ASSERT_TRUE(QFile::link(foreign, root.filePath(QStringLiteral("DB/link"))));
    ASSERT_TRUE(openToOthers(root.filePath(QStringLiteral("DB/saves3"))));

    OwnerOnly::tighten(root.path());
    for (const QString& entry : {QString(), QStringLiteral("DB"), QStringLiteral("DB/old"), QStringLiteral("DB/saves3"),
                                 QStringLiteral("DB/old/.hidden")})
        EXPECT_FALSE(openToOthers(root.filePath(entry))) << entry.toStdString();
    // Folders need the execute right to be entered, but a file must not be given it along with
    // them.
    EXPECT_EQ(QFileInfo(root.filePath(QStringLiteral("DB/saves3"))).permissions() & (QFileDevice::ExeOwner | groupOrOthers),
              QFileDevice::Permissions());
    // Changing permissions through a link changes its target, so tighten has to pass links by to
    // leave this file alone.
    EXPECT_TRUE(openToOthers(foreign));
}
