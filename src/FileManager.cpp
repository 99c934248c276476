#include "FileManager.h"

#include "TamriskLogger.h"
#include "dataManager/GlobalStorage.h"
#include "platform/files/AsyncFile.h"
#include "platform/files/MainThread.h"
#include "platform/files/StoragePermission.h"
#include "platform/runtime/Timer.h"
#include "platform/system/Random.h"

#include <cmath>

#include <deque>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

using platform::files::AsyncReader;
using platform::files::File;
using platform::files::MainThread;
using platform::files::StoragePermission;

namespace {

// The one open question to the user, and every callback waiting for it.
struct PermissionQuestion {
    bool open = false;
    std::vector<std::function<void()>> waiting;
};

PermissionQuestion& question()
{
    static PermissionQuestion q;
    return q;
}

void answered(bool granted)
{
    PermissionQuestion& q = question();
    q.open = false;
    const auto waiting = std::exchange(q.waiting, {});
    if (!granted) {
        TamriskLogger::log("permission denied");
        return;
    }
    for (const auto& callback : waiting)
        callback();
}

// Readers live until their bytes have arrived.
std::list<std::unique_ptr<AsyncReader>>& readers()
{
    static std::list<std::unique_ptr<AsyncReader>> list;
    return list;
}

struct Search {
    unsigned id = 0;
    bool running = false;
    bool below = true;
    std::deque<File> folders;
    std::function<void(const FileManager::FileList&)> done;
    std::function<void(const FileManager::FileList&)> found;
};

Search& search()
{
    static Search s;
    return s;
}

QRegularExpression namePattern(const QString& pattern)
{
    QString expression = pattern;
    expression.replace(QLatin1Char('.'), QStringLiteral("\\."));
    expression.replace(QLatin1Char('*'), QStringLiteral("[^\\^]*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

} // namespace

FileManager::Bytes FileManager::loadFile(const File& file, bool asynchronous,
                                         std::function<void(const QByteArray&)> onLoaded)
{
    if (!file.exists()) {
        TamriskLogger::log("File not found");
        return nullptr;
    }
    auto bytes = std::make_shared<QByteArray>();
    TamriskLogger::log("load file : " + file.nativePath());
    controlFilePermission([file, bytes, asynchronous, onLoaded = std::move(onLoaded)] {
        if (asynchronous)
            readAsynchronously(file, onLoaded);
        else
            readInto(file, bytes);
    });
    return bytes;
}

void FileManager::readInto(const File& file, const Bytes& bytes)
{
    QString error;
    if (std::optional<QByteArray> read = file.readAll(&error))
        *bytes = *read;
    else
        TamriskLogger::log("Unable to read " + file.nativePath() + " : " + error);
}

void FileManager::readAsynchronously(const File& file, std::function<void(const QByteArray&)> onLoaded)
{
    auto& list = readers();
    auto reader = list.insert(list.end(), std::make_unique<AsyncReader>());
    const auto finish = [reader] {
        // The reader is still running its own callback: drop it afterwards.
        MainThread::post([reader] { readers().erase(reader); });
    };
    (*reader)->onComplete = [onLoaded, finish](const QByteArray& bytes) {
        if (onLoaded)
            onLoaded(bytes);
        finish();
    };
    (*reader)->onError = [path = file.nativePath(), finish](const QString& error) {
        TamriskLogger::log("Unable to read " + path + " : " + error);
        finish();
    };
    (*reader)->open(file);
}

QString FileManager::seveFile(const File& file, const QByteArray& bytes, bool /*asynchronous*/,
                              std::function<void()> onSaved)
{
    if (bytes.isNull())
        throw std::invalid_argument("The required byte to save is empty! check it");
    // The result is "" unless the write happens within this call.
    QString result;
    bool inCall = true;
    controlFilePermission([&result, &inCall, file, bytes, onSaved = std::move(onSaved)] {
        const QString outcome = writeReplacing(file, bytes);
        if (inCall)
            result = outcome;
        if (outcome.isEmpty() && onSaved)
            onSaved();
    });
    inCall = false;
    return result;
}

QString FileManager::saveFile(const File& file, const QByteArray& bytes, bool asynchronous,
                              std::function<void()> onSaved)
{
    return seveFile(file, bytes, asynchronous, std::move(onSaved));
}

QString FileManager::writeReplacing(const File& file, const QByteArray& bytes)
{
    TamriskLogger::log("File length : " + QString::number(bytes.size()) + " save to :" + file.name());
    if (file.isFolder())
        return QStringLiteral("Error:a folder is in the file's place");
    // Written beside the target and moved over it, so a failed write leaves
    // the old contents whole.
    const File draft = File::newTemporary(file.parent().nativePath());
    QString error;
    if (!draft.writeAll(bytes, &error)) {
        draft.remove();
        return "Error:" + error;
    }
    if (!draft.moveTo(file, true)) {
        draft.remove();
        return QStringLiteral("Error:the file could not be replaced");
    }
    return {};
}

bool FileManager::deleteFile(const File& file)
{
    bool deleted = false;
    if (file.exists())
        controlFilePermission([&deleted, file] { deleted = file.remove(); });
    return deleted;
}

bool FileManager::havePermission() { return StoragePermission::granted(); }

void FileManager::controlFilePermission(std::function<void()> onGranted, bool askUser)
{
    const bool granted = havePermission();
    TamriskLogger::log("File permission status :", granted ? "granted" : "not granted");
    if (granted) {
        TamriskLogger::log("File permission granted");
        if (onGranted)
            onGranted();
        return;
    }
    if (!askUser)
        return;
    PermissionQuestion& q = question();
    if (onGranted)
        q.waiting.push_back(std::move(onGranted));
    if (q.open)
        return;
    TamriskLogger::log("Ask user for permission");
    q.open = true;
    if (!StoragePermission::request(answered)) {
        TamriskLogger::log("another request is in progress");
        q.open = false;
        q.waiting.clear();
    }
}

namespace {

// The temporary files of this run, and whether those of the last run are gone.
struct TemporaryFiles {
    bool cleanedUp = false;
    QStringList handedOut;
};

TemporaryFiles& temporaryFiles()
{
    static TemporaryFiles t;
    return t;
}

} // namespace

File FileManager::createNewFile(const File& folder)
{
    auto& [cleanedUp, handedOut] = temporaryFiles();
    if (!cleanedUp) {
        cleanedUp = true;
        for (const QString& path : GlobalStorage::load(temporaryFilesKey).toStringList())
            File(path).remove();
    }
    File file;
    do {
        const qint64 draw = qint64(std::floor(platform::system::Random::unit() * 10000000000000.0));
        file = folder.child(QString::number(draw + platform::runtime::getTimer()));
    } while (file.exists());
    handedOut.append(file.nativePath());
    GlobalStorage::save(temporaryFilesKey, handedOut);
    return file;
}

void FileManager::forgetRun()
{
    temporaryFiles() = TemporaryFiles{};
}

void FileManager::deleteAllFiles(const File& folder)
{
    if (!folder.exists()) {
        TamriskLogger::log("The folder : " + folder.nativePath() + " dosn't exist");
        return;
    }
    controlFilePermission([folder] { deleteTree(folder); });
}

void FileManager::deleteTree(const File& folder)
{
    for (const File& entry : folder.list()) {
        if (entry.isFolder())
            deleteTree(entry);
        else
            entry.remove();
    }
    folder.remove();
}

void FileManager::copyFolder(const File& source, const File& destination, bool startClean,
                             const QStringList& excludedExtensions, bool withoutSourceFolder)
{
    if (startClean && destination.isFolder())
        destination.remove();
    controlFilePermission([=] { copyEntry(source, destination, excludedExtensions, withoutSourceFolder); });
}

void FileManager::copyEntry(const File& source, const File& destination, const QStringList& excludedExtensions,
                            bool withoutSourceFolder)
{
    if (source.isFolder()) {
        const File into = withoutSourceFolder ? destination : destination.child(source.name());
        into.makeFolder();
        if (!withoutSourceFolder)
            TamriskLogger::log("Folder created : " + into.nativePath());
        for (const File& entry : source.list())
            copyEntry(entry, into, excludedExtensions, false);
        return;
    }
    const File target = destination.child(source.name());
    if (!excludedExtensions.contains(source.extension()) && source.copyTo(target, true))
        TamriskLogger::log("File copied : " + target.nativePath());
    else
        TamriskLogger::log("!!File didn't copied because of exeption: " + target.nativePath());
}

void FileManager::searchFor(const File& folder, const QString& pattern, std::function<void(const FileList&)> done,
                            std::function<void(const FileList&)> found, bool searchBelow)
{
    cancelSearch();
    searchPattern = namePattern(pattern);
    foundedQue.clear();
    const bool searchable = searchPattern.isValid() && folder.isFolder();
    if (!searchPattern.isValid())
        TamriskLogger::log("The search pattern is not a valid expression : " + pattern);
    else if (!folder.isFolder())
        TamriskLogger::log("Target wasnt directory : " + folder.nativePath());
    if (!searchable) {
        if (done)
            done(foundedQue);
        return;
    }
    Search& s = search();
    s.running = true;
    s.below = searchBelow;
    s.folders = {folder};
    s.done = std::move(done);
    s.found = std::move(found);
    searchNext(s.id);
}

void FileManager::searchNext(unsigned id)
{
    Search& s = search();
    const File folder = s.folders.front();
    s.folders.pop_front();
    folder.listAsync([id](const QList<File>& entries) {
        Search& s = search();
        if (!s.running || s.id != id)
            return;
        FileList matching;
        for (const File& entry : entries) {
            if (entry.isFolder()) {
                if (entry.name() != QLatin1String(".git"))
                    s.folders.push_back(entry);
            } else if (searchPattern.match(entry.name()).hasMatch()) {
                matching.append(entry);
            }
        }
        foundedQue.append(matching);
        if (!matching.isEmpty() && s.found)
            s.found(matching);
        if (s.below && !s.folders.empty()) {
            searchNext(id);
            return;
        }
        s.running = false;
        if (s.done)
            s.done(foundedQue);
    });
}

void FileManager::cancelSearch()
{
    Search& s = search();
    ++s.id;
    if (s.running)
        TamriskLogger::log("Cancel search");
    s.running = false;
    s.folders.clear();
}

QString FileManager::getRelatedTarget(const File& folder, const File& file)
{
    const QString base = folder.nativePath();
    const QString path = file.nativePath();
    qsizetype at = 0;
    while (at < path.size() && at < base.size() && path[at] == base[at])
        ++at;
    return at >= path.size() ? QStringLiteral(".") : "." + path.mid(at);
}
