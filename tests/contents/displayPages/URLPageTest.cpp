/*
 * Checks what a page loads from its record and when its web view may lie over it. The fixture
 * makes a library of screens active, notes opened addresses instead of opening them and replaces
 * the web view with a recording one. Pages go on the stage through placed(), and the tests then
 * read the view's loads, attachment and view ports. Covering, moving and attaching are judged
 * after stepped frames, so a change on the stage needs a frame before it is checked. The last test
 * runs on the platform's own view instead.
 */
#include "contents/displayPages/URLPage.h"

#include "LogCapture.h"
#include "Obj.h"
#include "contents/Contents.h"
#include "platform/display/Stage.h"
#include "platform/screens/Library.h"
#include "platform/system/UrlOpener.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/RecordingWebView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace contents::displayPages {

using platform::display::Clip;
using platform::display::Ref;
using platform::events::Callback;
using platform::events::Event;

class URLPageTest : public ManualRuntimeTest
{
protected:
    URLPageTest() : library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"))
    {
        previous_ = platform::screens::Library::setActive(&library);
        // The handler captures this fixture and only notes the address, so a tap on the open
        // button shows up in `opened` and starts no browser.
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    ~URLPageTest() override
    {
        // The pages leave the stage before their views are disposed, so no page is still on
        // display when its view goes.
        stage().removeChildren();
        // The next test's page gets a view of its own.
        for (const auto& view : views.made())
            view->dispose();
        // The handler writes to a member of this fixture, so it has to be replaced before the
        // fixture is gone. The same holds for the active library, which is also a member.
        platform::system::UrlOpener::setHandler({});
        platform::screens::Library::setActive(previous_);
    }

    static PageData record(const QString& content, const QVariant& dynamicData = {}, const QString& title = {})
    {
        PageData page;
        page.content = content;
        page.dynamicData = dynamicData;
        page.title = title;
        return page;
    }
    URLPage& placed(const Ref<URLPage>& page, const PageData& data)
    {
        // The extra reference keeps the page alive after a test takes it off the stage, so the
        // returned reference stays usable.
        pages.push_back(page);
        stage().addChild(page);
        page->setUp(data);
        return *page;
    }
    URLPage& placed(const PageData& data) { return placed(platform::display::make<URLPage>(QRectF(0, 0, 600, 800)), data); }
    // Something that takes touches above everything, as a dialog.
    Ref<Clip> cover(const QRectF& area)
    {
        auto dialog = platform::display::make<Clip>();
        dialog->graphics().beginFill(0x000000, 0.5);
        dialog->graphics().drawRect(area.x(), area.y(), area.width(), area.height());
        dialog->graphics().endFill();
        stage().addChild(dialog);
        return dialog;
    }
    RecordingWebView& view() const { return views.last(); }
    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    RecordingWebViews views;
    LogCapture log;
    platform::screens::Library library;
    std::vector<Ref<URLPage>> pages;
    QStringList opened;

private:
    platform::screens::Library* previous_ = nullptr;
};

TEST_F(URLPageTest, ADialogOverThePageCentreTakesTheViewOffTillTheNextFrameAfterItCloses)
{
    placed(record("https://example.org/help"));
    ASSERT_EQ(views.made().size(), 1u);
    EXPECT_EQ(view().engine, platform::web::Engine::Default);
    EXPECT_TRUE(view().isAttached());
    EXPECT_EQ(view().viewPort(), QRect(0, 0, 600, 800));

    // The page's centre is (300, 400). This cover ends at (100, 100) and misses it; the dialog
    // below spans 200 to 400 across and 300 to 500 down and takes it in.
    const Ref<Clip> corner = cover(QRectF(0, 0, 100, 100));
    stepFrames();
    EXPECT_TRUE(view().isAttached());
    const Ref<Clip> dialog = cover(QRectF(200, 300, 200, 200));
    stepFrames();
    EXPECT_FALSE(view().isAttached());
    stage().removeChild(dialog.get());
    // Removing the dialog does not bring the view back by itself; that happens with the next
    // frame.
    EXPECT_FALSE(view().isAttached());
    stepFrames();
    EXPECT_TRUE(view().isAttached());
}

TEST_F(URLPageTest, WithALoadingClipTheViewStaysOffUntilThePageHasLoaded)
{
    auto loader = platform::screens::Library::active().create("URLPageLoader");
    URLPage& page = placed(platform::display::make<URLPage>(QRectF(0, 0, 600, 800), loader),
                           record("https://example.org/help"));
    int renders = 0;
    page.addEventListener(URLPage::RENDER, Callback([&renders] { ++renders; }));
    // The clip is centred over the 600 by 800 page: x is 600 / 2, and y is 800 / 2 less half the
    // clip's height, so its origin lies at the middle of its top edge.
    EXPECT_EQ(loader->x(), 300);
    EXPECT_EQ(loader->y(), 400 - loader->height() / 2);
    // Nothing covers the page during these frames, so only the unfinished load can be what keeps
    // the view off.
    stepFrames(3);
    EXPECT_FALSE(view().isAttached());
    EXPECT_TRUE(loader->visible());

    view().finishLoad();
    EXPECT_TRUE(page.loaded());
    EXPECT_FALSE(loader->visible());
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(logged("Page is loaded"));
    stepFrames();
    EXPECT_TRUE(view().isAttached());
}

TEST_F(URLPageTest, TheRecordChoosesWhatLoads)
{
    // Each case drops the field that won before it: the content goes first, then dynamicData, and
    // last the title, which is loaded as HTML with no address.
    const struct {
        PageData page;
        std::optional<QUrl> url;
        QString html;
        QString logLine;
    } cases[] = {
        {record("https://example.org/a", "https://example.org/b", "<p>c</p>"), QUrl("https://example.org/a"), {},
         "********** Open the page : https://example.org/a"},
        {record("", "https://example.org/b", "<p>c</p>"), QUrl("https://example.org/b"), {},
         "********** Open the string URL page : https://example.org/b"},
        {record("", {}, "<p>c</p>"), std::nullopt, "<p>c</p>", "********** Open the page : <p>c</p>"},
    };
    for (const auto& c : cases) {
        // A capture for this case alone, so a line logged by an earlier case cannot satisfy the
        // check.
        const LogCapture lines;
        placed(c.page);
        ASSERT_EQ(view().loads.size(), 1u) << c.logLine.toStdString();
        EXPECT_EQ(view().loads.back().url, c.url);
        EXPECT_EQ(view().loads.back().html, c.html);
        EXPECT_TRUE(lines.contains(c.logLine)) << lines.captured().join("\n").toStdString();
        // Each case starts over with a view of its own.
        stage().removeChildren();
        view().dispose();
    }
}

TEST_F(URLPageTest, ARecordWithNothingToShowLoadsNothingAndTheLoadingClipStays)
{
    auto loader = platform::screens::Library::active().create("URLPageLoader");
    // All three fields are empty here, so no load starts, and without a load nothing ever finishes
    // to hide the clip or attach the view.
    placed(platform::display::make<URLPage>(QRectF(0, 0, 600, 800), loader), record(""));
    stepFrames(2);
    EXPECT_TRUE(view().loads.empty());
    EXPECT_TRUE(loader->visible());
    EXPECT_FALSE(view().isAttached());
}

TEST_F(URLPageTest, TheOpenButtonStaysFreeBelowTheViewAndOpensOnlyWebAddresses)
{
    // Without a size or a page rectangle the page keeps its drawn parts. The
    // settings as before any set-up: an earlier test of this process may have
    // left the stage's rectangle in them, which makes a page rectangle.
    contents::Contents::config() = contents::Config();
    // This page comes from the library without a rectangle, unlike those made by placed(data), so
    // it has the drawn open button that the test looks up by name.
    auto page = std::dynamic_pointer_cast<URLPage>(platform::screens::Library::active().create("URLPage"));
    ASSERT_NE(page, nullptr);
    placed(page, record("https://example.org/help"));
    Clip* open = Obj::get<Clip>(QStringLiteral("open_mc"), page.get());
    ASSERT_NE(open, nullptr);
    // Down to the button's top edge, its outline included.
    EXPECT_EQ(view().viewPort(), QRect(0, 0, 768, qRound(open->getBounds(&stage()).top())));
    EXPECT_LT(view().viewPort().height(), 805);
    tap(open->getBounds(&stage()).center());
    EXPECT_EQ(opened, QStringList{"https://example.org/help"});

    // The second tap must add nothing: the list still holds just the https address from the first
    // tap, although the page now has a file address.
    page->setUp(record("file:///etc/passwd"));
    tap(open->getBounds(&stage()).center());
    EXPECT_EQ(opened, QStringList{"https://example.org/help"});
}

TEST_F(URLPageTest, PagesShareOneViewThatLeavesTheScreenWithThemAndKeepsItsPage)
{
    URLPage& first = placed(record("https://example.org/a"));
    stage().removeChild(&first);
    EXPECT_FALSE(view().isAttached());
    // Leaving the stage loads nothing and unloads nothing; the count rises to two only when the
    // page is added again.
    EXPECT_EQ(view().loads.size(), 1u);
    stepFrames();
    EXPECT_FALSE(view().isAttached());

    // Back on the display it loads again; a second page reuses the view.
    stage().addChild(pages.back());
    EXPECT_EQ(view().loads.size(), 2u);
    // The first page has to be off the stage again, so that the second is the only one on display
    // when it takes over the view.
    stage().removeChild(&first);
    placed(record("https://example.org/b"));
    EXPECT_EQ(views.made().size(), 1u);
    EXPECT_EQ(view().loads.back().url, QUrl("https://example.org/b"));
    // The page that left hears nothing of the view any more.
    view().finishLoad();
    EXPECT_FALSE(first.loaded());
    EXPECT_TRUE(pages.back()->loaded());
}

TEST_F(URLPageTest, TheViewPortReachesTheViewOnlyWhenItChanged)
{
    URLPage& page = placed(record("https://example.org/a"));
    stepFrames(10);
    // Ten frames with the page at rest give one entry, the one from its placement.
    EXPECT_EQ(view().viewPorts.size(), 1);
    page.setX(50);
    stepFrames(3);
    // The move to x = 50 adds exactly one more entry, though three frames pass after it.
    EXPECT_EQ(view().viewPorts, (QList<QRect>{QRect(0, 0, 600, 800), QRect(50, 0, 600, 800)}));
}

// The platform's own view, whose placeholder stands on the stage above the
// page while it is attached.
class URLPageRealViewTest : public ManualRuntimeTest
{
protected:
    // No recording views stand in here, so sharedView() gives the platform's own. It is shared
    // beyond one page's life and has to be disposed by hand, after which the events still waiting
    // are run.
    ~URLPageRealViewTest() override
    {
        stage().removeChildren();
        URLPage::sharedView().dispose();
        pumpPending();
    }
};

TEST_F(URLPageRealViewTest, TheViewsOwnPlaceholderDoesNotCoverThePage)
{
    auto page = platform::display::make<URLPage>(QRectF(0, 0, 600, 800));
    stage().addChild(page);
    PageData blank;
    blank.content = QStringLiteral("about:blank");
    page->setUp(blank);
    ASSERT_TRUE(URLPage::sharedView().isAttached());
    // These frames give the cover check its chance: if the placeholder above the page counted as a
    // cover, the view would be off afterwards.
    stepFrames(3);
    EXPECT_TRUE(URLPage::sharedView().isAttached());
    EXPECT_EQ(URLPage::sharedView().viewPort(), QRect(0, 0, 600, 800));
}

} // namespace contents::displayPages
