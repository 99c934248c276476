/*
 * Keeps a store's entries in memory and brings them to disk when flush is called. Loading decodes
 * the file and replays the log over it; after that, reads touch only memory. Partial changes are
 * applied at once and queued as log records, while other changes set rewrite_, which makes the
 * next flush write the whole file. The shared stores live in a map that creates each on first
 * request. Nothing here locks, so callers must not use a store, or that map, from several threads
 * at once.
 */
#include "platform/storage/NamedStore.h"

#include "platform/files/Folders.h"
#include "platform/files/OwnerOnly.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <map>

// Defined outside the namespace because StoreFormat.cpp declares the same category there and logs
// to it.
Q_LOGGING_CATEGORY(lcStore, "platform.storage")

namespace platform::storage {

namespace {

QString& folderSetting()
{
    static QString folder;
    return folder;
}

// The map owns the stores through pointers, so a reference handed out stays good while other
// stores are added.
std::map<QString, std::unique_ptr<NamedStore>>& openStores()
{
    static std::map<QString, std::unique_ptr<NamedStore>> stores;
    return stores;
}

// Names and paths become one safe file name each: nothing in them can leave
// the folder or clash with another store.
QString fileName(const QString& text)
{
    // The dot is encoded as well, since percent encoding leaves it alone by default: ".." becomes
    // "%2E%2E". With the path "/" and the name "a.b", the file is "%2F/a%2Eb.store" under the
    // folder.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, "."));
}

} // namespace

NamedStore& NamedStore::shared(const QString& name, const QString& path)
{
    // A missing key yields an empty slot, filled just below. The default folder is consulted only
    // then, not for a store already open.
    auto& slot = openStores()[path + QLatin1Char('\n') + name];
    if (!slot)
        slot = std::make_unique<NamedStore>(defaultFolder(), name, path);
    return *slot;
}

void NamedStore::setDefaultFolder(const QString& folder)
{
    // Stores are dropped without a flush, so changes that should last must be flushed before this
    // call.
    openStores().clear();
    folderSetting() = folder;
}

QString NamedStore::defaultFolder()
{
    if (folderSetting().isEmpty())
        return files::Folders::storage() + QStringLiteral("/stores");
    return folderSetting();
}

NamedStore::NamedStore(const QString& folder, const QString& name, const QString& path)
    : file_(folder + QLatin1Char('/') + fileName(path) + QLatin1Char('/') + fileName(name) + QStringLiteral(".store"))
{
    load();
}

void NamedStore::load()
{
    QFile file(file_);
    if (!file.exists()) {
        // A log without its file holds changes to values that are gone.
        if (QFile::remove(logPath()))
            qCWarning(lcStore) << "store log without its file removed:" << logPath();
        // rewrite_ keeps its initial true, so the first flush creates the file even if nothing was
        // changed.
        return;
    }
    std::optional<StoreFormat::Entries> entries;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        entries = StoreFormat::decode(bytes);
    }
    // Closed before the rename below, which Windows refuses for an open file.
    file.close();
    if (entries) {
        entries_ = std::move(*entries);
        fileBytes_ = bytes.size();
        // Has to come before replayLog, which sets rewrite_ again if the log is damaged.
        rewrite_ = false;
        replayLog();
        return;
    }
    const QString aside = file_ + QStringLiteral(".broken-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    const bool moved = QFile::rename(file_, aside);
    // The log's records change values of the file just given up, so they mean nothing to the empty
    // store.
    QFile::remove(logPath());
    qCWarning(lcStore) << "store file cannot be read, starting empty:" << file_
                       << (moved ? "moved aside to " + aside : QStringLiteral("and could not be moved aside"));
}

void NamedStore::replayLog()
{
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = log.readAll();
    bool whole = true;
    // Applied directly rather than through change, which would queue the records to be logged a
    // second time. Their order matters: an item may be appended by one record and removed by a
    // later one.
    for (const StoreLog::Change& change : StoreLog::decode(bytes, whole))
        StoreLog::apply(entries_, change);
    loggedBytes_ = bytes.size();
    if (!whole) {
        // Appending after a cut record would hide what follows it: the next
        // flush writes the file whole instead.
        qCWarning(lcStore) << "store log ends in a record that is not whole, which is left out:" << logPath();
        rewrite_ = true;
    }
}

data::Value NamedStore::value(const QString& key) const { return entries_.value(key); }
bool NamedStore::contains(const QString& key) const { return entries_.contains(key); }
QStringList NamedStore::keys() const { return entries_.keys(); }

void NamedStore::setValue(const QString& key, const data::Value& value)
{
    // The log has no record for replacing a whole value, hence the whole write.
    entries_.insert(key, value);
    wholeChange();
}

void NamedStore::remove(const QString& key)
{
    entries_.remove(key);
    wholeChange();
}

void NamedStore::clear()
{
    entries_.clear();
    wholeChange();
}

void NamedStore::setMember(const QString& key, const QString& member, const data::Value& value)
{
    change({StoreLog::Op::SetMember, key, member, value});
}

void NamedStore::removeMember(const QString& key, const QString& member)
{
    change({StoreLog::Op::RemoveMember, key, member, {}});
}

void NamedStore::appendItem(const QString& key, const data::Value& item)
{
    change({StoreLog::Op::AppendItem, key, {}, item});
}

void NamedStore::removeItem(const QString& key, const data::Value& item)
{
    change({StoreLog::Op::RemoveItem, key, {}, item});
}

void NamedStore::change(const StoreLog::Change& change)
{
    StoreLog::apply(entries_, change);
    // With a whole write due, the record is not needed: entries_ already holds the change.
    if (!rewrite_)
        pendingLog_ += StoreLog::encode(change);
}

void NamedStore::wholeChange()
{
    rewrite_ = true;
    // The queued records are already applied to entries_, which the next flush writes in full.
    pendingLog_.clear();
}

bool NamedStore::flush()
{
    // For a file of 1,000,000 bytes the log may reach 500,000. For one of 20,000 the floor of
    // 65,536 holds: 60,000 bytes logged and 6,000 pending make 66,000, so the file is written
    // whole.
    if (!rewrite_ && loggedBytes_ + pendingLog_.size() <= std::max(fileBytes_ / 2, minFoldedLogBytes))
        return appendLog();
    return writeWhole();
}

bool NamedStore::appendLog()
{
    if (pendingLog_.isEmpty())
        return true;
    QFile log(logPath());
    // Permissions are set before the first byte is written, as the open may just have created the
    // log.
    const bool written = log.open(QIODevice::WriteOnly | QIODevice::Append)
                      && log.setPermissions(files::OwnerOnly::filePermissions)
                      && log.write(pendingLog_) == pendingLog_.size() && log.flush();
    if (!written) {
        qCWarning(lcStore) << "cannot append to the store log" << logPath() << log.errorString();
        // What reached the log may be cut: the next flush writes the file whole.
        rewrite_ = true;
        return false;
    }
    loggedBytes_ += pendingLog_.size();
    pendingLog_.clear();
    return true;
}

bool NamedStore::writeWhole()
{
    const QString folder = QFileInfo(file_).absolutePath();
    if (!files::OwnerOnly::makeFolder(folder)) {
        qCWarning(lcStore) << "cannot make the store folder" << folder;
        return false;
    }
    // Applied at each whole write, so a folder that existed before gets them too.
    QFile::setPermissions(folder, files::OwnerOnly::folderPermissions);
    QSaveFile out(file_);
    const QByteArray bytes = StoreFormat::encode(entries_);
    // Comparing with 0 is enough: QSaveFile remembers a write error, and commit then fails and
    // leaves the old file in place.
    const bool written = out.open(QIODevice::WriteOnly) && out.setPermissions(files::OwnerOnly::filePermissions)
                      && out.write(bytes) >= 0 && out.commit();
    if (!written) {
        qCWarning(lcStore) << "cannot write the store" << file_ << out.errorString();
        return false;
    }
    // The file holds every change now; a log left behind would apply them twice.
    if (QFile::exists(logPath()) && !QFile::remove(logPath()))
        qCWarning(lcStore) << "cannot remove the store log" << logPath();
    // Reached only after a successful commit. A failed write leaves the counters, the queue and
    // rewrite_ as they were, so the next flush tries again.
    fileBytes_ = bytes.size();
    loggedBytes_ = 0;
    pendingLog_.clear();
    rewrite_ = false;
    return true;
}

} // namespace platform::storage
