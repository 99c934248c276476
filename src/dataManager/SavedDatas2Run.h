#pragma once

#include "dataManager/SavedDataFiles.h"
#include "dataManager/SavedDataQueeItem.h"
#include "platform/sql/AsyncConnection.h"
#include "platform/sql/Connection.h"

#include "TamriskLogger.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <future>
#include <optional>
#include <vector>

// One run of the encrypted SQL cache (SavedDatas2 keeps the run's one
// instance). The read copy is opened on a worker at set-up; every call
// below waits for that first, which after the first call costs nothing.
// Reads are synchronous, on that read copy; every
// save is queued and written in the background to the write file, so no read
// waits for a write and a save never blocks. This run's values are served
// from memory, the newest first. Saves that come close together are written
// together, and the run's end writes what still waits.
class SavedDatas2Run
{
public:
    // The cache in the folder "DB" of the storage folder, under the key made
    // from the device id; its set-up starts at once.
    SavedDatas2Run(const QString& storageFolder, const QString& deviceId, const QString& tableName);
    ~SavedDatas2Run();
    SavedDatas2Run(const SavedDatas2Run&) = delete;
    SavedDatas2Run& operator=(const SavedDatas2Run&) = delete;

    void save(const QString& id, const QVariant& data);
    // The newest value of the id, none when there is none or when it is not
    // newer than the limit (see the class comment of SavedDatas2).
    std::optional<SavedDataQueeItem> load(const QString& id, std::optional<qint64> lastAcceptableDate);
    // Makes the table and its index on both files when they are missing.
    void checkTable();
    // The table this run reads and writes from now on, made where missing.
    void setTableName(const QString& tableName);
    // Forgets every value: the queue, this run's saves and both files' rows.
    void clear();

    // Saves not yet written, oldest first, and the newest written save per id.
    const QList<SavedDataQueeItem>& asyncQue()
    {
        awaitFiles();
        return asyncQue_;
    }
    const QHash<QString, SavedDataQueeItem>& asyncSaved()
    {
        awaitFiles();
        return asyncSaved_;
    }
    bool isWriteConnectionOpen()
    {
        awaitFiles();
        return writeOpen_;
    }
    // False when even a fresh read file failed to open: the run keeps its
    // saves in memory only.
    bool hasFiles()
    {
        awaitFiles();
        return read_.isOpen();
    }

private:
    // Ends the worker's part of the set-up (once) and does the rest.
    void awaitFiles();
    // A log entry; while the worker opens the read file, kept for awaitFiles.
    template <typename... Values>
    void note(const Values&... values)
    {
        if (notesWait_)
            openingNotes_.push_back([values...] { TamriskLogger::log(values...); });
        else
            TamriskLogger::log(values...);
    }
    bool openReadFile(qint64 startedAt);
    bool tryReadFile();
    void createTable();
    void openWriteFile(const platform::sql::OpenOptions& options);
    void writeQueue();
    void written(qsizetype count, unsigned generation);
    void failed(const platform::sql::Error& error);
    QList<platform::sql::Statement> schema(bool ifMissing) const;

    // Each write wakes the writing thread, whose encryption then competes
    // with the application's thread: a save waits this long for others to
    // join it in one write.
    static constexpr int joinMs = 100;
    QTimer joining_;

    SavedDataFiles files_;
    QString tableName_;
    QList<SavedDataQueeItem> asyncQue_;
    QHash<QString, SavedDataQueeItem> asyncSaved_;
    bool writeOpen_ = false;
    bool writing_ = false;
    // Counts the clears, so a write that was under way during one is not
    // taken for the writing of what was queued after it.
    unsigned generation_ = 0;
    platform::sql::OpenOptions options_;
    platform::sql::Connection read_;
    platform::sql::AsyncConnection write_;
    bool notesWait_ = false;
    std::vector<std::function<void()>> openingNotes_;
    // Last, so that it is ended before anything the worker uses goes.
    std::future<bool> opening_;
};
