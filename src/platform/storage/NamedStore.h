#pragma once

#include "platform/data/Value.h"
#include "platform/storage/StoreFormat.h"
#include "platform/storage/StoreLog.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform::storage {

// A named local key-value store: read once when opened, changed in memory,
// written out on demand. The write goes to a temporary file that replaces the
// old one in one rename, so a crash leaves the old or the new store, never a
// mix; the files are readable by their owner only. A file that cannot be read
// is logged, moved aside and replaced by an empty store.
//
// Changes to a part of a value (setMember and the like) are written as
// records appended to a log beside the file (see StoreLog) and read back on
// opening, so a big value that changes a little at a time is not written
// whole each time. The log is folded into the file, which is then written
// whole, once it has grown to half the file's size, and at any other change.
class NamedStore {
public:
    // The one store of that name and path in the default folder (see
    // setDefaultFolder), opened at the first call.
    static NamedStore& shared(const QString& name, const QString& path = QStringLiteral("/"));
    // The folder of the shared stores: the storage folder's "stores" unless
    // changed; tests point it at a folder of their own. Closes the open
    // stores, so references to them become invalid.
    static void setDefaultFolder(const QString& folder);
    static QString defaultFolder();

    NamedStore(const QString& folder, const QString& name, const QString& path = QStringLiteral("/"));

    data::Value value(const QString& key) const; // null when absent
    bool contains(const QString& key) const;
    QStringList keys() const;
    void setValue(const QString& key, const data::Value& value);
    void remove(const QString& key);
    void clear();

    // The member of an object value, and the items of a list value; a value
    // of another kind becomes an empty object or list first.
    void setMember(const QString& key, const QString& member, const data::Value& value);
    void removeMember(const QString& key, const QString& member);
    void appendItem(const QString& key, const data::Value& item);
    // The first item equal to `item`.
    void removeItem(const QString& key, const data::Value& item);

    // Writes the changes out; false (logged) when they could not be written.
    bool flush();

    QString filePath() const { return file_; }
    QString logPath() const { return file_ + QStringLiteral(".log"); }

    // A log smaller than this is never folded in, however small the file.
    static constexpr qint64 minFoldedLogBytes = 64 * 1024;

private:
    void load();
    void replayLog();
    void change(const StoreLog::Change& change);
    void wholeChange();
    bool appendLog();
    bool writeWhole();

    QString file_;
    StoreFormat::Entries entries_;
    // Until the next whole write: the records not yet appended, the bytes
    // already in the log, and the size of the file last read or written.
    QByteArray pendingLog_;
    qint64 loggedBytes_ = 0;
    qint64 fileBytes_ = 0;
    // A change the log cannot carry, or no whole file to carry it on.
    bool rewrite_ = true;
};

} // namespace platform::storage
