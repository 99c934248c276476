#include "wrokersJob/BgWorker.h"

#include "TamriskLogger.h"
#include "platform/files/MainThread.h"
#include "wrokersJob/WorkerCommands.h"

using platform::workers::Channel;
using platform::workers::Worker;

namespace wrokersJob {

BgWorker::BgWorker(std::function<void(const Message&)> debuggerReceverFunction)
    : inWorker_(false), debuggerReceverFunction_(std::move(debuggerReceverFunction))
{
}

BgWorker::BgWorker(const Worker::Channels& channels)
    : inWorker_(true), answers_(channels.value(answerChannelName))
{
    Channel requests = channels.value(requestChannelName);
    requests.receive([this](const Message& request) { handleCommandMessage(request); });
}

std::shared_ptr<void> BgWorker::startInWorker(const Worker::Channels& channels)
{
    return std::make_shared<BgWorker>(channels);
}

void BgWorker::handleCommandMessage(const Message& request)
{
    const QVariant id = request.value(1);
    const QVariant payload = request.value(2);
    switch (request.value(0).toInt()) {
    case id_jsonParser:
        answer(id, WorkerCommands::parseJson(payload));
        break;
    case id_byteToBitmap:
        createBitmap(id, payload.toList());
        break;
    case id_base64ToByte:
        answer(id, WorkerCommands::base64FileToBytes(payload));
        break;
    case id_byteToBase64:
        answer(id, WorkerCommands::bytesFileToBase64(payload, inWorker_));
        break;
    case id_wave2mp3:
        if (inWorker_) {
            answer(id, WorkerCommands::waveFileToMp3(payload));
            break;
        }
        [[fallthrough]];
    default:
        log("Unknown worker command : " + request.value(0).toString());
        answerWithoutResult(id);
    }
}

void BgWorker::createBitmap(const QVariant& id, const Message& payload)
{
    auto bytes = WorkerCommands::pictureBytes(payload);
    if (const Message* failure = std::get_if<Message>(&bytes)) {
        answer(id, *failure);
        return;
    }
    if (inWorker_) {
        answer(id, WorkerCommands::decodePicture(std::get<QByteArray>(bytes), payload));
        return;
    }
    // The stand-by decodes on a later turn, as a worker would answer later.
    platform::files::MainThread::post(
        [this, alive = std::weak_ptr<int>(alive_), id, payload, picture = std::get<QByteArray>(bytes)] {
            if (!alive.expired())
                answer(id, WorkerCommands::decodePicture(picture, payload));
        });
}

void BgWorker::answer(const QVariant& id, const Message& result) { send({id, QVariant(result)}); }

void BgWorker::answerWithoutResult(const QVariant& id) { send({id}); }

void BgWorker::send(const Message& answer)
{
    if (inWorker_)
        answers_.send(answer);
    else if (debuggerReceverFunction_)
        debuggerReceverFunction_(answer);
}

void BgWorker::log(const QString& text) const
{
    if (inWorker_)
        Worker::debugLog(text);
    else
        TamriskLogger::log(text);
}

} // namespace wrokersJob
