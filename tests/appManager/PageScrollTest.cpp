/*
 * Opens pages from a small app description written to disk and checks when the page container
 * wraps one in a ScrollVQ. The fixture puts the description and the static effect switch in place
 * first, and each test then starts the app and goes to a page by its id. The tested pages share
 * one drawn class of 3000 px, so what differs between them comes from their scroll tag alone.
 */
#include "appManager/AppTestSupport.h"

#include "ScrollVQ.h"
#include "appManager/PageContainer.h"
#include "contents/Contents.h"
#include "platform/files/Folders.h"
#include "platform/runtime/ClassRegistry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace appmgrtest {

// A page three screens tall.
class TallPage : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE TallPage()
    {
        graphics().beginFill(0x90CAF9);
        graphics().drawRect(0, 0, 768, 3000);
        graphics().endFill();
    }
};

} // namespace appmgrtest

PLATFORM_REGISTER_CLASS(appmgrtest::TallPage)

namespace appmgrtest {

namespace {

const QByteArray scrollingPages = R"(<app>
  <page id="home"><type>home</type><title>خانه</title></page>
  <page id="long"><type>appmgrtest.TallPage</type><title>بلند</title><scroll effect="true"/></page>
  <page id="sized"><type>appmgrtest.TallPage</type><title>اندازه</title><scroll w="768" h="5000"/></page>
  <page id="still"><type>appmgrtest.TallPage</type><title>ثابت</title></page>
</app>)";

} // namespace

class PageScrollTest : public AppTest
{
protected:
    // The file lies below the application folder because the data file is given as a path relative
    // to that folder. Both statics are set here, before a test calls start().
    PageScrollTest() : pages_(platform::files::Folders::application() + QStringLiteral("/page-scroll-XXXXXX"))
    {
        QFile file(pages_.filePath("data.xml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(scrollingPages);
        file.close();
        contents::Contents::dataFile = QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
        ScrollVQ::ScrollEffect = true;
    }
    // The switch is static, so it would stay on for tests that run later in the same process.
    ~PageScrollTest() override { ScrollVQ::ScrollEffect = false; }

    appManager::PageContainer& container() const { return *root->pages()->pageContainer(); }

private:
    QTemporaryDir pages_;
};

TEST_F(PageScrollTest, AScrollablePageOpensInAScrollerOverThePageAreaAndLeavesWithIt)
{
    start();
    // The stage as the stage manager measures it gives the page area its size.
    contents::Contents::config().setStageRect(QRectF(0, 0, 768, 1024));
    go("long");
    auto* page = container().currentPage();
    ASSERT_NE(page, nullptr);
    // A QPointer turns null when its object is destroyed, so after the next page it tells a
    // destroyed scroller from one merely detached.
    QPointer<ScrollVQ> scroller = container().scrollerMC();
    ASSERT_FALSE(scroller.isNull());
    EXPECT_EQ(scroller->maskRect(), contents::Contents::config().pageRectXY0());
    EXPECT_FALSE(scroller->maskRect().isEmpty());
    EXPECT_EQ(page->mask(), scroller->scrollerMask());
    // Measured, free to follow the page's height, and nudged by the record's effect.
    EXPECT_EQ(scroller->targetRect().height(), 3000);
    EXPECT_NE(page->y(), 0);
    EXPECT_TRUE(logged("This is the new scroller. activeEffect : true"));

    go("still");
    EXPECT_TRUE(scroller.isNull());
    EXPECT_EQ(container().scrollerMC(), nullptr);
    EXPECT_EQ(container().currentPage()->mask(), nullptr);
    EXPECT_EQ(container().numChildren(), 1);
}

TEST_F(PageScrollTest, ARecordsScrollSizeIsTheScrolledAreaAndNotMeasured)
{
    start();
    go("sized");
    ScrollVQ* scroller = container().scrollerMC();
    ASSERT_NE(scroller, nullptr);
    // The record's 5000 wins over the 3000 the page draws.
    EXPECT_EQ(scroller->targetRect(), QRectF(0, 0, 768, 5000));
    EXPECT_TRUE(logged("This is the new scroller. activeEffect : false"));
    EXPECT_EQ(container().currentPage()->y(), 0);
    // A later measurement would bring the height back to 3000.
    settle(3);
    EXPECT_EQ(scroller->targetRect().height(), 5000);
}

} // namespace appmgrtest

#include "PageScrollTest.moc"
