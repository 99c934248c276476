#pragma once

// The main of a benchmark against the local stand-in: headless Qt (with
// widgets, which the input overlay of a page's text field needs), the
// runtime on the manual clock, the offline cache in a folder of its own and
// the REST client pointed at the stand-in; setUp runs once it listens.
#include "TamriskLogger.h"
#include "dataManager/SavedDatas2.h"
#include "platform/runtime/Runtime.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "restPymService/RestPymService.h"
#include "support/StandIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <functional>

inline int runAgainstStandIn(int argc, char** argv, const std::function<void(StandIn&)>& setUp = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir storage;
    platform::secrets::SecretStore::useFile();
    platform::storage::NamedStore::setDefaultFolder(storage.path());
    SavedDatas2::setStorageFolder(storage.path());
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    TamriskLogger::deactiveTraces();

    StandIn standIn;
    if (!standIn.start())
        return 1;
    restPymService::RestPymService::setUp(standIn.url().toString());
    if (setUp)
        setUp(standIn);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SavedDatas2::close();
    return 0;
}
