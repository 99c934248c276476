/*
 * Exercises the static functions of DevicePrefrence against assumed platforms, fresh stores and a
 * local test server for the shops. Some answers are kept in static state for the run, so tests
 * call assumePlatform or setScreen before they ask, and restart() or forgetRun() where the next
 * answer must be worked out anew. What a test installs in a static place, such as an extension, a
 * URL handler or a changed config, is taken out again at its end. The store probes answer
 * asynchronously, so their tests pump events until a link appears or goes.
 */
#include "dataManager/FreshStores.h"

#include "LogCapture.h"

#include "contents/Contents.h"
#include "platform/system/KeepAwake.h"
#include "platform/system/NativeExtensions.h"
#include "platform/system/UrlOpener.h"
#include "support/EventPump.h"
#include "support/QtPrinters.h"
#include "support/StandIn.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using platform::system::BuildKind;

namespace {

using DevicePrefrenceTest = FreshStoresTest;

TEST_F(DevicePrefrenceTest, TheBuildKindDecidesTheDesktopAndTheTextsDecideOnDevices)
{
    struct Case {
        BuildKind kind;
        const char* osText;
        bool android, ios, pc;
    };
    const Case cases[] = {
        {BuildKind::Desktop, "Linux 6.1.0-13-amd64", false, false, true},
        {BuildKind::Desktop, "Windows 10", false, false, true},
        {BuildKind::Android, "Linux 4.19 Android 12", true, false, false},
        {BuildKind::IOS, "iPhone OS 17.1", false, true, false},
        // A device whose text names Windows counts as the desktop build, as the texts say.
        {BuildKind::Android, "Windows 10", false, false, true},
    };
    // Two rows share the text "Windows 10" and differ only in build kind, so a failure message
    // with that text can mean either row. Both expect the PC.
    for (const Case& c : cases) {
        DevicePrefrence::assumePlatform(c.kind, c.osText);
        EXPECT_EQ(DevicePrefrence::isAndroid(), c.android) << c.osText;
        EXPECT_EQ(DevicePrefrence::isIOS(), c.ios) << c.osText;
        EXPECT_EQ(DevicePrefrence::isItPC(), c.pc) << c.osText;
    }
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 17.1");
    // Takes back the iOS answer although the assumed kind and text still say iOS. The second call
    // further down has no expectation after it: it checks only that the call can be repeated.
    DevicePrefrence::itIsNotIOS();
    EXPECT_FALSE(DevicePrefrence::isIOS());
    DevicePrefrence::itIsNotIOS();
}

TEST_F(DevicePrefrenceTest, ATabletScreenIsAtLeastFiveByFourInches)
{
    // The arguments are width, height and dots per inch: 500/100 by 400/100 is exactly 5 by 4
    // inches, which still counts. 6 by 3 inches fails on the height however wide it is, and
    // 499/100 = 4.99 fails on the width.
    EXPECT_TRUE(DevicePrefrence::isTabletScreen(500, 400, 100));
    EXPECT_FALSE(DevicePrefrence::isTabletScreen(600, 300, 100));
    EXPECT_FALSE(DevicePrefrence::isTabletScreen(499, 400, 100));
    // 1536/264 is about 5.8 inches and 2048/264 about 7.8, so both limits are met. The first
    // isTablet() call then fixes the answer.
    DevicePrefrence::setScreen({1536, 2048, 264});
    EXPECT_TRUE(DevicePrefrence::isTablet());
    // Kept for the run: a later change of the thresholds does not count.
    DevicePrefrence::tabletMinimomWidth = 50;
    EXPECT_TRUE(DevicePrefrence::isTablet());
    // The threshold is static, so a value of 50 left here would reach later tests in the same
    // process.
    DevicePrefrence::tabletMinimomWidth = 5;
}

TEST_F(DevicePrefrenceTest, TheDeviceIdIsTheSameInEveryRun)
{
    const QString id = DevicePrefrence::DeviceUniqueId();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(store("DevicePrefrence").value("key"), platform::data::Value(id));
    restart();
    EXPECT_EQ(DevicePrefrence::DeviceUniqueId(), id);

    struct Facts : platform::system::NativeExtension {
        platform::data::Value call(const QString& function, const platform::data::Value::Array&) override
        {
            return function == "idfv" ? platform::data::Value("VENDOR-ID") : platform::data::Value();
        }
    };
    // A generated id is already stored at this point, yet the next run reports the extension's
    // answer: a vendor id goes ahead of the stored one.
    platform::system::NativeExtensions::install(DevicePrefrence::deviceFactsExtension, std::make_shared<Facts>());
    restart();
    EXPECT_EQ(DevicePrefrence::DeviceUniqueId(), "VENDOR-ID");
    platform::system::NativeExtensions::uninstall(DevicePrefrence::deviceFactsExtension);
}

TEST_F(DevicePrefrenceTest, DeviceFactsComeFromTheExtensionOrElseThePlatform)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12", "AND 33,0,1,0");
    EXPECT_EQ(DevicePrefrence::getDeviceModel(), "No device-facts extension");
    EXPECT_EQ(DevicePrefrence::getDeviceName(), "Linux 4.19 Android 12");
    EXPECT_EQ(DevicePrefrence::getDeviceVersion(), "AND 33,0,1,0");
    // The major version is the number between the prefix and the first comma, so "AND 33,0,1,0"
    // gives 33.
    EXPECT_EQ(DevicePrefrence::platformMajorVersion(), 33);

    struct Facts : platform::system::NativeExtension {
        platform::data::Value call(const QString& function, const platform::data::Value::Array&) override
        {
            // Echoes the function name, so each expectation below also proves which fact was asked
            // for.
            return platform::data::Value("fact:" + function);
        }
    };
    platform::system::NativeExtensions::install(DevicePrefrence::deviceFactsExtension, std::make_shared<Facts>());
    EXPECT_EQ(DevicePrefrence::getDeviceModel(), "fact:model");
    EXPECT_EQ(DevicePrefrence::getDeviceName(), "fact:systemName");
    EXPECT_EQ(DevicePrefrence::getDeviceVersion(), "fact:systemVersion");
    platform::system::NativeExtensions::uninstall(DevicePrefrence::deviceFactsExtension);

    // No prefix with numbers, a letter where the number belongs, and nothing after the prefix.
    // Each gives infinity, which compares greater than any finite version number.
    for (const char* unreadable : {"garbled", "LNX x,1,0", "LNX "}) {
        DevicePrefrence::assumePlatform(BuildKind::Desktop, "Linux", unreadable);
        // A new capture in each round keeps the count at one line per unreadable text. The ASSERT
        // on that count guards the index [0] after it.
        LogCapture log;
        EXPECT_EQ(DevicePrefrence::platformMajorVersion(), std::numeric_limits<double>::infinity()) << unreadable;
        ASSERT_EQ(log.captured().size(), 1);
        EXPECT_TRUE(log.captured()[0].startsWith("Version parsing error : "));
    }

    // Drops the assumed platform, so the lines below read the machine that runs the test. They
    // hold on Linux with major version 6.
    DevicePrefrence::forgetRun();
    EXPECT_TRUE(QRegularExpression("^LNX \\d+,\\d+,\\d+,0$").match(DevicePrefrence::getDeviceVersion()).hasMatch());
    EXPECT_EQ(DevicePrefrence::platformMajorVersion(), 6);
}

TEST_F(DevicePrefrenceTest, IdleModeGoesToThePlatformsKeepAwakePort)
{
    // The request list is static, and the last expectation compares it whole, so entries from
    // earlier tests must go first.
    platform::system::KeepAwake::clearRequests();
    DevicePrefrence::systemIdleMode(true);
    EXPECT_TRUE(platform::system::KeepAwake::isOn());
    DevicePrefrence::systemIdleMode(false);
    EXPECT_FALSE(platform::system::KeepAwake::isOn());
    EXPECT_EQ(platform::system::KeepAwake::requests(), (QList<bool>{true, false}));
}

TEST_F(DevicePrefrenceTest, TheFirstRunIsPerVersionAndMarkedAtSetUp)
{
    // The version is part of the key, so another version would look under another key and count as
    // a first run again.
    const QString key = "id_firstApp" + DevicePrefrence::appVersion();
    EXPECT_EQ(key, "id_firstApp1.0.0");
    EXPECT_TRUE(DevicePrefrence::isFirstRun());
    // The mark is already stored while isFirstRun() still says true: within the run the answer
    // does not change, and only the restart below sees the mark.
    EXPECT_EQ(GlobalStorage::load(key), QVariant(1));
    runtime.application().deactivate();
    restart();
    EXPECT_FALSE(DevicePrefrence::isFirstRun());
}

TEST_F(DevicePrefrenceTest, TheDescriptorReadsByPlainNames)
{
    EXPECT_EQ(DevicePrefrence::appID(), "org.example.postapp");
    EXPECT_EQ(DevicePrefrence::appIDName(), "postapp");
    EXPECT_EQ(DevicePrefrence::appName(), "پست");
    EXPECT_TRUE(DevicePrefrence::isPortrait());
    EXPECT_FALSE(DevicePrefrence::isLandScape());
    EXPECT_TRUE(DevicePrefrence::isFullScreen());
    EXPECT_TRUE(DevicePrefrence::appDescriptorText().contains("<application>"));
}

TEST(DevicePrefrenceStoreIdTest, AndroidGetsAnIdItAccepts)
{
    // A hyphen becomes an underscore, and a part that begins with a digit gets an "A" in front. An
    // id that needs no correction gives an empty string, not the id itself.
    EXPECT_EQ(DevicePrefrence::correctedStoreId("com.my-app.x"), "com.my_app.x");
    EXPECT_EQ(DevicePrefrence::correctedStoreId("com.9app.x"), "com.A9app.x");
    EXPECT_EQ(DevicePrefrence::correctedStoreId("com.app.x"), "");
}

// Points the shop domains of the shared config at paths of one local server, so the probes never
// leave the machine.
class StoreProbesTest : public DevicePrefrenceTest
{
protected:
    StoreProbesTest()
    {
        EXPECT_TRUE(standIn_.start());
        contents::Config& config = contents::Contents::config();
        // config is a reference to the shared object, so the copy has to be taken before the first
        // domain is overwritten. The destructor writes it back.
        saved_ = config;
        config.appStoreLookupDomain = config.appStorePagesDomain = standIn_.url("/itunes").toString();
        config.playStoreDomain = standIn_.url("/play").toString();
        config.cafeBazaarDomain = standIn_.url("/cafebazaar").toString();
        config.myketDomain = standIn_.url("/myket").toString();
    }
    ~StoreProbesTest() override { contents::Contents::config() = saved_; }

    StandIn standIn_;
    contents::Config saved_;
};

TEST_F(StoreProbesTest, TheProbesLearnWhereTheApplicationIsPublished)
{
    EXPECT_EQ(DevicePrefrence::downloadLink_playStore(), "");
    DevicePrefrence::createDownloadLink();
    DevicePrefrence::createDownloadLink(); // a second call leaves one request per store
    ASSERT_TRUE(pumpUntil([] {
        return !DevicePrefrence::downloadLink_iOS().isEmpty() && !DevicePrefrence::downloadLink_playStore().isEmpty() &&
               !DevicePrefrence::downloadLink_cafeBazar().isEmpty() && !DevicePrefrence::downloadLink_myketStore().isEmpty();
    }));
    EXPECT_EQ(DevicePrefrence::downloadLink_iOS(), standIn_.url("/itunes/app/id1000000001").toString());
    EXPECT_EQ(DevicePrefrence::downloadLink_playStore(),
              standIn_.url("/play/store/apps/details").toString() + "?id=org.example.postapp");
    EXPECT_EQ(DevicePrefrence::downloadLink_cafeBazar(), standIn_.url("/cafebazaar/app/org.example.postapp").toString());
    EXPECT_EQ(DevicePrefrence::downloadLink_myketStore(), standIn_.url("/myket/app/org.example.postapp").toString());

    // A Myket page without the application removes the earlier finding.
    StandIn::Behaviour empty;
    empty.body = QByteArray("<html></html>");
    empty.contentType = "text/html";
    standIn_.setBehaviour("/myket/app/org.example.postapp", empty);
    // The first round has been answered, so this call sends requests again, unlike the doubled
    // call above.
    DevicePrefrence::createDownloadLink();
    ASSERT_TRUE(pumpUntil([] { return DevicePrefrence::downloadLink_myketStore().isEmpty(); }));
}

TEST_F(StoreProbesTest, WhileTheAppStoreCannotBeReachedEveryProbeRunsAgainLater)
{
    StandIn::Behaviour drop;
    drop.mode = "drop";
    standIn_.setBehaviour("/itunes/lookup", drop);
    DevicePrefrence::createDownloadLink();
    ASSERT_TRUE(pumpUntil([] { return !DevicePrefrence::downloadLink_myketStore().isEmpty(); }));
    // The condition is never true, so this merely lets events run for a while. An iOS link that
    // arrived wrongly would show up by the next line.
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(DevicePrefrence::downloadLink_iOS(), "");

    standIn_.reset();
    const qint64 failedAt = clock().elapsed();
    // Moves the test clock by 500 a round, so the retry, due no sooner than 10000 after the
    // failure, takes about twenty rounds or more instead of a real wait.
    ASSERT_TRUE(pumpUntil([this] {
        advance(500);
        return !DevicePrefrence::downloadLink_iOS().isEmpty();
    }));
    EXPECT_GE(clock().elapsed() - failedAt, 10000);
}

TEST_F(DevicePrefrenceTest, RatingOnTheDesktopOpensTheAndroidMarketLink)
{
    QList<QUrl> opened;
    platform::system::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    bool redirected = false;
    DevicePrefrence::rankThisApp({}, [&redirected] { redirected = true; });
    // The handler holds a reference to the local list, so it must be gone before the test returns.
    platform::system::UrlOpener::setHandler({});
    EXPECT_TRUE(redirected);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("market://details?id=org.example.postapp")});
    EXPECT_TRUE(DevicePrefrence::isRankedBefor());
}

} // namespace
