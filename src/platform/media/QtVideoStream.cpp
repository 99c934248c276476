/*
 * Drives a QMediaPlayer and turns its signals and the sink's frames into the stream's callbacks.
 * play() resets the per-video state and sets open_, which gates what comes after: once close() or
 * a failure clears it, late signals are dropped. Duration and size may become known at different
 * moments, so both the status and frame handlers collect them and then try to describe the video.
 */
#include "platform/media/QtVideoStream.h"

#include "platform/media/MediaBackend.h"
#include "platform/net/WebAddress.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>

#include <utility>

namespace platform::media {

QtVideoStream::QtVideoStream()
{
    // This must come before the audio output and player are made, since Qt reads the back end's
    // name when it first loads one.
    chooseMediaBackend();
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    player_->setVideoSink(feed_.sink());
    feed_.onFrame = [this](const QImage& frame) { frameArrived(frame); };
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
    connect(player_.get(), &QMediaPlayer::seekableChanged, this, [this](bool seekable) { seekableChanged(seekable); });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { failed(text); });
}

QtVideoStream::~QtVideoStream()
{
    onFrame = nullptr;
    player_->stop();
    // feed_ is declared after player_ and so destroyed first; the player must let go of its sink
    // before that.
    player_->setVideoSink(nullptr);
}

void QtVideoStream::play(const QString& address)
{
    duration_.reset();
    size_ = {};
    described_ = false;
    pendingSeek_.reset();
    open_ = true;
    const QUrl given(address);
    QUrl url;
    if (net::isWebAddress(address)) {
        url = given;
        // A web address reports 0 bytes, meaning unknown; a file reports its full size as both
        // loaded and total.
        bytes_ = 0;
    } else {
        const QString path = given.isLocalFile() ? given.toLocalFile() : address;
        url = QUrl::fromLocalFile(path);
        bytes_ = QFileInfo(path).size();
    }
    player_->setSource(url);
    player_->play();
}

void QtVideoStream::pause()
{
    if (open_)
        player_->pause();
}

void QtVideoStream::resume()
{
    if (open_)
        player_->play();
}

// The player drops a position asked for before its media can seek, as it can
// be while the first picture is coming: the seek waits for it.
void QtVideoStream::seek(double seconds)
{
    if (!open_)
        return;
    if (player_->isSeekable()) {
        // Seconds become whole milliseconds, the fraction cut off: 1.2345 gives 1234.
        player_->setPosition(qint64(seconds * 1000));
        pendingSeek_.reset();
    } else {
        pendingSeek_ = qint64(seconds * 1000);
    }
}

void QtVideoStream::seekableChanged(bool seekable)
{
    // The waiting seek is emptied as it is applied, so a later seekable signal does not jump back
    // to it.
    if (seekable && open_ && pendingSeek_)
        player_->setPosition(*std::exchange(pendingSeek_, std::nullopt));
}

void QtVideoStream::close()
{
    // Cleared before stop(), so signals raised by stopping are already ignored.
    open_ = false;
    player_->stop();
    player_->setSource(QUrl());
}

// A waiting seek counts as the current time: after seek(2.5) on media that cannot seek yet, this
// gives 2.5.
double QtVideoStream::time() const { return double(pendingSeek_.value_or(player_->position())) / 1000; }

double QtVideoStream::volume() const { return output_->volume(); }

void QtVideoStream::setVolume(double volume) { output_->setVolume(float(std::clamp(volume, 0.0, 1.0))); }

void QtVideoStream::statusChanged(int status)
{
    if (!open_)
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!duration_ && player_->duration() > 0)
            duration_ = double(player_->duration()) / 1000;
        if (!size_.isValid())
            size_ = player_->metaData().value(QMediaMetaData::Resolution).toSize();
        describeWhenKnown();
        break;
    // open_ stays true at the end, so resume() and seek() still reach the player.
    case QMediaPlayer::EndOfMedia:
        if (onComplete)
            onComplete();
        break;
    case QMediaPlayer::InvalidMedia:
        failed(player_->errorString());
        break;
    default:
        break;
    }
}

void QtVideoStream::frameArrived(const QImage& frame)
{
    if (!open_)
        return;
    // The first frame supplies the size when the metadata had none; a size already found is kept.
    if (!size_.isValid())
        size_ = frame.size();
    if (!duration_ && player_->duration() > 0)
        duration_ = double(player_->duration()) / 1000;
    describeWhenKnown();
    if (onFrame)
        onFrame(frame);
}

// Width and height may only be known from the first picture.
void QtVideoStream::describeWhenKnown()
{
    if (described_ || !duration_ || !size_.isValid())
        return;
    // Set before the callback, so the description is given once per play() even if the handler
    // leads back here.
    described_ = true;
    if (onMetaData)
        onMetaData({double(size_.width()), double(size_.height()), *duration_});
}

void QtVideoStream::failed(const QString& error)
{
    if (!open_)
        return;
    // One failure may arrive both as an error signal and as InvalidMedia; clearing open_ first
    // lets just the first be reported.
    open_ = false;
    player_->stop();
    if (onError)
        onError(error.isEmpty() ? QStringLiteral("the video cannot be played") : error);
}

} // namespace platform::media
