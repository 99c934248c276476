/*
 * Simulates loading and playing sound without audio output, with time taken from the runtime's
 * clock. Once installed, the factory hands each new sound to its owner and keeps a plain pointer
 * in a shared list, through which the test reports progress, success or failure. After success a
 * sound makes channels, and each channel derives its position from the clock and schedules its own
 * end.
 */
#pragma once

#include "platform/audio/Sound.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

// Sounds on the manual clock: the test finishes or fails the loading; a
// channel's position runs with the clock and it ends when it reaches the
// sound's length.
class ScriptedChannel : public platform::audio::SoundChannel
{
public:
    ScriptedChannel(double startMs, double volume, double lengthMs)
        : clock_(&platform::runtime::Runtime::current()->clock()), start_(startMs), volume_(volume),
          startedAt_(clock_->elapsed())
    {
        // The delay is what remains of the sound: starting at 400 in a sound of 1000 schedules the
        // end after 600. A start past the length gives 0 instead of a negative delay.
        end_ = clock_->schedule(qint64(std::max(0.0, lengthMs - startMs)), 1, [this] {
            end_ = 0;
            stopped_ = true;
            // Worked out directly, because position() returns stoppedAt_ once stopped_ is true.
            stoppedAt_ = start_ + double(clock_->elapsed() - startedAt_);
            if (onComplete)
                onComplete();
        });
    }
    ~ScriptedChannel() override { stop(); }

    double position() const override
    {
        return stopped_ ? stoppedAt_ : start_ + double(clock_->elapsed() - startedAt_);
    }
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    void stop() override
    {
        if (stopped_)
            return;
        // The position has to be read while stopped_ is still false; afterwards position() would
        // return the old stoppedAt_. Stopping by hand does not call onComplete.
        stoppedAt_ = position();
        stopped_ = true;
        if (clock_ && end_ != 0)
            clock_->cancel(end_);
    }
    bool stopped() const { return stopped_; }
    double start() const { return start_; }

private:
    QPointer<platform::runtime::Clock> clock_;
    double start_;
    double volume_;
    qint64 startedAt_;
    double stoppedAt_ = 0;
    bool stopped_ = false;
    platform::runtime::Clock::TimerId end_ = 0;
};

class ScriptedSound : public platform::audio::Sound
{
public:
    // Every sound made while installed, in order; the test drives them.
    static std::vector<ScriptedSound*>& made()
    {
        static std::vector<ScriptedSound*> list;
        return list;
    }
    static void install()
    {
        made().clear();
        platform::audio::SoundOutput::install([] {
            auto sound = std::make_unique<ScriptedSound>();
            // The list does not own the sound. The pointer stays valid because the destructor
            // takes it out again.
            made().push_back(sound.get());
            return sound;
        });
    }
    static void uninstall()
    {
        // The factory goes first, then the list; sounds still held by their owners live on but are
        // no longer listed.
        platform::audio::SoundOutput::install({});
        made().clear();
    }
    ~ScriptedSound() override { std::erase(made(), this); }

    void load(const QString& address) override { address_ = address; }
    void close() override { closed_ = true; }
    qint64 bytesLoaded() const override { return loaded_; }
    qint64 bytesTotal() const override { return total_; }
    double length() const override { return length_; }
    std::shared_ptr<platform::audio::SoundChannel> play(double startMs, double volume) override
    {
        // Until finish() has been called there is nothing to play, and the caller gets null.
        if (!complete_)
            return nullptr;
        auto channel = std::make_shared<ScriptedChannel>(startMs, volume, length_);
        // The sound keeps a share of each channel, so a channel plays on and can be inspected
        // after the caller lets go of it.
        channels.push_back(channel);
        return channel;
    }
    // Each sample's bytes hold its index's low byte, so a test can tell them apart.
    QByteArray extract(qint64 samples) override
    {
        QByteArray bytes;
        // Sample 257, for example, is filled with the value 1, since 257 & 0xFF is 1.
        for (qint64 i = 0; i < samples; ++i)
            bytes += QByteArray(bytesPerSample, char(i & 0xFF));
        return bytes;
    }

    void progress(qint64 loaded, qint64 total)
    {
        loaded_ = loaded;
        total_ = total;
    }
    void finish(double lengthMs)
    {
        // Completion, length and byte counts are all set before the callback, so a handler can
        // call play() straight away.
        complete_ = true;
        length_ = lengthMs;
        progress(1000, 1000);
        if (onComplete)
            onComplete();
    }
    void fail(const QString& error)
    {
        if (onError)
            onError(error);
    }

    const QString& address() const { return address_; }
    bool closed() const { return closed_; }
    std::vector<std::shared_ptr<ScriptedChannel>> channels;

private:
    QString address_;
    qint64 loaded_ = 0;
    qint64 total_ = 0;
    double length_ = 0;
    bool complete_ = false;
    bool closed_ = false;
};
