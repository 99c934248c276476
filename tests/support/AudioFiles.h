#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>

// Audio files for the tests: a generated WAV tone and a check of MP3 frames.

// A WAV file of a 440 Hz tone: `bits` is what the header claims; the samples
// are always written as 16-bit PCM.
inline QByteArray toneWave(int sampleRate, int channels, double seconds, int bits = 16)
{
    const auto word = [](quint32 value, int size) {
        QByteArray bytes(4, 0);
        qToLittleEndian(value, bytes.data());
        return bytes.left(size);
    };
    QByteArray data;
    const int frames = int(sampleRate * seconds);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data += word(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / sampleRate))), 2);
    const int blockAlign = channels * bits / 8;
    const QByteArray format = word(1, 2) + word(quint32(channels), 2) + word(quint32(sampleRate), 4) +
                              word(quint32(sampleRate * blockAlign), 4) + word(quint32(blockAlign), 2) +
                              word(quint32(bits), 2);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + word(16, 4) + format + "data" +
                            word(quint32(data.size()), 4) + data;
    return "RIFF" + word(quint32(body.size()), 4) + body;
}

// Walks the MPEG-1 layer III frames from the start; the number of whole
// frames found, or -1 at the first byte that is not a frame header.
inline int layer3Frames(const QByteArray& mp3)
{
    static const int bitRates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int sampleRates[] = {44100, 48000, 32000};
    int frames = 0;
    qsizetype at = 0;
    while (at + 4 <= mp3.size()) {
        const auto b1 = quint8(mp3[at + 1]), b2 = quint8(mp3[at + 2]);
        const bool sync = quint8(mp3[at]) == 0xFF && (b1 & 0xE0) == 0xE0;
        const bool mpeg1Layer3 = ((b1 >> 3) & 3) == 3 && ((b1 >> 1) & 3) == 1;
        const int bitIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3;
        if (!sync || !mpeg1Layer3 || bitIndex == 0 || bitIndex == 15 || rateIndex == 3)
            return -1;
        at += 144000 * bitRates[bitIndex] / sampleRates[rateIndex] + ((b2 >> 1) & 1);
        ++frames;
    }
    return frames;
}
