#pragma once

#include "platform/media/VideoSinkFeed.h"
#include "platform/media/VideoStream.h"

#include <QObject>

#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace platform::media {

// A stream played by Qt Multimedia over GStreamer, its pictures through a
// video sink, its sound through an audio output of its own.
class QtVideoStream : public QObject, public VideoStream {
    Q_OBJECT
public:
    QtVideoStream();
    ~QtVideoStream() override;

    void play(const QString& address) override;
    void pause() override;
    void resume() override;
    void seek(double seconds) override;
    void close() override;
    double time() const override;
    qint64 bytesLoaded() const override { return bytes_; }
    qint64 bytesTotal() const override { return bytes_; }
    double volume() const override;
    void setVolume(double volume) override;

private:
    void statusChanged(int status);
    void seekableChanged(bool seekable);
    void frameArrived(const QImage& frame);
    void describeWhenKnown();
    void failed(const QString& error);

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    VideoSinkFeed feed_;
    std::optional<double> duration_;
    QSize size_;
    qint64 bytes_ = 0;
    bool described_ = false;
    bool open_ = false;
    std::optional<qint64> pendingSeek_; // milliseconds
};

} // namespace platform::media
