#pragma once

#include "platform/graphics/ImageCodec.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// Builds JPEG files with EXIF segments of a chosen content, whole or broken.
namespace exifJpeg {

// One directory entry; a short sits in the first two bytes of the value field.
struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    quint32 value;
};

inline constexpr quint16 orientationTag = 0x0112;
inline constexpr quint16 shortType = 3;

inline void put(QByteArray& out, quint32 value, int width, bool big)
{
    for (int i = 0; i < width; ++i)
        out.append(char(value >> (8 * (big ? width - 1 - i : i))));
}

// A TIFF block with one directory at offset 8.
inline QByteArray tiff(bool big, const QList<Entry>& entries)
{
    QByteArray out(big ? "MM" : "II");
    put(out, 42, 2, big);
    put(out, 8, 4, big);
    put(out, quint32(entries.size()), 2, big);
    for (const Entry& e : entries) {
        put(out, e.tag, 2, big);
        put(out, e.type, 2, big);
        put(out, e.count, 4, big);
        if (e.type == shortType) {
            put(out, e.value, 2, big);
            put(out, 0, 2, big);
        } else {
            put(out, e.value, 4, big);
        }
    }
    put(out, 0, 4, big); // no next directory
    return out;
}

// A segment with its marker and length (its true length unless one is given).
inline QByteArray segment(uchar marker, const QByteArray& body, int declaredLength = -1)
{
    const int length = declaredLength >= 0 ? declaredLength : int(body.size()) + 2;
    QByteArray out;
    out.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length & 0xFF));
    return out + body;
}

inline QByteArray exifBody(const QByteArray& tiffBlock) { return QByteArray("Exif\0\0", 6) + tiffBlock; }

// The JPEG with the segments put right after its start marker.
inline QByteArray insert(const QByteArray& jpeg, const QByteArray& segments)
{
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// The picture as a JPEG whose EXIF says it is stored turned by `orientation`.
inline QByteArray withOrientation(const QImage& picture, quint16 orientation, int quality = 90)
{
    const QByteArray jpeg = platform::graphics::encodeJpeg(picture, quality);
    return insert(jpeg, segment(0xE1, exifBody(tiff(true, {{orientationTag, shortType, 1, orientation}}))));
}

} // namespace exifJpeg
