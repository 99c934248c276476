/*
 * Checks the parts a ScrollVQ shows around its content: the scroll bars, the mask and the click
 * catcher. A case puts a box into the fixture's holder, builds a scroller over it, moves it by
 * pose calls or by pointer samples and frames, and then reads geometry, alpha, touch targets or
 * rendered pixels. Fading advances by samples and frames, so the counts given to moveThrough() and
 * frames() belong to the expected numbers. Cases that loop remove their content at the end of each
 * round, because a scroller's parts leave the holder together with its content.
 */
#include "ScrollVQFixture.h"

#include "platform/render/Renderer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Measures a part in its own parent's coordinates. For parts in the holder that is the space the
// mask rectangle is given in, so both can be compared directly. The part must not be null.
QRectF boundsIn(const platform::display::DisplayObject* part)
{
    return part->getBounds(part->parent());
}

} // namespace

// The bar's length is the mask's length squared over the content's: 600 × 600 / 1800 = 200. It
// keeps 5 px clear at both ends, so its travel is 600 - 200 - 10 = 390. Sideways the same sum
// gives 400 × 400 / 1600 = 100 and a travel of 400 - 100 - 10 = 290.
TEST_F(ScrollVQTest, ABarIsTheMasksShareOfTheContentAndTravelsTheRest)
{
    // Built beside the right edge of a mask narrower than the design, inside a wider one.
    const struct {
        QRectF mask;
        QRectF area;
        QRectF barAtStart;
        double travel;
    } cases[] = {
        {{50, 100, 600, 600}, {0, 0, 600, 1800}, {649, 105, 4, 200}, 390},
        {{0, 100, 768, 600}, {0, 0, 768, 1800}, {763, 105, 4, 200}, 390},
        {{20, 10, 400, 100}, {0, 0, 1600, 100}, {25, 11, 100, 4}, 290},
    };
    for (const auto& c : cases) {
        const auto content = box(c.area.width(), c.area.height(), holder.get());
        auto* scroller = new ScrollVQ(content.get(), c.mask, c.area);
        const bool vertical = c.area.height() > c.mask.height();
        auto* bar = vertical ? scroller->curselTopDown() : scroller->curselLeftRight();
        EXPECT_EQ(bar->parent(), holder.get());
        // The bar of the axis that does not scroll exists but hangs nowhere, so its parent is null
        // and boundsIn() is used on the other bar alone.
        EXPECT_EQ((vertical ? scroller->curselLeftRight() : scroller->curselTopDown())->parent(), nullptr);
        EXPECT_EQ(boundsIn(bar), c.barAtStart);
        // Half way, the bar is half its travel on.
        if (vertical)
            scroller->setAbsolutePose(ScrollVQ::keep, c.mask.y() - (c.area.height() - c.mask.height()) / 2);
        else
            scroller->setAbsolutePose(c.mask.x() - (c.area.width() - c.mask.width()) / 2);
        // In the first case the pose is 100 - 1200 / 2 = -500, half of the 1200 px overflow, and
        // the bar has to be 195 px further down with its cross position unchanged.
        const QPointF moved = boundsIn(bar).topLeft() - c.barAtStart.topLeft();
        EXPECT_DOUBLE_EQ(vertical ? moved.y() : moved.x(), c.travel / 2);
        EXPECT_EQ(vertical ? moved.x() : moved.y(), 0);
        holder->removeChild(content.get());
    }
}

// Redraws are counted through the line the scroller logs for each one, so the wording of that log
// text is part of the test. The first frame moves the bar from x 649 to 645, which is 5 px inside
// the mask's right edge at 650.
TEST_F(ScrollVQTest, AFreeAxisRedrawsItsBarInsideTheMaskOnlyWhenTheContentChangesSize)
{
    const auto content = box(600, 1800, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(50, 100, 600, 600), std::nullopt, true);
    auto* bar = scroller->curselTopDown();
    EXPECT_EQ(boundsIn(bar).x(), 649);
    auto redraws = [this] { return log.captured().count("These lines was increase performance"); };
    frames(1);
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(boundsIn(bar), QRectF(645, 105, 4, 200));
    frames(3);
    EXPECT_EQ(redraws(), 1);
    // The added child doubles the content to 3600 px, so the bar shrinks to 600 × 600 / 3600 =
    // 100. The earlier three frames without a size change must not have redrawn it.
    box(600, 1800, content.get())->setY(1800);
    frames(1);
    EXPECT_EQ(redraws(), 2);
    EXPECT_EQ(boundsIn(bar).height(), 100);
}

// The bar stays hidden through the sample that takes the drag lock, then gains 0.25 per following
// sample at 30 frames per second. One frame and one move therefore give 0.5.
TEST_F(ScrollVQTest, FadingBarsShowWhileDraggingOrFastAndFadeOutAfter)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
    auto* bar = scroller->curselTopDown();
    EXPECT_EQ(bar->alpha(), 0);
    stage().pointerDown({100, 700});
    moveThrough({{100, 690}, {100, 680}, {100, 650}, {100, 600}});
    EXPECT_EQ(bar->alpha(), 0);
    // Following samples after the lock, a frame's and a move's.
    frames(1);
    moveThrough({{100, 550}});
    EXPECT_DOUBLE_EQ(bar->alpha(), 0.5);
    stage().pointerUp({100, 550});
    double brightest = 0;
    // Coasts until the speed has dropped to 0.5 or less. The limit of 300 frames ends the loop if
    // the content fails to slow down.
    for (int i = 0; i < 300 && std::abs(scroller->velocityY()) > 0.5; ++i) {
        frames(1);
        brightest = std::max(brightest, bar->alpha());
    }
    EXPECT_DOUBLE_EQ(brightest, 1);
    EXPECT_LE(bar->alpha(), 1e-9);
    // Sets the bar to full first, so that the 0 below can come only from lock(), which hides a
    // fading bar at once instead of step by step.
    bar->setAlpha(1);
    scroller->lock();
    EXPECT_EQ(bar->alpha(), 0);
}

// Both settings are static and are set before the scroller is built. Without fading, neither idle
// frames nor lock() hide the bar, unlike in the fading case above.
TEST_F(ScrollVQTest, BarsThatDoNotFadeShowOnlyOverLongerContent)
{
    ScrollVQ::fadeTheCursel = false;
    ScrollVQ::cursolAlpha = 0.5;
    const auto tall = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(tall.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
    EXPECT_EQ(scroller->curselTopDown()->alpha(), 1);
    // The configured opacity goes into the fill colour while the bar's own alpha stays 1. QColor
    // keeps its channels as integers, so 0.5 is met only approximately and needs the tolerance.
    EXPECT_NEAR(scroller->curselTopDown()->graphics().figures().front().brush->color().alphaF(), 0.5, 1e-4);
    frames(30);
    scroller->lock();
    EXPECT_EQ(scroller->curselTopDown()->alpha(), 1);
    const auto wide = box(3000, 500, holder.get());
    auto* sideways = new ScrollVQ(wide.get(), QRectF(0, 0, 768, 1024), std::nullopt, false, true);
    EXPECT_EQ(sideways->curselLeftRight()->alpha(), 0);
}

// The catcher lies above both content and mask from the start, yet presses pass through to the
// content until a drag holds the lock. While it is up, it covers the mask's rectangle and nothing
// beyond.
TEST_F(ScrollVQTest, TheClickCatcherIsAnInvisibleRedRectangleThatTakesPressesOnlyWhileUp)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(0, 100, 700, 800), std::nullopt, true);
    auto* catcher = scroller->mouseLocker();
    EXPECT_EQ(catcher->parent(), holder.get());
    EXPECT_GT(holder->getChildIndex(catcher), holder->getChildIndex(content.get()));
    EXPECT_GT(holder->getChildIndex(catcher), holder->getChildIndex(scroller->scrollerMask()));
    EXPECT_EQ(catcher->alpha(), 0);
    const auto& fill = catcher->graphics().figures().front();
    // rgb() also carries the alpha in its top byte, so that byte is masked off before comparing
    // the colour.
    EXPECT_EQ(fill.brush->color().rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_NEAR(fill.brush->color().alphaF(), 0.5, 1e-4);
    EXPECT_EQ(boundsIn(catcher), QRectF(0, 100, 700, 800));
    EXPECT_EQ(stage().touchTargetAt({300, 500}), content.get());
    stage().pointerDown({300, 500});
    moveThrough({{300, 490}, {300, 470}, {300, 440}});
    EXPECT_EQ(stage().touchTargetAt({300, 500}), catcher);
    // The mask ends at y 900, so a point at 950 must miss the catcher even while it is up.
    EXPECT_NE(stage().touchTargetAt({300, 950}), catcher);
    stage().pointerUp({300, 440});
    // Stops the fling the release may have started. The catcher is down again after the next
    // frame.
    scroller->stopFloat();
    frames(1);
    EXPECT_EQ(stage().touchTargetAt({300, 500}), content.get());
}

// With both axes free the fade runs along the vertical one, and the left edge stays solid. The
// halfway value fits a ramp of about 20 px: the centre of pixel 10 is 10.5 / 20 = 0.525 covered,
// which leaves 255 × 0.475 = 121 of the white.
TEST_F(ScrollVQTest, SoftEdgesFadeOnlyAlongTheScrollingAxis)
{
    // Black content on the white stage: how dark a pixel is shows the mask's alpha there.
    const struct {
        bool vertical;
        bool horizontal;
        QPoint faded;
        QPoint halfway;
        QPoint solid;
    } cases[] = {
        {true, true, {384, 0}, {384, 10}, {1, 500}},
        {false, true, {0, 500}, {10, 500}, {384, 1}},
    };
    for (const auto& c : cases) {
        const auto content = box(3000, 3000, holder.get(), 0x000000);
        auto* scroller = new ScrollVQ(content.get(), QRectF(0, 0, 768, 1000), std::nullopt, c.vertical,
                                      c.horizontal, false, false, false, 0, std::nullopt, true);
        EXPECT_EQ(content->maskMode(), platform::display::MaskMode::Alpha);
        // The bars are hidden so that they cannot colour the pixels probed below.
        scroller->curselTopDown()->setVisible(false);
        scroller->curselLeftRight()->setVisible(false);
        const QImage frame = platform::render::Renderer::renderToImage(stage());
        EXPECT_GT(qGray(frame.pixel(c.faded)), 240) << c.vertical;
        EXPECT_NEAR(qGray(frame.pixel(c.halfway)), 121, 16) << c.vertical;
        EXPECT_LT(qGray(frame.pixel(c.solid)), 5) << c.vertical;
        EXPECT_LT(qGray(frame.pixel(384, 500)), 5) << c.vertical;
        // Below the mask's bottom edge at 1000 the content is cut off and the white stage shows.
        EXPECT_GT(qGray(frame.pixel(384, 1010)), 250) << c.vertical;
        holder->removeChild(content.get());
    }
}

// Renders a list in full flight to prove that the bar is really painted. Four frames at 0.25 each
// are enough to bring it to full alpha while the list is fast.
TEST_F(ScrollVQTest, AListMidFlingShowsItsBar)
{
    ScrollVQ::cursolAlpha = 0.5;
    const auto list = box(768, 100, holder.get(), 0xFFFFFF);
    for (int row = 0; row < 30; ++row)
        box(768, 99, list.get(), row % 2 ? 0xE3F2FD : 0xFFF8E1)->setY(row * 100);
    new ScrollVQ(list.get(), QRectF(0, 0, 768, 1024), std::nullopt, true);
    stage().pointerDown({300, 800});
    moveThrough({{300, 790}, {300, 780}, {300, 750}, {300, 700}, {300, 650}});
    stage().pointerUp({300, 650});
    frames(4);
    const QImage frame = platform::render::Renderer::renderToImage(stage());
    // The bar runs down the right edge, dark over the light rows; beside it the row shows.
    int barRows = 0;
    for (int y = 0; y < 1024; ++y)
        barRows += qGray(frame.pixel(765, y)) < 160 ? 1 : 0;
    // The expected length is about 349.5 rows, the mask's share of 3000 px. Column 765 lies within
    // the bar, which covers 763 to 767, and column 700 lies clear of it.
    EXPECT_NEAR(barRows, 1024.0 / 3000 * 1024, 6);
    for (int y = 0; y < 1024; y += 50)
        EXPECT_GT(qGray(frame.pixel(700, y)), 200) << y;
}

// The slide by -30 comes after the positions are recorded. If setX() or setY() kept that offset or
// its speed, the bars and the content would miss the expected places. The mask goes from (10, 20)
// to (60, 120), hence the shift of (50, 100) for each part.
TEST_F(ScrollVQTest, MovingTheWholeScrollerTakesItsPartsAlongAndStartsThatAxisAgain)
{
    const auto content = box(2000, 3000, holder.get());
    auto* scroller =
        new ScrollVQ(content.get(), QRectF(10, 20, 700, 800), QRectF(0, 0, 2000, 3000), false, false, false);
    platform::display::DisplayObject* const parts[] = {scroller->scrollerMask(), scroller->mouseLocker(),
                                                      scroller->curselTopDown(), scroller->curselLeftRight()};
    std::vector<QPointF> before;
    for (auto* part : parts)
        before.push_back(boundsIn(part).topLeft());
    scroller->stepSlide(-30, -30);
    scroller->setY(120);
    scroller->setX(60);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(boundsIn(parts[i]).topLeft(), before[i] + QPointF(50, 100)) << i;
    EXPECT_EQ(content->x(), 60);
    EXPECT_EQ(content->y(), 120);
    EXPECT_EQ(scroller->velocityX(), 0);
    EXPECT_EQ(scroller->velocityY(), 0);
    EXPECT_EQ(scroller->maskRect(), QRectF(60, 120, 700, 800));
    EXPECT_TRUE(scroller->isInRange());
}

// The overflow is 0 - 800 in one case and 800 - 800 in the other. The scrolled share must come out
// as 0 rather than as the result of dividing by such a range, and the bar rests at its 5 px
// margin. Empty content gets no bar drawn at all.
TEST_F(ScrollVQTest, AFreeAxisWhoseContentDoesNotExceedTheMaskKeepsItsBarInPlace)
{
    for (double height : {0.0, 800.0}) {
        const auto content = box(700, height, holder.get());
        auto* scroller = new ScrollVQ(content.get(), QRectF(0, 0, 700, 800), std::nullopt, true);
        frames(3);
        EXPECT_EQ(scroller->floatPrecentY(), 0) << height;
        EXPECT_EQ(scroller->curselTopDown()->y(), 5) << height;
        EXPECT_EQ(scroller->curselTopDown()->graphics().empty(), height == 0) << height;
        holder->removeChild(content.get());
    }
}
