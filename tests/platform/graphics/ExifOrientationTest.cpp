/*
 * Checks which JPEG bytes readExifOrientation accepts and what it reports. The inputs are built in
 * memory: a small encoded picture gets hand-made segments inserted, whose bodies are sound,
 * damaged or cut short. There are three kinds of answer: a readable directory with an orientation,
 * a readable directory without a usable one, and the default ExifOrientation when no directory can
 * be read.
 */
#include "platform/graphics/ExifOrientation.h"

#include "platform/graphics/ImageCodec.h"

#include "support/ExifJpeg.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace platform::graphics;
using namespace exifJpeg;

namespace {

QByteArray plainJpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return encodeJpeg(image, 80);
}

QByteArray jpegWith(const QByteArray& segments) { return insert(plainJpeg(), segments); }

// The fields are tag, type, count and value: tag 0x0112 is the orientation, type 3 a short, and 6
// the value expected back.
const Entry turnedRight{0x0112, 3, 1, 6};
const Entry width{0x0100, 4, 1, 640};

} // namespace

TEST(ExifOrientation, ReadsTheEntryOfTheFirstDirectoryInBothByteOrders)
{
    // XMP travels under the same marker, 0xE1, as EXIF, so the reader must look at how a segment's
    // body begins and go on if it is another kind. The length is spelled out because of the zero
    // byte inside the text.
    const QByteArray xmp = segment(0xE1, QByteArray("http://ns.example.com/xmp/\0<x/>", 32));
    // The width entry comes first in the big-endian case, so the reader has to step over it. A
    // value of 77 comes back unchanged, leaving the range check to the caller, while a wrong type
    // or a count of 0 leaves the value empty.
    const struct {
        const char* name;
        QByteArray bytes;
        ExifOrientation expected;
    } cases[] = {
        {"big endian", jpegWith(segment(0xE1, exifBody(tiff(true, {width, turnedRight})))), {true, 6}},
        {"little endian", jpegWith(segment(0xE1, exifBody(tiff(false, {{0x0112, 3, 1, 8}})))), {true, 8}},
        {"after other segments", jpegWith(xmp + segment(0xE2, "ICC") + segment(0xE1, exifBody(tiff(false, {turnedRight})))),
         {true, 6}},
        {"fill bytes before the marker", jpegWith(QByteArray("\xFF\xFF", 2) + segment(0xE1, exifBody(tiff(true, {turnedRight})))),
         {true, 6}},
        {"no orientation entry", jpegWith(segment(0xE1, exifBody(tiff(true, {width})))), {true, std::nullopt}},
        {"an empty directory", jpegWith(segment(0xE1, exifBody(tiff(false, {})))), {true, std::nullopt}},
        {"orientation not a short", jpegWith(segment(0xE1, exifBody(tiff(true, {{0x0112, 4, 1, 6}})))),
         {true, std::nullopt}},
        {"orientation with no value", jpegWith(segment(0xE1, exifBody(tiff(true, {{0x0112, 3, 0, 6}})))),
         {true, std::nullopt}},
        {"out-of-range value kept", jpegWith(segment(0xE1, exifBody(tiff(true, {{0x0112, 3, 1, 77}})))), {true, 77}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readExifOrientation(c.bytes), c.expected) << c.name;
}

TEST(ExifOrientation, WhatHoldsNoReadableDirectoryCountsAsNoExif)
{
    // A sound block to spoil one byte at a time: bytes 0 and 1 give the byte order, 2 and 3 the
    // number 42, 4 to 7 the directory's offset, and 8 and 9 its entry count.
    const QByteArray good = tiff(true, {turnedRight});
    QByteArray badOrder = good;
    badOrder[0] = 'X';
    QByteArray badMagic = good;
    badMagic[3] = 43;
    QByteArray directoryBeyond = good;
    // The offset becomes 200, in a block of 8 + 2 + 12 + 4 = 26 bytes.
    directoryBeyond[7] = char(200);
    QByteArray directoryInHeader = good;
    // Offset 2 lies inside the 8-byte header.
    directoryInHeader[7] = 2;
    QByteArray tooManyEntries = good;
    // Nine entries would take 9 x 12 = 108 bytes, and the block has room for one.
    tooManyEntries[9] = 9;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Takes the end marker off, adds the segment behind the image data and puts the marker back.
    // The reader has to stop looking where the image data starts.
    const QByteArray afterImageData = plainJpeg().chopped(2) + segment(0xE1, exifBody(good)) + "\xFF\xD9";

    // A segment's length counts its own two bytes, so the declared length of 1 in the table can't
    // be true.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain JPEG", plainJpeg()},
        {"PNG", encodePng(picture)},
        {"nothing", QByteArray()},
        {"start marker only", QByteArray("\xFF\xD8", 2)},
        {"APP1 that is not EXIF", jpegWith(segment(0xE1, QByteArray("Exif\0", 5) + good))},
        {"bad byte order", jpegWith(segment(0xE1, exifBody(badOrder)))},
        {"bad magic number", jpegWith(segment(0xE1, exifBody(badMagic)))},
        {"directory past the segment", jpegWith(segment(0xE1, exifBody(directoryBeyond)))},
        {"directory inside the header", jpegWith(segment(0xE1, exifBody(directoryInHeader)))},
        {"entries past the segment", jpegWith(segment(0xE1, exifBody(tooManyEntries)))},
        {"EXIF after the image data", afterImageData},
        {"length below two", jpegWith(segment(0xE1, exifBody(good), 1))},
        {"garbage between segments", jpegWith(QByteArray("junk") + segment(0xE1, exifBody(good)))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readExifOrientation(c.bytes), ExifOrientation{}) << c.name;
}

TEST(ExifOrientation, NeverReadsPastTheSegmentOrTheBytes)
{
    // The segment's length ends it before its directory's entry, though the
    // entry's bytes follow in the file.
    const QByteArray body = exifBody(tiff(true, {turnedRight}));
    // The true length is the 32 body bytes plus 2. Taking off 8 drops the next-directory word and
    // the last four bytes of the entry, which hold its value.
    const QByteArray shortSegment = jpegWith(segment(0xE1, body, int(body.size()) + 2 - 8));
    EXPECT_EQ(readExifOrientation(shortSegment), ExifOrientation{});

    // Every cut of a file through its EXIF segment gives no EXIF, and every
    // cut after it the full answer.
    const QByteArray whole = jpegWith(segment(0xE1, body));
    // Two bytes of start marker, four of segment marker and length, and 32 of body make 38. Cuts
    // up to 33 bytes must therefore give nothing, and those from 34 on the orientation.
    const qsizetype segmentEnd = 2 + 4 + body.size();
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        const ExifOrientation read = readExifOrientation(whole.left(cut));
        if (cut < segmentEnd - 4) // the next-directory word is not needed
            EXPECT_EQ(read, ExifOrientation{}) << cut;
        else
            EXPECT_EQ(read, (ExifOrientation{true, 6})) << cut;
    }
}
