// A city box fed a list of 1,000 cities by the local stand-in: from the
// request to the open pick list (the caller's mapping of the rows, the box's
// look-up walk for a stored id the list lacks, the list of 1,000 entries and
// the general dialog built with them), against building the same
// 1,000-button pick list directly, in the same run. CPU time is the
// application thread's own: the network runs on Qt's HTTP thread and the
// server in its own process. "box_share" is the part of the box's time that
// the direct build does not spend (goal: under 0.1); the whole should stay
// within two frames (33.4 ms).

#include "DevicePrefrence.h"
#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "dataManager/SavedDatas2.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "post/core/Manager.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "restPymService/RestPymService.h"
#include "support/StandIn.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QStringList>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using post::ui::pages::GetCitiesDropDownUi;
using restPymService::RestPymEvent;

constexpr int CITIES = 1000;
// A stored city the list does not hold: the box walks every row, then offers them all.
constexpr int MISSING_ID = 999999;

StandIn* server = nullptr;
platform::runtime::Runtime* runtime = nullptr;

QString cityTitle(int i)
{
    return QStringLiteral("شهر نمونه شماره ") + QString::number(i);
}

QByteArray citiesAnswer()
{
    QByteArray body = R"({"ErrorId":0,"ErrorTitle":"","Result":[)";
    for (int i = 0; i < CITIES; ++i)
        body += (i ? "," : "") + QStringLiteral(R"({"Id":%1,"Title":"%2"})").arg(1000 + i).arg(cityTitle(i)).toUtf8();
    return body + "]}";
}

// The same pick list that the box opens, built by hand.
void openPickListDirectly()
{
    std::vector<popForm::PopButtonEntry> entries;
    entries.reserve(CITIES);
    for (int i = 0; i < CITIES; ++i)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(cityTitle(i), 3, 1000 + i));
    popForm::Hints::selector(QString(""), QString(""), entries, [] {}, {}, 1, 2, [] {});
}

// Both roads in every iteration, so that the machine's load falls on both alike.
void BM_CityBoxAgainstTheSamePickListDirectly(benchmark::State& state)
{
    StandIn::Behaviour behaviour;
    behaviour.body = citiesAnswer();
    behaviour.contentType = "application/json";
    server->setBehaviour(QStringLiteral("/api/mainapi/GetCities"), behaviour);

    const auto clip = platform::screens::Library::active().create(QStringLiteral("GetCitiesDropDownUi"));
    clip->setName(QStringLiteral("group1_city"));
    runtime->stage().addChild(clip);
    auto* box = qobject_cast<GetCitiesDropDownUi*>(clip.get());

    QEventLoop loop;
    // The shared dispatcher repeats a reply after the caller's own event, which the box has handled.
    const platform::events::Callback answered([&loop] { loop.quit(); });
    const QStringList types{RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_ERROR, RestPymEvent::CONNECTION_ERROR};
    for (const QString& type : types)
        restPymService::RestPymService::eventDispatcher().addEventListener(type, answered);
    double boxMs = 0;
    double directMs = 0;
    for (auto _ : state) {
        double start = bench::threadCpuMs();
        box->setup(MISSING_ID, QString(""), 8);
        loop.exec();
        boxMs += bench::threadCpuMs() - start;
        if (!popForm::Hints::isOpen())
            state.SkipWithError("the pick list did not open");
        popForm::Hints::hide();

        start = bench::threadCpuMs();
        openPickListDirectly();
        directMs += bench::threadCpuMs() - start;
        popForm::Hints::hide();
    }
    for (const QString& type : types)
        restPymService::RestPymService::eventDispatcher().removeEventListener(type, answered);
    runtime->stage().removeChild(clip.get());

    const double runs = double(state.iterations());
    state.counters["box_cpu_ms"] = boxMs / runs;
    state.counters["direct_cpu_ms"] = directMs / runs;
    state.counters["box_share"] = (boxMs - directMs) / boxMs;
}

BENCHMARK(BM_CityBoxAgainstTheSamePickListDirectly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    platform::runtime::Runtime manual(platform::runtime::ClockMode::Manual);
    runtime = &manual;
    TamriskLogger::deactiveTraces();

    // The box keeps its answers in the offline cache, here in a folder of the run's own.
    QTemporaryDir storage;
    platform::secrets::SecretStore::useFile();
    platform::storage::NamedStore::setDefaultFolder(storage.path());
    DevicePrefrence::forgetRun();
    SavedDatas2::setStorageFolder(storage.path());
    contents::Contents::setUp({}, false, false, false);
    post::core::Manager::eventDispacher = platform::display::make<post::core::Manager>();
    manual.stage().addChild(platform::screens::Library::active().create(QStringLiteral("PopMenu1")));

    StandIn standIn;
    if (!standIn.start())
        return 1;
    server = &standIn;
    restPymService::RestPymService::setUp(standIn.url().toString());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    manual.stage().removeChildren();
    post::core::Manager::eventDispacher.reset();
    SavedDatas2::close();
    return 0;
}
