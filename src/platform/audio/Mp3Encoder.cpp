/*
 * Converts a WAV file in memory to MP3 with the shine library. readWave() walks the RIFF chunks
 * and yields interleaved samples with their format, or a message saying why not. fromWave() then
 * checks the sample rate, sets up the encoder, feeds it fixed-size blocks and appends what each
 * call returns, ending with a flush.
 */
#include "platform/audio/Mp3Encoder.h"

#include <QtEndian>

#include <algorithm>
#include <memory>
#include <vector>

extern "C" {
#include <shine/layer3.h>
}

namespace platform::audio {

namespace {

constexpr int bitRate = 128;

struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples; // interleaved
};

quint32 word32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 word16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

std::optional<Pcm> readWave(const QByteArray& wave, QString& error)
{
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") {
        error = QStringLiteral("not a WAV file");
        return std::nullopt;
    }
    Pcm pcm;
    bool haveFormat = false;
    qsizetype at = 12;
    // Each chunk has a four-byte id, a little-endian size and a body; the condition makes sure
    // that id and size can be read.
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const qsizetype size = word32(wave, at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is touched, so that the reads below stay inside the array.
        if (size > wave.size() - body) {
            error = QStringLiteral("WAV chunk runs past the end of the file");
            return std::nullopt;
        }
        // The last field read here ends at byte 16 of the body, hence the least size. Chunks of
        // other kinds are passed over.
        if (id == "fmt " && size >= 16) {
            if (word16(wave, body) != 1 || word16(wave, body + 14) != 16) {
                error = QStringLiteral("only 16-bit PCM WAV files are supported");
                return std::nullopt;
            }
            pcm.channels = word16(wave, body + 2);
            pcm.sampleRate = int(word32(wave, body + 4));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = QStringLiteral("WAV data comes before its format");
                return std::nullopt;
            }
            // Two bytes make a sample; an odd last byte is dropped.
            pcm.samples.resize(size_t(size / 2));
            for (size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = qint16(word16(wave, body + qsizetype(i) * 2));
            if (pcm.channels != 1 && pcm.channels != 2) {
                error = QStringLiteral("only mono and stereo WAV files are supported");
                return std::nullopt;
            }
            return pcm;
        }
        // RIFF pads odd bodies to an even length: after a 5-byte body at 20 the next chunk starts
        // at 26.
        at = body + size + (size & 1);
    }
    error = QStringLiteral("WAV file without format or data");
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> Mp3Encoder::fromWave(const QByteArray& wave, QString* error)
{
    QString problem;
    std::optional<Pcm> pcm = readWave(wave, problem);
    if (pcm && shine_check_config(pcm->sampleRate, bitRate) < 0) {
        problem = QStringLiteral("MP3 has no sample rate of %1 Hz").arg(pcm->sampleRate);
        pcm.reset();
    }
    if (!pcm) {
        if (error)
            *error = problem;
        return std::nullopt;
    }

    shine_config_t config;
    // Goes before mode and bitr are set, since the defaults would overwrite them.
    shine_set_config_mpeg_defaults(&config.mpeg);
    config.wave.channels = pcm->channels == 1 ? PCM_MONO : PCM_STEREO;
    config.wave.samplerate = pcm->sampleRate;
    config.mpeg.mode = pcm->channels == 1 ? MONO : STEREO;
    config.mpeg.bitr = bitRate;
    std::unique_ptr<shine_global_flags, void (*)(shine_t)> encoder(shine_initialise(&config), shine_close);
    if (!encoder) {
        if (error)
            *error = QStringLiteral("the MP3 encoder could not be set up");
        return std::nullopt;
    }

    // The library counts samples per channel, the buffer counts them over all channels: 1152 per
    // pass makes a stereo block of 2304.
    const size_t block = size_t(shine_samples_per_pass(encoder.get())) * size_t(pcm->channels);
    std::vector<int16_t> buffer(block);
    QByteArray mp3;
    int written = 0;
    for (size_t at = 0; at < pcm->samples.size(); at += block) {
        const size_t count = std::min(block, pcm->samples.size() - at);
        // The encoder takes whole blocks only, so the last is filled up with silence: 3000 mono
        // samples in blocks of 1152 leave 696 and 456 zeros.
        std::fill(std::copy_n(pcm->samples.begin() + qsizetype(at), count, buffer.begin()), buffer.end(), 0);
        const unsigned char* data = shine_encode_buffer_interleaved(encoder.get(), buffer.data(), &written);
        // The returned bytes belong to the encoder, so they are copied before its next call.
        mp3.append(reinterpret_cast<const char*>(data), written);
    }
    // Fetches what the encoder still holds back; without it the end of the stream would be
    // missing.
    const unsigned char* tail = shine_flush(encoder.get(), &written);
    mp3.append(reinterpret_cast<const char*>(tail), written);
    return mp3;
}

} // namespace platform::audio
