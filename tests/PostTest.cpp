/*
 * Starts the whole application class on a manually clocked stage and checks what its start-up
 * leaves behind and how its shell behaves: options, pages, dialogs, side menu and anchored edges.
 * PostTest prepares static state, runs an optional hook, builds the root and lets it settle;
 * derived fixtures use the hook to change screen, platform or settings before the build. Tests
 * then act through static entry points, keys or pointer calls, call settle() and read the result.
 * Much of the state is static, so the destructors put it back for the next test.
 */
#include "Post.h"
#include "PopMenu1.h"
#include "PopMenu2.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrection.h"
#include "LogCapture.h"
#include "Obj.h"
#include "ScrollVQ.h"
#include "ShapedTextCache.h"
#include "TextPutter.h"
#include "Unicode.h"
#include "UnicodeStatic.h"
#include "appManager/AppEventContent.h"
#include "appManager/PageManager.h"
#include "appManager/TitleManager.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/Contents.h"
#include "contents/ContentsEvent.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/History.h"
#include "darkBox/DarkBox.h"
#include "googleAPI/GoogleServices.h"
#include "restPymService/RestPymService.h"
#include "map/Map.h"
#include "nativeClasses/sms/FakeInbox.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/screens/ContactSheet.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"
#include "platform/system/UrlOpener.h"
#include "popForm/Hints.h"
#include "popForm/PopMenu.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/GetCalcPriceUi.h"
#include "platform/system/MessageBox.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

using appManager::App;
using appManager::displayContentElemets::TitleText;

// The entry class built from the shipped layout and data files, with a store
// folder of its own and nothing opened in the system.
class PostTest : public ManualRuntimeTest
{
protected:
    // `beforeBuild` prepares what the start-up should meet.
    explicit PostTest(const std::function<void()>& beforeBuild = {})
    {
        // All of this must stand before make<Post>(): the start-up writes to the stores, may open
        // addresses or show messages, and sets the scroller values. beforeBuild comes last, so a
        // derived fixture can still replace what is set here.
        platform::storage::NamedStore::setDefaultFolder(stores_.path());
        platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
        platform::system::MessageBox::clearShown();
        // The scrollers' settings unlike the entry class's, so that its own show.
        ScrollVQ::ScrollEffect = false;
        ScrollVQ::fadeTheCursel = false;
        ScrollVQ::cursolAlpha = 0.1;
        if (beforeBuild)
            beforeBuild();
        root = platform::display::make<Post>();
        stage().addChild(root);
        // 60 rounds of 34 ms, 2040 ms in all, carry the start-up through to the home frame, where
        // the tests begin.
        settle(60);
    }
    ~PostTest() override
    {
        // The root leaves the stage first, then the static handler and scroller values are put
        // back, as they outlive the fixture. fadeTheCursel ends as true, unlike the false the
        // constructor gave it.
        stage().removeChild(root.get());
        platform::system::UrlOpener::setHandler({});
        ScrollVQ::ScrollEffect = false;
        ScrollVQ::fadeTheCursel = true;
        ScrollVQ::cursolAlpha = 0.1;
    }

    void settle(int frames = 30)
    {
        // The clock moves first and the frame follows, so a frame already sees what the timers of
        // its 34 ms did. The default of 30 rounds is 1020 ms.
        for (int i = 0; i < frames; ++i) {
            advance(34);
            stepFrames(1);
        }
    }
    // What the desktop window tells the stage at 500 x 1000 pixels: 512 design
    // pixels more height than the design's.
    void useATallerWindow()
    {
        // The design is 768 x 1024. A width of 500 px gives a scale of 500 / 768, so 1000 px of
        // height show 1000 x 768 / 500 = 1536 design pixels, 512 more than 1024.
        platform::display::ScreenInfo screen;
        screen.fullScreen = QSizeF(500, 1000);
        screen.resolution = QSizeF(1400, 1400);
        stage().setScreen(screen);
        stage().setViewSize(QSizeF(500, 1000));
        settle(3);
    }
    QString title() const
    {
        // The text lies somewhere below the manager, so the search needs the flag that lets it go
        // down through the clips.
        return Obj::findThisClass<TitleText>(appManager::TitleManager::ME.front(), true)->text();
    }
    // The page ids of the shipped page list, in file order.
    static QStringList pageIds()
    {
        // The path is relative, so the tests have to run in the folder that holds Data.
        QFile file(QStringLiteral("Data/data.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList ids;
        // The raw string needs a delimiter of its own, re, because the pattern contains a bracket
        // followed by a quote, which would end a plain raw string too early.
        for (const auto& match : QRegularExpression(R"re(<page id="([^"]+)")re").globalMatch(text))
            ids << match.captured(1);
        return ids;
    }

    platform::display::Ref<Post> root;

private:
    QTemporaryDir stores_;
};

TEST_F(PostTest, SetsItsOptionsAndFlagsAndEndsOnTheHomeFrame)
{
    EXPECT_DOUBLE_EQ(TextPutter::defaultResolution, 1);
    EXPECT_DOUBLE_EQ(contents::displayPages::DynamicLinks::deltaY, 0);
    EXPECT_FALSE(appManager::AppWithContent::changeKeyboardYPostion);
    EXPECT_TRUE(FarsiInputCorrection::clearClipBoardsBeforInsert);
    EXPECT_EQ(Unicode::estesna, QString::fromUtf16(u"-[]\u00BB\u00AB)(\"."));
    EXPECT_TRUE(contents::Contents::langEnabled());
    EXPECT_TRUE(appManager::PageManager::animateInternalPages);
    EXPECT_TRUE(App::haveShiner);
    EXPECT_FALSE(root->URISchemId.isEmpty());
    EXPECT_TRUE(root->appIsReady());
    EXPECT_TRUE(App::isInHome());
    // title() reads the bar that the other pages fill, so an empty text here belongs to the home
    // frame.
    EXPECT_TRUE(title().isEmpty());
}

TEST_F(PostTest, NudgesNewScrollersAndFadesTheirBarsAtHalfOpacity)
{
    // The fixture set these to false, false and 0.1 just before the root was built, so the values
    // found now come from the start-up.
    EXPECT_TRUE(ScrollVQ::ScrollEffect);
    EXPECT_TRUE(ScrollVQ::fadeTheCursel);
    EXPECT_DOUBLE_EQ(ScrollVQ::cursolAlpha, 0.5);
}

TEST_F(PostTest, EveryPageOfThePageListOpensWithItsTitle)
{
    const QStringList ids = pageIds();
    // A list that came out empty would let the loop below pass without opening a single page.
    ASSERT_GT(ids.size(), 10);
    // Signed out, the counter booking hands over to the sign-in page.
    const QStringList needSession{QStringLiteral("signTurnPage"), QStringLiteral("orderPostAddress")};
    for (const QString& id : ids) {
        App::changePage(id, 1);
        // Read too early, the current id would still be that of the page asked for: one that hands
        // over to login or goes back needs these frames to do so.
        settle();
        const contents::PageData page = contents::Contents::getPage(id);
        if (needSession.contains(id)) {
            EXPECT_EQ(App::currentAppEvent->myID, "login") << id.toStdString();
            continue;
        }
        // The booking day needs the branch its list hands over: without one it goes back.
        if (id == QStringLiteral("registerTurnPage")) {
            EXPECT_NE(App::currentAppEvent->myID, id);
            continue;
        }
        EXPECT_EQ(App::currentAppEvent->myID, id);
        // Home is known by its type, not its id. For the other pages the bar must be empty exactly
        // when the page data has no title; the wording is not compared.
        if (page.type == "home")
            EXPECT_TRUE(App::isInHome()) << id.toStdString();
        else
            EXPECT_EQ(title().isEmpty(), page.title.isEmpty()) << id.toStdString();
    }
}

TEST_F(PostTest, EscapeOnTheDesktopGoesBack)
{
    App::changePage(QStringLiteral("serviceTable"), 1);
    settle();
    App::changePage(QStringLiteral("tracking"), 2);
    settle();
    // False is the answer for a key that the application has taken.
    EXPECT_FALSE(runtime.application().keyDown(platform::events::Keyboard::BACK));
    settle();
    EXPECT_EQ(App::currentAppEvent->myID, "serviceTable");
    EXPECT_FALSE(title().isEmpty());
    // The pages were opened at levels 1 and 2. Going back drops the deeper one, and a history of 2
    // is what a single page at level 1 leaves, as in the side menu tests.
    EXPECT_EQ(contents::History::length(), 2);
}

TEST_F(PostTest, TheGeneralDialogTakesTheBackKeyWithTheLanguagesCaptions)
{
    ASSERT_TRUE(PopMenu1::isExists());
    EXPECT_EQ(popForm::PopMenu::lastBuilt(), PopMenu1::instance.data()) << "built after the application's dialog";
    ASSERT_NE(PopMenu2::instance, nullptr);
    const popForm::PopMenu::Names captions{QString::fromUtf8("بازگشت"), QString::fromUtf8("انصراف")};
    // backNames() gives an optional, so the expected pair is wrapped: the check covers both that
    // captions are set and what they are.
    EXPECT_EQ(popForm::PopMenu::backNames(), std::optional(captions));
    EXPECT_EQ(popForm::PopMenu::cancelNames(), captions);
    EXPECT_DOUBLE_EQ(PopMenu1::maxPageHeight, stageManager::StageManager::stageRect().height());
    EXPECT_DOUBLE_EQ(PopMenu1::staticStageHeight, 1024);

    App::changePage(QStringLiteral("serviceTable"), 1);
    settle();
    // A counter and not a flag: it tells a dialog that answered once from one that answered twice.
    int answers = 0;
    popForm::Hints::show(QStringLiteral("saved"), true, 0, nullptr, QString(""), [&] { ++answers; });
    settle(10);
    // The open dialog comes before the page history. If the key went through to both, the page
    // would change along with the answer.
    EXPECT_FALSE(runtime.application().keyDown(platform::events::Keyboard::BACK)) << "the dialog keeps the key";
    settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(App::currentAppEvent->myID, "serviceTable") << "and the page stays";
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(PostTest, AStockMessageShowsOverTheBlurredPage)
{
    App::changePage(QStringLiteral("serviceTable"), 1);
    settle();
    popForm::Hints::show(QStringLiteral("saved"), true);
    settle(10);
    ASSERT_TRUE(PopMenu1::isOpen());
    const auto* backdrop = PopMenu1::instance->backdrop();
    ASSERT_NE(backdrop, nullptr);
    // Asserted before the picture is sampled: a null image has no pixels, and the colour count
    // would then fail without saying why.
    ASSERT_TRUE(backdrop->visible() && !backdrop->image().isNull());
    EXPECT_TRUE(backdrop->getBounds(&stage()).contains(stageManager::StageManager::stageVisibleArea()))
        << "over the whole visible page";
    // The page shows through, blurred: not one flat colour.
    const QImage picture = backdrop->image();
    // Every fourth pixel in both directions, a sixteenth of the picture, is enough to tell a
    // blurred page from a flat fill.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
}

TEST_F(PostTest, HeaderAndFooterGoToTheEdgesOfAWindowTallerThanTheDesign)
{
    const auto* frame = qobject_cast<platform::display::Container*>(root->getChildByName("mainAnim_mc"));
    ASSERT_NE(frame, nullptr);
    const auto* header = frame->getChildByName("header_mc");
    const auto* footer = root->getChildByName("footer_css");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);

    useATallerWindow();

    // The 512 px are shared equally above and below the design. Its visible top moves to -256 and
    // its bottom to 1024 + 256 = 1280, so the footer goes from 924 to 1180.
    EXPECT_EQ(stageManager::StageManager::stageDelta(), QRectF(0, 0, 0, 512));
    EXPECT_DOUBLE_EQ(header->localToGlobal(QPointF()).y(), -256);
    EXPECT_DOUBLE_EQ(footer->localToGlobal(QPointF()).y(), 924 + 256);
}

TEST_F(PostTest, EveryAnchoredPartIsInTheLayoutAndFollowsItsEdge)
{
    // Instance name and edge: -1 the top, 1 the bottom.
    const std::pair<QString, int> parts[] = {
        {"pageManager_css", -1}, {"titleManager_css", -1}, {"exitPopUp_css", -1}, {"login_css", -1},
        {"loginPage_css", -1},   {"intro_Css", -1},        {"homeButton_css", -1}, {"sliderMenu_mc", -1},
        {"calender_css", -1},    {"footer2_css", 1},       {"footer_css", 1},      {"back_css", -1},
        {"header_mc", -1},       {"homePage_css", -1},     {"splash_css", -1},
        // Not anchored itself: the header's drop-down goes with the header.
        {"menu_mc", -1},
    };
    // The intro has played and left the layout: back it comes, as on a restart.
    root->resetIntro();
    // Places are taken before the window changes, so each part is compared with its own former
    // position and no design coordinates are repeated here.
    std::vector<std::pair<platform::display::DisplayObject*, double>> before;
    for (const auto& [name, edge] : parts) {
        // On a miss getAllChilds() gives a list holding one null, so front() can be read and the
        // assertion below names the missing part.
        auto* part = Obj::getAllChilds(name, root.get(), true).front();
        ASSERT_NE(part, nullptr) << name.toStdString();
        before.emplace_back(part, part->localToGlobal(QPointF()).y());
    }

    useATallerWindow();

    // The home screen's scroller goes with it, its opening nudge still settling by a hundredth.
    for (std::size_t i = 0; i < std::size(parts); ++i)
        EXPECT_NEAR(before[i].first->localToGlobal(QPointF()).y(), before[i].second + parts[i].second * 256, 0.01)
            << parts[i].first.toStdString();
}

TEST_F(PostTest, TheHomeScreenStartsBelowTheHeaderBar)
{
    const auto* header = Obj::getAllChilds("header_mc", root.get(), true).front();
    const auto* bar = Obj::get("bar_mc", header);
    const auto* home = Obj::getAllChilds("homePage_css", root.get(), true).front();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(home, nullptr);
    // One side is in stage coordinates and the other in the root's. They agree as long as the root
    // sits unscaled at the stage's origin, as it does with the side menu closed.
    EXPECT_NEAR(home->localToGlobal(QPointF()).y(), bar->getBounds(root.get()).bottom(), 0.01);
}

// Where a field's glyphs are drawn, on the stage: the boxes of its characters.
QRectF inkOnStage(const platform::display::TextField& field)
{
    // Unites the boxes in the field's own coordinates, passing over characters that have none,
    // then moves the two corners to the stage, which takes in any scale of the field. A text
    // without boxes gives an empty rectangle. Converting two corners is enough because the field
    // is not rotated.
    QRectF ink;
    for (int i = 0; i < field.text().size(); ++i)
        if (const auto box = field.characterBox(i))
            ink |= *box;
    return QRectF(field.localToGlobal(ink.topLeft()), field.localToGlobal(ink.bottomRight()));
}

TEST_F(PostTest, APageTitleStaysBetweenTheHeadersButtonsAndTheBrand)
{
    const auto* header = Obj::getAllChilds("header_mc", root.get(), true).front();
    const auto* brand =
        qobject_cast<platform::display::TextField*>(Obj::getAllChilds("brand_txt", header, true).front());
    const auto* menuButton = Obj::getAllChilds("btn_mc", Obj::get("menu_mc", header), true).front();
    const auto* bar = Obj::get("bar_mc", header);
    ASSERT_NE(brand, nullptr);
    ASSERT_NE(menuButton, nullptr);
    ASSERT_NE(bar, nullptr);
    // Brand, buttons and middle are measured once, before the first page change: they are the
    // fixed marks that the title is held against.
    const QRectF brandInk = inkOnStage(*brand);
    const QRectF buttons = menuButton->getBounds(&stage());
    const double middle = bar->getBounds(&stage()).center().x();
    auto* manager = appManager::TitleManager::ME.front().data();
    const auto* field = Obj::findThisClass<TitleText>(manager, true)->txt_txt();

    // The ink must keep more than 12 px from the menu button on its left and the brand on its
    // right, and be centred within 2 px. An ASSERT in here leaves the lambda only, so the titles
    // after it are still tried.
    const auto staysClear = [&](const std::string& what) {
        const QRectF ink = inkOnStage(*field);
        ASSERT_FALSE(ink.isEmpty()) << what;
        EXPECT_LT(ink.right(), brandInk.left() - 12) << what;
        EXPECT_GT(ink.left(), buttons.right() + 12) << what;
        EXPECT_NEAR(ink.center().x(), middle, 2) << what;
    };

    // The longest titles of the page list, and one longer than any.
    for (const QString& id : {QStringLiteral("getCalcPrice"), QStringLiteral("tracking"),
                              QStringLiteral("ComplaintsPage"), QStringLiteral("servicesAndRules")}) {
        App::changePage(id, 1);
        settle();
        staysClear(id.toStdString());
    }
    manager->setTitle(QStringLiteral("عنوانی بسیار بلندتر از همه عنوان های صفحه ها"));
    staysClear("a longer title");

    // A short title keeps its size, in the middle of the bar.
    App::changePage(QStringLiteral("login"), 1);
    settle();
    // This is the same field that held the longer title a moment ago, so a scale of 1 shows that
    // nothing of an earlier fitting is left.
    EXPECT_DOUBLE_EQ(field->scaleX(), 1);
    EXPECT_NEAR(inkOnStage(*field).center().x(), middle, 2);
}

// Both lie over the pages: shown from the start they would cover a part of
// every page (the position button over the calculator's insurance tabs).
TEST_F(PostTest, TheConnectionBannerAndThePositionButtonStartHiddenTillAsked)
{
    for (const char* name : {"connectionErrorAlarm_mc", "setLocatoinByGPS_mc"}) {
        const auto* part = Obj::get(QString::fromLatin1(name), root.get());
        ASSERT_NE(part, nullptr) << name;
        // getVisible() takes the parents into account as well, so the part may be hidden by its
        // own flag or by a clip around it.
        EXPECT_FALSE(Obj::getVisible(part)) << name;
    }
    ASSERT_NE(post::core::Manager::eventDispacher, nullptr);
    // The request goes through the shared dispatcher, the way page code without access to the root
    // would send it. The assertion above is needed because the dispatcher is a pointer that the
    // start-up fills.
    post::core::Manager::eventDispacher->dispatchEvent(post::core::EventManager(post::core::EventManager::SHOW_GPS_ICON));
    EXPECT_TRUE(Obj::getVisible(Obj::get(QStringLiteral("setLocatoinByGPS_mc"), root.get())));
}

TEST_F(PostTest, OnlyTheCalculatorAndItsBreakdownKeepTheCalculatorsForm)
{
    using post::ui::pages::GetCalcPriceUi;
    using appManager::AppEvent;
    const std::pair<QString, bool> changes[] = {
        {"getCalcPrice", true},
        {"CalcPriceUiMisKhedmat", true},
        {AppEvent::idNotSet, false},
        {"serviceTable", false},
        {"no-such-page", false},
    };
    for (const auto& [id, kept] : changes) {
        // A fresh form for each id, so that what the previous change kept or dropped has no
        // influence on this one.
        const auto form = std::make_shared<QVariantMap>(QVariantMap{{"weight", 250}});
        GetCalcPriceUi::cashObject = form;
        // Sent straight to the root instead of through App::changePage(), so ids that stand for no
        // page can be tried too.
        root->dispatchEvent(AppEvent(id, AppEvent::PAGE_CHANGES, id));
        settle(2);
        // Kept means the very same object, as shared pointers compare by address. Dropped means
        // another object that is empty, not a null pointer, so page code can go on reading it.
        if (kept)
            EXPECT_EQ(GetCalcPriceUi::cashObject, form) << id.toStdString();
        else
            EXPECT_TRUE(GetCalcPriceUi::cashObject != form && GetCalcPriceUi::cashObject->isEmpty())
                << id.toStdString();
    }
    // cashObject is static and would otherwise carry the last form into the next test.
    GetCalcPriceUi::cashObject.reset();
}

// The entry class on a device that fails the integrity check.
class PostOnUnsoundDeviceTest : public PostTest
{
protected:
    // The check is replaced in the hook because the start-up asks it while the root is being
    // built. This constructor's own body would run after that, too late to matter.
    PostOnUnsoundDeviceTest() : PostTest([] { Post::deviceIsSound = [] { return false; }; }) {}
    ~PostOnUnsoundDeviceTest() override { Post::deviceIsSound = [] { return true; }; }
};

TEST_F(PostOnUnsoundDeviceTest, ShowsWhyAndExitsOnceTheMessageIsClosed)
{
    // The fixture cleared the list of shown messages before the build, so whatever is in it comes
    // from this start-up.
    ASSERT_FALSE(platform::system::MessageBox::shown().isEmpty());
    EXPECT_EQ(platform::system::MessageBox::shown().last(), Post::unsoundDeviceMessage) << "and nothing after it";
    EXPECT_TRUE(runtime.application().exitRequested());
}

TEST_F(PostTest, ASoundDeviceRunsOn)
{
    EXPECT_FALSE(platform::system::MessageBox::shown().contains(Post::unsoundDeviceMessage));
    EXPECT_FALSE(runtime.application().exitRequested());
}

// A phone's 1080 x 1920 screen: taller than the design, so that the rectangles
// the start-up takes from the stage differ from the design's.
void usePhoneScreen(platform::display::Stage& stage)
{
    // 1080 px across 768 design pixels is a scale of 1.40625, so 1920 px of height show about
    // 1365.33 design pixels, 341.33 more than the design's 1024.
    platform::display::ScreenInfo screen;
    screen.fullScreen = QSizeF(1080, 1920);
    screen.resolution = QSizeF(420, 420);
    stage.setScreen(screen);
    stage.setViewSize(QSizeF(1080, 1920));
}

// The entry class started on a phone's 1080 x 1920 screen.
class PostOnAPhoneTest : public PostTest
{
protected:
    // Capturing this is possible here: stage() belongs to ManualRuntimeTest, which is complete
    // when the body of PostTest calls the hook. Members of this class would not exist yet at that
    // moment.
    PostOnAPhoneTest()
        : PostTest([this] { usePhoneScreen(stage()); })
    {
    }
};

TEST_F(PostOnAPhoneTest, StartsHomeWithTheEdgesAnchoredAndTheViewerOverTheWholeHeight)
{
    EXPECT_TRUE(App::isInHome());
    const auto& config = contents::Contents::config();
    const double extra = stageManager::StageManager::stageDelta().height();
    ASSERT_GT(extra, 0) << "a phone is taller than the design";
    // With an extra height of about 341.33 the header moves up to -170.67 and the footer down to
    // 924 + 170.67 = 1094.67.
    EXPECT_DOUBLE_EQ(Obj::getAllChilds("header_mc", root.get(), true).front()->localToGlobal(QPointF()).y(), -extra / 2);
    EXPECT_DOUBLE_EQ(root->getChildByName("footer_css")->localToGlobal(QPointF()).y(), 924 + extra / 2);

    const auto* viewer = darkBox::DarkBox::instance();
    ASSERT_NE(viewer, nullptr);
    // The viewer is placed from the design's origin, so it has to move up by half of the
    // additional height to begin at the top edge of the screen. On a screen of the design's own
    // shape this would be 0 and prove nothing.
    EXPECT_DOUBLE_EQ(viewer->y(), -config.deltaStageRect().height() / 2);
    EXPECT_LT(viewer->y(), 0);
    EXPECT_DOUBLE_EQ(viewer->x(), 0);
    EXPECT_EQ(restPymService::RestPymService::serverDomain(), config.domain);
}

// The side menu of the shipped layout, as the shell drives it.
class PostSideMenuTest : public PostTest
{
protected:
    using SliderManager = sliderMenu::SliderManager;

    void openMenu()
    {
        // An open menu shows as the whole root moved left by the menu's width. The assertion
        // returns from this helper alone, not from the test that called it.
        SliderManager::openMenu();
        settle();
        ASSERT_NEAR(root->x(), -Post::sideMenuWidth, 1e-3);
    }
    platform::display::Clip* menu() const
    {
        return Obj::get<platform::display::Clip>(QStringLiteral("sliderMenu_mc"), root.get());
    }
};

TEST_F(PostSideMenuTest, TheBackKeyClosesAnOpenMenuAndKeepsThePage)
{
    App::changePage(QStringLiteral("serviceTable"), 1);
    settle();
    // Both keys must act alike, so the menu is opened anew for each and the same checks run twice.
    for (const unsigned key : {platform::events::Keyboard::BACK, platform::events::Keyboard::PAGE_UP}) {
        openMenu();
        EXPECT_FALSE(runtime.application().keyDown(key)) << "the key is taken";
        // isOpen() turns false with the key itself, while the page still needs the frames of
        // settle() to slide back to 0.
        EXPECT_FALSE(SliderManager::isOpen());
        settle();
        EXPECT_NEAR(root->x(), 0, 1e-3);
        EXPECT_EQ(App::currentAppEvent->myID, "serviceTable");
        // A key that closed the menu must not step back as well: the history keeps the length it
        // had with serviceTable open.
        EXPECT_EQ(contents::History::length(), 2);
    }
}

TEST_F(PostSideMenuTest, APageChangeClosesTheMenuAndTheBackgroundClosesItAtOnce)
{
    openMenu();
    App::changePage(QStringLiteral("serviceTable"), 1);
    // Checked before settle(): the menu counts as closed from the page change on, although the
    // slide back is still to run.
    EXPECT_FALSE(SliderManager::isOpen());
    settle();
    EXPECT_EQ(App::currentAppEvent->myID, "serviceTable");
    EXPECT_NEAR(root->x(), 0, 1e-3);

    openMenu();
    // An open menu stands on the last frame of its clip and a closed one on the first.
    EXPECT_EQ(menu()->currentFrame(), menu()->totalFrames());
    runtime.application().deactivate();
    // There is no settle() between the deactivation and these checks. The slide must be skipped
    // altogether, so state, position and frame are all back at once.
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_DOUBLE_EQ(root->x(), 0);
    EXPECT_EQ(menu()->currentFrame(), 1);
}

TEST_F(PostSideMenuTest, TheRightEdgeAndTheMenuButtonOpenItAndATapOnThePageClosesIt)
{
    // A drag from the right edge, let go beyond half way.
    stage().pointerDown({760, 600});
    // The moves come in steps 16 ms apart, so the drag has a course and not just a start and an
    // end. The step from 760 to 730 is what starts it.
    for (const double x : {730.0, 600.0, 400.0, 300.0}) {
        advance(16);
        stage().pointerMove({x, 600});
    }
    settle(30);
    EXPECT_TRUE(SliderManager::isOpen());
    // The finger has moved 430 px since the first step, from 730 to 300, and the 30 px of that
    // step are taken off again: 300 + 30 - 730 = -400. The page stays there while the finger is
    // down, and slides on to the full width after the release.
    EXPECT_NEAR(root->x(), 300 - (730 - 760) - 730, 1e-3);
    advance(300);
    stage().pointerUp({300, 600});
    settle();
    settle();
    EXPECT_NEAR(root->x(), -Post::sideMenuWidth, 1e-3);

    // A quick tap on the strip of the page that stays in view.
    tap({60, 600});
    settle();
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_NEAR(root->x(), 0, 1e-3);

    // The header's menu button, at its right end, and again where it slid to.
    tap({720, 60});
    settle();
    EXPECT_NEAR(root->x(), -Post::sideMenuWidth, 1e-3);
    // The button slid along with the page. With the width of 650 that the set-up list further down
    // gives, it now lies at 720 - 650 = 70, within the strip of 768 - 650 = 118 px that stays in
    // view.
    tap({720 - Post::sideMenuWidth, 60});
    settle();
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_NEAR(root->x(), 0, 1e-3);
}

// A places key of the settings, given before the entry class reads them.
struct PlacesKeySetting {
    PlacesKeySetting() { contents::Config::addOverride(QStringLiteral("placesApiKey=key-from-settings")); }
    ~PlacesKeySetting() { contents::Config::clearOverrides(); }
};

// Bases are constructed in the order written, so the key is in the settings before PostTest builds
// the root. With the two swapped, the start-up would read its settings without it. On the way out
// the override is cleared last.
class PostServicesTest : private PlacesKeySetting, public PostTest {
protected:
    ~PostServicesTest() override
    {
        // Position and key are kept in statics, so they are emptied here; a later test could
        // otherwise pass on values left by this one.
        com::velqorapp::gps::MyLocation::forgetRun();
        googleAPI::GoogleServices::setAPIKey(QString());
    }
};

TEST_F(PostServicesTest, StartsThePositionServiceAndHandsOverThePlacesKey)
{
    using com::velqorapp::gps::MyLocation;
    // The desktop's fixed position, and a source: the desktop's permission counts as granted.
    EXPECT_EQ(MyLocation::GPSLatitude, MyLocation::debugLatitude);
    EXPECT_EQ(MyLocation::GPSLongitude, MyLocation::debugLongitude);
    EXPECT_TRUE(MyLocation::geo());
    EXPECT_EQ(googleAPI::GoogleServices::getAPIKey(), "key-from-settings");
}

TEST_F(PostServicesTest, GivesTheMapWidgetItsPageAndStartsTheMapsPosition)
{
    EXPECT_EQ(map::Map::dataAddress, "Data/");
    EXPECT_EQ(map::Map::htmlName, "markerAndPanTo.html");
    // marker() may hold nothing, so its presence is asserted before its latitude is read.
    const auto position = map::Map::GPS().marker();
    ASSERT_TRUE(position);
    EXPECT_EQ(position->lat, map::GeoLocation::debugLatitude);
}

TEST_F(PostServicesTest, LaysThePhotoEditorOverTheVisibleAreaWithGallerySavingOff)
{
    ASSERT_TRUE(photoEditor::PhotoEdit::isSetUp());
    EXPECT_EQ(photoEditor::PhotoEdit::PageRectangle(), stageManager::StageManager::stageVisibleArea());
    // The editor is built at start-up and waits as a hidden child of the root, laid out for the
    // visible area in advance.
    EXPECT_EQ(photoEditor::PhotoEdit::editor()->parent(), root.get());
    EXPECT_FALSE(photoEditor::PhotoEdit::editor()->visible());
}

QString described(const QString& call, const QVariantList& values)
{
    // Writes a call as its name with the values in brackets, each through QDebug, so that unlike
    // types can be compared as text. A QVariant is written with its type, which means that 650 and
    // 650.0 differ. A call without values becomes Manager::setup().
    QStringList shown;
    for (const QVariant& value : values) {
        QString text;
        // The QDebug object ends with this statement, so its whole output is in text before the
        // next line uses it.
        QDebug(&text).nospace() << value;
        shown << text;
    }
    return call + '(' + shown.join(QStringLiteral(", ")) + ')';
}

// What a watcher of the start-up saw: each set-up call with its values, and
// what a text, the page lists and the shaped-text cache got while the base
// start-up ran (when the stage hears that the data files are read).
struct WatchedStartUp {
    QStringList calls;
    QList<double> snapshotResolutions;
    QList<double> rowGaps;
    QString cachedText;

    void lookAtTheBase()
    {
        // The watcher has recorded nothing yet at this point, which proves that the base start-up
        // runs ahead of the set-up calls. Otherwise the values looked at below could have been set
        // by them.
        ASSERT_TRUE(calls.isEmpty()) << "before any set-up call";
        const auto box = platform::display::make<platform::display::Container>();
        const auto field = platform::display::make<platform::display::TextField>();
        field->setWidth(200);
        field->setHeight(40);
        box->addChild(field);
        TextPutter::OnButton(*field, QStringLiteral("پست"), true, true);
        // A snapshot taken at a higher resolution is shown scaled down by the same factor, so the
        // inverse of its scale gives the resolution back: a scale of 0.5 would mean 2, and 1 means
        // 1.
        if (auto* shot = box->getChildByName(TextPutter::snapshotName))
            snapshotResolutions << 1 / shot->scaleX();
        // Goes through App::ME because the fixture's root is assigned only when make<Post>() has
        // returned.
        for (auto* list : Obj::findAllClass(&contents::displayPages::DynamicLinks::staticMetaObject, App::ME))
            rowGaps << static_cast<contents::displayPages::DynamicLinks*>(list)->myDeltaY;
        // Kept so that the test can look for this very result in the store afterwards.
        cachedText = UnicodeStatic::convert(QStringLiteral("کد رهگیری"), true);
    }
    // This callback and the watcher below capture this, so the object must stay where it was made.
    // As a base of the fixture it does.
    const platform::events::Callback duringTheBase{[this] { lookAtTheBase(); }};
    const Post::SetUpWatcher watcher = [this](const QString& call, const QVariantList& values) {
        calls << described(call, values);
    };
};

// The order of the bases counts: the settings key and the watcher's lists and callbacks must exist
// when PostTest runs the hook and builds the root. With PostTest first, the hook would hand out
// callbacks that are not constructed yet.
class PostStartUpTest : private PlacesKeySetting, protected WatchedStartUp, public PostTest
{
protected:
    PostStartUpTest()
        : PostTest([this] {
              // The screen is set before the root exists, so the rectangles that the start-up
              // takes from the stage are those of the phone.
              usePhoneScreen(stage());
              stage().addEventListener(contents::ContentsEvent::CONTENT_READY_EVENT, duringTheBase);
              Post::setUpWatcher = watcher;
          })
    {
    }
    ~PostStartUpTest() override
    {
        // The stage and the static watcher hold callbacks into this object, so both are released
        // here, while the stage still lives: the destructor of PostTest runs after this one. The
        // removal uses the same Callback that was added.
        stage().removeEventListener(contents::ContentsEvent::CONTENT_READY_EVENT, duringTheBase);
        Post::setUpWatcher = {};
        com::velqorapp::gps::MyLocation::forgetRun();
        googleAPI::GoogleServices::setAPIKey(QString());
    }
};

TEST_F(PostStartUpTest, TheBaseStartUpRunsWithTheFrameworkOptionsAlreadySet)
{
    // The list must have exactly one entry: an empty one would mean that no snapshot was made, and
    // two that the listener was called twice.
    EXPECT_EQ(snapshotResolutions, QList<double>{1}) << "a text snapshotted at resolution 1";
    // Without this the loop over the gaps would pass on an empty list.
    ASSERT_FALSE(rowGaps.isEmpty()) << "the layout's lists are made by then";
    for (const double gap : rowGaps)
        EXPECT_DOUBLE_EQ(gap, 0);
    // The text shaped then is in the store "newId" once the frame has ended, and no other store was written.
    const QDir stores(platform::storage::NamedStore::defaultFolder());
    const platform::storage::NamedStore written(stores.path(), QStringLiteral("newId"));
    const auto cached = written.value(ShapedTextCache::mapKey).toObject();
    // The keys of the stored map do not matter here. It is enough that one value equals the text
    // that convert() returned during the base start-up.
    EXPECT_TRUE(std::any_of(cached.begin(), cached.end(), [&](const auto& result) {
        return result.toText() == cachedText;
    })) << written.filePath().toStdString();
    EXPECT_FALSE(QFile::exists(platform::storage::NamedStore(stores.path(), QStringLiteral("unicodTextTemp")).filePath()));
}

TEST_F(PostStartUpTest, MakesTheTwentySetUpCallsInOrderWithTheirValues)
{
    using stageManager::StageManager;
    // Values that depend on the screen or the settings are taken from where the start-up takes
    // them, so the list holds for the phone's size without copied numbers.
    const auto& config = contents::Contents::config();
    ASSERT_GT(config.deltaStageRect().height(), 0) << "the viewer's area is not the design's";
    // Wrapped in a QVariant where it is used below, so that the list counts as one argument. Given
    // bare, it would become the argument list itself, with two values.
    const QVariantList captions{QString::fromUtf8("بازگشت"), QString::fromUtf8("انصراف")};
    // The arguments are the instance name, the horizontal edge and the vertical edge. The
    // horizontal one is 0 for all parts here, and the vertical one is -1 for the top and 1 for the
    // bottom.
    const auto anchored = [](const char* name, int edge) {
        return std::pair<QString, QVariantList>{"StageManager::add", {QString::fromLatin1(name), 0, edge}};
    };
    // Order and values are both part of the check, so moving, adding or dropping a set-up call in
    // Post calls for the same change here. The types count as well: 650.0 and 1024.0 have to be
    // doubles, since an int is written differently.
    const std::pair<QString, QVariantList> expected[] = {
        {"MyLocation::start", {true}},
        {"ScrollVQ::ScrollEffect", {true}},
        {"DarkBox::setUp", {QRectF(0, -config.deltaStageRect().height() / 2, 768, config.stageRect().height())}},
        {"GoogleServices::setAPIKey", {QStringLiteral("key-from-settings")}},
        {"RestPymService::setUp", {config.domain}},
        {"Manager::setup", {}},
        {"TabMenuManager::setup", {}},
        {"ScrollVQ::fadeTheCursel", {true}},
        {"ScrollVQ::cursolAlpha", {0.5}},
        {"PhotoEdit::setUp", {StageManager::stageVisibleArea(), false}},
        {"Unicode::estesna", {QString::fromUtf16(u"-[]\u00BB\u00AB)(\".")}},
        anchored("pageManager_css", -1),
        anchored("titleManager_css", -1),
        {"FarsiInputCorrection::clearClipBoardsBeforInsert", {true}},
        anchored("exitPopUp_css", -1),
        anchored("login_css", -1),
        anchored("loginPage_css", -1),
        anchored("intro_Css", -1),
        anchored("homeButton_css", -1),
        anchored("sliderMenu_mc", -1),
        anchored("calender_css", -1),
        anchored("footer2_css", 1),
        anchored("footer_css", 1),
        anchored("back_css", -1),
        anchored("header_mc", -1),
        anchored("homePage_css", -1),
        anchored("splash_css", -1),
        {"Map::setup", {QStringLiteral("Data/"), QStringLiteral("markerAndPanTo.html"), true}},
        {"SliderManager::setMenu",
         {QVariant::fromValue(Obj::get<platform::display::Clip>(QStringLiteral("sliderMenu_mc"), root.get())), 650.0,
          QStringLiteral("rightMenu"), true, true}},
        {"PopMenu::backEnable", {QVariant(captions)}},
        {"PopMenu::staticCanselEnabled", {QVariant(captions)}},
        {"PopMenu1::makeHeightDynamic", {StageManager::stageRect().height(), 1024.0}},
        {"SMSHandlerNative::setUp", {}},
        {"Post::pageChangesToo", {appManager::AppEvent::PAGE_CHANGES, -1}},
        {"Post::checkDeviceIntegrity", {}},
    };
    QStringList wanted;
    for (const auto& [call, values] : expected)
        wanted << described(call, values);
    // Compared as one text with a call on each line, so a failure shows the differing line among
    // its neighbours, and a missing call does not make all the later ones look wrong.
    EXPECT_EQ(calls.join('\n').toStdString(), wanted.join('\n').toStdString());
}

// The entry class started on an Android device that has an SMS inbox.
class PostOnAndroidTest : public PostTest
{
protected:
    PostOnAndroidTest()
        : PostTest([] {
              // Platform and inbox are both in place before the root is built, because the reader
              // looks for its extension and sends its request during the start-up.
              DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 Android 12");
              FakeInbox::install();
          })
    {
    }
    ~PostOnAndroidTest() override
    {
        // The reader's state, the installed extension and the assumed platform are static; left
        // behind, they would make the following tests start as an Android device.
        nativeClasses::sms::SMSHandlerNative::forgetRun();
        FakeInbox::uninstall();
        DevicePrefrence::forgetRun();
    }
};

TEST_F(PostOnAndroidTest, TheSMSReaderCatchesUpDuringStartUp)
{
    // find() gives the extension in its general type. The cast reaches the recorded requests, and
    // it gives null if something other than the fake is installed under that name.
    const auto inbox = std::dynamic_pointer_cast<FakeInbox>(
        platform::system::NativeExtensions::find(nativeClasses::sms::SMSHandlerNative::mainClass));
    ASSERT_NE(inbox, nullptr);
    // Exactly one request, carrying 0: the start-up must neither skip the inbox nor ask twice.
    EXPECT_EQ(inbox->requests, QList<qint64>{0});
    EXPECT_TRUE(nativeClasses::sms::SMSHandlerNative::isSupported());
}

// Screen files and page code cannot drift apart unseen: every symbol of the
// shipped screens is built and shown under the application root at each of
// its labels, and the pictures of tools/screens list every one of them.
TEST_F(PostTest, EveryShippedSymbolBuildsUnderTheRootAtEveryLabel)
{
    const platform::screens::Library& shipped = platform::screens::Library::shared();
    // Capturing begins after the fixture has built the root, so the lines checked below come from
    // the symbols made in this test.
    const LogCapture log;
    int pictures = 0;
    for (const QString& name : shipped.symbolNames()) {
        // The root is the one the test stands on.
        if (name == root->symbolName())
            continue;
        QStringList frames;
        for (const auto& label : shipped.symbol(name)->labels)
            frames << label.name;
        // A symbol counts once for each label, and once if it has none: three labels give 3
        // pictures, no label gives 1.
        pictures += std::max(1, int(frames.size()));
        // A symbol without labels is tried at frame 1. No label has that name, so gotoAndStop()
        // with the text returns false and the call with the number takes its place.
        for (const QString& frame : frames.isEmpty() ? QStringList{"1"} : frames) {
            try {
                const platform::display::Ref<platform::display::Clip> clip = shipped.create(name);
                root->addChild(clip);
                if (!clip->gotoAndStop(frame))
                    clip->gotoAndStop(frame.toInt());
                // One frame under the root lets the symbol's page code run as it would in the
                // application, which building alone would not do.
                settle(1);
                root->removeChild(clip.get());
            } catch (const QString& fault) {
                // Faults are thrown as QString. Noting them here instead of asserting lets the
                // loop go on, so one run reports every broken symbol with its label.
                ADD_FAILURE() << name.toStdString() << " at " << frame.toStdString() << ": " << fault.toStdString();
            }
        }
    }
    // Messages about a screen file carry the file name followed by a colon, so this finds problems
    // that were logged without being thrown.
    EXPECT_TRUE(log.captured().filter(".xml:").isEmpty()) << log.captured().filter(".xml:").join('\n').toStdString();

    const auto shots = platform::screens::ContactSheet::take(shipped, stage(), Qt::white);
    // The contact sheet also takes the root's own symbol, which the loop left out, so its labels,
    // or 1 if it has none, are added to the count.
    EXPECT_EQ(int(shots.size()), pictures + std::max(1, int(shipped.symbol(root->symbolName())->labels.size())));
    for (const auto& shot : shots)
        EXPECT_TRUE(shot.fault.isEmpty()) << shot.symbol.toStdString() << ": " << shot.fault.toStdString();
}

// The screen files hold Persian as written; the fields show it shaped.
TEST_F(PostTest, TheScreensShowTheirPersianShaped)
{
    const auto* brand =
        qobject_cast<platform::display::TextField*>(platform::screens::Library::shared().create("Header")->getChildByName(
            "brand_txt"));
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->text(), UnicodeStatic::convert(QStringLiteral("پست")));
    // Shows that convert() really changes this word. If it returned its input, the check before it
    // would pass with unshaped text as well.
    EXPECT_NE(brand->text(), QStringLiteral("پست"));
}

} // namespace
