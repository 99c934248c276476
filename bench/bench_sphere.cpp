// The media viewer's sphere in a 700 x 900 area: 120 drag frames, each
// drawing the 3600 x 1800 picture onto the 700-wide disc, against a smoothed
// QPainter draw of the same picture into the same square in the same run.
// The frame budget at 60 fps is 16.7 ms.
#include "darkBox/SphereRender.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

constexpr int frames = 120;
constexpr int radius = 350;

const QImage& picture()
{
    static const QImage image = [] {
        QImage made(3600, 1800, QImage::Format_RGB32);
        for (int y = 0; y < made.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x)
                line[x] = qRgb((x / 7) & 0xFF, (y / 5) & 0xFF, ((x ^ y) / 3) & 0xFF);
        }
        return made;
    }();
    return image;
}

void BM_SphereDragFrames(benchmark::State& state)
{
    darkBox::SphereRender sphere(picture());
    for (auto _ : state) {
        for (int f = 0; f < frames; ++f) {
            QImage disc = sphere.render(radius, f * 1.5, (f % 40) - 20);
            benchmark::DoNotOptimize(disc.constBits());
        }
    }
}

void BM_SmoothDrawReference(benchmark::State& state)
{
    QImage target(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int f = 0; f < frames; ++f) {
            target.fill(Qt::transparent);
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(0, 0, 2 * radius, 2 * radius), picture());
            painter.end();
            benchmark::DoNotOptimize(target.constBits());
        }
    }
}

} // namespace

BENCHMARK(BM_SphereDragFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmoothDrawReference)->Unit(benchmark::kMillisecond)->UseRealTime();
