// A page of 50 pictures of 1024 x 768 from the download cache, each shown in a
// 256 x 192 box by LightImage, against decoding and sizing the same JPEGs
// with QImage on the application thread; then the same page with a
// 10,000-character paragraph of 10 pieces, drawn every frame.
//
// A frame is paced as the desktop window paces it (60 per second): the tick,
// the drawing and whatever events arrive before the next tick. What counts is
// the application thread's own CPU time (the workers' is not), per picture
// shown and per frame.
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "netManager/urlSaver/URLSaver.h"
#include "netManager/urlSaver/URLSaverEvent.h"
#include "platform/files/File.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"
#include "velqor/FuncManager.h"
#include "wrokersJob/WorkerFunctions.h"
#include "wrokersJob/WorkerPool.h"
#include "support/BandedPhoto.h"
#include "support/StandIn.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

using appManager::displayContentElemets::LightImage;
using appManager::displayContentElemets::TextParag;
using platform::display::make;
using platform::display::Ref;
using platform::runtime::Runtime;

namespace {

constexpr int pictures = 50;
constexpr int boxWidth = 256;
constexpr int boxHeight = 192;
constexpr int frameMs = 1000 / 60;
// Frames after the last picture arrived: its fade-in.
constexpr int fadeFrames = 20;

struct Setting {
    Runtime* runtime = nullptr;
    std::vector<QByteArray> jpegs;
    QStringList addresses;
};

Setting& setting()
{
    static Setting s;
    return s;
}

// Until the condition holds, taking events as they come.
void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

QString paragraphText()
{
    const QString sentence = QStringLiteral("مرسوله شما امروز از اداره پست تهران به نشانی گیرنده فرستاده شد و فردا تحویل می‌شود. ");
    QStringList pieces;
    for (int i = 0; i < 10; ++i)
        pieces << sentence.repeated(1000 / int(sentence.size()) + 1).left(1000);
    return pieces.join(QLatin1Char('|'));
}

struct Frames {
    std::vector<double> busyMs;
    double longest() const { return busyMs.empty() ? 0 : *std::max_element(busyMs.begin(), busyMs.end()); }
};

// One frame as the window paces it: the tick, the drawing when asked, and
// what arrives before the next tick; its CPU time on this thread.
double frame(bool draw)
{
    const double before = bench::threadCpuMs();
    platform::display::Stage& stage = setting().runtime->stage();
    setting().runtime->clock().advance(frameMs);
    setting().runtime->clock().stepFrame();
    if (draw)
        benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(stage).constBits());
    QEventLoop pause;
    QTimer::singleShot(frameMs, &pause, &QEventLoop::quit);
    pause.exec();
    return bench::threadCpuMs() - before;
}

// One page: the pictures (and the paragraph) set up in the first frame, then
// frames until every picture has faded in and the frame queue is empty.
Frames showPage(bool withParagraph, bool draw, double& cpuMs)
{
    platform::display::Stage& stage = setting().runtime->stage();
    std::vector<Ref<LightImage>> images;
    int shown = 0;
    Ref<TextParag> parag;
    Frames frames;
    const double start = bench::threadCpuMs();
    const double setUpStart = start;
    for (int i = 0; i < pictures; ++i) {
        auto image = make<LightImage>();
        image->setX((i % 3) * boxWidth);
        image->setY((i / 3) * boxHeight);
        image->addEventListener(LightImage::COMPLETE, [&shown] { ++shown; });
        stage.addChild(image);
        image->setUp(setting().addresses[i], false, boxWidth, boxHeight);
        images.push_back(image);
    }
    if (withParagraph) {
        parag = make<TextParag>();
        parag->setY(200);
        stage.addChild(parag);
        parag->setUp(paragraphText(), true, true, false, false, false, true, false, true, true, false, false, 0,
                     false, "|");
    }
    // The set-up belongs to the first frame.
    const double setUpMs = bench::threadCpuMs() - setUpStart;
    for (int after = 0; after < fadeFrames;) {
        frames.busyMs.push_back(frame(draw) + (frames.busyMs.empty() ? setUpMs : 0));
        if (shown == pictures && velqor::FuncManager::queuedOnFrame() == 0)
            ++after;
    }
    cpuMs += bench::threadCpuMs() - start;
    stage.removeChildren();
    return frames;
}

// The same number of frames on an empty stage: what pacing alone costs.
double emptyFramesMs(std::size_t count)
{
    double cpuMs = 0;
    for (std::size_t i = 0; i < count; ++i)
        cpuMs += frame(false);
    return cpuMs;
}

void BM_PicturesThroughTheWorkers(benchmark::State& state)
{
    double cpuMs = 0;
    double pacingMs = 0;
    double longest = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const Frames run = showPage(false, false, cpuMs);
        longest = std::max(longest, run.longest());
        frames += run.busyMs.size();
        state.PauseTiming();
        pacingMs += emptyFramesMs(run.busyMs.size());
        state.ResumeTiming();
    }
    const double shownCount = double(state.iterations()) * pictures;
    state.counters["main_ms_per_picture"] = cpuMs / shownCount;
    // Less the frames' own pacing, which an empty page costs as well.
    state.counters["main_ms_per_picture_own"] = (cpuMs - pacingMs) / shownCount;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = double(frames) / double(state.iterations());
}

void BM_DecodeAndSizeOnTheMainThread(benchmark::State& state)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const double before = bench::threadCpuMs();
        for (const QByteArray& jpeg : setting().jpegs) {
            const QImage decoded = QImage::fromData(jpeg);
            const QImage filled = decoded.scaled(boxWidth, boxHeight, Qt::KeepAspectRatioByExpanding,
                                                 Qt::SmoothTransformation);
            const QImage boxed = filled.copy((filled.width() - boxWidth) / 2, (filled.height() - boxHeight) / 2,
                                             boxWidth, boxHeight)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            benchmark::DoNotOptimize(boxed.constBits());
        }
        cpuMs += bench::threadCpuMs() - before;
    }
    state.counters["main_ms_per_picture"] = cpuMs / (double(state.iterations()) * pictures);
}

void BM_PicturesAndAParagraphDrawnEachFrame(benchmark::State& state)
{
    double cpuMs = 0;
    double longest = 0;
    std::vector<double> all;
    for (auto _ : state) {
        const Frames run = showPage(true, true, cpuMs);
        longest = std::max(longest, run.longest());
        all.insert(all.end(), run.busyMs.begin(), run.busyMs.end());
    }
    std::sort(all.begin(), all.end());
    state.counters["longest_frame_ms"] = longest;
    state.counters["median_frame_ms"] = all.empty() ? 0 : all[all.size() / 2];
    state.counters["frames_over_16_7_ms"] = double(all.end() - std::upper_bound(all.begin(), all.end(), 1000.0 / 60));
    state.counters["frames"] = double(all.size()) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_DecodeAndSizeOnTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PicturesThroughTheWorkers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PicturesAndAParagraphDrawnEachFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    QTemporaryDir stores;
    QTemporaryDir fixtures;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QGuiApplication application(argc, argv);
    platform::storage::NamedStore::setDefaultFolder(stores.path());
    Runtime runtime(platform::runtime::ClockMode::Manual);
    runtime.stage().setFrameRate(60);
    TamriskLogger::deactiveTraces();
    UnicodeStatic::setID(QStringLiteral("newId"));
    TextPutter::defaultResolution = 1;
    setting().runtime = &runtime;

    const platform::files::File images = platform::files::File(fixtures.path()).child("images");
    images.makeFolder();
    for (int i = 0; i < pictures; ++i) {
        setting().jpegs.push_back(bandedPhoto(i));
        images.child(QString("photo%1.jpg").arg(i)).writeAll(setting().jpegs.back());
    }
    StandIn server(fixtures.path());
    if (!server.start())
        return 1;
    for (int i = 0; i < pictures; ++i)
        setting().addresses << server.url(QString("/images/photo%1.jpg").arg(i)).toString();

    // The workers, and every picture in the download cache before the page.
    wrokersJob::WorkerFunctions::setUp();
    runtime.clock().advance(wrokersJob::WorkerPool::permissionPollMs + wrokersJob::WorkerPool::startDelayMs);
    waitFor([] { return !wrokersJob::WorkerFunctions::isDebugMode(); });
    int cached = 0;
    std::vector<std::unique_ptr<netManager::urlSaver::URLSaver>> savers;
    for (const QString& address : setting().addresses) {
        savers.push_back(std::make_unique<netManager::urlSaver::URLSaver>(true));
        savers.back()->addEventListener(netManager::urlSaver::URLSaverEvent::LOAD_COMPLETE, [&cached] { ++cached; });
        savers.back()->load(address);
    }
    waitFor([&] { return cached == pictures; });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
