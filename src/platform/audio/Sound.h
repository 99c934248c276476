#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform::audio {

// One playing instance of a sound. It reports its end once, when it plays to
// the end of the sound; a stopped channel reports nothing more.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // Milliseconds into the sound.
    virtual double position() const = 0;
    // 0..1, before the output's global volume.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;

    std::function<void()> onComplete;
};

// A sound loaded from an address: a web address (http, https), a file: URL
// or a plain path. Loading starts with load() and ends in exactly one of the
// two notices; after close() none comes.
class Sound {
public:
    // The rate of the decoded samples: 32-bit float, two channels interleaved.
    static constexpr int sampleRate = 44100;
    static constexpr int bytesPerSample = 8;

    virtual ~Sound() = default;

    virtual void load(const QString& address) = 0;
    virtual void close() = 0;
    virtual qint64 bytesLoaded() const = 0;
    virtual qint64 bytesTotal() const = 0;
    // Milliseconds; 0 until loading has completed.
    virtual double length() const = 0;
    // A new instance from `startMs` at `volume`; null when the sound cannot play.
    virtual std::shared_ptr<SoundChannel> play(double startMs, double volume) = 0;
    // `samples` decoded samples from the start in the format above, silence
    // past the end of the sound; nothing when it cannot be decoded.
    virtual QByteArray extract(qint64 samples) = 0;

    std::function<void()> onComplete;
    std::function<void(const QString& error)> onError;
};

// The device's sound output: makes sounds and holds the global volume, which
// scales every channel.
class SoundOutput {
public:
    using Factory = std::function<std::unique_ptr<Sound>()>;

    static std::unique_ptr<Sound> createSound();
    static double volume();
    static void setVolume(double volume);
    // Tells the output's listeners (the channels) that the volume changed.
    static void onVolumeChanged(std::function<void()> listener, const void* owner);
    static void removeVolumeListener(const void* owner);

    // Replaces the platform's sounds (tests use scripted ones); an empty
    // factory puts the platform's back.
    static void install(Factory factory);
};

} // namespace platform::audio
