// A first run under the usual umask 022, with the storage in the standard
// place: every writer of the storage folder keeps what it makes to the user.
#include "DevicePrefrence.h"
#include "dataManager/GlobalStorage.h"
#include "dataManager/SavedDatas2.h"
#include "dataManager/SavedDatas2Run.h"
#include "netManager/urlSaver/URLSaver.h"
#include "platform/files/Folders.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/StandIn.h"
#include "support/UmaskScope.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

using netManager::urlSaver::URLSaver;
using netManager::urlSaver::URLSaverEvent;
using platform::files::Folders;

namespace {

class OwnerOnlyStorageTest : public ManualRuntimeTest {
protected:
    // The old value is read in the initializer list, before the body overwrites the variable.
    OwnerOnlyStorageTest() : previousData_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", dataHome_.filePath(QStringLiteral("share")).toUtf8());
        forgetRun();
    }
    // The run is closed while the variable still points into dataHome_. The temporary folder
    // outlives this body, since members are destroyed after it.
    ~OwnerOnlyStorageTest() override
    {
        forgetRun();
        qputenv("XDG_DATA_HOME", previousData_);
    }
    // These classes keep static state, so it is dropped both before and after the test. Otherwise
    // a run opened elsewhere would carry its folder in here.
    static void forgetRun()
    {
        SavedDatas2::close();
        SavedDatas2::setStorageFolder({});
        platform::storage::NamedStore::setDefaultFolder({});
        platform::secrets::SecretStore::useFile();
        GlobalStorage::close();
        DevicePrefrence::forgetRun();
    }
    // Runs one load to its end.
    static bool fetch(const QString& url)
    {
        URLSaver saver(true);
        bool done = false;
        // The listener is added before load() so that an early completion cannot be missed.
        saver.addEventListener(URLSaverEvent::LOAD_COMPLETE, [&done](URLSaverEvent&) { done = true; });
        saver.load(url);
        return pumpUntil([&done] { return done; });
    }

private:
    QTemporaryDir dataHome_;
    QByteArray previousData_;
};

} // namespace

TEST_F(OwnerOnlyStorageTest, NoFolderOrFileOfTheStorageIsOpenToOthers)
{
    // Under 022 a plainly created file gets 0666 & ~022 = 0644, which group and others can read.
    // The bits checked below are therefore clear only if the writers restrict them.
    const UmaskScope usual(022);
    StandIn server;
    ASSERT_TRUE(server.start());

    GlobalStorage::save(QStringLiteral("id_firstApp1.0.0"), true);
    GlobalStorage::save(GlobalStorage::secretKey, QStringLiteral("a token"));
    SavedDatas2::save(QStringLiteral("answer"), QStringLiteral("value"));
    auto& run = SavedDatas2::run();
    ASSERT_TRUE(pumpUntil([&] { return run.isWriteConnectionOpen() && run.asyncQue().isEmpty(); }));
    // Ending the run makes the load below start a new one, which copies the write file to the read
    // file.
    SavedDatas2::close();
    EXPECT_EQ(SavedDatas2::load(QStringLiteral("answer")), QVariant(QStringLiteral("value"))); // the read copy is made
    ASSERT_TRUE(fetch(server.url(QStringLiteral("/offline/photo.png")).toString()));
    ASSERT_TRUE(fetch(QStringLiteral("Data/bgWork4")));
    SavedDatas2::close();

    const QString storage = Folders::storage();
    QStringList files;
    // Hidden and System bring in dot files and special entries, which the iterator would otherwise
    // pass over.
    QDirIterator entries(storage, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    constexpr QFileDevice::Permissions others = QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    constexpr QFileDevice::Permissions group = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    // The iterator gives only what lies inside the folder, so the folder itself is checked here.
    EXPECT_FALSE(QFileInfo(storage).permissions() & (group | others));
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // The + 1 drops the slash after the folder, leaving names such as DB/saves3.
        const QString name = entry.filePath().mid(storage.size() + 1);
        EXPECT_FALSE(entry.permissions() & (group | others)) << name.toStdString();
        if (entry.isFile())
            files << name;
    }
    // An empty folder would pass the loop above, so these checks prove that the writers left files
    // there.
    for (const QString& expected : {QStringLiteral("DB/saves3"), QStringLiteral("DB/updatedSaves2"),
                                    QStringLiteral("offlines/Data/bgWork4")})
        EXPECT_TRUE(files.contains(expected)) << files.join(QLatin1Char(' ')).toStdString();
    // filter() matches a part of the path, so the rest of the name need not be known.
    EXPECT_FALSE(files.filter(QStringLiteral("stores/private/")).isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(files.filter(QStringLiteral("offlines/127.0.0.1")).isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
}
