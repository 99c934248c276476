#pragma once

#include "platform/workers/Message.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform::workers {

// A named one-way message channel between two threads. Copies of a Channel
// are handles to the same channel. Each message is copied on sending and
// arrives through the event loop of the thread that receives, one at a time,
// in the order sent; messages sent before anyone receives wait for the
// receiver.
class Channel {
public:
    explicit Channel(const QString& name = {});

    QString name() const;
    // From any thread.
    void send(const Message& message);
    // Messages arrive on the calling thread from now on. One receiver per channel.
    void receive(std::function<void(const Message&)> handler);
    // Nothing arrives any more.
    void close();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace platform::workers
