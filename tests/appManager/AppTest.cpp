/*
 * Drives the application's start-up through the shared fixture, from building the root to a ready
 * home screen, with and without an intro. The cases set the static flags of TestRoot and the
 * Config overrides first, because the root's constructor reads those flags, then call build() or
 * start(). After that they move the manual clock and the frames themselves, so a delay can be
 * checked to the millisecond. The version cases follow a stopped version from its message through
 * the returned intro to the store address.
 */
#include "appManager/AppTestSupport.h"

#include "DevicePrefrence.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/Intro.h"
#include "appManager/MainAnim.h"
#include "com/velqorapp/VersionController.h"
#include "contents/Config.h"
#include "platform/events/Keyboard.h"
#include "platform/system/MessageBox.h"
#include "platform/system/UrlOpener.h"
#include "soundPlayer/SoundPlayer.h"
#include "support/EventPump.h"
#include "support/ShortIdleTimeout.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

namespace appmgrtest {

using appManager::App;
using appManager::AppEvent;
using appManager::MainAnim;
using com::velqorapp::VersionController;
using platform::events::Callback;

class StartUpTest : public AppTest
{
protected:
    void TearDown() override
    {
        // The handler installed by recordOpened() captures this fixture, and both it and
        // appStoreURL are static, so they are cleared before the next test runs.
        platform::system::UrlOpener::setHandler({});
        VersionController::appStoreURL.clear();
    }
    // Records the addresses opened in the system.
    void recordOpened()
    {
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    QList<QUrl> opened;
};

TEST_F(StartUpTest, WithoutAnIntroTheApplicationStartsWhileTheRootIsBuilt)
{
    build(false);
    ASSERT_NE(App::currentAppEvent, nullptr);
    EXPECT_EQ(App::currentAppEvent->myID, "home");
    EXPECT_EQ(MainAnim::ME->currentPage, MainAnim::ME->frame_home);
    // The home event already exists, but readiness needs one more round of clock and frame.
    EXPECT_FALSE(root->appIsReady());
    settle(1);
    EXPECT_TRUE(root->appIsReady());
}

TEST_F(StartUpTest, TheRootTellsTheDeviceFactsItsScreen)
{
    // A phone's screen: 1080 x 1920 at 440 dots per inch is 2.5 x 4.4 inches.
    stage().setScreen({QSizeF(1080, 1920), QSizeF(1080, 1920), 440});
    build(false);
    EXPECT_FALSE(DevicePrefrence::isTablet());
}

TEST_F(StartUpTest, OnTheDesktopsScreenTheApplicationCountsAsATablet)
{
    DevicePrefrence::setScreen({});
    build(false);
    EXPECT_TRUE(DevicePrefrence::isTablet());
}

TEST_F(StartUpTest, TheRootKeepsTheBackKeyFromClosingTheApplicationThroughTheSoundPlayer)
{
    // The player keeps its state statically, so it is cleared before the test and again at its
    // end.
    soundPlayer::SoundPlayer::forgetRun();
    start(false);
    soundPlayer::SoundPlayer::setUp(stage(), false, true);
    runtime.application().keyDown(platform::events::Keyboard::BACK);
    EXPECT_FALSE(runtime.application().exitRequested());
    soundPlayer::SoundPlayer::forgetRun();
}

TEST_F(StartUpTest, TheIntroPlaysToItsEndThenTheHomeFrameShows)
{
    // With animations played, no application event exists until the intro is over. Its clip has 4
    // frames, so three rounds take it from frame 1 to its end and off the root; two more bring the
    // main animation to frame 2, labelled home.
    TestRoot::skipAll = false;
    build();
    EXPECT_EQ(App::currentAppEvent, nullptr);
    EXPECT_TRUE(root->intro()->isPlaying());
    settle(3);
    EXPECT_EQ(root->intro()->parent(), nullptr);
    ASSERT_NE(App::currentAppEvent, nullptr);
    settle(2);
    EXPECT_TRUE(root->appIsReady());
    EXPECT_EQ(MainAnim::ME->currentFrame(), 2);
    EXPECT_TRUE(App::isInHome());
}

TEST_F(StartUpTest, OnReadyFunctionsRunOnceOnTheTurnAfterTheFirstReadyThenAtOnce)
{
    build();
    int calls = 0;
    const Callback queued([&calls] { ++calls; });
    App::onReady(queued);
    // The same function is queued twice on purpose: it still runs a single time.
    App::onReady(queued);
    stepFrames(3);
    ASSERT_TRUE(root->appIsReady());
    EXPECT_EQ(calls, 0);
    // Stepping frames alone makes the root ready without calling the queue. Advancing by 0 ms runs
    // what is already due, and the count goes from 0 to 1.
    advance(0);
    EXPECT_EQ(calls, 1);
    // Once the root is ready the function is called inside onReady() itself, with no turn in
    // between.
    App::onReady(queued);
    EXPECT_EQ(calls, 2);
    settle();
    EXPECT_EQ(calls, 2);
}

TEST_F(StartUpTest, ATooOldVersionBringsTheIntroBackAndOpensTheStore)
{
    recordOpened();
    start();
    VersionController::appStoreURL = QStringLiteral("https://store.example/post");
    // The words "app ID" in the message get the real identifier in brackets behind them before the
    // message is shown.
    root->stopThisVersion(QStringLiteral("Update the app ID now"), VersionController::appStoreURL);
    EXPECT_EQ(platform::system::MessageBox::shown().last(),
              "Update the app ID (" + DevicePrefrence::appID() + ") now");
    EXPECT_EQ(root->intro()->parent(), root.get());
    EXPECT_EQ(root->intro()->alpha(), 0);
    // The store opens by itself after 3000 ms: nothing at 2999, one address a millisecond later.
    // Each tap then opens it again, giving 1 + 2 = 3.
    advance(2999);
    EXPECT_TRUE(opened.isEmpty());
    advance(1);
    EXPECT_EQ(opened.size(), 1);
    tap({100, 100});
    tap({300, 700});
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.last(), QUrl("https://store.example/post"));

    root->currentVersionIsOk();
    // After currentVersionIsOk() a tap no longer opens the store, so the count stays at 3.
    tap({100, 100});
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(StartUpTest, TheVersionServiceStopsAnOldVersionBeforeItStarts)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    contents::Config::addOverride("version_controll_url=" + server.url("/version/old").toString());
    TestRoot::loadConfig = true;
    TestRoot::skipAll = false;
    recordOpened();
    // The list of shown messages may already hold entries, so the test waits for it to grow
    // instead of expecting a fixed size.
    const auto shown = platform::system::MessageBox::shown().size();
    build();
    ASSERT_TRUE(pumpUntil([shown] { return platform::system::MessageBox::shown().size() > shown; }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].body, "{\"AppId\":\"" + DevicePrefrence::appID().toUtf8() + "\"}");
    // Ten rounds take 400 ms, well short of the 3000 ms before the store opens. The intro must
    // still stand on frame 1 and no application event may exist.
    settle(10);
    EXPECT_EQ(root->intro()->currentFrame(), 1);
    EXPECT_EQ(App::currentAppEvent, nullptr);
    EXPECT_TRUE(opened.isEmpty());
    advance(3000);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(VersionController::appStoreURL)});
}

TEST_F(StartUpTest, TheIdleTimeOutOfTheSettingsReachesTheHttpStack)
{
    const ShortIdleTimeout restoresTheDefault;
    // The setting is multiplied by 1000 on its way to the loader: 2.5 becomes 2500. It is read
    // only because loadConfig is switched on before start().
    contents::Config::addOverride("transferIdleTimeout=2.5");
    TestRoot::loadConfig = true;
    start();
    EXPECT_EQ(platform::net::HttpLoader::idleTimeout(), 2500);
}

TEST_F(StartUpTest, SkippedAnimationsSendNoVersionRequest)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    contents::Config::addOverride("version_controll_url=" + server.url("/version/old").toString());
    TestRoot::loadConfig = true;
    // The set-up matches the old-version case except that skipAll keeps the fixture's true, which
    // alone suppresses the request.
    start();
    pumpPending();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(root->appIsReady());
}

TEST_F(StartUpTest, AnOldVersionWithoutAMessageLetsTheStartGoOn)
{
    recordOpened();
    start();
    const auto shown = platform::system::MessageBox::shown().size();
    // With an empty message neither a box nor the store appears, even after the 3000 ms, and the
    // intro stays off the root.
    root->stopThisVersion(QString(), QString());
    advance(3000);
    EXPECT_EQ(platform::system::MessageBox::shown().size(), shown);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(root->intro()->parent(), nullptr);
}

TEST_F(StartUpTest, TheURISchemeIsTheLastPartOfTheApplicationIdAndACallIsOnlyLogged)
{
    start();
    // For example, an identifier "com.example.Post" gives the scheme "post".
    EXPECT_EQ(root->URISchemId, DevicePrefrence::appID().section('.', -1).toLower());
    EXPECT_FALSE(root->URISchemId.isEmpty());
    runtime.application().invoke({QStringLiteral("post://track")});
    EXPECT_TRUE(logged("App is oppend from an other application : "));
    EXPECT_EQ(App::currentAppEvent->myID, "home");
}

} // namespace appmgrtest
