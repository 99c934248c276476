#include "platform/storage/NamedStore.h"

#include "platform/files/Folders.h"
#include "platform/files/OwnerOnly.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <map>

Q_LOGGING_CATEGORY(lcStore, "platform.storage")

namespace platform::storage {

namespace {

QString& folderSetting()
{
    static QString folder;
    return folder;
}

std::map<QString, std::unique_ptr<NamedStore>>& openStores()
{
    static std::map<QString, std::unique_ptr<NamedStore>> stores;
    return stores;
}

// Names and paths become one safe file name each: nothing in them can leave
// the folder or clash with another store.
QString fileName(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, "."));
}

} // namespace

NamedStore& NamedStore::shared(const QString& name, const QString& path)
{
    auto& slot = openStores()[path + QLatin1Char('\n') + name];
    if (!slot)
        slot = std::make_unique<NamedStore>(defaultFolder(), name, path);
    return *slot;
}

void NamedStore::setDefaultFolder(const QString& folder)
{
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
    if (!file.exists())
        return;
    std::optional<StoreFormat::Entries> entries;
    if (file.open(QIODevice::ReadOnly))
        entries = StoreFormat::decode(file.readAll());
    file.close();
    if (entries) {
        entries_ = std::move(*entries);
        return;
    }
    const QString aside = file_ + QStringLiteral(".broken-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    const bool moved = QFile::rename(file_, aside);
    qCWarning(lcStore) << "store file cannot be read, starting empty:" << file_
                       << (moved ? "moved aside to " + aside : QStringLiteral("and could not be moved aside"));
}

data::Value NamedStore::value(const QString& key) const { return entries_.value(key); }
bool NamedStore::contains(const QString& key) const { return entries_.contains(key); }
QStringList NamedStore::keys() const { return entries_.keys(); }
void NamedStore::setValue(const QString& key, const data::Value& value) { entries_.insert(key, value); }
void NamedStore::remove(const QString& key) { entries_.remove(key); }
void NamedStore::clear() { entries_.clear(); }

bool NamedStore::flush()
{
    const QString folder = QFileInfo(file_).absolutePath();
    if (!files::OwnerOnly::makeFolder(folder)) {
        qCWarning(lcStore) << "cannot make the store folder" << folder;
        return false;
    }
    QFile::setPermissions(folder, files::OwnerOnly::folderPermissions);
    QSaveFile out(file_);
    const bool written = out.open(QIODevice::WriteOnly) && out.setPermissions(files::OwnerOnly::filePermissions)
                      && out.write(StoreFormat::encode(entries_)) >= 0 && out.commit();
    if (!written)
        qCWarning(lcStore) << "cannot write the store" << file_ << out.errorString();
    return written;
}

} // namespace platform::storage
