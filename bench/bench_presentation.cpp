// What a frame of the start presentation costs while its slides change: the
// shipped presentation over the shipped home screen on a 768 x 1024 stage at
// 60 frames per second. Every iteration is one frame: the clock moves on by
// a frame, the runtime ticks (two slides tween their frame numbers and the
// marker moves) and the stage is drawn into an image. A slide change is
// started every 45 frames (the 0.75 s the slides take), forwards to the last
// slide and back, so every frame measured is one of a change. Goal: under a
// quarter of the 16.7 ms frame. The second benchmark leaves the home screen out.
#include "post/core/Manager.h"
#include "post/ui/pages/SplashScreen.h"

#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using post::ui::pages::SplashScreen;

constexpr int framesPerChange = 45;

void measure(benchmark::State& state, bool withHome)
{
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    runtime.clock().setFrameRate(60);
    QTemporaryDir stores;
    platform::storage::NamedStore::setDefaultFolder(stores.path());
    UnicodeStatic::setID(QStringLiteral("newId"));
    TextPutter::defaultResolution = 1;
    platform::screens::Library library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
    platform::screens::Library* previous = platform::screens::Library::setActive(&library);
    contents::Contents::setUp({}, true, false, false);
    post::core::Manager::setup();
    {
        auto home = library.create(QStringLiteral("Home"));
        home->setY(120);
        if (withHome)
            runtime.stage().addChild(home);
        auto made = library.create(QStringLiteral("SplashScreen"));
        auto* splash = qobject_cast<SplashScreen*>(made.get());
        runtime.stage().addChild(made);
        QImage image(768, 1024, QImage::Format_ARGB32_Premultiplied);
        // The first slide in place.
        runtime.clock().runFrames(120);
        int frame = 0;
        bool forwards = true;
        for (auto _ : state) {
            if (frame++ % framesPerChange == 0) {
                if (splash->currentSlide() == SplashScreen::slides)
                    forwards = false;
                else if (splash->currentSlide() == 1)
                    forwards = true;
                forwards ? splash->next() : splash->prev();
            }
            runtime.clock().runFrames(1);
            QPainter painter(&image);
            platform::render::Renderer::renderStage(painter, runtime.stage());
            benchmark::DoNotOptimize(image.constBits());
        }
        runtime.stage().removeChildren();
    }
    post::core::Manager::userManager.reset();
    post::core::Manager::eventDispacher.reset();
    GlobalStorage::close();
    platform::screens::Library::setActive(previous);
}

void BM_PresentationFrameDuringASlideChange(benchmark::State& state) { measure(state, true); }
// The same without the home screen under it: what the presentation alone costs.
void BM_PresentationAloneDuringASlideChange(benchmark::State& state) { measure(state, false); }

} // namespace

BENCHMARK(BM_PresentationFrameDuringASlideChange)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(BM_PresentationAloneDuringASlideChange)->Unit(benchmark::kMillisecond)->Iterations(900);
