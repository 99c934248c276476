/*
 * Creates folders with owner-only permissions and resets entries that differ from them.
 * makeFolder() creates the missing levels from the top down, while tighten() walks an existing
 * tree and hands each entry to tightenEntry().
 */
#include "platform/files/OwnerOnly.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform::files {

namespace {

// Qt also reports what the current user may do, in separate bits: a 0600 file shows ReadUser and
// WriteUser as well. Masking them out keeps such a file from looking different from
// filePermissions.
constexpr QFileDevice::Permissions modeBits = OwnerOnly::folderPermissions | QFileDevice::ReadGroup
    | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

void tightenEntry(const QFileInfo& entry)
{
    // Setting permissions follows a link and would change its target.
    if (entry.isSymLink())
        return;
    const QFileDevice::Permissions wanted = entry.isDir() ? OwnerOnly::folderPermissions : OwnerOnly::filePermissions;
    if ((entry.permissions() & modeBits) != wanted)
        QFile::setPermissions(entry.filePath(), wanted);
}

} // namespace

bool OwnerOnly::makeFolder(const QString& path)
{
    QStringList missing;
    for (QString at = QDir::cleanPath(path); !QFileInfo::exists(at);) {
        // Prepending puts the outermost folder first: with only "/a" present, "/a/b/c" gives
        // "/a/b", "/a/b/c".
        missing.prepend(at);
        const QString above = QFileInfo(at).path();
        // A root is its own parent, so the climb must stop there.
        if (above == at)
            break;
        at = above;
    }
    // A failed mkdir is accepted if the folder is there by now, for instance because another
    // process made it.
    for (const QString& folder : missing)
        if (!QDir().mkdir(folder, folderPermissions) && !QFileInfo(folder).isDir())
            return false;
    return QFileInfo(path).isDir();
}

bool OwnerOnly::protect(const QString& file) { return QFile::setPermissions(file, filePermissions); }

void OwnerOnly::tighten(const QString& folder)
{
    const QFileInfo root(folder);
    if (!root.isDir())
        return;
    tightenEntry(root);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        tightenEntry(entries.fileInfo());
    }
}

} // namespace platform::files
