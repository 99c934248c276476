#pragma once

#include "platform/files/File.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Whole-file reads, writes and deletions, each done only once the platform's
// storage permission is granted (the user is asked when needed), and a few
// folder utilities. Static: there are no instances.
class FileManager
{
public:
    FileManager() = delete;

    using File = platform::files::File;
    // The bytes a read hands over. While the permission question is open the
    // array is empty, and it is filled in place once the permission comes.
    using Bytes = std::shared_ptr<QByteArray>;
    using FileList = QList<File>;

    // Nothing (logged "File not found") when no file is given or it does not
    // exist. Asynchronously the bytes go to `onLoaded` and the array stays empty.
    static Bytes loadFile(const File& file, bool asynchronous = false,
                          std::function<void(const QByteArray&)> onLoaded = {});
    // Replaces the file with the bytes: "" when written or waiting for the
    // permission, "Error:" and the message when the write failed, in which case
    // the file keeps its old contents and `onSaved` is not called. Every write
    // is synchronous, whatever `asynchronous` says. Throws when `bytes` is null.
    static QString seveFile(const File& file, const QByteArray& bytes, bool asynchronous = false,
                            std::function<void()> onSaved = {});
    static QString saveFile(const File& file, const QByteArray& bytes, bool asynchronous = false,
                            std::function<void()> onSaved = {});
    // True when the file existed and is gone now.
    static bool deleteFile(const File& file);

    static bool havePermission();
    // Runs `onGranted` once the storage permission is granted: at once when it
    // is, else after the user grants it (when asking is on). Callbacks that
    // wait for the same question run in the order they came; none runs when
    // the user refuses, or when asking is off and the permission is missing.
    static void controlFilePermission(std::function<void()> onGranted, bool askUser = true);

    // A new, not yet existing file in the folder for temporary use. Every file
    // handed out is deleted at the first call of a later run.
    static File createNewFile(const File& folder);
    static inline const QString temporaryFilesKey = QStringLiteral("id_tempFiles_list");
    // Forgets the files handed out and that those of the last run are gone,
    // as a new run would.
    static void forgetRun();
    // The folder with everything in it; deletions that fail are skipped.
    static void deleteAllFiles(const File& folder);
    static void copyFolder(const File& source, const File& destination, bool startClean = true,
                           const QStringList& excludedExtensions = {}, bool withoutSourceFolder = false);

    // Looks for files whose whole name matches the pattern ("." is itself,
    // "*" any run of characters), breadth first, one search at a time.
    static void searchFor(const File& folder, const QString& namePattern,
                          std::function<void(const FileList&)> done,
                          std::function<void(const FileList&)> found = {}, bool searchBelow = true);
    static void cancelSearch();
    static inline QRegularExpression searchPattern;
    static inline FileList foundedQue;

    // "." followed by the file's path from where it leaves the folder's path.
    static QString getRelatedTarget(const File& folder, const File& file);

    // The system's dialogs, which never block: the callback gets what the
    // user chose, and nothing when the dialog is cancelled. A file to open
    // must exist; with file types ("jpg" or "*.jpg") the dialog offers all of
    // them together, then each alone. A file to save takes the extension, when
    // one is given, in place of its name's last "."-part.
    static void browse(std::function<void(const File&)> onSelected, const QStringList& fileTypes = {},
                       const QString& title = QStringLiteral("Select your file"));
    static void browseForDirectory(std::function<void(const File&)> onSelected,
                                   const QString& title = QStringLiteral("Select a directory"));
    static void browseToSave(std::function<void(const File&)> onSelected,
                             const QString& title = QStringLiteral("Where do you whant to save your file?"),
                             const QString& extension = QString());

    // A zip archive of every file below the folder, each named by its path
    // relative to the folder: "" when written (or waiting for the permission),
    // else "Error:" and the reason.
    static QString Zip(const File& folder, const File& archive);
    // Remakes the folder empty and unpacks the archive into it, every file
    // through saveFile. An entry whose path would lead outside the folder is
    // logged and not written; an archive that cannot be read leaves the folder
    // as it was and gives "Error:" and the reason.
    static QString unZip(const File& archive, const File& folder);

private:
    static void readInto(const File& file, const Bytes& bytes);
    static void readAsynchronously(const File& file, std::function<void(const QByteArray&)> onLoaded);
    static QString writeReplacing(const File& file, const QByteArray& bytes);
    static void deleteTree(const File& folder);
    static void copyEntry(const File& source, const File& destination, const QStringList& excludedExtensions,
                          bool withoutSourceFolder);
    static void searchNext(unsigned search);
};
