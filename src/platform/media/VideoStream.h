#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace platform::media {

// What a stream tells of its video once it has read enough of it.
struct VideoDescription {
    double width = 0;
    double height = 0;
    double duration = 0; // seconds
};

// A video played progressively from a web address or a file, without a media
// server. It starts playing at play(); the description comes once, before
// the end or an error; frames go to the frame handler as they are shown.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    // A web address (http, https), a file: URL or a plain path.
    virtual void play(const QString& address) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double seconds) = 0;
    // Stops and lets the address go; nothing is reported afterwards.
    virtual void close() = 0;

    // Seconds from the start.
    virtual double time() const = 0;
    // Bytes of the address read and in all; 0 while unknown (a web stream
    // does not tell its size).
    virtual qint64 bytesLoaded() const = 0;
    virtual qint64 bytesTotal() const = 0;
    // 0..1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    std::function<void(const VideoDescription&)> onMetaData;
    // Played to the end.
    std::function<void()> onComplete;
    std::function<void(const QString& error)> onError;
    // Each new picture of the video.
    std::function<void(const QImage&)> onFrame;
};

// Makes the platform's streams; tests install scripted ones.
class VideoStreams {
public:
    using Factory = std::function<std::unique_ptr<VideoStream>()>;
    static std::unique_ptr<VideoStream> create();
    // An empty factory puts the platform's back.
    static void install(Factory factory);
};

} // namespace platform::media
