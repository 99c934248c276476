/*
 * Builds a small Motion-JPEG AVI in memory and returns its bytes. The integer helpers write
 * little-endian fields, the chunk writer puts a tag and size before its data, and the list writer
 * is a chunk whose data opens with a kind. The film is assembled from the inside out, so each size
 * is taken from finished data and no field is patched afterwards.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

#include <vector>

// Video files for the tests: a Motion-JPEG AVI written here, frame by frame.

namespace videofiles {

inline QByteArray u32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}
inline QByteArray u16(quint16 value)
{
    QByteArray bytes(2, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}
inline QByteArray chunk(const QByteArray& fourcc, const QByteArray& data)
{
    QByteArray out = fourcc + u32(quint32(data.size())) + data;
    // RIFF chunks start on even offsets, but the size field leaves the pad byte out: 5 bytes of
    // data give size 5 and 14 bytes in all.
    if (data.size() % 2 != 0)
        out += '\0';
    return out;
}
inline QByteArray list(const QByteArray& kind, const QByteArray& data) { return chunk("LIST", kind + data); }

// Each frame a flat colour that walks round the hue circle.
inline QByteArray motionJpegAvi(int width, int height, int fps, int frames)
{
    std::vector<QByteArray> jpegs;
    for (int i = 0; i < frames; ++i) {
        QImage picture(width, height, QImage::Format_RGB32);
        // With 4 frames the hues are 0, 90, 180 and 270.
        picture.fill(QColor::fromHsv(i * 360 / frames % 360, 200, 220));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 90);
        jpegs.push_back(buffer.data());
    }
    const auto w = quint32(width), h = quint32(height), n = quint32(frames);
    // The first field is microseconds per frame, 40000 at 25 fps, so fps must not be zero.
    const QByteArray avih = u32(1000000 / quint32(fps)) + u32(0) + u32(0) + u32(0x10) + u32(n) + u32(0) + u32(1) +
                            u32(0) + u32(w) + u32(h) + QByteArray(16, 0);
    const QByteArray strh = QByteArray("vids") + "MJPG" + u32(0) + u16(0) + u16(0) + u32(0) + u32(1) +
                            u32(quint32(fps)) + u32(0) + u32(n) + u32(0) + u32(0xFFFFFFFF) + u32(0) + u16(0) +
                            u16(0) + u16(quint16(w)) + u16(quint16(h));
    const QByteArray strf = u32(40) + u32(w) + u32(h) + u16(1) + u16(24) + "MJPG" + u32(w * h * 3) + u32(0) + u32(0) +
                            u32(0) + u32(0);
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (const QByteArray& jpeg : jpegs) {
        // Offsets count from the "movi" tag, so the first is 4. The entry must be written before
        // its chunk is appended, or it would point past the frame.
        index += QByteArray("00dc") + u32(0x10) + u32(quint32(4 + movi.size())) + u32(quint32(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    const QByteArray body = "AVI " + hdrl + list("movi", movi) + chunk("idx1", index);
    return "RIFF" + u32(quint32(body.size())) + body;
}

} // namespace videofiles
