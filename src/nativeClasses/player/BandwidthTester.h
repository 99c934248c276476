#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Timer.h"

#include <QList>
#include <QString>

namespace nativeClasses::player {

// Measures the download speed of one address: once the connection is open it
// takes a sample each second, three in all, of what arrived in that second,
// and the result is their mean. A download that ends before the three seconds
// are up was faster than any sample can tell and gives 10000 kbit/s.
//
// An error answer is no measurement: its connection does not count as open,
// so a test of a missing file gives no result rather than the best.
class BandwidthTester : public platform::events::EventDispatcher {
    Q_OBJECT
public:
    // After each sample.
    static inline const QString TEST = QStringLiteral("test");
    // When the test is over.
    static inline const QString BAND_TESTED = QStringLiteral("tested");

    static constexpr int sampleMs = 1000;
    static constexpr int sampleCount = 3;
    static constexpr int fasterThanMeasured = 10000;

    explicit BandwidthTester(double latency = 0, const QString& URL_Path = QString());

    void setLatency(double latency) { factor_ = 1 - latency; }
    void setAddress(const QString& URL_Path) { address_ = URL_Path; }

    void start();
    // Stops loading and sampling; no result follows.
    void stop();

    bool connectionOpened() const { return opened_; }
    // In kbit/s.
    int getBandwidth() const { return result_; }
    int getPeak() const { return peak_; }
    int last_speed() const { return lastSpeed_; }
    // Largest first once the test is over.
    const QList<int>& samples() const { return samples_; }

    // The download, for those who watch or drive it.
    platform::net::HttpLoader& connection() { return loader_; }

private:
    void opened(int status);
    void tick();
    void finishedEarly();
    void end(int result, int peak);

    QString address_;
    double factor_;
    platform::net::HttpLoader loader_;
    platform::runtime::Timer timer_{sampleMs, sampleCount};
    qint64 bytesNow_ = 0;
    qint64 bytesAtLastTick_ = 0;
    bool opened_ = false;
    QList<int> samples_;
    int lastSpeed_ = 0;
    int peak_ = 0;
    int result_ = 0;
};

} // namespace nativeClasses::player
