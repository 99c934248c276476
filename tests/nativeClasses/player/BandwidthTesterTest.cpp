/*
 * Checks the speed that BandwidthTester works out from the progress of a download. The tests start
 * the tester, then call the connection's status, progress and completion notices by hand while
 * moving a manual clock, so each sample has a known number of bytes. The events it sends are
 * collected by type, which shows how many samples were taken and that the result came once. A last
 * test downloads from a local server instead.
 */
#include "nativeClasses/player/BandwidthTester.h"

#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

using nativeClasses::player::BandwidthTester;
using platform::events::Callback;

namespace {

// Tests drive the connection's notices themselves; the address never answers.
class BandwidthTesterTest : public ManualRuntimeTest {
protected:
    BandwidthTester tester{0, QStringLiteral("https://video.example/test.mp4")};
    QStringList events;
    Callback record = [this](platform::events::Event* event) { events << event->type(); };

    BandwidthTesterTest()
    {
        tester.addEventListener(BandwidthTester::TEST, record);
        tester.addEventListener(BandwidthTester::BAND_TESTED, record);
    }

    // Each second brings that many more bytes.
    void secondsBringing(const QList<qint64>& perSecond)
    {
        // Progress reports the total received so far, so the bytes are summed up. Each report
        // comes before the clock moves, so the sample at the end of that second includes it.
        qint64 total = 0;
        for (qint64 bytes : perSecond) {
            total += bytes;
            tester.connection().onProgress(total, -1);
            advance(BandwidthTester::sampleMs);
        }
    }
};

TEST_F(BandwidthTesterTest, ThreeSamplesOfASecondGiveTheirRoundedMean)
{
    struct Case {
        double latency;
        QList<qint64> perSecond;
        QList<int> samples; // largest first
        int result;
    };
    // 50000 bytes in a second are 50000 x 8 / 1000 = 400 kbit/s, and a latency of 0.5 halves that
    // to 200. In the last case 50124 bytes give 400.992 and 100 bytes give 0.8, cut to 400 and 0,
    // and their mean with the third sample, 133.3, becomes 133.
    const Case cases[] = {
        {0, {50000, 40000, 30000}, {400, 320, 240}, 320},
        {0, {30000, 50000, 40000}, {400, 320, 240}, 320},
        {0.5, {50000, 40000, 30000}, {200, 160, 120}, 160},
        {0, {50124, 100, 0}, {400, 0, 0}, 133},
    };
    for (const Case& c : cases) {
        events.clear();
        tester.setLatency(c.latency);
        tester.start();
        // Time before the status must not count, so sampling starts with the opened connection and
        // not with start.
        advance(5000);
        EXPECT_TRUE(events.isEmpty()) << "no sample before the connection opens";
        tester.connection().onStatus(200);
        secondsBringing(c.perSecond);
        advance(5000);

        EXPECT_EQ(tester.samples(), c.samples);
        EXPECT_EQ(tester.getBandwidth(), c.result);
        EXPECT_EQ(tester.getPeak(), c.samples.first());
        EXPECT_EQ(events, (QStringList{"test", "test", "test", "tested"}));
    }
}

TEST_F(BandwidthTesterTest, ADownloadDoneEarlyIsFasterThanMeasured)
{
    // The result is 10000 in each case, but the peak keeps a measured speed: 12500 bytes are 100
    // kbit/s, so the last case has 100. With no sample, or only one of zero, the peak is 10000
    // too.
    for (const auto& [perSecond, peak] : {std::pair{QList<qint64>{}, 10000}, std::pair{QList<qint64>{0}, 10000},
                                          std::pair{QList<qint64>{6250, 12500}, 100}}) {
        events.clear();
        tester.start();
        tester.connection().onStatus(200);
        secondsBringing(perSecond);
        tester.connection().onComplete({200, {}});
        advance(5000);

        EXPECT_EQ(tester.getBandwidth(), 10000);
        EXPECT_EQ(tester.getPeak(), peak);
        EXPECT_EQ(events.count("tested"), 1);
    }
}

TEST_F(BandwidthTesterTest, AnErrorAnswerOpensNoConnectionAndGivesNoResult)
{
    tester.start();
    tester.connection().onStatus(404);
    tester.connection().onComplete({404, "missing"});
    advance(5000);
    EXPECT_FALSE(tester.connectionOpened());
    EXPECT_TRUE(events.isEmpty());
}

TEST(BandwidthTesterOverTheNetwork, AFileThatArrivesAtOnceGivesTheFastestResult)
{
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    StandIn server;
    ASSERT_TRUE(server.start());
    BandwidthTester tester(0, server.url(QStringLiteral("/api/mainapi/About")).toString());
    bool tested = false;
    tester.addEventListener(BandwidthTester::BAND_TESTED, Callback([&tested] { tested = true; }));
    // The test does not advance the manual clock itself, so the result has to come from the
    // finished download and not from three timed samples.
    tester.start();
    ASSERT_TRUE(pumpUntil([&tested] { return tested; }));
    EXPECT_EQ(tester.getBandwidth(), 10000);
}

} // namespace
