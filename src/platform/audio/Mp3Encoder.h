#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::audio {

// Turns a WAV file's bytes (16-bit PCM, mono or stereo, at a sample rate MP3
// knows) into MPEG layer III bytes at 128 kbit/s. Anything else is refused
// with a message in `error`.
class Mp3Encoder {
public:
    static std::optional<QByteArray> fromWave(const QByteArray& wave, QString* error = nullptr);
};

} // namespace platform::audio
