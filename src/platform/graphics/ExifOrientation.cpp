#include "platform/graphics/ExifOrientation.h"

#include <QByteArrayView>

namespace platform::graphics {

namespace {

constexpr uchar markerStart = 0xFF;
constexpr uchar startOfImage = 0xD8;
constexpr uchar app1 = 0xE1;
constexpr uchar startOfScan = 0xDA;
constexpr uchar endOfImage = 0xD9;
constexpr quint16 tiffMagic = 42;
constexpr quint16 orientationTag = 0x0112;
constexpr quint16 shortType = 3;
constexpr qint64 entrySize = 12;

// Markers that stand alone, without a length: restarts and TEM.
bool standsAlone(uchar marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Numbers of the TIFF block in its own byte order; a read that would leave
// the block gives none.
class TiffBlock {
public:
    TiffBlock(QByteArrayView bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::optional<quint32> number(qint64 at, int width) const
    {
        if (at < 0 || at + width > bytes_.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            const quint32 byte = uchar(bytes_[at + (bigEndian_ ? i : width - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    std::optional<quint32> u16(qint64 at) const { return number(at, 2); }
    std::optional<quint32> u32(qint64 at) const { return number(at, 4); }
    qint64 size() const { return bytes_.size(); }

private:
    QByteArrayView bytes_;
    bool bigEndian_;
};

// The TIFF block of the first EXIF APP1 segment, cut at the segment's end
// (or at the end of the bytes, for a file cut short). Segments are walked up
// to the image data; EXIF comes before it.
std::optional<QByteArrayView> exifTiffBlock(QByteArrayView jpeg)
{
    static const QByteArrayView exifHeader("Exif\0\0", 6);
    if (jpeg.size() < 2 || uchar(jpeg[0]) != markerStart || uchar(jpeg[1]) != startOfImage)
        return std::nullopt;
    qint64 at = 2;
    while (at + 2 <= jpeg.size()) {
        if (uchar(jpeg[at]) != markerStart)
            return std::nullopt;
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == markerStart) { // a fill byte before the marker
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == startOfScan || marker == endOfImage || at + 4 > jpeg.size())
            return std::nullopt;
        const qint64 length = qint64(uchar(jpeg[at + 2])) << 8 | uchar(jpeg[at + 3]);
        if (length < 2)
            return std::nullopt;
        const qint64 bodyStart = at + 4;
        const qint64 end = std::min(at + 2 + length, qint64(jpeg.size()));
        const QByteArrayView body = jpeg.sliced(bodyStart, end - bodyStart);
        if (marker == app1 && body.startsWith(exifHeader))
            return body.sliced(exifHeader.size());
        at += 2 + length;
    }
    return std::nullopt;
}

ExifOrientation readDirectory(QByteArrayView tiff)
{
    if (tiff.size() < 8)
        return {};
    const QByteArrayView order = tiff.first(2);
    if (order != QByteArrayView("MM") && order != QByteArrayView("II"))
        return {};
    const TiffBlock block(tiff, order == QByteArrayView("MM"));
    if (block.u16(2) != tiffMagic)
        return {};
    const std::optional<quint32> directory = block.u32(4);
    const std::optional<quint32> count = directory ? block.u16(*directory) : std::nullopt;
    if (!count || *directory < 8 || *directory + 2 + *count * entrySize > block.size())
        return {};
    ExifOrientation result{true, std::nullopt};
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 entry = *directory + 2 + i * entrySize;
        if (block.u16(entry) != orientationTag)
            continue;
        if (block.u16(entry + 2) == shortType && block.u32(entry + 4).value_or(0) >= 1)
            result.orientation = quint16(*block.u16(entry + 8));
        break;
    }
    return result;
}

}  // namespace

ExifOrientation readExifOrientation(const QByteArray& bytes)
{
    const std::optional<QByteArrayView> tiff = exifTiffBlock(QByteArrayView(bytes));
    return tiff ? readDirectory(*tiff) : ExifOrientation{};
}

}  // namespace platform::graphics
