/*
 * Loads an address and turns the bytes that arrive between timer ticks into speeds. The loader's
 * callbacks open the test, count bytes and notice an early end, while tick() takes the samples.
 * Both ways of finishing meet in end(), which stores the result before it tells the listeners.
 */
#include "nativeClasses/player/BandwidthTester.h"

#include "TamriskLogger.h"
#include "platform/events/TimerEvent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace nativeClasses::player {

using platform::events::Callback;
using platform::events::Event;
using platform::events::TimerEvent;

BandwidthTester::BandwidthTester(double latency, const QString& URL_Path)
    : address_(URL_Path)
    , factor_(1 - latency)
{
    loader_.onStatus = [this](int status) { opened(status); };
    loader_.onProgress = [this](qint64 received, qint64) { bytesNow_ = received; };
    // stop() clears opened_ after an error status, so the end of such an answer does not pass for
    // a fast download.
    loader_.onComplete = [this](const platform::net::HttpResponse&) {
        if (opened_)
            finishedEarly();
    };
    timer_.addEventListener(TimerEvent::TIMER, Callback::bind(this, &BandwidthTester::tick));
}

void BandwidthTester::start()
{
    // Ends a running test first, so that its late bytes do not count in the new one.
    stop();
    samples_.clear();
    bytesNow_ = bytesAtLastTick_ = 0;
    lastSpeed_ = peak_ = result_ = 0;
    platform::net::HttpRequest request;
    request.url = QUrl(address_);
    loader_.load(request);
}

void BandwidthTester::stop()
{
    timer_.reset();
    loader_.close();
    opened_ = false;
}

void BandwidthTester::opened(int status)
{
    if (status < 200 || status > 299) {
        TamriskLogger::log("The bandwidth test file answered with the status", status);
        stop();
        return;
    }
    opened_ = true;
    timer_.start();
}

// With a latency of 0, 250000 new bytes give 2000 kbit/s; a latency of 0.1 lowers that to 1800.
void BandwidthTester::tick()
{
    // 125 bytes in one second are one kilobit per second.
    lastSpeed_ = int(std::floor(double(bytesNow_ - bytesAtLastTick_) / 125 * factor_));
    bytesAtLastTick_ = bytesNow_;
    samples_.append(lastSpeed_);
    dispatchEvent(Event(TEST));
    if (samples_.size() < sampleCount)
        return;
    // Descending order puts the peak first: 3000, 2000 and 1000 give a mean of 2000 and a peak of
    // 3000.
    std::sort(samples_.begin(), samples_.end(), std::greater<int>());
    const double mean = double(std::accumulate(samples_.begin(), samples_.end(), qint64(0))) / samples_.size();
    end(int(std::round(mean)), samples_.first());
}

void BandwidthTester::finishedEarly()
{
    std::sort(samples_.begin(), samples_.end(), std::greater<int>());
    const int largest = samples_.isEmpty() ? 0 : samples_.first();
    end(fasterThanMeasured, largest > 0 ? largest : fasterThanMeasured);
}

void BandwidthTester::end(int result, int peak)
{
    // Stopped before the event goes out, so a listener may start the next test at once.
    stop();
    result_ = result;
    peak_ = peak;
    dispatchEvent(Event(BAND_TESTED));
}

} // namespace nativeClasses::player
