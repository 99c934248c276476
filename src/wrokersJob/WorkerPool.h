#pragma once

#include "platform/events/Callback.h"
#include "platform/runtime/Clock.h"
#include "platform/workers/Channel.h"
#include "platform/workers/Message.h"
#include "platform/workers/Worker.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

namespace wrokersJob {

class BgWorker;

// The main side of the background workers: starts them once the storage
// permission is granted, numbers each request, sends it to the workers in
// turn and calls the requester's receiver, once, with the result list. Until
// every worker runs, and for good when the worker module is missing or a
// debugger is attached, the in-process stand-by answers instead.
class WorkerPool
{
public:
    using Message = platform::workers::Message;
    // A function of one argument, the result list (a QVariantList).
    using Receiver = platform::events::Callback;

    static inline const QString moduleName = QStringLiteral("bgWork4");
    static constexpr qint64 permissionPollMs = 2000;
    static constexpr qint64 startDelayMs = 100;

    // The module is looked for in `moduleFolder`.
    WorkerPool(const QString& moduleFolder, bool underDebugger);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void setUp(unsigned totalWorkers = 4);
    // True while the stand-by answers.
    bool isDebugMode() const { return !activated_ || !isReady_; }
    bool isActivated() const { return activated_; }
    bool isReady() const { return isReady_; }
    // Counts the requests sent to the workers; worker currentWorker() mod the
    // number of workers got the last one.
    unsigned currentWorker() const { return currentWorker_; }

    void createBitmapFromByte(const QByteArray& bytes, const Receiver& receiver, bool loadInThisArea = false,
                              double imageW = 0, double imageH = 0, bool keepRatio = true, double blur = 0);
    // A full path or a file address.
    void createBitmapFromByte(const QString& fileAddress, const Receiver& receiver, bool loadInThisArea = false,
                              double imageW = 0, double imageH = 0, bool keepRatio = true, double blur = 0);
    // The receiver gets the path of a temporary file holding the decoded bytes.
    void base64ToByte(const QString& base64String, const Receiver& receiver);
    void byteToBase64(const QByteArray& fileByte, const Receiver& receiver);
    void JSONPars(const QString& str, const Receiver& receiver);
    // Drops the oldest pending request of that receiver.
    bool removeFunction(const Receiver& answerFunction);

    // Sees each request as it leaves for a worker or the stand-by.
    std::function<void(const Message&)> requestSent;

private:
    struct Pending {
        quint32 id;
        Receiver receiver;
    };
    struct Lane {
        std::unique_ptr<platform::workers::Worker> worker;
        platform::workers::Channel requests;
        platform::workers::Channel answers;
    };

    void pollPermission();
    void startWorkers();
    void addWorker();
    void workerStateChanged(platform::workers::Worker::State state);
    quint32 nextRequest(const Receiver& receiver);
    void requestPicture(const QVariant& picture, const Receiver& receiver, bool inArea, double width, double height,
                        bool keepRatio, double blur);
    void requestThroughFile(int command, const QByteArray& contents, const Receiver& receiver);
    void send(const Message& request);
    BgWorker& standBy();
    void receiveAnswer(const Message& answer);

    const QString moduleFolder_;
    const bool underDebugger_;
    unsigned totalWorkers_ = 4;
    bool started_ = false;
    bool activated_ = false;
    bool isReady_ = false;
    bool workerLost_ = false;
    int waitingToStart_ = 0;
    unsigned currentWorker_ = 0;
    quint32 lastID_ = 0;
    std::vector<Lane> lanes_;
    std::unique_ptr<BgWorker> bgEmulator_;
    std::vector<Pending> pending_;
    platform::runtime::Clock::TimerId pollTimer_ = 0;
    platform::runtime::Clock::TimerId startTimer_ = 0;
    // Temporary-file writes and timers report to a pool that still exists.
    std::shared_ptr<WorkerPool*> self_;
};

} // namespace wrokersJob
