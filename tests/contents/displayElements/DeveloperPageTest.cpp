/*
 * Tests the developer panel, both inside the general dialog and created alone from the library.
 * The store tests write the keys a store probe would leave, choose a platform, click the store
 * button and read which link was handed to the URL opener. The fixture keeps the named stores in a
 * temporary folder, and undoes the opener's handler and the assumed platform when it ends.
 */
#include "contents/displayElements/DeveloperPage.h"

#include "DevicePrefrence.h"
#include "appManager/displayContentElemets/VersionTracer.h"
#include "platform/events/MouseEvent.h"
#include "platform/storage/NamedStore.h"
#include "platform/system/UrlOpener.h"
#include "popForm/DialogEngineFixture.h"

#include <QTemporaryDir>
#include <QUrl>

using contents::displayElements::DeveloperPage;
using platform::storage::NamedStore;
using platform::system::BuildKind;

namespace {

class DeveloperPageTest : public DialogEngineTest
{
protected:
    DeveloperPageTest()
    {
        NamedStore::setDefaultFolder(stores.path());
        // Links are recorded instead of being opened. The handler captures this, so the destructor
        // must take it away before the fixture is gone.
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    ~DeveloperPageTest() override
    {
        platform::system::UrlOpener::setHandler({});
        DevicePrefrence::forgetRun();
    }
    // What the store probes keep when they find the application.
    static void listedIn(const QStringList& keys)
    {
        for (const QString& key : keys)
            NamedStore::shared("myIdCode").setValue(key, true);
    }
    static void tap(platform::display::DisplayObject* part)
    {
        part->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, {}, {}, false));
    }

    QTemporaryDir stores;
    QStringList opened;
};

} // namespace

TEST_F(DeveloperPageTest, OpensInTheGeneralDialogWithAHiddenBackButton)
{
    DeveloperPage::popUp();
    open();
    ASSERT_TRUE(general->show);
    const auto& shown = general->shownContent();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mainTXT, QString(""));
    EXPECT_NE(qobject_cast<DeveloperPage*>(shown->displayObject.get()), nullptr);
    ASSERT_EQ(shown->buttonList.size(), 1u);
    EXPECT_EQ(shown->buttonList[0].title(), QString("بازگشت"));
    EXPECT_EQ(shown->buttonsInterface, std::vector<unsigned>{0});
    EXPECT_FALSE(shown->resetScroll);
    EXPECT_FALSE(shown->justify);

    // The capture starts before the tap, so that the line written on closing falls inside it.
    LogCapture log;
    auto* panel = static_cast<platform::display::Container*>(shown->displayObject.get());
    tap(panel->getChildByName("close_mc"));
    open();
    EXPECT_FALSE(general->show);
    EXPECT_TRUE(log.contains("Closethe popUP"));
}

TEST_F(DeveloperPageTest, TheStoreButtonOpensTheFirstStoreThatListsTheApplication)
{
    struct Case {
        BuildKind platform;
        QStringList listedIn;
        // This is a function and not a value because the cases are built before assumePlatform
        // runs; calling it at the comparison gives the link under that case's platform.
        QString (*expected)();
    };
    // The order in which the keys are written does not decide: in the second case myketid3 comes
    // first, yet the Play Store link opens. Myket's link opens in the first case, where no other
    // store lists the application.
    const std::vector<Case> cases{
        {BuildKind::Android, {"myketid3"}, &DevicePrefrence::downloadLink_myketStore},
        {BuildKind::Android, {"myketid3", "playStoreid"}, &DevicePrefrence::downloadLink_playStore},
        {BuildKind::Android, {"cafeid3", "myketid3"}, &DevicePrefrence::downloadLink_cafeBazar},
    };
    for (const Case& c : cases) {
        // The store is shared, so keys left by the previous case would otherwise count for this
        // one.
        NamedStore::shared("myIdCode").clear();
        DevicePrefrence::assumePlatform(c.platform, "Linux 5.10 Android 13");
        listedIn(c.listedIn);
        opened.clear();
        const auto panel = library.create("DeveloperPage");
        tap(panel->getChildByName("store_mc"));
        ASSERT_EQ(opened.size(), 1) << c.listedIn.join(',').toStdString();
        EXPECT_EQ(opened[0], c.expected());
    }

    // On iOS nothing opens until the App Store lookup found the application.
    NamedStore::shared("myIdCode").clear();
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    // Keys that open a store on Android are present here, so an empty result shows that they do
    // not count on iOS.
    listedIn({"playStoreid", "myketid3"});
    opened.clear();
    tap(library.create("DeveloperPage")->getChildByName("store_mc"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DeveloperPageTest, ShowsTheNameShapedAndTheVersion)
{
    const auto panel = library.create("DeveloperPage");
    const auto* version = qobject_cast<platform::display::TextField*>(panel->getChildByName("version_txt"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), appManager::displayContentElemets::VersionTracer::versionText());
    // The name field stands in a holder of its own, where the field stood.
    EXPECT_EQ(panel->getChildByName("app_name_txt"), nullptr);
}
