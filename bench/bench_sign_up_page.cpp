// Cost of opening the sign-up page: its shipped screen built with its class
// up to the form state (fields set up, texts from the shipped language file),
// against the same screen built without its class in the same run. The goal:
// under twice the plain screen, and within one 16.7 ms frame. "OnStage" adds
// putting the page on the stage, where the fields build their input
// overlays and native views: the whole cost of the frame that opens it.
#include "post/core/Manager.h"
#include "post/ui/pages/Register.h"

#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The page's symbol again under another name and without its class.
QByteArray plainCopy(const QString& dataFolder)
{
    QFile file(dataFolder + QStringLiteral("/screens/post/ui/pages/Register.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression page(QStringLiteral(R"(<symbol name="Register" class="[^"]+">(.*?)</symbol>)"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = page.match(text);
    return QStringLiteral("<screens><symbol name=\"RegisterPlain\">%1</symbol></screens>")
        .arg(found.captured(1))
        .toUtf8();
}

void measure(benchmark::State& state, const QString& symbol, bool onStage)
{
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    QTemporaryDir stores;
    platform::storage::NamedStore::setDefaultFolder(stores.path());
    // As the application sets them at start.
    UnicodeStatic::setID(QStringLiteral("newId"));
    TextPutter::defaultResolution = 1;
    const QString data = QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
    platform::screens::Library library(data);
    if (!library.add(plainCopy(data), QStringLiteral("register-plain.xml"))) {
        state.SkipWithError("the page's screen could not be copied");
        return;
    }
    platform::screens::Library* previous = platform::screens::Library::setActive(&library);
    contents::Contents::setUp({}, true, false, false);
    post::core::Manager::setup();
    for (auto _ : state) {
        auto page = library.create(symbol);
        if (onStage)
            runtime.stage().addChild(page);
        benchmark::DoNotOptimize(page->numChildren());
        state.PauseTiming();
        if (onStage)
            runtime.stage().removeChild(page.get());
        page.reset();
        state.ResumeTiming();
    }
    post::core::Manager::userManager.reset();
    post::core::Manager::eventDispacher.reset();
    GlobalStorage::close();
    platform::screens::Library::setActive(previous);
}

void BM_SignUpPage(benchmark::State& state) { measure(state, QStringLiteral("Register"), false); }
void BM_SameScreenWithoutItsClass(benchmark::State& state) { measure(state, QStringLiteral("RegisterPlain"), false); }
void BM_SignUpPageOnStage(benchmark::State& state) { measure(state, QStringLiteral("Register"), true); }

} // namespace

BENCHMARK(BM_SignUpPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameScreenWithoutItsClass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignUpPageOnStage)->Unit(benchmark::kMillisecond);
