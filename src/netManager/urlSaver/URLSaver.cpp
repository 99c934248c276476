#include "netManager/urlSaver/URLSaver.h"

#include "DevicePrefrence.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "platform/files/Folders.h"
#include "platform/files/MainThread.h"
#include "platform/files/OwnerOnly.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/NamedStore.h"

#include <QDir>
#include <QSet>
#include <QUrl>

#include <cctype>

using platform::files::File;
using platform::files::Folders;
using platform::files::MainThread;
using platform::files::OwnerOnly;
using platform::storage::NamedStore;

namespace netManager::urlSaver {

namespace {

NamedStore& filesStore() { return NamedStore::shared(URLSaver::filesStoreName); }
NamedStore& datesStore() { return NamedStore::shared(URLSaver::datesStoreName); }

File offlineFolderIn(const QString& folder) { return File(folder).child(URLSaver::offlineFolderName); }

// Downloads in the storage folder are the user's alone, like the rest of it;
// documents in the user's folder and a caller's own folder are left as made.
bool isInStorage(const File& folder) { return folder == offlineFolderIn(Folders::storage()); }

bool makeFolder(const File& folder, bool ownerOnly)
{
    return ownerOnly ? OwnerOnly::makeFolder(folder.nativePath()) : folder.makeFolder();
}

File recordedFile(const QString& address) { return File::fromUrl(QUrl(address)); }

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Every character but letters, digits, "#", the reserved characters and the
// unreserved marks of RFC 2396 becomes %XX of its UTF-8 bytes. Escapes that
// are already there stay as they are.
QByteArray encodedAddress(const QString& url)
{
    static const QByteArray kept = "#;/?:@&=+$,-_.!~*'()";
    const QByteArray utf8 = url.toUtf8();
    QByteArray encoded;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const bool escape = c == '%' && i + 2 < utf8.size() && isHexDigit(utf8[i + 1]) && isHexDigit(utf8[i + 2]);
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || kept.contains(c) || escape)
            encoded += c;
        else
            encoded += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, '0');
    }
    return encoded;
}

// A path the cache may serve: the shipped data files and the folders its
// downloads and documents go to. The stores, the SQL cache and the secrets
// beside them in the storage folder are never served.
bool isServedPath(const QString& cleanPath)
{
    const QString folders[] = {Folders::data(), offlineFolderIn(Folders::storage()).nativePath(),
                               offlineFolderIn(Folders::home()).nativePath()};
    for (const QString& folder : folders) {
        const QString base = QDir::cleanPath(folder);
        if (!base.isEmpty() && cleanPath.startsWith(base + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool climbsUp(const QString& relativePath)
{
    return QDir::fromNativeSeparators(relativePath).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

} // namespace

URLSaver::URLSaver(bool justReturnOfflineURL)
    : justReturnOfflineURL_(justReturnOfflineURL), loader_(std::make_unique<platform::net::HttpLoader>()),
      work_(std::make_shared<int>(0))
{
    loader_->onProgress = [this](qint64 received, qint64 total) {
        dispatchEvent(URLSaverEvent(URLSaverEvent::LOADING, total > 0 ? double(received) / double(total) : 0,
                                    std::nullopt, QString(""), total, received));
    };
    loader_->onComplete = [this](const platform::net::HttpResponse& response) {
        // An error page is not the file: only a success with data is kept.
        if (response.status >= 200 && response.status < 300 && !response.bytes.isEmpty())
            write(response.bytes);
        else
            downloadFailed();
    };
    loader_->onFailure = [this](const QString& error) {
        TamriskLogger::log("Download failed : " + onlineURL + " : " + error);
        downloadFailed();
    };
}

URLSaver::~URLSaver() { cansel(); }

bool URLSaver::load(const QString& url, std::optional<QDateTime> myAcceptableDate, const QString& extention,
                    const QString& fileName, const QString& specialFolderToSave)
{
    cansel();
    onlineURL = url;
    savedAcceptableDate = myAcceptableDate;
    fileExtention = extention;
    fileNameOnStorage = fileName;
    specialFolder_ = specialFolderToSave;
    reloaded_ = false;
    return start();
}

bool URLSaver::start()
{
    offlineURL.clear();
    bytesInHand_.reset();
    if (onlineURL.isEmpty()) {
        TamriskLogger::log("Requested Url is ''. are you serius??");
        return false;
    }
    const qint64 limit = savedAcceptableDate ? savedAcceptableDate->toMSecsSinceEpoch() : acceptableDate;
    needsUpdate_ = false;
    if (!onlineURL.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        bool refused = false;
        const std::optional<File> local = localFile(onlineURL, refused);
        if (refused) {
            // The folders of a path name the user and what is kept: only its file name is logged.
            TamriskLogger::log("Refused local path outside the data and download folders : "
                               + QDir::fromNativeSeparators(onlineURL).section(QLatin1Char('/'), -1));
            return false;
        }
        if (local) {
            offlineURL = local->url().toString();
            wasLoadedBefor = true;
            serve();
            return true;
        }
    }
    const platform::data::Value date = datesStore().value(onlineURL);
    needsUpdate_ = !date.isNumber() || date.toInteger() < limit;
    offlineURL = filesStore().value(onlineURL).toText();
    wasLoadedBefor = !needsUpdate_ && !offlineURL.isEmpty();
    if (offlineURL.isEmpty()) {
        download();
        return false;
    }
    // A recorded file whose date is missing or too old is served unchanged.
    serve();
    return true;
}

std::optional<File> URLSaver::localFile(const QString& url, bool& refused)
{
    const QUrl asUrl(url);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : url;
    if (QDir::isAbsolutePath(path)) {
        const File file(QDir::cleanPath(path));
        refused = !isServedPath(QDir::cleanPath(path));
        return !refused && file.exists() && !file.isFolder() ? std::optional<File>(file) : std::nullopt;
    }
    refused = climbsUp(path);
    if (refused)
        return std::nullopt;
    return installedCopy(QDir::cleanPath(QDir::fromNativeSeparators(path)));
}

std::optional<File> URLSaver::installedCopy(const QString& relativePath)
{
    const File installed = File(Folders::application()).child(relativePath);
    if (!installed.exists() || installed.isFolder())
        return std::nullopt;
    const File copy = offlineFolderIn(Folders::storage()).child(relativePath);
    // Once a run: the pictures of a list ask for one icon row by row, and a
    // copy made again would be replaced under the worker still reading it.
    static QSet<QString> copied;
    if (!copied.contains(copy.nativePath()) || !copy.exists()) {
        if (!makeFolder(copy.parent(), true) || !installed.copyTo(copy, true) || !OwnerOnly::protect(copy.nativePath()))
            return std::nullopt;
        copied.insert(copy.nativePath());
    }
    return copy;
}

void URLSaver::download()
{
    platform::net::HttpRequest request;
    request.url = QUrl::fromEncoded(encodedAddress(onlineURL));
    loader_->load(request);
}

void URLSaver::downloadFailed()
{
    if (needsUpdate_) {
        noInternet();
        return;
    }
    offlineURL = filesStore().value(onlineURL).toText();
    if (!offlineURL.isEmpty()) {
        serve();
        return;
    }
    std::weak_ptr<int> work = work_;
    retryTimer_ = platform::runtime::setTimeout(
        [this, work] {
            if (work.expired())
                return;
            retryTimer_ = 0;
            download();
        },
        reloadTime);
}

File URLSaver::folderToSave() const
{
    if (!specialFolder_.isEmpty())
        return File(specialFolder_);
    if (fileExtention.contains(QLatin1String("pdf"), Qt::CaseInsensitive) && !DevicePrefrence::isIOS() &&
        FileManager::havePermission())
        return offlineFolderIn(Folders::home());
    return offlineFolderIn(Folders::storage());
}

void URLSaver::write(const QByteArray& bytes)
{
    bytesInHand_ = bytes;
    const File folder = folderToSave();
    const bool ownerOnly = isInStorage(folder);
    makeFolder(folder, ownerOnly);
    const File file = folder.child(fileNameFor(onlineURL, fileExtention, fileNameOnStorage));
    offlineURL = file.url().toString();
    if (file.exists() && !file.remove()) {
        writeFailed(file);
        return;
    }
    MainThread::runInBackground(
        [this, file, bytes, ownerOnly]() -> std::function<void()> {
            const bool ok = file.writeAll(bytes) && (!ownerOnly || OwnerOnly::protect(file.nativePath()));
            return [this, file, ok] { ok ? written(file) : writeFailed(file); };
        },
        work_);
}

void URLSaver::written(const File& file)
{
    filesStore().setValue(onlineURL, file.url().toString());
    datesStore().setValue(onlineURL, platform::runtime::epochTime());
    datesStore().flush();
    filesStore().flush();
    serve();
}

void URLSaver::writeFailed(const File& file)
{
    TamriskLogger::log("Unable to write the download of " + onlineURL + " to " + file.nativePath());
    // Nothing is kept, so the next load downloads again; this one still
    // gets the bytes it downloaded.
    file.remove();
    if (filesStore().contains(onlineURL))
        deletFileIfExists(onlineURL);
    const std::optional<QByteArray> bytes = bytesInHand_;
    cansel();
    dispatchEvent(URLSaverEvent(URLSaverEvent::LOAD_COMPLETE, 1, bytes, QString(""), 0, 0, false));
}

void URLSaver::serve()
{
    const File file = recordedFile(offlineURL);
    if (justReturnOfflineURL_ || !file.exists()) {
        bytesInHand_.reset();
        complete();
        return;
    }
    if (bytesInHand_) {
        complete();
        return;
    }
    MainThread::runInBackground(
        [this, file]() -> std::function<void()> {
            std::optional<QByteArray> bytes = file.readAll();
            return [this, bytes] {
                if (!bytes)
                    TamriskLogger::log("Unable to load file");
                bytesInHand_ = bytes;
                complete();
            };
        },
        work_);
}

void URLSaver::complete()
{
    const File file = recordedFile(offlineURL);
    if ((file.exists() && file.size() != 0) || (bytesInHand_ && !bytesInHand_->isEmpty())) {
        const std::optional<QByteArray> bytes = justReturnOfflineURL_ ? std::nullopt : bytesInHand_;
        cansel();
        dispatchEvent(URLSaverEvent(URLSaverEvent::LOAD_COMPLETE, 1, bytes, offlineURL, 0, 0, wasLoadedBefor));
        return;
    }
    TamriskLogger::log("Offline url is not exists : " + offlineURL);
    deletFileIfExists(onlineURL);
    TamriskLogger::log("So I have to download it again from " + onlineURL);
    // One new download per load: a file that can never be written ends here.
    if (reloaded_) {
        noInternet();
        return;
    }
    reloaded_ = true;
    start();
}

void URLSaver::noInternet()
{
    cansel();
    dispatchEvent(URLSaverEvent(URLSaverEvent::NO_INTERNET, 0));
}

void URLSaver::cansel()
{
    loader_->close();
    // The runtime may already be gone when a downloader outlives it.
    if (retryTimer_ != 0 && platform::runtime::Runtime::current() != nullptr)
        platform::runtime::clearTimeout(retryTimer_);
    retryTimer_ = 0;
    // Reads and writes under way report to nobody any more.
    work_ = std::make_shared<int>(0);
}

bool URLSaver::deletFileIfExists(const QString& fileURL)
{
    NamedStore& files = filesStore();
    if (!files.contains(fileURL)) {
        TamriskLogger::log("i can not find your image");
        return false;
    }
    const QString address = files.value(fileURL).toText();
    const File file = recordedFile(address);
    if (file.exists()) {
        TamriskLogger::log("this file is deleted : " + address);
        if (!file.remove())
            TamriskLogger::log("this file is not deleted : " + address);
    }
    files.remove(fileURL);
    datesStore().remove(fileURL);
    datesStore().flush();
    files.flush();
    return true;
}

void URLSaver::deleteDatasOlderThan(const QDateTime& date)
{
    NamedStore& dates = datesStore();
    for (const QString& url : dates.keys())
        if (dates.value(url).toInteger() < date.toMSecsSinceEpoch())
            deletFileIfExists(url);
}

void URLSaver::activateDateControll(const QDateTime& noOlder) { acceptableDate = noOlder.toMSecsSinceEpoch(); }

// The name of a URL's copy: backslashes become slashes; the text after the
// first "/" is kept; "?" becomes "Q"; "/", "=", ":", blanks and line breaks go;
// "!" becomes "T", "|" "P", "%" "rsd", "&" "nd", "-" "_"; the last 100
// characters are kept. A given file name (its last part only) replaces all
// that. With an extension the name does not end with, every "." becomes
// "ght" and the extension is appended.
QString URLSaver::fileNameFor(const QString& url, const QString& extension, const QString& fileName)
{
    QString made = url;
    made.replace(QLatin1Char('\\'), QLatin1Char('/'));
    made = made.mid(made.indexOf(QLatin1Char('/')) + 1);
    made.replace(QLatin1Char('?'), QLatin1Char('Q'));
    for (const QChar gone : {u'/', u'=', u':', u' ', u'\n', u'\r'})
        made.remove(gone);
    made.replace(QLatin1Char('!'), QLatin1Char('T'));
    made.replace(QLatin1Char('|'), QLatin1Char('P'));
    made.replace(QLatin1Char('%'), QStringLiteral("rsd"));
    made.replace(QLatin1Char('&'), QStringLiteral("nd"));
    made.replace(QLatin1Char('-'), QLatin1Char('_'));
    made = made.right(maxNameLength);

    // A caller's name never leads out of the folder.
    const QString given = QDir::fromNativeSeparators(fileName).section(QLatin1Char('/'), -1);
    QString name = given.isEmpty() || given == QLatin1String(".") || given == QLatin1String("..") ? made : given;
    if (!extension.isEmpty() && !name.endsWith(extension)) {
        name.replace(QLatin1Char('.'), QStringLiteral("ght"));
        name += extension.contains(QLatin1Char('.')) ? extension : "." + extension;
    }
    return name;
}

} // namespace netManager::urlSaver
