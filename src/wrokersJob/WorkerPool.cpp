/*
 * Requests are numbered, matched to their receivers through a pending list, and sent to worker
 * threads or to an in-process stand-by. Start-up goes from setUp through permission polling and a
 * short delay to startWorkers, and requests made before that ends go to the stand-by at once.
 * Answers from both sides meet in receiveAnswer, which finds the receiver by number, so they may
 * come back in any order. Large contents travel through a temporary file, and the request leaves
 * when that file is closed.
 */
#include "wrokersJob/WorkerPool.h"

#include "DevicePrefrence.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "platform/files/AsyncFile.h"
#include "platform/files/File.h"
#include "platform/files/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "wrokersJob/BgWorker.h"

#include <QUrl>

#include <algorithm>
#include <list>

using platform::files::File;
using platform::workers::Channel;
using platform::workers::Worker;

namespace wrokersJob {

namespace {

// A text result is logged only below this length: 299 characters are logged, 300 are not.
constexpr int textLogLimit = 300;

// Writers of request files live until their file is closed.
std::list<std::unique_ptr<platform::files::AsyncWriter>>& writers()
{
    // A std::list keeps its iterators valid while other entries come and go, so each writer can be
    // erased later through the iterator taken when it was added.
    static std::list<std::unique_ptr<platform::files::AsyncWriter>> list;
    return list;
}

// A file address becomes a plain path; anything else is taken as a path.
QString plainPath(const QString& fileAddress)
{
    const QUrl url(fileAddress);
    return url.isLocalFile() ? File::fromUrl(url).nativePath() : fileAddress;
}

} // namespace

WorkerPool::WorkerPool(const QString& moduleFolder, bool underDebugger)
    : moduleFolder_(moduleFolder), underDebugger_(underDebugger), self_(std::make_shared<WorkerPool*>(this))
{
}

WorkerPool::~WorkerPool()
{
    // The answer callbacks hold a bare pointer to this pool, so their channels are closed before
    // any member is destroyed.
    for (Lane& lane : lanes_)
        lane.answers.close();
    // The pool may outlive the runtime, and then there are no timers left to clear.
    if (platform::runtime::Runtime::current() != nullptr) {
        platform::runtime::clearInterval(pollTimer_);
        platform::runtime::clearTimeout(startTimer_);
    }
}

void WorkerPool::setUp(unsigned totalWorkers)
{
    // Set before any worker exists; send also asks for isReady_, so the stand-by serves until the
    // workers run.
    activated_ = true;
    totalWorkers_ = totalWorkers;
    // A repeated call starts nothing again. Its new total counts only if startWorkers has not run
    // yet.
    if (started_)
        return;
    started_ = true;
    if (DevicePrefrence::isIOS()) {
        startWorkers();
        return;
    }
    // Timers hold a weak handle: self_ dies with the pool, lock() then fails and the callback does
    // nothing.
    std::weak_ptr<WorkerPool*> self = self_;
    pollTimer_ = platform::runtime::setInterval(
        [self] {
            if (auto pool = self.lock())
                (*pool)->pollPermission();
        },
        permissionPollMs);
}

void WorkerPool::pollPermission()
{
    FileManager::controlFilePermission(
        [this] {
            // The permission is asked again at each tick, so several grants may arrive. The first
            // one zeroes pollTimer_ and later ones stop here, which keeps the workers from being
            // started twice.
            if (pollTimer_ == 0)
                return;
            platform::runtime::clearInterval(std::exchange(pollTimer_, 0));
            std::weak_ptr<WorkerPool*> self = self_;
            startTimer_ = platform::runtime::setTimeout(
                [self] {
                    if (auto pool = self.lock())
                        (*pool)->startWorkers();
                },
                startDelayMs);
        },
        false);
}

void WorkerPool::startWorkers()
{
    startTimer_ = 0;
    const File module = File(moduleFolder_).child(moduleName);
    if (!module.exists())
        TamriskLogger::log("The worker module " + module.nativePath() +
                           " is missing: the stand-by answers every request. On the desktop, copy " + moduleName +
                           " from the framework's sample Data folder, and remove bgWork, bgWork2 and bgWork3 "
                           "from the Data folder where they lie.");
    // A missing module is only logged above; the choice between workers and stand-by is made here,
    // from the loaded bytes and the debugger flag.
    const FileManager::Bytes moduleBytes = FileManager::loadFile(module);
    if (moduleBytes && !moduleBytes->isEmpty() && !underDebugger_) {
        TamriskLogger::log("Start Creating threads");
        for (unsigned i = 0; i < totalWorkers_; ++i)
            addWorker();
        return;
    }
    // Worker mode is given up, and the stand-by is built now instead of at the first request.
    activated_ = false;
    standBy();
}

void WorkerPool::addWorker()
{
    // Counted before the start, because workerStateChanged counts down once for each worker that
    // reports Running.
    ++waitingToStart_;
    Lane lane{std::make_unique<Worker>(BgWorker::startInWorker), Channel(BgWorker::requestChannelName),
              Channel(BgWorker::answerChannelName)};
    lane.worker->onStateChange = [this](Worker::State state) { workerStateChanged(state); };
    // Both channels and the answer callback are in place before start(), so the worker finds them
    // from its first moment.
    lane.worker->setSharedChannel(BgWorker::requestChannelName, lane.requests);
    lane.answers.receive([this](const Message& answer) { receiveAnswer(answer); });
    lane.worker->setSharedChannel(BgWorker::answerChannelName, lane.answers);
    lane.worker->start();
    lanes_.push_back(std::move(lane));
}

void WorkerPool::workerStateChanged(Worker::State state)
{
    if (state == Worker::State::Terminated) {
        // Requests sent to a stopped worker would never be answered.
        TamriskLogger::log("A worker stopped: the stand-by answers from now on");
        // This flag is never reset: one lost worker keeps isReady_ false even if others report
        // Running afterwards.
        workerLost_ = true;
        isReady_ = false;
        return;
    }
    // With four workers the count goes 4, 3, 2, 1, 0, and only the last report opens the lanes to
    // requests.
    if (state == Worker::State::Running && --waitingToStart_ <= 0 && !workerLost_) {
        isReady_ = true;
        TamriskLogger::log("All workers ready");
    }
}

quint32 WorkerPool::nextRequest(const Receiver& receiver)
{
    // Numbers start at 0 and entries are appended, so pending_ stays ordered from oldest to
    // newest; removeFunction relies on that.
    const quint32 id = lastID_++;
    pending_.push_back({id, receiver});
    return id;
}

void WorkerPool::createBitmapFromByte(const QByteArray& bytes, const Receiver& receiver, bool loadInThisArea,
                                      double imageW, double imageH, bool keepRatio, double blur)
{
    requestPicture(bytes, receiver, loadInThisArea, imageW, imageH, keepRatio, blur);
}

void WorkerPool::createBitmapFromByte(const QString& fileAddress, const Receiver& receiver, bool loadInThisArea,
                                      double imageW, double imageH, bool keepRatio, double blur)
{
    requestPicture(plainPath(fileAddress), receiver, loadInThisArea, imageW, imageH, keepRatio, blur);
}

void WorkerPool::requestPicture(const QVariant& picture, const Receiver& receiver, bool inArea, double width,
                                double height, bool keepRatio, double blur)
{
    const quint32 id = nextRequest(receiver);
    send({BgWorker::id_byteToBitmap, id, Message{picture, inArea, width, height, keepRatio, blur}});
}

void WorkerPool::base64ToByte(const QString& base64String, const Receiver& receiver)
{
    requestThroughFile(BgWorker::id_base64ToByte, base64String.toUtf8(), receiver);
}

void WorkerPool::byteToBase64(const QByteArray& fileByte, const Receiver& receiver)
{
    requestThroughFile(BgWorker::id_byteToBase64, fileByte, receiver);
}

void WorkerPool::JSONPars(const QString& str, const Receiver& receiver)
{
    const quint32 id = nextRequest(receiver);
    send({BgWorker::id_jsonParser, id, str});
}

void WorkerPool::requestThroughFile(int command, const QByteArray& contents, const Receiver& receiver)
{
    // The number is taken before the file is written, so the request can already be removed by its
    // receiver during the write.
    const quint32 id = nextRequest(receiver);
    const File file = File::newTemporary();
    auto& list = writers();
    // The list, not the pool, owns the writer, so a write under way can finish after the pool is
    // gone.
    auto writer = list.insert(list.end(), std::make_unique<platform::files::AsyncWriter>());
    const auto finish = [writer] {
        // The writer is still running its own callback: drop it afterwards.
        platform::files::MainThread::post([writer] { writers().erase(writer); });
    };
    std::weak_ptr<WorkerPool*> self = self_;
    (*writer)->onClose = [self, command, id, path = file.nativePath(), finish] {
        if (auto pool = self.lock())
            (*pool)->send({command, id, path});
        finish();
    };
    (*writer)->onError = [self, id, finish](const QString& error) {
        // A failed write takes the normal answer path: the receiver gets a list with the error
        // text as its single item, and the pending entry is cleared.
        if (auto pool = self.lock())
            (*pool)->receiveAnswer({id, Message{"Unable to write the request file : " + error}});
        finish();
    };
    (*writer)->open(file);
    (*writer)->write(contents);
    (*writer)->close();
}

void WorkerPool::send(const Message& request)
{
    // Runs before the target is chosen, so requests to workers and to the stand-by are both seen.
    if (requestSent)
        requestSent(request);
    if (activated_ && isReady_) {
        // Incremented before use: with four lanes the first request goes to lane 1 and the fourth
        // to lane 0.
        ++currentWorker_;
        lanes_[currentWorker_ % lanes_.size()].requests.send(request);
        return;
    }
    standBy().handleCommandMessage(request);
}

BgWorker& WorkerPool::standBy()
{
    // Built once and kept; its answers enter receiveAnswer just as the workers' answers do.
    if (!bgEmulator_)
        bgEmulator_ = std::make_unique<BgWorker>([this](const Message& answer) { receiveAnswer(answer); });
    return *bgEmulator_;
}

void WorkerPool::receiveAnswer(const Message& answer)
{
    // An answer is the request number followed by the result list. Without a second item the
    // result is an empty list.
    const Message result = answer.value(1).toList();
    TamriskLogger::log("Worker answer, from the stand-by :", isDebugMode());
    if (!result.isEmpty() && result.first().typeId() == QMetaType::QString &&
        result.first().toString().size() < textLogLimit)
        TamriskLogger::log("Worker result :", QVariant(result).toStringList().join(QStringLiteral(", ")));
    const quint32 id = answer.value(0).toUInt();
    const auto entry = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    // The request was removed while it was being worked on, so its answer is dropped.
    if (entry == pending_.end())
        return;
    // Copied and erased before the call: the receiver may send or remove requests, which changes
    // pending_ and would invalidate the entry.
    const Receiver receiver = entry->receiver;
    pending_.erase(entry);
    receiver(result);
}

bool WorkerPool::removeFunction(const Receiver& answerFunction)
{
    // The search runs from the oldest entry and removes one match; a receiver used for two
    // requests still gets the second answer. The work itself is not stopped.
    const auto entry = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const Pending& p) { return p.receiver.sameAs(answerFunction); });
    if (entry == pending_.end())
        return false;
    pending_.erase(entry);
    return true;
}

} // namespace wrokersJob
