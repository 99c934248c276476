/*
 * Sends commands to the worker code in both ways it can run: as a module on a background worker,
 * reached through two channels, and as a stand-by object that is called directly and answers
 * through a callback. A request is the command, an id and a payload. The answer starts with the
 * same id, followed by a result list unless the command is not known. Module answers have to be
 * pumped for, while the stand-by gives most of its answers within the call.
 */
#include "wrokersJob/BgWorker.h"

#include "platform/files/File.h"
#include "platform/workers/Worker.h"

#include "support/AudioFiles.h"
#include "support/EventPump.h"
#include "wrokersJob/WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::files::File;
using platform::workers::Channel;
using platform::workers::Message;
using platform::workers::Worker;
using wrokersJob::BgWorker;

namespace {

// The worker module's build on a background worker of its own.
class ModuleWorker
{
public:
    ModuleWorker() : worker_(BgWorker::startInWorker)
    {
        // Both channels are shared and the receiver is in place before the worker starts, so the
        // module finds its channels and no early answer is missed.
        worker_.setSharedChannel(BgWorker::requestChannelName, requests_);
        worker_.setSharedChannel(BgWorker::answerChannelName, answers_);
        answers_.receive([this](const Message& answer) { received_.append(answer); });
        worker_.start();
    }

    // The whole answer [request id, result list] to one request.
    Message ask(int command, const QVariant& payload)
    {
        const int id = nextId_++;
        requests_.send({command, id, payload});
        const bool answered = pumpUntil([&] { return !received_.isEmpty(); });
        EXPECT_TRUE(answered);
        // One request is under way at a time, so the first message received belongs to it. Without
        // an answer the message is empty and its id reads as 0, which fails the next check as
        // well, because ids start at 7.
        Message answer = answered ? received_.takeFirst() : Message{};
        EXPECT_EQ(answer.value(0).toInt(), id);
        return answer;
    }
    // Only the result list. It is empty when the answer holds nothing but the id.
    Message result(int command, const QVariant& payload) { return ask(command, payload).value(1).toList(); }

private:
    Worker worker_;
    Channel requests_, answers_;
    QList<Message> received_;
    int nextId_ = 7;
};

} // namespace

TEST(BgWorker, ModuleTurnsAWaveFileIntoAnMp3File)
{
    QTemporaryDir dir;
    const File file = File(dir.path()).child(QStringLiteral("voice.wav"));
    ASSERT_TRUE(file.writeAll(toneWave(44100, 1, 0.5)));
    ModuleWorker module;
    const Message result = module.result(BgWorker::id_wave2mp3, file.nativePath());
    // The answer is the path that was sent: the MP3 data replaces the wave data in the same file,
    // and so the file is read again below.
    ASSERT_EQ(result, Message{file.nativePath()});
    EXPECT_GT(layer3Frames(file.readAll().value_or(QByteArray())), 10);

    ASSERT_TRUE(file.writeAll("not a wave"));
    const Message refused = module.result(BgWorker::id_wave2mp3, file.nativePath());
    // A file that is not a wave is answered with a single text instead of silence, so the caller
    // always has something to receive.
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].typeId(), QMetaType::QString);
}

TEST(BgWorker, ModuleAnswersOddRequestsWithoutAValue)
{
    ModuleWorker module;
    // These three commands do not accept a byte array as payload. The result is a list with one
    // null value, unlike the broken JSON below, which is answered with a text.
    for (int command : {BgWorker::id_base64ToByte, BgWorker::id_byteToBase64, BgWorker::id_wave2mp3}) {
        const Message result = module.result(command, QByteArray("bytes, not a path"));
        ASSERT_EQ(result.size(), 1) << command;
        EXPECT_TRUE(result[0].isNull()) << command;
    }
    EXPECT_EQ(module.ask(99, QString()).size(), 1); // the request id alone
    const Message json = module.result(BgWorker::id_jsonParser, QStringLiteral(R"({"a":[1,"b"]})"));
    EXPECT_EQ(json.value(0).toMap().value(QStringLiteral("a")).toList(), (QVariantList{1, QStringLiteral("b")}));
    const Message broken = module.result(BgWorker::id_jsonParser, QStringLiteral("{not json"));
    ASSERT_EQ(broken.size(), 1);
    EXPECT_EQ(broken[0].typeId(), QMetaType::QString);
}

TEST(BgWorker, StandByAnswersWithinTheCallAndLacksTheMp3Command)
{
    QList<Message> answers;
    BgWorker standBy([&](const Message& answer) { answers.append(answer); });
    standBy.handleCommandMessage({BgWorker::id_jsonParser, 3, QStringLiteral("[true]")});
    // There is no pumping before this check, so the answer must have come during the call.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0], (Message{3, QVariantList{QVariantList{true}}}));

    standBy.handleCommandMessage({BgWorker::id_wave2mp3, 4, QStringLiteral("/tmp/x.wav")});
    ASSERT_EQ(answers.size(), 2);
    // The stand-by treats the MP3 command as one it does not know and sends back the id alone.
    EXPECT_EQ(answers[1], Message{4});

    // A picture is decoded on a later turn; a file that cannot be read is
    // answered at once.
    standBy.handleCommandMessage({BgWorker::id_byteToBitmap, 5, QVariantList{testPng(8, 6), false, 0, 0, true, 0}});
    standBy.handleCommandMessage({BgWorker::id_byteToBitmap, 6, QVariantList{QStringLiteral("/no/such.png")}});
    ASSERT_EQ(answers.size(), 3);
    // Request 6 overtakes request 5: the unreadable path fails at once, while the picture is still
    // waiting for its turn. Callers must match answers by id and not by order.
    EXPECT_EQ(answers[2].value(0).toInt(), 6);
    EXPECT_TRUE(answers[2].value(1).toList().value(0).toString().startsWith(
        QStringLiteral("load byte error for image target /no/such.png : ")));
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 4; }));
    // The result holds the pixels, the width and the height, so skipping the first entry leaves 8
    // and 6.
    EXPECT_EQ(answers[3].value(1).toList().mid(1), (QVariantList{8, 6}));
}
