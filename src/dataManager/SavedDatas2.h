#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class SavedDatas2Run;

// Values kept by text id, each with the moment it was saved, in an encrypted
// SQL database in the storage folder: the offline answers of the REST client.
// Static; set up by the first save or load of the run.
//
// A load looks first at this run's saves still waiting to be written (no
// date limit applies there), then at this run's written saves (newer than the
// limit, strictly), and only for ids this run has not saved at the read copy
// made at start (saved at the limit or later). Values are texts, bytes or
// numbers and come back as they were given; null is an invalid QVariant.
class SavedDatas2
{
public:
    SavedDatas2() = delete;

    static inline const QString tableBaseName = QStringLiteral("SAVED_DATA");

    // The save time (milliseconds since the Unix epoch) of the value the last
    // successful load returned; a load that finds nothing leaves it as it is.
    static inline qint64 savedDate = 0;

    static void save(const QString& id, const QVariant& data);
    static QVariant load(const QString& id, const std::optional<QDateTime>& lastAcceptableDate = std::nullopt);
    static QVariant loadIfNewer(const QString& id, const std::optional<QDateTime>& lastDate = std::nullopt);
    // Called by save and load, and by the application at start-up (the files
    // then open on a worker meanwhile). Later calls do nothing unless the
    // table is to be checked: then the table and its index are made where missing.
    static void setUp(bool checkTable = false);
    // Forgets every stored answer (at sign-out: they hold the user's data).
    static void clear();
    // The table becomes "SAVED_DATA" followed by the title, which may hold
    // letters, digits and "_" only (any other title is refused and logged).
    static void setTableName(const QString& tableNameTitle = QString(""));

    // The 16-byte key of the files: the id's UTF-8 bytes, character by
    // character, repeated from its start until at least 16 bytes are there.
    // Empty for an empty id.
    static QByteArray encryptionKey(const QString& deviceId);

    // The folder that holds "DB": the storage folder unless changed; tests
    // point it at a folder of their own. Ends the run as close() does.
    static void setStorageFolder(const QString& folder);
    // Ends the run: the writes already asked for are finished, both files are
    // closed and the memory of this run is dropped. The next call sets up anew.
    static void close();

    // The run's cache, set up when needed.
    static SavedDatas2Run& run();

private:
    static QString storageFolder();
    static QString tableName();
};
