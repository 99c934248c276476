/*
 * Supplies the fixture, page list and screen layout that the application tests run on. The AppTest
 * constructor writes the page list to a temporary file, makes its own library the active one and
 * resets the static flags and counters. build() then puts the layout into that library and a
 * TestRoot on the stage, while settle() drives clock and frames together. The destructor puts the
 * shared settings back, so tests can run in any order within one process.
 */
#include "appManager/AppTestSupport.h"

#include "appManager/App.h"
#include "appManager/MenuEvent.h"
#include "appManager/PageControllEvent.h"
#include "contents/Contents.h"
#include "contents/History.h"
#include "platform/events/Keyboard.h"
#include "platform/files/Folders.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Error.h"
#include "platform/storage/NamedStore.h"

#include <QDir>
#include <QFile>

// The page list and the layout name these classes as text, such as "appmgrtest.RecordingPage", so
// each one has to be registered to be created from there.
PLATFORM_REGISTER_CLASS(appmgrtest::TestRoot)
PLATFORM_REGISTER_CLASS(appmgrtest::RecordingPage)
PLATFORM_REGISTER_CLASS(appmgrtest::FailingSetUpPage)
PLATFORM_REGISTER_CLASS(appmgrtest::FailingPage)
PLATFORM_REGISTER_CLASS(appmgrtest::CountingMenu)
PLATFORM_REGISTER_CLASS(appmgrtest::AnimatedPage)

namespace appmgrtest {

using appManager::MenuEvent;
using appManager::PageControllEvent;
using platform::events::Callback;

namespace {

// Each entry serves a case: A and B share a menu type while C has none, "animated" has frames of
// its own, "badSetUp" throws in setUp(), "broken" throws in its constructor, and "unknown" names a
// class that is not registered here.
const QByteArray pageList = R"(<app>
  <page id="home"><type>home</type><title>خانه</title><menutype></menutype></page>
  <page id="A"><type>appmgrtest.RecordingPage</type><title>صفحه الف</title><menutype>appmgrtest.CountingMenu</menutype></page>
  <page id="B"><type>appmgrtest.RecordingPage</type><title>صفحه ب</title><menutype>appmgrtest.CountingMenu</menutype></page>
  <page id="C"><type>appmgrtest.RecordingPage</type><title>صفحه ج</title></page>
  <page id="animated"><type>appmgrtest.AnimatedPage</type><title>حرکت</title></page>
  <page id="badSetUp"><type>appmgrtest.FailingSetUpPage</type><title>خطا</title></page>
  <page id="broken"><type>appmgrtest.FailingPage</type><title>شکسته</title></page>
  <page id="unknown"><type>no.such.Page</type><title>ناشناس</title></page>
</app>)";

// A root with a main animation (home at frame 2, inner pages at 3), a page
// and a menu manager of three frames each, a title bar, and an intro.
QByteArray layout(bool withIntro)
{
    // Only the instance in the root is optional; the TestIntro symbol stays defined in both
    // layouts.
    const QByteArray intro = withIntro ? R"(<instance name="intro_Css" symbol="TestIntro"/>)" : "";
    return R"(<screens>
  <symbol name="TestRoot" class="appmgrtest.TestRoot">
    <instance name="mainAnim_mc" symbol="TestMain"/>
    <instance name="titleManager_css" symbol="TestTitle"/>)" + intro + R"(
  </symbol>
  <symbol name="TestMain" class="appManager.MainAnim" frames="3">
    <label name="home" frame="2"/><label name="internal" frame="3"/>
    <instance name="pageManager_css" symbol="TestPages"/>
    <instance name="menus_mc" symbol="TestMenus"/>
  </symbol>
  <symbol name="TestPages" class="appManager.PageManager" frames="3">
    <instance name="container_mc" symbol="TestPageContainer"/>
  </symbol>
  <symbol name="TestPageContainer" class="appManager.PageContainer"/>
  <symbol name="TestMenus" class="appManager.MenuManager" frames="3">
    <instance name="container_mc" symbol="TestMenuContainer"/>
  </symbol>
  <symbol name="TestMenuContainer" class="appManager.MenuContainer"/>
  <symbol name="TestTitle" class="appManager.TitleManager" frames="3">
    <instance name="title_mc" symbol="TestTitleText"/>
  </symbol>
  <symbol name="TestTitleText" class="appManager.displayContentElemets.TitleText">
    <text name="text_txt" width="500" height="70" font="B Yekan" size="30"/>
  </symbol>
  <symbol name="TestIntro" class="appManager.Intro" frames="4"/>
  <symbol name="TestAnimatedPage" class="appmgrtest.AnimatedPage" frames="5">
    <label name="in" frame="3"/>
  </symbol>
</screens>)";
}

} // namespace

// The constructor takes no arguments, so the start-up flags reach it through the statics. Changing
// one after build() has no effect on the flags this root was given.
TestRoot::TestRoot()
    : AppWithContent(false, true, true, pageMusic, skipAll, false, loadConfig, true, developerPage, 0, false, false,
                     true, false, backSwap)
{
}

RecordingPage::RecordingPage()
{
    // The counters are static, so they outlive the page and still count after a page change has
    // replaced it.
    addEventListener(MenuEvent::MENU_READY, Callback([](MenuEvent*) { ++menusReady; }));
    addEventListener(PageControllEvent::PAGE_ANIMATION_READY, Callback([](PageControllEvent*) { ++animationsReady; }));
}

void RecordingPage::setUp(const contents::PageData& pageData)
{
    // Stores a copy, so a test can read the data of pages that are already gone.
    setUps.push_back(pageData);
}

void FailingSetUpPage::setUp(const contents::PageData&)
{
    // Thrown when the clip already exists, so a page can still be displayed. FailingPage throws
    // during construction and leaves no object at all.
    throw platform::runtime::Error("set-up failed");
}

FailingPage::FailingPage()
{
    throw platform::runtime::Error("construction failed");
}

// The folder lies inside the application folder because the data file is given relative to it
// below. QTemporaryDir replaces the X letters with a unique ending and removes the folder when the
// fixture is destroyed.
AppTest::AppTest() : files_(platform::files::Folders::application() + QStringLiteral("/app-test-XXXXXX"))
{
    platform::storage::NamedStore::setDefaultFolder(stores_.path());
    QFile file(files_.filePath("data.xml"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pageList);
    // Closing flushes the list to disk, so the whole text is there before a root is built from it.
    file.close();
    contents::Contents::dataFile = QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
    // The previous library is remembered because library_ dies with the fixture; the destructor
    // makes the former one active again.
    previousLibrary_ = platform::screens::Library::setActive(&library_);
    // Statics outlive a test, so counters start at zero and flags at their defaults here. A test
    // changes a flag in its body, before build().
    RecordingPage::setUps.clear();
    RecordingPage::menusReady = 0;
    RecordingPage::animationsReady = 0;
    CountingMenu::setUps = 0;
    TestRoot::skipAll = true;
    TestRoot::loadConfig = false;
    TestRoot::pageMusic = false;
    TestRoot::developerPage = false;
    TestRoot::backSwap = false;
}

AppTest::~AppTest()
{
    // A test may never have built a root, or may have taken it off the stage. The root goes while
    // its library is still active.
    if (root && root->parent() != nullptr)
        root->parent()->removeChild(root.get());
    root.reset();
    platform::screens::Library::setActive(previousLibrary_);
    contents::Contents::dataFile = QStringLiteral("Data/data.xml");
    contents::Config::clearOverrides();
    // This switch is static in App and would otherwise carry over into the next test.
    appManager::App::skipAnimations = false;
}

TestRoot& AppTest::build(bool withIntro)
{
    // The layout has to be in the active library before the root is made from it.
    EXPECT_TRUE(library_.add(layout(withIntro), "test-layout.xml"));
    root = platform::display::make<TestRoot>();
    stage().addChild(root);
    return *root;
}

TestRoot& AppTest::start(bool withIntro)
{
    build(withIntro);
    // Uses the default of six rounds, which is 240 ms and six frames.
    settle();
    return *root;
}

void AppTest::go(const QString& pageId, int level)
{
    appManager::App::changePage(pageId, level);
    settle();
}

void AppTest::settle(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so a timer that falls due within these 40 ms, such as
        // the page manager's 20 ms build delay, has run when the frame is stepped.
        advance(40);
        stepFrames(1);
    }
}

bool AppTest::pressBack()
{
    // The key's result is taken before the rounds run: true when the application left the key to
    // the system, false when it used the key itself.
    const bool systemDefault = runtime.application().keyDown(platform::events::Keyboard::BACK);
    settle();
    return systemDefault;
}

QStringList AppTest::historyIds() const
{
    // The ids come in the order of the history, so home stands first and the current page last.
    QStringList ids;
    for (const auto& link : contents::History::history())
        ids << link.id;
    return ids;
}

} // namespace appmgrtest
