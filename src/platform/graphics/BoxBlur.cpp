#include "platform/graphics/BoxBlur.h"

#include <QImage>

#include <array>
#include <vector>

namespace platform::graphics {

namespace {

using Sums = std::array<quint32, 4>;

Sums channels(QRgb p)
{
    return {quint32(qAlpha(p)), quint32(qRed(p)), quint32(qGreen(p)), quint32(qBlue(p))};
}

// One pass: box sums along rows kept whole, then summed down the columns and
// divided once, so the result is the exact rounded mean of the box.
void blurPass(QImage& image, int boxWidth, int boxHeight)
{
    const int w = image.width();
    const int h = image.height();
    const int left = (boxWidth - 1) / 2;
    const int up = (boxHeight - 1) / 2;
    std::vector<Sums> rows(size_t(w) * size_t(h), Sums{});
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        Sums window{};
        // Slide a window [x - left, x - left + boxWidth) along the row.
        for (int x = -left; x < boxWidth - left - 1; ++x)
            if (x >= 0 && x < w)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] += channels(line[x])[size_t(c)];
        for (int x = 0; x < w; ++x) {
            const int entering = x - left + boxWidth - 1;
            const int leaving = x - left - 1;
            if (entering >= 0 && entering < w)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] += channels(line[entering])[size_t(c)];
            if (leaving >= 0 && leaving < w)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] -= channels(line[leaving])[size_t(c)];
            rows[size_t(y) * size_t(w) + size_t(x)] = window;
        }
    }
    const quint32 area = quint32(boxWidth) * quint32(boxHeight);
    for (int x = 0; x < w; ++x) {
        Sums window{};
        for (int y = -up; y < boxHeight - up - 1; ++y)
            if (y >= 0 && y < h)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] += rows[size_t(y) * size_t(w) + size_t(x)][size_t(c)];
        for (int y = 0; y < h; ++y) {
            const int entering = y - up + boxHeight - 1;
            const int leaving = y - up - 1;
            if (entering >= 0 && entering < h)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] += rows[size_t(entering) * size_t(w) + size_t(x)][size_t(c)];
            if (leaving >= 0 && leaving < h)
                for (int c = 0; c < 4; ++c)
                    window[size_t(c)] -= rows[size_t(leaving) * size_t(w) + size_t(x)][size_t(c)];
            Sums mean;
            for (int c = 0; c < 4; ++c)
                mean[size_t(c)] = (window[size_t(c)] + area / 2) / area;
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(int(mean[1]), int(mean[2]), int(mean[3]), int(mean[0]));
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
