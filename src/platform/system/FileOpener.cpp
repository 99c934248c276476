/*
 * Checks that a path is an existing file or folder of the expected kind, then hands it over in its
 * canonical form. An installed handler comes first, then the offscreen record, then the desktop's
 * own service. The handler and the record are kept for the whole process.
 */
#include "platform/system/FileOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFileOpener, "platform.system")

namespace platform::system {

namespace {
FileOpener::Handler& handler()
{
    static FileOpener::Handler h;
    return h;
}

QStringList& offscreen()
{
    static QStringList paths;
    return paths;
}

bool isOfKind(const QMimeType& type, FileOpener::Kind kind)
{
    switch (kind) {
    case FileOpener::Kind::Video:
        return type.name().startsWith(QLatin1String("video/"));
    case FileOpener::Kind::Pdf:
        // Also accepts types that the MIME database derives from PDF.
        return type.inherits(QStringLiteral("application/pdf"));
    case FileOpener::Kind::Folder:
        // Folders have no MIME check; isOpenable settles them with isDir before it gets here.
        return false;
    }
    return false;
}
} // namespace

// The content decides; a name counts only for content that has no known
// signature, so a script or a page named like a video is never handed over.
bool FileOpener::isOpenable(const QString& path, Kind kind)
{
    const QFileInfo info(path);
    if (kind == Kind::Folder)
        return !path.isEmpty() && info.isDir();
    if (path.isEmpty() || !info.isFile())
        return false;
    const QMimeDatabase types;
    const QMimeType content = types.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    if (isOfKind(content, kind))
        return true;
    // The default type is application/octet-stream, given to content that nothing matches. A page
    // saved as "a.mp4" is recognised as HTML, which is not the default, so its extension is not
    // consulted.
    return content.isDefault() && isOfKind(types.mimeTypeForFile(info, QMimeDatabase::MatchExtension), kind);
}

bool FileOpener::open(const QString& path, Kind kind)
{
    if (!isOpenable(path, kind)) {
        qCWarning(lcFileOpener) << "file not opened, it is missing or not of the expected kind";
        return false;
    }
    // Resolves symbolic links and relative parts, so the receiver gets the absolute path of the
    // real file.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Asked before the offscreen test: with a handler installed, nothing is added to the offscreen
    // record.
    if (handler())
        return handler()(canonical);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        offscreen().append(canonical);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(canonical));
}

void FileOpener::setHandler(Handler h) { handler() = std::move(h); }

const QStringList& FileOpener::openedOffscreen() { return offscreen(); }

} // namespace platform::system
