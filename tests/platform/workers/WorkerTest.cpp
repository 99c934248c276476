/*
 * Covers the message channels, the workers that use them and the conversion of JSON values into
 * message values. A worker's body runs on the worker's thread, finds its channels by name and
 * installs a receiver, after which both sides talk only by messages. Delivery needs a running
 * event loop, so the tests pump theirs until the expected answers are there.
 */
#include "platform/data/Json.h"
#include "platform/workers/Channel.h"
#include "platform/workers/Message.h"
#include "platform/workers/Worker.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <stdexcept>

using platform::workers::Channel;
using platform::workers::Message;
using platform::workers::Worker;

namespace {

// A worker that answers every message on "in" with [its first value + 1,
// whether it ran off the main thread] on "out".
Worker::Body echoBody(QThread* mainThread)
{
    return [mainThread](const Worker::Channels& channels) -> std::shared_ptr<void> {
        Channel in = channels.value(QStringLiteral("in"));
        Channel out = channels.value(QStringLiteral("out"));
        // The body returns before the messages are answered, so the receiver keeps its own copy of
        // the out channel instead of a reference to a local.
        in.receive([out, mainThread](const Message& m) mutable {
            out.send({m.value(0).toInt() + 1, QThread::currentThread() != mainThread});
        });
        return nullptr;
    };
}

} // namespace

TEST(Channel, MessagesWaitForTheReceiverAndArriveInOrderAsCopies)
{
    Channel channel(QStringLiteral("c"));
    EXPECT_EQ(channel.name(), QStringLiteral("c"));
    const QByteArray bytes("block of bytes");
    channel.send({1, bytes, QVariantList{QStringLiteral("nested"), true}});
    channel.send({2});
    QList<Message> received;
    channel.receive([&](const Message& m) { received.append(m); });
    EXPECT_TRUE(received.isEmpty()); // through the event loop, never inside send
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0].value(0).toInt(), 1);
    EXPECT_EQ(received[0].value(1).toByteArray(), bytes);
    // QByteArray normally shares its data between copies, so a different address shows that the
    // channel made a deep copy.
    EXPECT_NE(received[0].value(1).toByteArray().constData(), bytes.constData());
    EXPECT_EQ(received[0].value(2).toList().value(0).toString(), QStringLiteral("nested"));
    EXPECT_EQ(received[1].value(0).toInt(), 2);

    channel.close();
    // A message sent after the close is dropped; pumping shows that it does not arrive late
    // either.
    channel.send({3});
    pumpPending();
    EXPECT_EQ(received.size(), 2);
}

TEST(Worker, RunsOnItsOwnThreadAndTalksThroughItsChannels)
{
    Worker worker(echoBody(QThread::currentThread()));
    Channel in, out;
    // The body looks its channels up when it runs, so both are set before the start.
    worker.setSharedChannel(QStringLiteral("in"), in);
    worker.setSharedChannel(QStringLiteral("out"), out);
    QList<Worker::State> states;
    worker.onStateChange = [&](Worker::State s) { states.append(s); };
    QList<Message> answers;
    out.receive([&](const Message& m) {
        EXPECT_TRUE(m.value(1).toBool());
        answers.append(m);
    });
    // The early message must also be answered first: 41 gives 42, then 9 gives 10.
    in.send({41}); // before the start: waits for the worker
    EXPECT_EQ(worker.state(), Worker::State::New);
    worker.start();
    in.send({9});
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].value(0).toInt(), 42);
    EXPECT_EQ(answers[1].value(0).toInt(), 10);
    EXPECT_EQ(worker.state(), Worker::State::Running);
    EXPECT_EQ(states, QList<Worker::State>{Worker::State::Running});
}

TEST(Worker, ABodyThatThrowsLeavesItTerminated)
{
    Worker worker([](const Worker::Channels&) -> std::shared_ptr<void> { throw std::runtime_error("no module"); });
    worker.start();
    // The exception must stay inside the worker and show up only as its final state.
    ASSERT_TRUE(pumpUntil([&] { return worker.state() == Worker::State::Terminated; }));
}

TEST(Message, ValueTreesBecomeMessageValues)
{
    const auto value = platform::data::Json::parse(uR"({"a":[1,2.5,"x",null,true],"b":{"c":"d"}})");
    ASSERT_TRUE(value.has_value());
    const QVariant converted = platform::workers::toMessageValue(*value);
    const QVariantMap map = converted.toMap();
    const QVariantList a = map.value(QStringLiteral("a")).toList();
    // The null keeps its place in the list, so there are five entries and true stays at index 4.
    ASSERT_EQ(a.size(), 5);
    EXPECT_EQ(a[0].toLongLong(), 1);
    EXPECT_EQ(a[1].toDouble(), 2.5);
    EXPECT_EQ(a[2].toString(), QStringLiteral("x"));
    EXPECT_TRUE(a[3].isNull());
    EXPECT_TRUE(a[4].toBool());
    EXPECT_EQ(map.value(QStringLiteral("b")).toMap().value(QStringLiteral("c")).toString(), QStringLiteral("d"));
}
