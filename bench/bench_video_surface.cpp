// 300 frames of a 640 x 480 stream through the video surface node (each
// frame handed to the video sink, made a bitmap, drawn smoothed into a
// 768 x 576 view) against drawing the same frames, already images, with
// QPainter the same way. Frames come as the decoder gives them (YUV 4:2:0)
// and, for comparison, as RGB.
#include "platform/display/VideoSurface.h"
#include "platform/media/VideoSinkFeed.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// Must stay a multiple of 30: surfaceOverReference takes turns of 30 with no check of its own, so
// 310 would make its last turn read past the end of the vectors.
constexpr int frames = 300;
const QSize frameSize(640, 480);
const QSize viewSize(768, 576);

QVideoFrame makeFrame(int index, QVideoFrameFormat::PixelFormat format)
{
    QVideoFrame frame(QVideoFrameFormat(frameSize, format));
    // The planes can be written only between map() and unmap().
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        // Planes after the first have half the rows in YUV 4:2:0: 480 for plane 0, then 240 each.
        // The RGB format has a single plane, so the halving never applies to it.
        const int rows = plane == 0 ? frameSize.height() : frameSize.height() / 2;
        // Fills each row, padding included, with one byte value that shifts by 7 per frame, so
        // neighbouring frames differ. Frame 3, plane 1, row 10 gives 21 + 10 + 60 = 91; the mask
        // wraps larger sums into 0 to 255.
        for (int y = 0; y < rows; ++y)
            std::memset(frame.bits(plane) + y * frame.bytesPerLine(plane), (index * 7 + y + plane * 60) & 0xFF,
                        size_t(frame.bytesPerLine(plane)));
    }
    frame.unmap();
    return frame;
}

// Holds every frame twice, as a video frame and as the image made from it, under the same index.
// Converting here keeps that cost out of the reference's time.
struct Clip {
    explicit Clip(QVideoFrameFormat::PixelFormat format)
    {
        for (int i = 0; i < frames; ++i) {
            videoFrames.push_back(makeFrame(i, format));
            images.push_back(videoFrames.back().toImage());
        }
    }
    std::vector<QVideoFrame> videoFrames;
    std::vector<QImage> images;
};

// The first call builds both clips, whichever format is asked for, and later calls reuse them.
// Callers fetch their clip before the timed loop, so the building is not measured.
Clip& clip(QVideoFrameFormat::PixelFormat format)
{
    static Clip yuv(QVideoFrameFormat::Format_YUV420P);
    static Clip rgb(QVideoFrameFormat::Format_RGBX8888);
    return format == QVideoFrameFormat::Format_YUV420P ? yuv : rgb;
}

// A frame goes from the feed's sink through onFrame into the surface, which is then drawn into the
// view. The callback keeps `this`, so a Pipeline must stay where it was built.
struct Pipeline {
    Pipeline() : surface(frameSize.width(), frameSize.height()), view(viewSize, QImage::Format_RGB32)
    {
        surface.setSmoothing(true);
        feed.onFrame = [this](const QImage& frame) { surface.setFrame(frame); };
        // 768 / 640 and 576 / 480 are both 1.2. Without the cast to double, the integer division
        // would give 1 and the surface would be drawn at its own size.
        surface.setScaleX(double(viewSize.width()) / frameSize.width());
        surface.setScaleY(double(viewSize.height()) / frameSize.height());
    }
    void show(const QVideoFrame& frame)
    {
        feed.sink()->setVideoFrame(frame);
        QPainter painter(&view);
        // Draws whatever frame the surface holds by now, so the callback must have run before
        // setVideoFrame returned, or the view would lag a frame.
        platform::render::Renderer::renderNode(painter, surface, {});
    }
    void reference(const QImage& image)
    {
        QPainter painter(&view);
        // Matches the surface's smoothing; without it the reference would scale more cheaply and
        // the ratio would mean little.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), viewSize), image);
    }
    platform::media::VideoSinkFeed feed;
    platform::display::VideoSurface surface;
    QImage view;
};

// The 300 frames through the surface, or drawn as images for reference.
void allFrames(benchmark::State& state, QVideoFrameFormat::PixelFormat format, bool throughSurface)
{
    Pipeline pipeline;
    const Clip& frames300 = clip(format);
    for (auto _ : state)
        for (size_t i = 0; i < size_t(frames); ++i) {
            if (throughSurface)
                pipeline.show(frames300.videoFrames[i]);
            else
                pipeline.reference(frames300.images[i]);
        }
    // Counts single frames, so the items rate reads as frames per second.
    state.SetItemsProcessed(state.iterations() * frames);
}

// The two in turns of 30 frames, so that a busy machine slows both alike:
// "ratio" is the surface's time over the reference's, "msPerFrame" the
// surface's time for one frame.
void surfaceOverReference(benchmark::State& state, QVideoFrameFormat::PixelFormat format)
{
    using Clock = std::chrono::steady_clock;
    Pipeline pipeline;
    Clip& frames300 = clip(format);
    Clock::duration referenceTime{};
    Clock::duration surfaceTime{};
    for (auto _ : state)
        for (int start = 0; start < frames; start += 30) {
            // The middle reading closes the reference's turn and opens the surface's, so each
            // iteration adds ten turns to either sum.
            const auto begin = Clock::now();
            for (int i = start; i < start + 30; ++i)
                pipeline.reference(frames300.images[size_t(i)]);
            const auto between = Clock::now();
            for (int i = start; i < start + 30; ++i)
                pipeline.show(frames300.videoFrames[size_t(i)]);
            referenceTime += between - begin;
            surfaceTime += Clock::now() - between;
        }
    state.counters["ratio"] = double(surfaceTime.count()) / double(referenceTime.count());
    // Every iteration shows all 300 frames: 900 ms over 2 iterations is 900 / 600 = 1.5 ms a
    // frame.
    state.counters["msPerFrame"] =
        std::chrono::duration<double, std::milli>(surfaceTime).count() / double(state.iterations() * frames);
}

} // namespace

BENCHMARK_CAPTURE(allFrames, surface_yuv420, QVideoFrameFormat::Format_YUV420P, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allFrames, reference_yuv420, QVideoFrameFormat::Format_YUV420P, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(surfaceOverReference, yuv420, QVideoFrameFormat::Format_YUV420P)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allFrames, surface_rgb, QVideoFrameFormat::Format_RGBX8888, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allFrames, reference_rgb, QVideoFrameFormat::Format_RGBX8888, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(surfaceOverReference, rgb, QVideoFrameFormat::Format_RGBX8888)->Unit(benchmark::kMillisecond);
