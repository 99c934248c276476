// The developer's App Store screenshots of a portrait application (16 sizes
// from 640 x 920 to 2048 x 2732), headless. "Tool" runs appleStoreShot whole
// (window sizing, drawing through the bitmap layer, JPEG 70 and the files);
// "Direct" renders the same stage into a QImage of each size with Qt and
// saves it as JPEG 70 itself. Both report the time per screenshot; the goal
// is a tool under 1.5 times the direct path.

#include "DevicePrefrence.h"
#include "assistant/screenShot/ScreenShotGenerator.h"
#include "assistant/screenShot/ScreenSizes.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/files/Folders.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/FileOpener.h"
#include "stageManager/StageManager.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace platform::display;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

// A page of cards with captions over the whole 768 x 1024 design.
void fillStage(Stage& stage)
{
    stage.setColor(0xF4F4F4);
    for (int row = 0; row < 8; ++row) {
        Ref<Shape> card = make<Shape>();
        card->graphics().beginFill(row % 2 ? 0xFFFFFF : 0xE8F0FF);
        card->graphics().drawRoundRect(0, 0, 720, 110, 16);
        card->setX(24);
        card->setY(20 + row * 124);
        stage.addChild(card);
        Ref<TextField> caption = make<TextField>();
        caption->setText(QString("Parcel %1 is on its way").arg(row + 1));
        caption->setX(48);
        caption->setY(50 + row * 124);
        caption->setWidth(600);
        caption->setHeight(50);
        stage.addChild(caption);
    }
}

struct Scene {
    Scene() : home(qgetenv("HOME"))
    {
        qputenv("HOME", desktop.path().toUtf8());
        platform::system::FileOpener::setHandler([](const QString&) { return true; });
        DevicePrefrence::assumeDescriptor("<application><id>org.example.shop</id><initialWindow>"
                                          "<aspectRatio>portrait</aspectRatio></initialWindow></application>");
        fillStage(runtime.stage());
        stageManager::StageManager::setUp(&runtime.stage());
    }
    ~Scene()
    {
        platform::system::FileOpener::setHandler({});
        stageManager::StageManager::forgetRun();
        qputenv("HOME", home);
        DevicePrefrence::forgetRun();
    }

    QTemporaryDir desktop;
    QByteArray home;
    Runtime runtime{ClockMode::Manual};
};

// Seconds of wall time per screenshot.
benchmark::Counter perShot(double shotsPerIteration)
{
    return benchmark::Counter(shotsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

QList<QSize> portraitSizes()
{
    QList<QSize> sizes;
    for (const auto& row : assistant::screenShot::ScreenSizes::all())
        for (const QSize& size : row.sizes)
            if (size.width() < size.height())
                sizes << size;
    return sizes;
}

void Tool(benchmark::State& state)
{
    Scene scene;
    const auto shots = portraitSizes().size();
    for (auto _ : state)
        assistant::screenShot::ScreenShotGenerator::appleStoreShot();
    state.counters["s_per_shot"] = perShot(double(shots));
}

void Direct(benchmark::State& state)
{
    Scene scene;
    const QList<QSize> sizes = portraitSizes();
    const QRectF area = stageManager::StageManager::stageVisibleArea();
    const QString folder = scene.desktop.filePath("direct");
    QDir().mkpath(folder);
    for (auto _ : state) {
        for (const QSize& size : sizes) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(scene.runtime.stage().color()));
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                const double sx = size.width() / area.width();
                const double sy = size.height() / area.height();
                platform::render::Renderer::renderStage(painter, scene.runtime.stage(),
                                                        QTransform(sx, 0, 0, sy, -area.x() * sx, -area.y() * sy));
            }
            image.save(folder + QString("/%1X%2.jpg").arg(size.width()).arg(size.height()), "JPG", 70);
        }
    }
    state.counters["s_per_shot"] = perShot(double(sizes.size()));
}

} // namespace

BENCHMARK(Tool)->Unit(benchmark::kMillisecond);
BENCHMARK(Direct)->Unit(benchmark::kMillisecond);
