/*
 * Checks encoding to PNG and JPEG and decoding back, with all images made in memory. PNG must
 * return the exact pixels and JPEG only close ones. decodeImage reports a JPEG's EXIF orientation
 * beside the image but leaves the pixels unturned; oriented does the turning as a separate step.
 * Input it does not accept yields no image and an error text.
 */
#include "platform/graphics/ImageCodec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

using namespace platform::graphics;

namespace {

// Opaque, so JPEG has no alpha to lose, and wider than high, so a quarter turn shows in the size.
QImage gradient()
{
    QImage image(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(x * 16, y * 32, 128, 255));
    return image;
}

// A JPEG whose EXIF block says "turn 90 degrees clockwise" (orientation 6).
QByteArray jpegTurnedRight()
{
    const QByteArray jpeg = encodeJpeg(gradient(), 90);
    // The length, 8 + 2 + 12 + 4 = 26, must be given, as the text would otherwise end at the first
    // zero byte.
    const QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08"      // big-endian header, first directory at 8
                          "\x00\x01"                          // one entry
                          "\x01\x12\x00\x03\x00\x00\x00\x01"  // orientation, short, one value
                          "\x00\x06\x00\x00"                  // 6
                          "\x00\x00\x00\x00",                 // no next directory
                          26);
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    // The length field counts its own two bytes: 6 + 26 + 2 = 34, written high byte first.
    const int length = int(body.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
    // The segment goes right behind the two-byte start marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

}  // namespace

TEST(ImageCodec, PngRoundTripsExactly)
{
    const QByteArray png = encodePng(gradient());
    ASSERT_FALSE(png.isEmpty());
    const auto decoded = decodeImage(png);
    ASSERT_TRUE(decoded);
    // Converted first, because QImages in different formats compare unequal even when their
    // colours match.
    EXPECT_EQ(decoded->image.convertToFormat(QImage::Format_ARGB32), gradient());
    EXPECT_EQ(decoded->orientation, QImageIOHandler::TransformationNone);
}

TEST(ImageCodec, FastPngCompressionStillCompressesAndRoundTrips)
{
    QImage photo(256, 192, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * x + y) % 256, (x + 3 * y) % 256, (x ^ y) % 256));
    const QByteArray fast = encodePng(photo, true);
    const QByteArray usual = encodePng(photo);
    const qsizetype raw = photo.sizeInBytes();
    // Fast: larger than the usual level, far below the stored pixels.
    EXPECT_GT(fast.size(), usual.size());
    // The raw size is 256 x 192 x 4 = 196608 bytes. Three quarters of it, 147456, is what dropping
    // the alpha byte alone would give, so staying below that takes real compression.
    EXPECT_LT(fast.size(), raw * 3 / 4);
    const auto decoded = decodeImage(fast);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image.convertToFormat(QImage::Format_ARGB32), photo);
}

TEST(ImageCodec, JpegQualityShowsInSizeAndStaysClose)
{
    const QByteArray low = encodeJpeg(gradient(), 10);
    const QByteArray high = encodeJpeg(gradient(), 95);
    ASSERT_FALSE(low.isEmpty());
    EXPECT_LT(low.size(), high.size());
    const auto decoded = decodeImage(high);
    ASSERT_TRUE(decoded);
    // The source has red 8 x 16 = 128 and green 4 x 32 = 128 here; the margin of 12 allows for
    // JPEG's losses.
    const QRgb p = decoded->image.pixel(8, 4);
    EXPECT_NEAR(qRed(p), 128, 12);
    EXPECT_NEAR(qGreen(p), 128, 12);
}

TEST(ImageCodec, DecodesTheFirstFrameOfAGif)
{
    // One red pixel.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);
    const auto decoded = decodeImage(gif);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image.pixel(0, 0), 0xFFFF0000u);
}

TEST(ImageCodec, ReadsTheExifOrientationWithoutApplyingIt)
{
    const QByteArray jpeg = jpegTurnedRight();
    EXPECT_EQ(imageOrientation(jpeg), QImageIOHandler::TransformationRotate90);
    const auto decoded = decodeImage(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->orientation, QImageIOHandler::TransformationRotate90);
    // Still 16 x 8, so decoding has not turned the image. The next line turns it, and the sides
    // swap to 8 x 16.
    EXPECT_EQ(decoded->image.size(), QSize(16, 8));
    EXPECT_EQ(oriented(decoded->image, decoded->orientation).size(), QSize(8, 16));
}

TEST(ImageCodec, RefusesBrokenAndOtherFormats)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // A well-formed image, so it must be refused for its format and not for damage.
    ASSERT_TRUE(QImageWriter(&buffer, "bmp").write(gradient()));
    // The PNG signature and header chunk take 33 bytes, so 40 keep the image's size readable but
    // none of its pixels.
    const QByteArray truncatedPng = encodePng(gradient()).left(40);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"), bmp,
                                    truncatedPng}) {
        // Made anew for each input, so a message from an earlier one can't satisfy the check.
        QString error;
        EXPECT_FALSE(decodeImage(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}
