// The decode step of picture acquisition on a 12-megapixel camera photo
// (4000 x 3000, stored turned: EXIF orientation 6) with the usual 1024 x 768
// limit, against the plain Qt pipeline that does the same work in the same
// run: decode, turn by 90 degrees, smooth scale, JPEG at 70. The decode step
// runs off the application's thread; "main_ms" is the application thread's
// own CPU time per picture.
#include "DeviceImage.h"
#include "platform/graphics/ImageCodec.h"

#include "support/EventPump.h"
#include "support/ExifJpeg.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <ctime>

namespace {

// Smooth shading with fine grain, so that the JPEG holds as much detail as
// a photo does.
const QByteArray& photo()
{
    static const QByteArray bytes = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = int((quint32(x) * 2654435761u ^ quint32(y) * 40503u) >> 28);
                line[x] = qRgb((x / 16 + grain) & 0xFF, (y / 12 + grain) & 0xFF, ((x + y) / 28 + 2 * grain) & 0xFF);
            }
        }
        return exifJpeg::withOrientation(image, 6, 92);
    }();
    return bytes;
}

void BM_DecodeStep(benchmark::State& state)
{
    const QByteArray& bytes = photo();
    double mainMs = 0;
    for (auto _ : state) {
        bool done = false;
        const double before = bench::threadCpuMs();
        DeviceImage::resizeLoadedImage([&done] { done = true; }, DeviceImage::defaultWidth,
                                       DeviceImage::defaultHeight, bytes);
        if (!pumpUntil([&done] { return done; }, 60000))
            state.SkipWithError("the decode step did not call back");
        mainMs += bench::threadCpuMs() - before;
        benchmark::DoNotOptimize(DeviceImage::imageBytes->constData());
    }
    state.counters["main_ms"] = benchmark::Counter(mainMs, benchmark::Counter::kAvgIterations);
    state.counters["width"] = DeviceImage::imageBitmapData->width();
    state.counters["height"] = DeviceImage::imageBitmapData->height();
}

void BM_PlainQtPipeline(benchmark::State& state)
{
    const QByteArray& bytes = photo();
    QSize size;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(false);
        const QImage turned = reader.read().transformed(QTransform().rotate(90));
        const QImage scaled = turned.scaled(1024, 768, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QByteArray jpeg = platform::graphics::encodeJpeg(scaled, 70);
        benchmark::DoNotOptimize(jpeg.constData());
        size = scaled.size();
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

} // namespace

BENCHMARK(BM_PlainQtPipeline)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_DecodeStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
