/*
 * Keeps the cache's two database files and their journals in step on disk. At start the write file
 * is copied over the read copy; a missing write file is later seeded from the read copy. When
 * opening fails, the write file is moved aside, so the next prepare finds nothing to copy.
 */
#include "dataManager/SavedDataFiles.h"

#include "platform/files/OwnerOnly.h"

using platform::files::File;

SavedDataFiles::SavedDataFiles(const QString& storageFolder) : folder_(File(storageFolder).child(folderName)) {}

bool SavedDataFiles::prepare(QString* error)
{
    platform::files::OwnerOnly::makeFolder(folder_.nativePath());
    removeDatabase(folder_.child(QStringLiteral("saves2")));
    removeDatabase(folder_.child(QStringLiteral("updatedSaves")));
    // copyDatabase deletes the old read copy first, so after a failure there may be none.
    if (!writeFile().exists() || copyDatabase(writeFile(), readFile()))
        return true;
    if (error)
        *error = QStringLiteral("could not copy %1 to %2").arg(writeFile().nativePath(), readFile().nativePath());
    return false;
}

bool SavedDataFiles::makeWriteFile() { return writeFile().exists() || copyDatabase(readFile(), writeFile()); }

void SavedDataFiles::setAside(qint64 now)
{
    const File lost = folder_.child(lostFilePrefix + QString::number(now));
    if (journalOf(writeFile()).exists())
        journalOf(writeFile()).moveTo(journalOf(lost));
    if (writeFile().exists())
        writeFile().moveTo(lost);
    removeDatabase(readFile());
}

File SavedDataFiles::journalOf(const File& database) { return File(database.nativePath() + QStringLiteral("-journal")); }

bool SavedDataFiles::copyDatabase(const File& from, const File& to)
{
    // The target's old journal must go too, or it would lie beside a database it does not belong
    // to.
    if (!removeDatabase(to) || !from.copyTo(to))
        return false;
    return !journalOf(from).exists() || journalOf(from).copyTo(journalOf(to));
}

bool SavedDataFiles::removeDatabase(const File& database)
{
    // Absent files count as removed.
    for (const File& file : {database, journalOf(database)})
        if (file.exists() && !file.remove())
            return false;
    return true;
}
