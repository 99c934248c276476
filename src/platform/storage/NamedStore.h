#pragma once

#include "platform/data/Value.h"
#include "platform/storage/StoreFormat.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform::storage {

// A named local key-value store: read once when opened, changed in memory,
// written out on demand. The write goes to a temporary file that replaces the
// old one in one rename, so a crash leaves the old or the new store, never a
// mix; the files are readable by their owner only. A file that cannot be read
// is logged, moved aside and replaced by an empty store.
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

    // Writes the store out; false (logged) when it could not be written.
    bool flush();

    QString filePath() const { return file_; }

private:
    void load();

    QString file_;
    StoreFormat::Entries entries_;
};

} // namespace platform::storage
