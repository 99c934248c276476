/*
 * Imitates a video stream whose time is computed from the clock rather than counted. A base time
 * in seconds plus the clock's milliseconds since a mark gives the current time while playing; when
 * paused, the base alone is the time. Changes of play state, seeks and a new duration all rearm
 * one end timer, which stops the stream and reports completion. The control calls are also logged
 * as text, so a test can check their order.
 */
#pragma once

#include "platform/media/VideoStream.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <vector>

// A video stream on the manual clock: the test describes the video, sends
// frames and errors; while it plays its time runs with the clock, and it
// completes when the time reaches the duration.
class ScriptedVideoStream : public platform::media::VideoStream
{
public:
    static std::vector<ScriptedVideoStream*>& made()
    {
        static std::vector<ScriptedVideoStream*> list;
        return list;
    }
    static void install()
    {
        made().clear();
        platform::media::VideoStreams::install([] {
            auto stream = std::make_unique<ScriptedVideoStream>();
            // The caller owns the stream; this plain pointer is removed by the stream's
            // destructor.
            made().push_back(stream.get());
            return stream;
        });
    }
    static void uninstall()
    {
        platform::media::VideoStreams::install({});
        made().clear();
    }

    // How many were made in the run.
    static int& count()
    {
        static int n = 0;
        return n;
    }

    ScriptedVideoStream() : clock_(&platform::runtime::Runtime::current()->clock()) { ++count(); }
    ~ScriptedVideoStream() override
    {
        cancelEnd();
        std::erase(made(), this);
    }

    void play(const QString& address) override
    {
        calls += "play " + address;
        address_ = address;
        open_ = true;
        base_ = 0;
        setPlaying(true);
    }
    void pause() override
    {
        calls += "pause";
        setPlaying(false);
    }
    void resume() override
    {
        calls += "resume";
        setPlaying(true);
    }
    void seek(double seconds) override
    {
        calls += QStringLiteral("seek %1").arg(seconds);
        // Base and mark move together, so time runs on from the new place when playing and rests
        // there when paused. The end timer must follow, as the remaining time has changed.
        base_ = seconds;
        since_ = clock_->elapsed();
        armEnd();
    }
    void close() override
    {
        calls += "close";
        setPlaying(false);
        open_ = false;
    }
    double time() const override
    {
        // With a base of 2 marked at 1000 ms, a clock at 2500 ms gives 2 + 1.5 = 3.5 seconds.
        return playing_ ? base_ + double(clock_->elapsed() - since_) / 1000 : base_;
    }
    qint64 bytesLoaded() const override { return loaded; }
    qint64 bytesTotal() const override { return total; }
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }

    void describe(double width, double height, double duration)
    {
        // The duration may become known after playing has begun, so the end is armed here too,
        // before the listener is told.
        duration_ = duration;
        armEnd();
        if (onMetaData)
            onMetaData({width, height, duration});
    }
    void fail(const QString& error)
    {
        if (onError)
            onError(error);
    }
    void frame(const QImage& image)
    {
        if (onFrame)
            onFrame(image);
    }

    bool isPlaying() const { return playing_; }
    bool isOpen() const { return open_; }
    const QString& address() const { return address_; }
    QStringList calls;
    qint64 loaded = 0;
    qint64 total = 0;

private:
    void setPlaying(bool on)
    {
        // The time so far is folded into the base while playing_ and since_ still hold their old
        // values. Setting either one first would lose or invent the stretch just played.
        base_ = time();
        since_ = clock_->elapsed();
        playing_ = on;
        armEnd();
    }
    void armEnd()
    {
        cancelEnd();
        // Without a known duration the stream plays on with no end.
        if (!playing_ || duration_ <= 0)
            return;
        // The remaining seconds become milliseconds: a duration of 10 at time 4 gives 6000. A seek
        // past the end gives 0.
        end_ = clock_->schedule(qint64(std::max(0.0, duration_ - time()) * 1000), 1, [this] {
            // The timer has fired, so its id is cleared before anything could try to cancel it.
            end_ = 0;
            // Once playing_ is false, time() returns the base, so it is set to exactly the
            // duration.
            base_ = duration_;
            playing_ = false;
            if (onComplete)
                onComplete();
        });
    }
    void cancelEnd()
    {
        // The stream may outlive the clock; the guarded pointer is null then and there is nothing
        // to cancel.
        if (end_ != 0 && clock_)
            clock_->cancel(end_);
        end_ = 0;
    }

    QPointer<platform::runtime::Clock> clock_;
    QString address_;
    double base_ = 0;
    qint64 since_ = 0;
    double duration_ = 0;
    double volume_ = 1;
    bool playing_ = false;
    bool open_ = false;
    platform::runtime::Clock::TimerId end_ = 0;
};
