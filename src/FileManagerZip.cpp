/*
 * Packs a folder into a zip archive and unpacks one into a folder, both from inside a
 * controlFilePermission callback. Packing walks the tree into a list of entry names and files and
 * hands the whole list to writeZip. Unpacking checks each entry name with pathInside and writes
 * through FileManager::saveFile; an entry that fails is logged and the loop goes on with the next.
 */
#include "FileManager.h"

#include "TamriskLogger.h"
#include "platform/files/ZipArchive.h"

#include <QDir>

#include <memory>
#include <optional>

using platform::files::File;
using platform::files::ZipReader;

namespace {

// The root stays the top folder through the recursion, so a file "b/c.txt" below it gets that name
// however deep the call is. Folders themselves give no entry, so an empty one is not in the
// archive. The archive is left out because it may lie inside the folder it is made from.
void collectFiles(const File& folder, const QDir& root, const File& archive,
                  QList<std::pair<QString, File>>& entries)
{
    for (const File& entry : folder.list()) {
        if (entry.isFolder())
            collectFiles(entry, root, archive, entries);
        else if (!(entry == archive))
            entries.append({root.relativeFilePath(entry.nativePath()), entry});
    }
}

// The entry's path inside the unpacked folder, or none when it would lead
// outside it: an absolute path, a drive, or a ".." anywhere. Backslashes, which
// some archivers write, count as separators.
std::optional<QString> pathInside(const QString& entryName)
{
    QString path = entryName;
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/') || (path.size() > 1 && path[1] == u':'))
        return std::nullopt;
    // Only a whole part ".." is refused, so "a..b/c" passes and "a/../c" does not. Empty parts
    // vanish: "a//b/" becomes "a/b".
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return std::nullopt;
    return parts.join(u'/');
}

void unpack(const ZipReader& reader, const File& folder)
{
    for (int i = 0; i < reader.count(); ++i) {
        const ZipReader::Entry entry = reader.entry(i);
        const std::optional<QString> path = pathInside(entry.name);
        if (!path) {
            TamriskLogger::log("unZip: an entry that leads outside the folder is not written : " + entry.name);
            continue;
        }
        const File target = folder.child(*path);
        if (entry.folder) {
            target.makeFolder();
            continue;
        }
        QString error;
        const std::optional<QByteArray> bytes = reader.bytes(i, &error);
        if (!bytes) {
            TamriskLogger::log("unZip: the entry " + entry.name + " cannot be read : " + error);
            continue;
        }
        // An archive may list a file without an entry for its folder.
        target.parent().makeFolder();
        const QString saved = FileManager::saveFile(target, *bytes);
        if (!saved.isEmpty())
            TamriskLogger::log("unZip: the entry " + entry.name + " is not saved : " + saved);
    }
}

} // namespace

QString FileManager::Zip(const File& folder, const File& archive)
{
    if (!folder.isFolder()) {
        TamriskLogger::log("Zip: there is no folder to zip at " + folder.nativePath());
        return QStringLiteral("Error:no folder to zip");
    }
    QString result;
    bool inCall = true;
    controlFilePermission([&result, &inCall, folder, archive] {
        QList<std::pair<QString, File>> entries;
        collectFiles(folder, QDir(folder.nativePath()), archive, entries);
        const QString error = platform::files::writeZip(archive, entries);
        if (!error.isEmpty())
            TamriskLogger::log("Zip: the archive " + archive.nativePath() + " is not written : " + error);
        if (inCall && !error.isEmpty())
            result = "Error:" + error;
    });
    inCall = false;
    return result;
}

QString FileManager::unZip(const File& archive, const File& folder)
{
    // The archive is opened before the folder goes, so a bad archive loses nothing.
    auto reader = std::make_shared<ZipReader>(archive);
    if (!reader->isOpen()) {
        TamriskLogger::log("unZip: " + archive.nativePath() + " is no readable archive, the folder stays as it was : "
                           + reader->error());
        return "Error:" + reader->error();
    }
    // The callback may run after this function has returned, so it shares ownership of the open
    // reader and holds its own copy of the folder.
    controlFilePermission([reader, folder] {
        if (folder.exists())
            folder.remove();
        folder.makeFolder();
        unpack(*reader, folder);
    });
    return {};
}
