#pragma once

#include "platform/workers/Channel.h"
#include "platform/workers/Message.h"
#include "platform/workers/Worker.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace wrokersJob {

// Carries out the worker commands. A request is [command, request id,
// payload]; the answer is [request id, result list]. Inside a background
// worker it takes its two channels by name and answers on the answer channel;
// in the application it is the stand-by that answers while the workers do not
// run, through the function it was made with.
class BgWorker
{
public:
    using Message = platform::workers::Message;

    static constexpr int id_jsonParser = 1;
    static constexpr int id_byteToBitmap = 2;
    static constexpr int id_base64ToByte = 3;
    static constexpr int id_byteToBase64 = 4;
    static constexpr int id_wave2mp3 = 5; // in the workers only

    static inline const QString requestChannelName = QStringLiteral("senderChannel_fromMainProject");
    static inline const QString answerChannelName = QStringLiteral("receiverChannel_fromMainProject");

    // The in-process stand-by.
    explicit BgWorker(std::function<void(const Message&)> debuggerReceverFunction = {});
    // The build that runs inside a background worker.
    explicit BgWorker(const platform::workers::Worker::Channels& channels);

    // What a background worker runs when it starts.
    static std::shared_ptr<void> startInWorker(const platform::workers::Worker::Channels& channels);

    void handleCommandMessage(const Message& request);

private:
    void createBitmap(const QVariant& id, const Message& payload);
    void answer(const QVariant& id, const Message& result);
    void answerWithoutResult(const QVariant& id);
    void send(const Message& answer);
    void log(const QString& text) const;

    const bool inWorker_;
    std::function<void(const Message&)> debuggerReceverFunction_;
    platform::workers::Channel answers_;
    // The stand-by's delayed answers are dropped once it is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace wrokersJob
