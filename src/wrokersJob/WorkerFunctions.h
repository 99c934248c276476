#pragma once

#include "wrokersJob/WorkerPool.h"

#include <QByteArray>
#include <QString>

namespace wrokersJob {

// The application's one worker pool: picture decoding and resizing and
// Base64 conversion off the application thread. Every request names a
// receiver that gets a result list once, on the application thread; a result
// list of one text is a failure.
class WorkerFunctions
{
public:
    WorkerFunctions() = delete;
    using Receiver = WorkerPool::Receiver;

    // Starts the pool once; the worker module is looked for in Data/.
    static void setUp(unsigned TotalWorkers = 4) { pool().setUp(TotalWorkers); }
    static bool isDebugMode() { return pool().isDebugMode(); }

    static void createBitmapFromByte(const QByteArray& byteOrURLString, const Receiver& receiver,
                                     bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                                     bool keepRatio = true, double blur = 0)
    {
        pool().createBitmapFromByte(byteOrURLString, receiver, loadInThisArea, imageW, imageH, keepRatio, blur);
    }
    static void createBitmapFromByte(const QString& byteOrURLString, const Receiver& receiver,
                                     bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                                     bool keepRatio = true, double blur = 0)
    {
        pool().createBitmapFromByte(byteOrURLString, receiver, loadInThisArea, imageW, imageH, keepRatio, blur);
    }
    static void base64ToByte(const QString& base64String, const Receiver& receiver)
    {
        pool().base64ToByte(base64String, receiver);
    }
    static void byteToBase64(const QByteArray& fileByte, const Receiver& receiver)
    {
        pool().byteToBase64(fileByte, receiver);
    }
    static void JSONPars(const QString& str, const Receiver& receiver) { pool().JSONPars(str, receiver); }
    static bool removeFunction(const Receiver& answerFunction) { return pool().removeFunction(answerFunction); }
    // Every request [command, id, payload] as it is sent; none stops watching.
    static void watchRequests(std::function<void(const WorkerPool::Message&)> watcher)
    {
        pool().requestSent = std::move(watcher);
    }

private:
    static WorkerPool& pool();
};

} // namespace wrokersJob
