// Cost of opening the price calculator: its shipped screen built with its
// class and the first frame drawn, against an empty page built and drawn on
// the same stage in the same run. The goal: within two 16.7 ms frames and
// under ten times the empty page. The place boxes send their requests to the
// stand-in, which is told to hold them, so no answer falls into the time.

#include "support/StandInBenchMain.h"

#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "platform/render/Renderer.h"
#include "platform/screens/Library.h"
#include "post/core/Manager.h"
#include "post/ui/pages/GetCalcPriceUi.h"
#include "tabMenu/TabMenuManager.h"

#include <QCoreApplication>

namespace {

platform::runtime::Runtime* runtime = nullptr;

void measure(benchmark::State& state, const QString& symbol)
{
    for (auto _ : state) {
        auto page = platform::screens::Library::active().create(symbol);
        runtime->stage().addChild(page);
        if (auto* shown = dynamic_cast<appManager::DisplayPageInterface*>(page.get()))
            shown->setUp(contents::PageData());
        runtime->clock().stepFrame();
        benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime->stage()));
        state.PauseTiming();
        runtime->stage().removeChild(page.get());
        page.reset();
        post::ui::pages::GetCalcPriceUi::cashObject.reset();
        runtime->clock().stepFrame();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_CalculatorFirstFrame(benchmark::State& state) { measure(state, QStringLiteral("GetCalcPriceUi")); }
void BM_EmptyPageFirstFrame(benchmark::State& state) { measure(state, QStringLiteral("BenchEmptyPage")); }

} // namespace

BENCHMARK(BM_CalculatorFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPageFirstFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    platform::screens::Library* library = nullptr;
    const int result = runAgainstStandIn(argc, argv, [&](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        StandIn::Behaviour hold;
        hold.mode = "hang";
        standIn.setBehaviour(QStringLiteral("*"), hold);
        // As the application sets them at start.
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        library = new platform::screens::Library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
        library->add(R"(<screens><symbol name="BenchEmptyPage"><rect width="768" height="1024" fill="background"/></symbol></screens>)",
                     QStringLiteral("bench-empty.xml"));
        platform::screens::Library::setActive(library);
        contents::Contents::setUp({}, true, false, false);
        tabMenu::TabMenuManager::setup();
        post::core::Manager::setup();
    });
    platform::screens::Library::setActive(nullptr);
    delete library;
    return result;
}
