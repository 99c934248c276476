#include "platform/graphics/BoxBlur.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace platform::graphics {

namespace {

using Sums = std::array<quint32, 4>;

void add(Sums& to, QRgb p)
{
    to[0] += quint32(qAlpha(p));
    to[1] += quint32(qRed(p));
    to[2] += quint32(qGreen(p));
    to[3] += quint32(qBlue(p));
}

void take(Sums& from, QRgb p)
{
    from[0] -= quint32(qAlpha(p));
    from[1] -= quint32(qRed(p));
    from[2] -= quint32(qGreen(p));
    from[3] -= quint32(qBlue(p));
}

// out[x] = the sums of the row's pixels in [x - left, x - left + size).
void rowSums(const QRgb* line, int w, int size, int left, Sums* out)
{
    Sums window{};
    for (int x = std::max(0, -left); x < std::min(w, size - left - 1); ++x)
        add(window, line[x]);
    for (int x = 0; x < w; ++x) {
        const int entering = x - left + size - 1;
        const int leaving = x - left - 1;
        if (entering >= 0 && entering < w)
            add(window, line[entering]);
        if (leaving >= 0 && leaving < w)
            take(window, line[leaving]);
        out[x] = window;
    }
}

// The columns' running sums moved one row down: `entering` added, `leaving`
// taken away (either may be none). Sums wrap as unsigned, so the order of the
// two does not matter. Restricted pointers let the compiler use vectors.
void slideColumns(std::vector<Sums>& columns, const Sums* entering, const Sums* leaving)
{
    quint32* __restrict sums = columns.front().data();
    const quint32* __restrict in = entering != nullptr ? entering->data() : nullptr;
    const quint32* __restrict out = leaving != nullptr ? leaving->data() : nullptr;
    const size_t count = columns.size() * 4;
    if (in != nullptr && out != nullptr)
        for (size_t i = 0; i < count; ++i)
            sums[i] += in[i] - out[i];
    else if (in != nullptr)
        for (size_t i = 0; i < count; ++i)
            sums[i] += in[i];
    else if (out != nullptr)
        for (size_t i = 0; i < count; ++i)
            sums[i] -= out[i];
}

// The rounded mean of a box's sum, by a multiplication: with
// m = ceil(2^48 / area), (n * m) >> 48 is n / area exactly while
// n * area < 2^48, which holds for the sums of 8-bit channels (n < 256 area)
// over boxes of up to 2^20 pixels; larger ones divide.
class ByArea {
public:
    explicit ByArea(quint32 area)
        : area_(area), multiplier_(((quint64(1) << 48) + area - 1) / area)
    {
    }
    int operator()(quint32 sum) const
    {
        const quint32 n = sum + area_ / 2;
        return int(area_ <= (quint32(1) << 20) ? (quint64(n) * multiplier_) >> 48 : n / area_);
    }

private:
    quint32 area_;
    quint64 multiplier_;
};

// One pass: box sums along rows kept whole, then summed down the columns and
// divided once, so the result is the exact rounded mean of the box. The
// columns are summed a row at a time, all of them together, so the sums are
// read and the image written in the order they lie in memory.
void blurPass(QImage& image, int boxWidth, int boxHeight)
{
    const int w = image.width();
    const int h = image.height();
    const int left = (boxWidth - 1) / 2;
    const int up = (boxHeight - 1) / 2;
    // Every sum is written before it is read: no need to clear them first.
    const auto rows = std::make_unique_for_overwrite<Sums[]>(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        rowSums(reinterpret_cast<const QRgb*>(image.constScanLine(y)), w, boxWidth, left, &rows[size_t(y) * size_t(w)]);
    const auto row = [&](int y) -> const Sums* { return y >= 0 && y < h ? &rows[size_t(y) * size_t(w)] : nullptr; };
    std::vector<Sums> columns(size_t(w), Sums{});
    for (int y = std::max(0, -up); y < std::min(h, boxHeight - up - 1); ++y)
        slideColumns(columns, row(y), nullptr);
    const ByArea mean(quint32(boxWidth) * quint32(boxHeight));
    for (int y = 0; y < h; ++y) {
        slideColumns(columns, row(y - up + boxHeight - 1), row(y - up - 1));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const Sums& s = columns[size_t(x)];
            out[x] = qRgba(mean(s[1]), mean(s[2]), mean(s[3]), mean(s[0]));
        }
    }
}

}  // namespace

void boxBlur(QImage& image, int width, int height, int passes)
{
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == 1 && height == 1)
        return;
    for (int i = 0; i < passes; ++i)
        blurPass(image, width, height);
}

}  // namespace platform::graphics
