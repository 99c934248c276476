/*
 * Loads, plays and decodes sounds with Qt Multimedia. load() lets source_ fetch the bytes;
 * bytesArrived() opens them in a probe player just to learn the length, and probed() or failed()
 * tells the owner. Only after that success do play() and extract() work, both from the kept
 * bytes_. Each QtChannel has a MemoryPlayer of its own, so channels overlap freely and do not need
 * the QtSound that made them.
 */
#include "platform/audio/QtSound.h"

#include "platform/media/MediaBackend.h"

#include <QAudioDecoder>
#include <QAudioOutput>
#include <QBuffer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSound, "platform.audio")

namespace platform::audio {

// A media player over an in-memory copy of the sound's bytes. The address
// goes along as a hint of the container's kind.
struct MemoryPlayer {
    MemoryPlayer(const QByteArray& bytes, const QString& address)
        : buffer(new QBuffer), output(new QAudioOutput), player(new QMediaPlayer)
    {
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        player->setAudioOutput(output.get());
        player->setSourceDevice(buffer.get(), QUrl(address));
    }
    // The player lets go of the buffer while both still exist.
    ~MemoryPlayer()
    {
        player->stop();
        player->setSourceDevice(nullptr);
    }
    // Members are destroyed in reverse order, so the player goes before the output and the buffer
    // it uses.
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
};

namespace {

class QtChannel : public SoundChannel {
public:
    QtChannel(const QByteArray& bytes, const QString& address, double startMs, double volume)
        : media_(std::make_unique<MemoryPlayer>(bytes, address)), start_(startMs), volume_(volume)
    {
        applyVolume();
        // The channel's address is the key under which the destructor takes the listener out
        // again.
        SoundOutput::onVolumeChanged([this] { applyVolume(); }, this);
        QObject::connect(media_->player.get(), &QMediaPlayer::mediaStatusChanged, media_->player.get(),
                         [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
    }
    // Without this the output would go on calling a listener that points to a destroyed channel.
    ~QtChannel() override { SoundOutput::removeVolumeListener(this); }

    double position() const override
    {
        // Until playback has started the player knows nothing of the start offset, so start_ is
        // reported.
        return started_ && media_ ? double(media_->player->position()) : start_;
    }
    double volume() const override { return volume_; }
    void setVolume(double volume) override
    {
        volume_ = volume;
        applyVolume();
    }
    void stop() override
    {
        if (!media_)
            return;
        start_ = position();
        // Also holds back a channel stopped while still loading: statusChanged() then ignores
        // LoadedMedia and playback never begins.
        stopped_ = true;
        media_->player->pause();
    }

private:
    void applyVolume()
    {
        // Own and global volume multiply: 0.5 under a global 0.5 gives 0.25. The clamp catches
        // channel volumes outside 0..1, which setVolume() stores as they are.
        if (media_)
            media_->output->setVolume(float(std::clamp(volume_ * SoundOutput::volume(), 0.0, 1.0)));
    }
    void statusChanged(QMediaPlayer::MediaStatus status)
    {
        if (stopped_)
            return;
        // Seeking waits for the loaded media. started_ keeps a repeated LoadedMedia from starting
        // the sound again.
        if (status == QMediaPlayer::LoadedMedia && !started_) {
            started_ = true;
            if (start_ > 0)
                media_->player->setPosition(qint64(start_));
            media_->player->play();
        } else if (status == QMediaPlayer::EndOfMedia) {
            // Set before the callback, so that the end is reported once.
            stopped_ = true;
            if (onComplete)
                onComplete();
        }
    }

    std::unique_ptr<MemoryPlayer> media_;
    double start_;
    double volume_;
    bool started_ = false;
    bool stopped_ = false;
};

// Decodes on a thread of its own with its own event loop, so the caller's
// loop (frames, timers) does not run again inside the call.
QByteArray decode(const QByteArray& bytes, const QString& address, qint64 samples)
{
    // In bytes: one second is 44100 samples of 8 bytes, 352800 in all.
    const qint64 wanted = samples * Sound::bytesPerSample;
    QByteArray out;
    QString error;
    // The lambda may capture locals by reference because wait() below keeps this call from
    // returning before the thread has ended.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // Buffer, decoder and loop are created inside the thread, so they belong to it and its
        // loop serves their signals.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QAudioFormat format;
        format.setSampleRate(Sound::sampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Float);
        QAudioDecoder decoder;
        decoder.setAudioFormat(format);
        decoder.setSourceDevice(&buffer);
        QEventLoop loop;
        QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
            const QAudioBuffer chunk = decoder.read();
            out.append(chunk.constData<char>(), chunk.byteCount());
            // Enough has been decoded; the rest of a long sound is not needed.
            if (out.size() >= wanted)
                loop.quit();
        });
        QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
        QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                         [&](QAudioDecoder::Error) {
                             error = decoder.errorString();
                             loop.quit();
                         });
        decoder.start();
        // A failure inside start() would call quit() before the loop runs, which has no effect,
        // and exec() would then wait for ever.
        if (!decoder.isDecoding() && decoder.error() != QAudioDecoder::NoError)
            error = decoder.errorString();
        else
            loop.exec();
        decoder.stop();
    }));
    thread->start();
    thread->wait();
    // An error discards even the samples already decoded, so the caller gets either the full
    // length or nothing.
    if (!error.isEmpty()) {
        qCWarning(lcSound) << "the sound could not be decoded:" << error << address;
        return {};
    }
    // Resampling may end a sample short of the length: silence makes it up.
    out.resize(wanted, '\0');
    return out;
}

} // namespace

QtSound::QtSound()
{
    // Comes before load() or play() can create this sound's first player.
    media::chooseMediaBackend();
    source_.onProgress = [this](qint64 loaded, qint64 total) {
        loaded_ = loaded;
        total_ = total;
    };
    source_.onComplete = [this](const QByteArray& bytes) { bytesArrived(bytes); };
    source_.onError = [this](const QString& error) { failed(error); };
}

QtSound::~QtSound()
{
    close();
}

void QtSound::load(const QString& address)
{
    address_ = address;
    source_.load(address);
}

void QtSound::close()
{
    source_.close();
    probe_.reset();
}

void QtSound::bytesArrived(const QByteArray& bytes)
{
    bytes_ = bytes;
    // Both counts are set to the real size, whatever progress was reported on the way.
    loaded_ = total_ = bytes.size();
    // The length is known once a player has read the container.
    probe_ = std::make_unique<MemoryPlayer>(bytes_, address_);
    QMediaPlayer* player = probe_->player.get();
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
        // Either status means that the container has been read; the first to come ends the
        // probing, as dropProbe() cuts the connection.
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
            probed(double(player->duration()));
        } else if (status == QMediaPlayer::InvalidMedia) {
            const QString error = player->errorString();
            dropProbe();
            failed(error.isEmpty() ? QStringLiteral("the sound cannot be played") : error);
        }
    });
}

// The probe is still inside its own notice: it goes on the next turn.
void QtSound::dropProbe()
{
    if (!probe_)
        return;
    // No further status of the old probe may reach this object while it waits to be deleted.
    QObject::disconnect(probe_->player.get(), nullptr, this, nullptr);
    // Held by the call itself, so the probe goes also when the sound goes
    // first and the call never runs.
    QMetaObject::invokeMethod(this, [dropped = std::shared_ptr<MemoryPlayer>(probe_.release())] {}, Qt::QueuedConnection);
}

void QtSound::probed(double length)
{
    dropProbe();
    // Keeps onComplete to one call.
    if (complete_)
        return;
    complete_ = true;
    length_ = length;
    if (onComplete)
        onComplete();
}

void QtSound::failed(const QString& error)
{
    if (onError)
        onError(error);
}

// Null until the length is known. The new channel starts by itself once its player has loaded the
// bytes.
std::shared_ptr<SoundChannel> QtSound::play(double startMs, double volume)
{
    if (!complete_)
        return nullptr;
    return std::make_shared<QtChannel>(bytes_, address_, startMs, volume);
}

// Blocks the caller until the decoding thread is done.
QByteArray QtSound::extract(qint64 samples)
{
    if (!complete_ || samples <= 0)
        return {};
    return decode(bytes_, address_, samples);
}

} // namespace platform::audio
