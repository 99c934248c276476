#pragma once

// The price calculator's page built from its shipped screen with a form
// cache, up to its first frame drawn, against the stand-in, which holds every
// request so that no answer falls into the time.

#include "StandInBenchMain.h"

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
#include <QVariantMap>

#include <memory>

namespace calculatorbench {

inline platform::runtime::Runtime* runtime = nullptr;

// Each round builds the symbol on a cache holding `entries` and draws the stage once.
inline void measure(benchmark::State& state, const QString& symbol, const QVariantMap& entries = {})
{
    for (auto _ : state) {
        post::ui::pages::GetCalcPriceUi::cashObject = std::make_shared<QVariantMap>(entries);
        auto page = platform::screens::Library::active().create(symbol);
        runtime->stage().addChild(page);
        if (auto* shown = dynamic_cast<appManager::DisplayPageInterface*>(page.get()))
            shown->setUp(contents::PageData());
        runtime->clock().stepFrame();
        benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime->stage()));
        state.PauseTiming();
        runtime->stage().removeChild(page.get());
        page.reset();
        runtime->clock().stepFrame();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The application's start-up as far as the page needs it, with an empty page of the same stage size.
inline int run(int argc, char** argv)
{
    std::unique_ptr<platform::screens::Library> library;
    const int result = runAgainstStandIn(argc, argv, [&](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        StandIn::Behaviour hold;
        hold.mode = "hang";
        standIn.setBehaviour(QStringLiteral("*"), hold);
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        library = std::make_unique<platform::screens::Library>(QCoreApplication::applicationDirPath() +
                                                               QStringLiteral("/Data"));
        library->add(R"(<screens><symbol name="BenchEmptyPage"><rect width="768" height="1024" fill="background"/></symbol></screens>)",
                     QStringLiteral("bench-empty.xml"));
        platform::screens::Library::setActive(library.get());
        contents::Contents::setUp({}, true, false, false);
        tabMenu::TabMenuManager::setup();
        post::core::Manager::setup();
    });
    platform::screens::Library::setActive(nullptr);
    return result;
}

} // namespace calculatorbench
