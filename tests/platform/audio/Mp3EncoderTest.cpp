/*
 * Encodes generated WAV data to MP3 in memory and counts the resulting frames, then checks that
 * unusable input gives no value but does give an error text.
 */
#include "platform/audio/Mp3Encoder.h"

#include "support/AudioFiles.h"

#include <gtest/gtest.h>

using platform::audio::Mp3Encoder;

TEST(Mp3Encoder, TurnsMonoAndStereoWaveIntoLayer3Frames)
{
    for (int channels : {1, 2}) {
        QString error;
        const auto mp3 = Mp3Encoder::fromWave(toneWave(44100, channels, 1.0), &error);
        ASSERT_TRUE(mp3.has_value()) << error.toStdString();
        // One second is about 38 frames of 1152 samples.
        EXPECT_GE(layer3Frames(*mp3), 38) << "channels " << channels;
    }
}

TEST(Mp3Encoder, RefusesWhatItCannotEncode)
{
    // In the truncated case, a tenth of a second of stereo needs thousands of bytes, so the 60
    // that are kept break off the sample data almost at once.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"not a WAV", QByteArray("JFIF not a wave at all")},
        {"8-bit samples", toneWave(44100, 1, 0.1, 8)},
        {"sample rate MP3 lacks", toneWave(12345, 1, 0.1)},
        {"truncated", toneWave(44100, 2, 0.1).left(60)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(Mp3Encoder::fromWave(c.bytes, &error).has_value()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}
