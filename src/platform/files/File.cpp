/*
 * Wraps a cleaned path and answers each question about it from the file system at the time of the
 * call, with nothing cached. Copying and moving are built from the simpler operations: a folder is
 * copied by walking list() and calling copyTo() on each entry, and a move falls back on copyTo()
 * and remove(). Only listAsync() leaves the calling thread, by way of MainThread.
 */
#include "platform/files/File.h"

#include "platform/files/Folders.h"
#include "platform/files/MainThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace platform::files {

// Cleaning makes different spellings of a path compare equal: "/a//b/../c/" becomes "/a/c".
File::File(const QString& path) : path_(QDir::cleanPath(path)) {}

File File::fromUrl(const QUrl& url)
{
    // A plain path such as "/tmp/a" has no scheme, so it is not a local-file URL and comes back
    // through toString().
    return File(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

File File::newTemporary(const QString& folder)
{
    const QString base = folder.isEmpty() ? Folders::temporary() : folder;
    for (;;) {
        const QString name = QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".tmp");
        File candidate(base + QLatin1Char('/') + name);
        if (!candidate.exists())
            return candidate;
    }
}

QString File::nativePath() const { return QDir::toNativeSeparators(path_); }
QUrl File::url() const { return QUrl::fromLocalFile(path_); }
bool File::exists() const { return !path_.isEmpty() && QFileInfo::exists(path_); }
bool File::isFolder() const { return QFileInfo(path_).isDir(); }
qint64 File::size() const { return QFileInfo(path_).size(); }
QString File::name() const { return QFileInfo(path_).fileName(); }
// Just the part after the last dot: "a.tar.gz" gives "gz".
QString File::extension() const { return QFileInfo(path_).suffix(); }
File File::parent() const { return File(QFileInfo(path_).absolutePath()); }
File File::child(const QString& relativePath) const { return File(path_ + QLatin1Char('/') + relativePath); }

bool File::makeFolder() const { return QDir().mkpath(path_); }

bool File::remove() const
{
    if (isFolder())
        return QDir(path_).removeRecursively();
    return QFile::remove(path_);
}

bool File::copyTo(const File& target, bool overwrite) const
{
    // QFile::copy refuses an existing target, so the old one has to go first. If it cannot be
    // removed, nothing is copied.
    if (target.exists() && (!overwrite || !target.remove()))
        return false;
    if (!isFolder())
        return QFile::copy(path_, target.path_);
    // Made before the entries are walked, so that an empty folder is copied too.
    if (!target.makeFolder())
        return false;
    for (const File& entry : list())
        if (!entry.copyTo(target.child(entry.name()), overwrite))
            return false;
    return true;
}

bool File::moveTo(const File& target, bool overwrite) const
{
    if (target.exists() && (!overwrite || !target.remove()))
        return false;
    // A plain rename cannot carry a folder to another file system, hence the copy. The source is
    // removed only after the whole copy succeeded.
    return QFile::rename(path_, target.path_) || (copyTo(target) && remove());
}

QList<File> File::list() const
{
    QList<File> entries;
    if (!isFolder())
        return entries;
    // Hidden and system entries are asked for because copyTo() relies on this list; without them a
    // copied folder would lack its dot files.
    const auto names = QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name);
    for (const QString& name : names)
        entries.append(child(name));
    return entries;
}

void File::listAsync(std::function<void(QList<File>)> done) const
{
    const File folder = *this;
    // No guard is passed, so the callback runs even when the caller is gone; whatever it captures
    // must live until then.
    MainThread::runInBackground([folder, done = std::move(done)]() mutable -> std::function<void()> {
        QList<File> entries = folder.list();
        return [done = std::move(done), entries = std::move(entries)] { done(entries); };
    });
}

std::optional<QByteArray> File::readAll(QString* error) const
{
    // An empty file gives an empty array; nullopt means that the file could not be opened.
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

bool File::writeAll(const QByteArray& bytes, QString* error) const
{
    QFile file(path_);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace platform::files
