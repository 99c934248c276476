#include "LogCapture.h"
#include "Obj.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "dataManager/FreshStores.h"
#include "support/EventPump.h"
#include "velqor/FuncManager.h"
#include "ScrollVQ.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "platform/render/Renderer.h"
#include "platform/screens/Library.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using appManager::displayContentElemets::LightImage;
using contents::displayPages::DynamicLinks;
using contents::displayPages::LinkItem;

QString persianDigits(int number)
{
    QString text = QString::number(number);
    for (QChar& c : text)
        c = QChar(0x06F0 + c.digitValue());
    return text;
}

// The shipped list, as a page shows it: a thousand generated rows, scrolled
// to the middle, drawn headless and written beside the test program for a
// look (list-1000-mid.png).
class SampleListScreenTest : public FreshStoresTest
{
protected:
    SampleListScreenTest() : shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"))
    {
        previousData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        previous = platform::screens::Library::setActive(&shipped);
        DynamicLinks::deltaY = 0;
        ScrollVQ::ScrollEffect = false;
        drainFrameQueue();
    }
    ~SampleListScreenTest() override
    {
        stage().removeChildren();
        drainFrameQueue();
        advance(0);
        pumpPending();
        platform::screens::Library::setActive(previous);
        DynamicLinks::deltaY = savedDeltaY;
        qputenv("XDG_DATA_HOME", previousData);
    }
    // The shipped list at (24, 120) on the page's grey, set up with `rows`
    // numbered items that show the picture at iconURL.
    platform::display::Ref<DynamicLinks> shownList(int rows, const QString& iconURL = QString(""))
    {
        stage().setColor(0xECEFF3);
        auto list = std::dynamic_pointer_cast<DynamicLinks>(shipped.create("SampleList"));
        if (list == nullptr)
            return nullptr;
        list->setX(24);
        list->setY(120);
        stage().addChild(list);
        contents::PageData page;
        for (int i = 1; i <= rows; ++i) {
            contents::LinkData link;
            link.id = QStringLiteral("Tracking");
            link.iconURL = iconURL;
            link.name = QStringLiteral("مرسوله شماره ") + persianDigits(i);
            page.links1.append(link);
        }
        list->setUp(page);
        return list;
    }
    void drainFrameQueue()
    {
        while (velqor::FuncManager::queuedOnFrame() > 0)
            stepFrames();
    }
    QTemporaryDir dataHome;
    QByteArray previousData;
    platform::screens::Library shipped;
    platform::screens::Library* previous = nullptr;
    double savedDeltaY = DynamicLinks::deltaY;
};

TEST_F(SampleListScreenTest, AThousandRowsMidListLookRight)
{
    // A picture shipped with the application, by its path in the installation.
    const auto list = shownList(1000, QStringLiteral("Data/screens/images/stamp.png"));
    ASSERT_NE(list, nullptr);
    // Row 500 (index 499) at the top of the area, and half a row more.
    list->setAbsolutePose(0, -(499 * 140 + 70));
    clock().runFrames(2);
    advance(0);
    // The loads of the rows passed over take their turns first; then the
    // pictures in view decode and fade in.
    drainFrameQueue();
    const auto pictures = Obj::findAllClass(&LightImage::staticMetaObject, list.get());
    ASSERT_FALSE(pictures.empty());
    EXPECT_TRUE(pumpUntil([&] {
        return std::all_of(pictures.begin(), pictures.end(),
                           [](auto* p) { return static_cast<LightImage*>(p)->getBitmapData() != nullptr; });
    }));
    clock().runFrames(30);

    std::vector<int> shownIndexes;
    for (auto* found : Obj::findAllClass(&LinkItem::staticMetaObject, list.get())) {
        auto* row = static_cast<LinkItem*>(found);
        const double top = row->y() + list->getScrollPositionY();
        if (top < 700 && top + 140 > 0)
            shownIndexes.push_back(static_cast<int>(row->getIndex()));
    }
    std::sort(shownIndexes.begin(), shownIndexes.end());
    EXPECT_EQ(shownIndexes, (std::vector<int>{499, 500, 501, 502, 503, 504}));

    const QImage image = platform::render::Renderer::renderToImage(stage());
    image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/list-1000-mid.png"));
    // The rows' surface, the divider at the foot of row 500, and text on its title.
    EXPECT_EQ(QColor(image.pixel(300, 120 + 90)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(QColor(image.pixel(300, 120 + 70 + 139)).rgb() & 0xFFFFFF, 0xD5DBE3u);
    int inked = 0;
    for (int x = 24 + 40; x < 24 + 580; ++x)
        for (int y = 120 + 70 + 20; y < 120 + 70 + 68; ++y)
            inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 200) << "the title of the row under the top";
    // The stamp in the picture box of the row under the top.
    EXPECT_NE(QColor(image.pixel(24 + 600 + 48, 120 + 70 + 20 + 48)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    // Nothing drawn outside the list's area.
    EXPECT_EQ(QColor(image.pixel(300, 120 + 710)).rgb() & 0xFFFFFF, 0xECEFF3u);
}

// The shipped swipe buttons under a row dragged open, and the reload clip
// above the first row of a list pulled down by the clip's height, written
// beside the test program for a look (list-swipe-pull.png).
TEST_F(SampleListScreenTest, ASlidRowAndAPullLookRight)
{
    const auto list = shownList(20);
    ASSERT_NE(list, nullptr);
    auto pull = std::dynamic_pointer_cast<platform::display::Clip>(shipped.create("PullToReload"));
    ASSERT_NE(pull, nullptr);
    list->addReloadFeature(pull);
    // Row 2 dragged 150 px to the left and let go: it opens by the buttons' 200.
    const QPointF press(24 + 600, 120 + 140 + 70);
    stage().pointerDown(press);
    for (int step = 1; step <= 5; ++step) {
        advance(10);
        stage().pointerMove(press - QPointF(30 * step, 0));
    }
    stage().pointerUp(press - QPointF(150, 0));
    clock().runFrames(60);
    // Pulled down by one and a half of the clip's height, held there.
    list->freezeScroll(true);
    const double pulled = 1.5 * pull->DisplayObject::height();
    list->setAbsolutePose(0, pulled);
    clock().runFrames(30);
    EXPECT_EQ(pull->currentFrame(), 10);

    const QImage image = platform::render::Renderer::renderToImage(stage());
    image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/list-swipe-pull.png"));
    const double top = 120 + pulled;
    // The buttons' red beside the slid row, the row itself moved left.
    EXPECT_EQ(QColor(image.pixel(24 + 720 - 10, top + 140 + 10)).rgb() & 0xFFFFFF, 0xC62828u);
    EXPECT_EQ(QColor(image.pixel(24 + 720 - 190, top + 140 + 10)).rgb() & 0xFFFFFF, 0xC62828u);
    EXPECT_EQ(QColor(image.pixel(24 + 720 - 210, top + 140 + 10)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    // The arrow's disc above the first row, centred across the area.
    EXPECT_EQ(QColor(image.pixel(24 + 360 + 26, top - pull->DisplayObject::height() / 2)).rgb() & 0xFFFFFF,
              0xFFFFFFu);
}

} // namespace
