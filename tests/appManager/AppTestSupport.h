#pragma once

#include "LogCapture.h"
#include "appManager/AppWithContent.h"
#include "appManager/DisplayPageInterface.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace appmgrtest {

// The root of the test layout: no languages, settings, workers or ripple.
class TestRoot : public appManager::AppWithContent
{
    Q_OBJECT
public:
    static inline bool skipAll = true;
    static inline bool loadConfig = false;
    // Start-up flag 15: the page container's swipe-back.
    static inline bool backSwap = false;
    // Start-up flags 4 and 9: the page music and the developer page's test.
    static inline bool pageMusic = false;
    static inline bool developerPage = false;

    Q_INVOKABLE TestRoot();

    using AppWithContent::currentVersionIsOk;
    using AppWithContent::stopThisVersion;
    appManager::PageManager* pages() const { return pageManagerObject; }
    appManager::MenuManager* menus() const { return menuManagerObject; }
    appManager::Intro* intro() const { return introMC.get(); }
};

// A page that records what the shell told it.
class RecordingPage : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE RecordingPage();
    void setUp(const contents::PageData& pageData) override;

    static inline std::vector<contents::PageData> setUps;
    static inline int menusReady = 0;
    static inline int animationsReady = 0;
};

class FailingSetUpPage : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE FailingSetUpPage() = default;
    void setUp(const contents::PageData&) override;
};

class FailingPage : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE FailingPage();
};

// A page with frames of its own: in to its label at frame 3, out to frame 5.
class AnimatedPage : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE AnimatedPage() = default;
};

// A menu clip that counts its set-ups.
class CountingMenu : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE CountingMenu() = default;
    void setUp(const contents::PageData&) override { ++setUps; }
    static inline int setUps = 0;
};

// A runtime on the manual clock, a page list and a layout of the test's own,
// and a store folder of its own.
class AppTest : public ManualRuntimeTest
{
protected:
    AppTest();
    ~AppTest() override;

    // Builds the root from the layout, with or without an intro, onto the stage.
    TestRoot& build(bool withIntro = true);
    // Builds it and runs the frames until the home screen is ready.
    TestRoot& start(bool withIntro = true);
    // Sends the change from the root and runs the frames and timers it takes.
    void go(const QString& pageId, int level = -1);
    void settle(int frames = 6);
    bool pressBack();
    QStringList historyIds() const;
    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    platform::display::Ref<TestRoot> root;
    LogCapture log;

private:
    QTemporaryDir files_;
    QTemporaryDir stores_;
    platform::screens::Library library_;
    platform::screens::Library* previousLibrary_ = nullptr;
};

} // namespace appmgrtest
