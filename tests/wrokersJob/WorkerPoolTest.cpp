/*
 * Exercises the pool that spreads work over four background workers and falls back to a stand-by
 * object while they are not running. The fixture puts a module file into a temporary directory and
 * can give a pool with running workers or one that was never set up. Starting goes in steps:
 * setUp() begins to poll for the storage permission, a delay follows once it is granted, and the
 * pool is ready when all workers have reported. Several tests give the same request to both kinds
 * of pool to show that callers can treat them alike.
 */
#include "wrokersJob/WorkerPool.h"

#include "LogCapture.h"
#include "platform/files/File.h"
#include "platform/files/StoragePermission.h"

#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "wrokersJob/WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::files::File;
using platform::files::StoragePermission;
using wrokersJob::WorkerPool;

namespace {

// Collects what one receiver is given.
struct Answers {
    QList<QVariantList> lists;
    // The receiver captures the address of its Answers object, so that object must stay where it
    // is while requests are open. A copy would still write into the first one's list.
    WorkerPool::Receiver receiver{[this](const QVariantList& result) { lists.append(result); }};
    // Returns as soon as there are enough answers and does not notice extra ones, so tests that
    // care about the exact number check the size as well.
    bool waitFor(int count) { return pumpUntil([&] { return lists.size() >= count; }); }
};

class WorkerPoolTest : public ManualRuntimeTest
{
protected:
    // The content is plain text and the pools still start, so it is the presence of a file with
    // this name that counts here.
    WorkerPoolTest() { File(modules.path()).child(WorkerPool::moduleName).writeAll("worker module"); }
    // The permission is set through static functions, so a test that held it back must not leave
    // it that way for the next one.
    ~WorkerPoolTest() override { StoragePermission::restore(); }

    // A pool whose workers all run.
    std::unique_ptr<WorkerPool> runningPool()
    {
        auto pool = std::make_unique<WorkerPool>(modules.path(), false);
        pool->setUp();
        // The clock covers one poll and the start delay. The workers then report through the event
        // loop, which takes pumping and not clock time.
        advance(WorkerPool::permissionPollMs + WorkerPool::startDelayMs);
        EXPECT_TRUE(pumpUntil([&] { return pool->isReady(); }));
        return pool;
    }
    // setUp() is never called on this pool, so no workers start and the stand-by answers
    // everything.
    std::unique_ptr<WorkerPool> standByPool() { return std::make_unique<WorkerPool>(modules.path(), false); }

    QTemporaryDir modules;
};

} // namespace

TEST_F(WorkerPoolTest, StartsFourWorkersOnceThePermissionPollFindsItGranted)
{
    LogCapture log;
    StoragePermission::holdBack();
    WorkerPool pool(modules.path(), false);
    pool.setUp();
    advance(1000);
    Answers early;
    pool.JSONPars(QStringLiteral("[1]"), early.receiver);
    ASSERT_EQ(early.lists.size(), 1); // the stand-by answers within the call
    EXPECT_TRUE(pool.isDebugMode());

    advance(4000); // polls at 2 s and 4 s find no permission; nobody is asked
    pumpPending();
    EXPECT_FALSE(log.contains(QStringLiteral("Ask user for permission")));
    EXPECT_FALSE(log.contains(QStringLiteral("Start Creating threads")));

    // The clock stands at 1 + 4 = 5 seconds, so the grant is not noticed until the next poll one
    // second later, and the start delay runs from there.
    StoragePermission::answer(true);
    advance(1000); // the poll at 6 s grants
    EXPECT_FALSE(log.contains(QStringLiteral("Start Creating threads")));
    advance(WorkerPool::startDelayMs);
    EXPECT_TRUE(log.contains(QStringLiteral("Start Creating threads")));
    EXPECT_TRUE(pool.isDebugMode()); // until all four report that they run
    ASSERT_TRUE(pumpUntil([&] { return pool.isReady(); }));
    EXPECT_FALSE(pool.isDebugMode());
    EXPECT_TRUE(log.contains(QStringLiteral("All workers ready")));
}

TEST_F(WorkerPoolTest, AMissingModuleOrADebuggerKeepsTheStandBy)
{
    // The first pass takes the module away and the second writes it back but reports a debugger.
    // Either condition alone must keep the workers from starting.
    for (const bool debugger : {false, true}) {
        LogCapture log;
        const File module = File(modules.path()).child(WorkerPool::moduleName);
        if (debugger)
            module.writeAll("worker module");
        else
            module.remove();
        WorkerPool pool(modules.path(), debugger);
        pool.setUp();
        advance(WorkerPool::permissionPollMs + WorkerPool::startDelayMs);
        pumpPending();
        EXPECT_FALSE(pool.isActivated()) << debugger;
        EXPECT_TRUE(pool.isDebugMode()) << debugger;
        EXPECT_FALSE(log.contains(QStringLiteral("Start Creating threads"))) << debugger;
        // The line about the missing module is expected in the first pass alone, so the filtered
        // list is empty exactly when debugger is true. The log capture is made anew in each pass
        // for that reason.
        EXPECT_EQ(log.captured().filter(QStringLiteral("bgWork4 is missing")).isEmpty(), debugger) << debugger;
        Answers answers;
        pool.createBitmapFromByte(testPng(4, 4), answers.receiver);
        ASSERT_TRUE(answers.waitFor(1));
        // Three entries are the pixels, the width and the height. A failure would have been a
        // single text.
        EXPECT_EQ(answers.lists[0].size(), 3);
    }
}

TEST_F(WorkerPoolTest, RequestsGoRoundFromTheSecondWorkerAndAnswersFindTheirReceivers)
{
    auto pool = runningPool();
    // Sized once and never grown, because moving the elements would leave their receivers pointing
    // at the old places.
    std::vector<Answers> answers(9);
    std::vector<unsigned> workers;
    for (int i = 0; i < 9; ++i) {
        // Each request asks for a width of its own, 10 to 18, which serves as a label: the width
        // in the answer shows whether it reached the right receiver, in whatever order the workers
        // finish.
        pool->createBitmapFromByte(testPng(40, 30), answers[i].receiver, false, 10 + i);
        workers.push_back(pool->currentWorker() % 4);
    }
    // The counter moves on before a request is sent, so request i goes to worker (i + 1) % 4 and
    // the first one to worker 1.
    EXPECT_EQ(workers, (std::vector<unsigned>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(answers[i].waitFor(1));
        ASSERT_EQ(answers[i].lists.size(), 1);
        EXPECT_EQ(answers[i].lists[0].value(1).toInt(), 10 + i);
    }
}

TEST_F(WorkerPoolTest, PicturesAreSizedAlikeByTheWorkersAndTheStandBy)
{
    auto workers = runningPool();
    auto standBy = standByPool();
    for (WorkerPool* pool : {workers.get(), standBy.get()}) {
        Answers byWidth, inArea;
        // A height of 0 leaves the height to the proportions: 300 * 200 / 400 = 150. At four bytes
        // a pixel that makes 120000 bytes.
        pool->createBitmapFromByte(testPng(400, 300), byWidth.receiver, false, 200, 0);
        pool->createBitmapFromByte(testPng(400, 300), inArea.receiver, true, 200, 200, true);
        ASSERT_TRUE(byWidth.waitFor(1) && inArea.waitFor(1));
        const QVariantList& a = byWidth.lists[0];
        EXPECT_EQ(a.mid(1), (QVariantList{200, 150}));
        EXPECT_EQ(a.value(0).toByteArray().size(), 200 * 150 * 4);
        // Fitted and centred: a transparent band of 25 rows above and below.
        const QVariantList& b = inArea.lists[0];
        // The fitted picture is 200 by 150 in an area of 200 by 200, so it covers rows 25 to 174.
        // Rows 10 and 190 lie in the bands, rows 30 and 169 inside the picture.
        EXPECT_EQ(b.mid(1), (QVariantList{200, 200}));
        EXPECT_EQ(alphaAt(b, 100, 10), 0);
        EXPECT_EQ(alphaAt(b, 100, 30), 255);
        EXPECT_EQ(alphaAt(b, 100, 169), 255);
        EXPECT_EQ(alphaAt(b, 100, 190), 0);
    }

    Answers fromWorker, fromStandBy;
    const QByteArray jpeg = testJpeg(320, 240);
    workers->createBitmapFromByte(jpeg, fromWorker.receiver, false, 160, 0, true, 2);
    standBy->createBitmapFromByte(jpeg, fromStandBy.receiver, false, 160, 0, true, 2);
    ASSERT_TRUE(fromWorker.waitFor(1) && fromStandBy.waitFor(1));
    EXPECT_EQ(fromWorker.lists[0].size(), 3);
    // The whole lists are compared, pixels included, so both ways must decode and scale a JPEG to
    // the very same bytes.
    EXPECT_EQ(fromWorker.lists[0], fromStandBy.lists[0]);
}

TEST_F(WorkerPoolTest, WhatIsNotAPictureIsAnsweredWithOneText)
{
    auto workers = runningPool();
    auto standBy = standByPool();
    QTemporaryDir dir;
    const File text = File(dir.path()).child(QStringLiteral("notes.jpg"));
    text.writeAll("<script>alert(1)</script>");
    for (WorkerPool* pool : {workers.get(), standBy.get()}) {
        Answers bytes, file, missing, tooWide;
        pool->createBitmapFromByte(QByteArray("GIF89a but not really"), bytes.receiver);
        // The file is named by its URL, but the error text is expected to begin with the native
        // path.
        pool->createBitmapFromByte(text.url().toString(), file.receiver);
        pool->createBitmapFromByte(QStringLiteral("/no/such/picture.png"), missing.receiver);
        // The picture itself is good. Its width of 20000 would need 15000 rows, and such a size is
        // refused with a text instead of being drawn.
        pool->createBitmapFromByte(testPng(40, 30), tooWide.receiver, false, 20000, 0);
        ASSERT_TRUE(bytes.waitFor(1) && file.waitFor(1) && missing.waitFor(1) && tooWide.waitFor(1));
        EXPECT_EQ(tooWide.lists[0].size(), 1);
        EXPECT_TRUE(tooWide.lists[0].value(0).toString().startsWith(QStringLiteral("Image loader on worker error : ")));
        EXPECT_EQ(bytes.lists[0].size(), 1);
        EXPECT_TRUE(bytes.lists[0].value(0).toString().startsWith(QStringLiteral("null was false . ")));
        EXPECT_TRUE(file.lists[0].value(0).toString().startsWith(text.nativePath() + " was true . "));
        EXPECT_TRUE(missing.lists[0].value(0).toString().startsWith(
            QStringLiteral("load byte error for image target /no/such/picture.png : ")));
    }
}

TEST_F(WorkerPoolTest, Base64TextIsWrappedByWorkersAndDecodedWholeByBoth)
{
    auto workers = runningPool();
    auto standBy = standByPool();
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i * 7));
    Answers wrapped, oneLine;
    workers->byteToBase64(bytes, wrapped.receiver);
    standBy->byteToBase64(bytes, oneLine.receiver);
    ASSERT_TRUE(wrapped.waitFor(1) && oneLine.waitFor(1));
    const QString wrappedText = wrapped.lists[0].value(0).toString();
    const QString oneLineText = oneLine.lists[0].value(0).toString();
    EXPECT_FALSE(oneLineText.contains(QLatin1Char('\n')));
    const QStringList lines = wrappedText.split(QLatin1Char('\n'));
    // 300 bytes become 300 / 3 * 4 = 400 characters. Five lines of 76 hold 380 of them, and the
    // sixth line has the remaining 20.
    ASSERT_EQ(lines.size(), 6); // 400 characters: five full lines and the rest
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines.join(QString()), oneLineText);

    for (WorkerPool* pool : {workers.get(), standBy.get()}) {
        // Both pools must read both forms, since a text wrapped by a worker may later be decoded
        // by the stand-by, and the other way round.
        for (const QString& text : {wrappedText, oneLineText}) {
            Answers decoded;
            pool->base64ToByte(text, decoded.receiver);
            ASSERT_TRUE(decoded.waitFor(1));
            // The decoded bytes arrive as the path of a file. The test reads that file and then
            // removes it, so that none are left behind.
            const File file(decoded.lists[0].value(0).toString());
            EXPECT_EQ(file.readAll(), bytes);
            file.remove();
        }
    }
}

TEST_F(WorkerPoolTest, RemovingAReceiverDropsItsOldestRequestOnly)
{
    auto pool = standByPool();
    Answers answers;
    pool->createBitmapFromByte(testPng(40, 30), answers.receiver, false, 10);
    pool->createBitmapFromByte(testPng(40, 30), answers.receiver, false, 20);
    // Pictures are decoded on a later turn, so both requests are still open here. Removing the
    // receiver once cancels the older request, for width 10, and leaves the one for width 20.
    EXPECT_TRUE(pool->removeFunction(answers.receiver));
    ASSERT_TRUE(answers.waitFor(1));
    // Gives an answer to the cancelled request the chance to show up before the count is checked.
    pumpPending();
    ASSERT_EQ(answers.lists.size(), 1);
    EXPECT_EQ(answers.lists[0].value(1).toInt(), 20);
    // Both requests are settled by now, so there is nothing left to remove and the result is
    // false.
    EXPECT_FALSE(pool->removeFunction(answers.receiver));
}

TEST_F(WorkerPoolTest, TextThatIsNotJsonIsAFailure)
{
    auto pool = standByPool();
    Answers answers;
    pool->JSONPars(QStringLiteral("{\"a\":"), answers.receiver);
    // The failure arrives within the call, just as a parsed value does, so there is no waiting. A
    // text as the single entry marks it.
    ASSERT_EQ(answers.lists.size(), 1);
    ASSERT_EQ(answers.lists[0].size(), 1);
    EXPECT_EQ(answers.lists[0][0].typeId(), QMetaType::QString);
}
