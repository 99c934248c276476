// What the root hands to the page music, the alert, the descriptor cautions
// and the developer tools.

#include "appManager/AppTestSupport.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "contents/Contents.h"
#include "contents/soundControll/ContentSoundManager.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Vibrator.h"

#include <gtest/gtest.h>

namespace appmgrtest {

using contents::soundControll::ContentSoundManager;
using platform::system::BuildKind;
using platform::system::Vibrator;

namespace {

// Keeps only the addresses and volumes the service hands over.
class MusicLog : public ContentSoundManager::Player
{
public:
    // Holds a reference to the caller's list, which must therefore outlive the player.
    explicit MusicLog(QStringList& calls) : calls_(calls) {}
    void setUp(platform::display::Stage&, bool) override { calls_ << "setUp"; }
    void addSound(const QString& address, unsigned, bool, double volume) override
    {
        calls_ << QString("add %1 %2").arg(address).arg(volume);
    }
    void play(unsigned, double) override {}
    void pause(unsigned) override {}
    void setVolume(unsigned, double volume) override { calls_ << QString("volume %1").arg(volume); }
    // Reports silence whatever was added, so the service sees no sound as playing in these tests.
    bool isPlaying(unsigned) override { return false; }
    double playedFraction(unsigned) override { return 0; }
    void stopAll() override {}

private:
    QStringList& calls_;
};

// Puts a logging player into the sound service before the application starts, and clears the
// message boxes and pulses that earlier tests left in static records.
class AppServicesTest : public AppTest
{
protected:
    AppServicesTest()
    {
        ContentSoundManager::forgetRun();
        // The service owns the player from here on, while the list it writes to stays in the
        // fixture.
        ContentSoundManager::usePlayer(std::make_unique<MusicLog>(music));
        platform::system::MessageBox::clearShown();
        Vibrator::clearRecorded();
    }
    ~AppServicesTest() override
    {
        // Takes the player away while the list it refers to still exists, since members are
        // destroyed only after this body. The remaining calls put back static state that would
        // reach the next test.
        ContentSoundManager::usePlayer(nullptr);
        ContentSoundManager::forgetRun();
        DevicePrefrence::forgetRun();
        runtime.application().setDebugging(false);
    }
    // Works on a copy of page C, so the new page differs only in its id and music and the original
    // stays as it was.
    void addPageWithMusic(const QString& id, const QString& address, double volume)
    {
        contents::PageData page = contents::Contents::getPage("C");
        page.id = id;
        page.musicURL = address;
        page.musicVolume = volume;
        contents::Contents::addSinglePageData(page);
    }

    QStringList music;
};

} // namespace

TEST_F(AppServicesTest, TheMusicIsSetUpAtStartAndFollowsThePagesWhenAsked)
{
    TestRoot::pageMusic = true;
    start(false);
    ASSERT_FALSE(music.isEmpty());
    EXPECT_EQ(music.first(), QString("setUp"));
    addPageWithMusic("loud", "music/a.mp3", 0.9);
    addPageWithMusic("same", "music/a.mp3", 0.4);
    // Drops what the start logged, so that the list below holds only what the two page changes
    // caused.
    music.clear();
    go("loud");
    go("same");
    // Both pages name the same address, so the second adds no sound and only lowers the volume
    // from 0.9 to 0.4.
    EXPECT_EQ(music, (QStringList{"add music/a.mp3 0.9", "volume 0.4"}));
}

TEST_F(AppServicesTest, WithoutThePageMusicOptionPagesChangeNoMusic)
{
    start(false);
    addPageWithMusic("loud", "music/a.mp3", 0.9);
    music.clear();
    go("loud");
    EXPECT_TRUE(music.isEmpty());
}

TEST_F(AppServicesTest, PageChangesAndTapsPulse)
{
    start(false);
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 5.10 Android 13");
    go("A");
    // One page change gives one pulse, whose pattern is the single entry 30.
    EXPECT_EQ(Vibrator::recorded(), (QList<QList<int>>{{30}}));

    auto button = platform::display::make<platform::display::Clip>();
    int taps = 0;
    Obj::setButton(button.get(), [&taps] { ++taps; });
    // Sent straight to the clip, which needs no place on the stage for this.
    button->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, {}, {}, false));
    EXPECT_EQ(taps, 1);
    // The pulse of the page change plus the one of the tap; the button's own callback ran as well.
    EXPECT_EQ(Vibrator::recorded().size(), 2);
}

TEST_F(AppServicesTest, TheDescriptorAndTheDeveloperPageAreCheckedAtStart)
{
    // The descriptor has only an id and a version, so each setting checked below is absent and
    // must lead to a logged caution.
    DevicePrefrence::assumeDescriptor("<application><id>org.example.shop</id><versionNumber>1.0</versionNumber>"
                                      "</application>");
    TestRoot::developerPage = true;
    start(false);
    EXPECT_TRUE(logged("You have to set <containsVideo>true</containsVideo> to true"));
    EXPECT_TRUE(logged("NSAllowsArbitraryLoads"));
    EXPECT_TRUE(logged("<requestedDisplayResolution>high</requestedDisplayResolution>"));
    // The test layout holds no developer page.
    EXPECT_TRUE(logged("Add the developer page (DeveloperPage) to the layout : "));
    // The suggested scheme equals the last part of the id: org.example.shop gives "shop".
    EXPECT_TRUE(logged("<data android:scheme=\"shop\"/>"));
}

TEST_F(AppServicesTest, UnderTheDebuggerCAndOneMakeTheScreenshots)
{
    runtime.application().setDebugging(true);
    start(false);
    auto& application = runtime.application();
    // The digit alone must do nothing; it counts only while C is held down.
    application.keyDown(platform::events::Keyboard::NUMBER_1);
    EXPECT_TRUE(platform::system::MessageBox::shown().isEmpty());
    application.keyDown(platform::events::Keyboard::C);
    application.keyDown(platform::events::Keyboard::NUMBER_1);
    // The test root has no stage manager: the tool refuses.
    EXPECT_EQ(platform::system::MessageBox::shown(),
              QStringList{"You should set StageManger to be able to generate screenShots"});
    application.keyUp(platform::events::Keyboard::C);
    application.keyDown(platform::events::Keyboard::NUMBER_1);
    // Releasing C ended the combination, so the second press of the digit adds no message.
    EXPECT_EQ(platform::system::MessageBox::shown().size(), 1);
}

TEST_F(AppServicesTest, VersionMessagesGoThroughTheAlert)
{
    start(false);
    root->stopThisVersion("Your app ID is too old", "https://store.example.org/app");
    // The application's id is put in brackets after the words "app ID", so the logged text differs
    // from the one passed in.
    EXPECT_TRUE(logged("Alert:Your app ID (" + DevicePrefrence::appID() + ") is too old"));
}

} // namespace appmgrtest
