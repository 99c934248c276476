#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SourceBytes.h"

#include <QObject>

namespace platform::audio {

struct MemoryPlayer;

// A sound played by Qt Multimedia over GStreamer: the bytes are held in
// memory, every channel is a media player with an audio output of its own
// (never one without: a player with no output stalls), and samples come from
// an audio decoder.
class QtSound : public QObject, public Sound {
    Q_OBJECT
public:
    QtSound();
    ~QtSound() override;

    void load(const QString& address) override;
    void close() override;
    qint64 bytesLoaded() const override { return loaded_; }
    qint64 bytesTotal() const override { return total_; }
    double length() const override { return length_; }
    std::shared_ptr<SoundChannel> play(double startMs, double volume) override;
    QByteArray extract(qint64 samples) override;

private:
    void bytesArrived(const QByteArray& bytes);
    void probed(double length);
    void dropProbe();
    void failed(const QString& error);

    SourceBytes source_;
    QByteArray bytes_;
    QString address_;
    qint64 loaded_ = 0;
    qint64 total_ = 0;
    double length_ = 0;
    bool complete_ = false;
    std::unique_ptr<MemoryPlayer> probe_;
};

} // namespace platform::audio
