#pragma once

#include "platform/files/File.h"

#include <QString>

// The files of the encrypted SQL cache in its folder "DB": the read copy
// "saves3", refreshed at each start from the write file "updatedSaves2", the
// write file itself, and the files an earlier layout left behind. A database
// file is always copied or moved together with its rollback journal, so that
// a write interrupted by a crash is undone in the copy as in the original.
class SavedDataFiles
{
public:
    static inline const QString folderName = QStringLiteral("DB");
    static inline const QString readFileName = QStringLiteral("saves3");
    static inline const QString writeFileName = QStringLiteral("updatedSaves2");
    static inline const QString lostFilePrefix = QStringLiteral("lostDB");

    // The folder that holds "DB".
    explicit SavedDataFiles(const QString& storageFolder);

    platform::files::File readFile() const { return folder_.child(readFileName); }
    platform::files::File writeFile() const { return folder_.child(writeFileName); }

    // Makes the folder, deletes the earlier layout's files and copies the
    // write file over the read copy; false, with the reason, when that copy failed.
    bool prepare(QString* error);
    // A first run has no write file yet: it starts as a copy of the read file.
    bool makeWriteFile();
    // Moves the write file aside as "lostDB" and the moment, and deletes the read copy.
    void setAside(qint64 now);

private:
    static platform::files::File journalOf(const platform::files::File& database);
    static bool copyDatabase(const platform::files::File& from, const platform::files::File& to);
    static bool removeDatabase(const platform::files::File& database);

    platform::files::File folder_;
};
