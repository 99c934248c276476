#pragma once

#include "dataManager/SavedDataFiles.h"
#include "dataManager/SavedDataQueeItem.h"
#include "platform/sql/AsyncConnection.h"
#include "platform/sql/Connection.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One run of the encrypted SQL cache (SavedDatas2 keeps the run's one
// instance). Reads are synchronous, on the read copy made at set-up; every
// save is queued and written in the background to the write file, so no read
// waits for a write and a save never blocks. This run's values are served
// from memory, the newest first.
class SavedDatas2Run
{
public:
    // The cache in the folder "DB" of the storage folder, under the key made
    // from the device id; set up at once.
    SavedDatas2Run(const QString& storageFolder, const QString& deviceId, const QString& tableName);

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
    const QList<SavedDataQueeItem>& asyncQue() const { return asyncQue_; }
    const QHash<QString, SavedDataQueeItem>& asyncSaved() const { return asyncSaved_; }
    bool isWriteConnectionOpen() const { return writeOpen_; }
    // False when even a fresh read file failed to open: the run keeps its
    // saves in memory only.
    bool hasFiles() const { return read_.isOpen(); }

private:
    bool openReadFile(const platform::sql::OpenOptions& options);
    bool tryReadFile(const platform::sql::OpenOptions& options);
    void createTable();
    void openWriteFile(const platform::sql::OpenOptions& options);
    void writeQueue();
    void written(qsizetype count, unsigned generation);
    void failed(const platform::sql::Error& error);
    QList<platform::sql::Statement> schema(bool ifMissing) const;

    SavedDataFiles files_;
    QString tableName_;
    QList<SavedDataQueeItem> asyncQue_;
    QHash<QString, SavedDataQueeItem> asyncSaved_;
    bool writeOpen_ = false;
    bool writing_ = false;
    // Counts the clears, so a write that was under way during one is not
    // taken for the writing of what was queued after it.
    unsigned generation_ = 0;
    platform::sql::Connection read_;
    platform::sql::AsyncConnection write_;
};
