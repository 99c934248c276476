#pragma once

#include "DevicePrefrence.h"
#include "FileManager.h"
#include "dataManager/GlobalStorage.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "support/ManualRuntime.h"

#include <QTemporaryDir>

// A test with a store folder of its own and a manual runtime, whose restart()
// ends the run as a closed process would: whatever was not written out is lost.
class FreshStoresTest : public ManualRuntimeTest
{
protected:
    FreshStoresTest()
    {
        platform::secrets::SecretStore::useFile();
        restart();
    }
    ~FreshStoresTest() override { restart(); }

    void restart()
    {
        platform::storage::NamedStore::setDefaultFolder(folder_.path());
        GlobalStorage::close();
        DevicePrefrence::forgetRun();
        FileManager::forgetRun();
    }

    platform::storage::NamedStore& store(const QString& name) { return platform::storage::NamedStore::shared(name); }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};
