/*
 * Lays native widgets over the stage and checks that an overlay's window and stage rectangles are
 * converted into one another, that a screenshot stacks attached overlays, and that widgets move
 * into a stage window and out again. OverlayHost works through static calls, so the window set on
 * it outlasts a test unless it is cleared, which the fixture does.
 */
#include "platform/native/Overlay.h"
#include "platform/native/OverlayHost.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::native::Overlay;
using platform::native::OverlayHost;

QWidget* painted(QColor colour)
{
    auto* widget = new QWidget();
    // Without this a widget placed inside another does not paint its palette's background.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

class OverlayTest : public ManualRuntimeTest {
protected:
    // A window twice as wide as the design: the stage fits at scale 1 and
    // stands 384 pixels from the window's left edge.
    OverlayTest() { stage().setViewSize({1536, 1024}); }
    ~OverlayTest() override { OverlayHost::setWindow(nullptr); }
};

TEST_F(OverlayTest, AnAttachedOverlayCoversItsRectangleOnTheWindowAndOnTheStage)
{
    Overlay overlay(painted(Qt::red));
    overlay.setStageRect({10, 20, 100, 50});
    // At scale 1 only the 384 pixel margin is added: 10 + 384 = 394.
    EXPECT_EQ(overlay.windowRect(), QRect(394, 20, 100, 50));
    EXPECT_FALSE(overlay.widget()->isVisible());
    EXPECT_EQ(overlay.placeholder()->parent(), nullptr);

    overlay.attach();
    // Headless: it renders for its snapshots, but no screen shows it.
    EXPECT_TRUE(overlay.widget()->isVisible());
    EXPECT_TRUE(overlay.widget()->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(overlay.widget()->size(), QSize(100, 50));
    // The rectangle spans 10 to 110 across and 20 to 70 down, so (60, 45) is its middle and (60,
    // 75) lies just below it.
    const auto hits = stage().hitList({60, 45});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.back().node, overlay.placeholder().get());
    EXPECT_TRUE(stage().hitList({60, 75}).empty());

    // The way back: 434 - 384 = 50 on the stage.
    overlay.setWindowRect({434, 100, 40, 40});
    EXPECT_EQ(overlay.stageRect(), QRectF(50, 100, 40, 40));
    EXPECT_EQ(overlay.placeholder()->x(), 50);

    // A window of the design's shape: the stage fills it at scale 2.
    stage().setViewSize({1536, 2048});
    OverlayHost::followStage();
    // The stage rectangle is kept and the window one worked out anew, now without a margin: 50,
    // 100, 40, 40 doubled.
    EXPECT_EQ(overlay.windowRect(), QRect(100, 200, 80, 80));
    EXPECT_EQ(overlay.stageRect(), QRectF(50, 100, 40, 40));

    overlay.detach();
    EXPECT_FALSE(overlay.widget()->isVisible());
    EXPECT_EQ(overlay.placeholder()->parent(), nullptr);
}

TEST_F(OverlayTest, TheHeadlessScreenshotDrawsAttachedOverlaysAtTheirStageRectangles)
{
    Overlay below(painted(Qt::red));
    Overlay above(painted(Qt::blue));
    Overlay detached(painted(Qt::green));
    below.setStageRect({0, 0, 40, 40});
    above.setStageRect({20, 0, 40, 40});
    detached.setStageRect({0, 50, 40, 40});
    above.attach();
    below.attach();
    above.detach();
    // Attaching puts an overlay on top. Blue was attached first and would lie under red, but
    // coming back after it, it must win where both cover columns 20 to 39.
    above.attach();

    QImage shot(80, 100, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        // The painter has to end before the picture's pixels are read.
        QPainter painter(&shot);
        OverlayHost::paintAttached(painter);
    }
    EXPECT_EQ(QColor(shot.pixel(10, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(30, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shot.pixel(10, 60)), QColor(Qt::white));
}

TEST_F(OverlayTest, TheStageWindowTakesItsOverlaysAlongAndLeavesThemWhenItGoes)
{
    Overlay overlay(new QLineEdit());
    overlay.setStageRect({10, 20, 100, 30});
    overlay.attach();
    {
        QWidget window;
        window.resize(1536, 1024);
        OverlayHost::setWindow(&window);
        EXPECT_EQ(overlay.widget()->parentWidget(), &window);
        EXPECT_EQ(overlay.widget()->geometry(), QRect(394, 20, 100, 30));
        EXPECT_FALSE(overlay.widget()->testAttribute(Qt::WA_DontShowOnScreen));

        window.show();
        window.activateWindow();
        // Qt gives a widget keyboard focus only in the active window, so activation is waited for
        // before focus is checked.
        pumpUntil([&] { return window.isActiveWindow(); }, 2000);
        // The window's own keys, as the stage window takes them.
        window.setFocusPolicy(Qt::StrongFocus);
        window.setFocus();
        pumpPending();
        EXPECT_FALSE(OverlayHost::textInputHasFocus());
        overlay.widget()->setFocus();
        pumpPending();
        EXPECT_TRUE(OverlayHost::textInputHasFocus());
        // Must come before the window is destroyed: a QWidget deletes its children, and the
        // overlay's widget is one of them until this call.
        OverlayHost::setWindow(nullptr);
    }
    ASSERT_NE(overlay.widget(), nullptr);
    EXPECT_EQ(overlay.widget()->parentWidget(), nullptr);
    EXPECT_TRUE(overlay.widget()->isVisible());
}

} // namespace
