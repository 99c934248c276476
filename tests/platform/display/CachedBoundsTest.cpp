/*
 * Checks that the bounds a container keeps agree with bounds worked out afresh after something
 * below it has changed. For each change in a table a new page is built, measured once so that
 * there are kept values that could go stale, changed, and measured again both ways. The other
 * tests cover rotated and empty content, and the flag that tells whether filters lie inside a
 * container.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/NativeView.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform::display;

namespace {

// The drawing starts at 0 and x moves the object itself, so the bar covers x to x + width in its
// parent.
Ref<Shape> bar(double x, double width)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, width, 20);
    s->setX(x);
    return s;
}

// A page row as the screens make them: a clip holding a drawing, a picture,
// a text field, a native view and a group with a drawing of its own, under a root.
struct Page {
    Ref<Container> root = make<Container>();
    Ref<Clip> row = make<Clip>();
    Ref<Shape> shape = bar(0, 100);
    Ref<Bitmap> bitmap = make<Bitmap>(QImage(20, 20, QImage::Format_ARGB32));
    Ref<TextField> field = make<TextField>();
    Ref<NativeView> view = make<NativeView>(30, 100);
    Ref<Container> group = make<Container>();

    // Spreads the parts so that different ones set the row's edges: the group reaches furthest
    // left (-20), the field furthest right (300 + 50) and the view lowest (40 + 100). A change to
    // the table or to these places must still move an outer edge, or the test fails as having
    // changed nothing.
    Page()
    {
        row->setX(10);
        root->addChild(row);
        row->addChild(shape);
        bitmap->setX(200);
        row->addChild(bitmap);
        field->setX(300);
        field->engine().setSize(50, 10);
        row->addChild(field);
        view->setY(40);
        row->addChild(view);
        group->setX(-20);
        group->setY(90);
        group->graphics().beginFill(0);
        group->graphics().drawRect(0, 0, 5, 5);
        row->addChild(group);
    }
};

// The name goes into the trace, so a failure tells which change it belongs to; apply gets a page
// no other change has touched.
struct Change {
    const char* name;
    std::function<void(Page&)> apply;
};

}  // namespace

// Every way the area of what lies below can change reaches the root's kept
// bounds, which then agree with bounds worked out afresh; so does the row's
// size, measured before the change.
TEST(CachedBounds, FollowEveryChangeBelow)
{
    const Change changes[] = {
        {"a drawing command", [](Page& p) { p.shape->graphics().drawRect(0, 0, 500, 5); }},
        {"a cleared drawing", [](Page& p) { p.group->graphics().clear(); }},
        {"another drawing assigned", [](Page& p) { p.shape->graphics() = bar(0, 900)->graphics(); }},
        {"a container's own drawing", [](Page& p) { p.group->graphics().drawRect(0, 0, 5, 300); }},
        {"a child moved", [](Page& p) { p.bitmap->setX(700); }},
        {"a child scaled", [](Page& p) { p.shape->setScaleY(8); }},
        {"a width set", [](Page& p) { p.shape->setWidth(640); }},
        {"a row moved", [](Page& p) { p.row->setY(-50); }},
        {"a child added", [](Page& p) { p.group->addChild(bar(-80, 10)); }},
        {"a child removed", [](Page& p) { p.row->removeChild(p.view.get()); }},
        {"a child taken by another container", [](Page& p) { make<Container>()->addChild(p.group); }},
        {"a new picture", [](Page& p) { p.bitmap->setImage(QImage(400, 90, QImage::Format_ARGB32)); }},
        {"a field resized", [](Page& p) { p.field->engine().setSize(50, 200); }},
        {"a field sized by its text", [](Page& p) {
             // Until here the box has the fixed size of 50 by 10; from now on the text decides it.
             p.field->engine().setAutoSize(platform::text::AutoSize::Left);
             p.field->setText(QStringLiteral("a longer text than the box"));
         }},
        {"a native view resized", [](Page& p) { p.view->setViewSize({30, 500}); }},
        {"a timeline pose", [](Page& p) {
             // The frame count comes first, because going past the last frame only shows the last
             // one. The new bar stands 400 lower on frame 2, below the view's bottom edge at 140,
             // so the pose alone makes the row taller.
             p.row->setTotalFrames(2);
             p.row->place(bar(0, 10)).key(1, Pose{0, 0}).key(2, Pose{0, 400});
             p.row->gotoAndStop(2);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Page page;
        // These reads must come before the change: without them nothing would have been kept, and
        // a missed update would go unseen.
        const QRectF before = page.root->cachedBounds().value();
        const QSizeF sizeBefore(page.row->width(), page.row->height());
        change.apply(page);
        const QRectF fresh = page.root->getBounds(page.root.get());
        // Guards the table itself: a change that leaves the area as it was would prove nothing
        // about updates.
        ASSERT_NE(fresh, before);
        // The row is moved but never scaled or turned, so its size in the root's space equals its
        // own width and height.
        const QSizeF placed = page.row->getBounds(page.root.get()).size();
        EXPECT_EQ(QSizeF(page.row->width(), page.row->height()), placed) << sizeBefore.width();
        EXPECT_EQ(page.root->cachedBounds(), fresh);
        // The row is the root's only child, so its area seen through its own transform is the
        // whole area of the root.
        EXPECT_EQ(page.row->cachedBoundsThrough(page.row->localTransform()), fresh);
    }
}

TEST(CachedBounds, CoverRotatedChildrenAndAreNoneWhenNothingDraws)
{
    Ref<Container> root = make<Container>();
    // Where nothing draws there is no value, rather than an empty rectangle, and an empty child
    // does not alter that.
    EXPECT_FALSE(root->cachedBounds().has_value());
    Ref<Container> empty = make<Container>();
    root->addChild(empty);
    EXPECT_FALSE(root->cachedBounds().has_value());

    Ref<Container> turned = make<Container>();
    turned->addChild(bar(0, 100));
    turned->setRotation(30);
    root->addChild(turned);
    const QRectF exact = root->getBounds(root.get());
    ASSERT_TRUE(root->cachedBounds().has_value());
    // For turned content the kept bounds need only cover the exact ones, hence contains and not
    // equality. Back at rotation 0 they must be exact again, 100 by 20.
    EXPECT_TRUE(root->cachedBounds()->contains(exact));
    turned->setRotation(0);
    EXPECT_EQ(root->cachedBounds(), QRectF(0, 0, 100, 20));
}

TEST(CachedBounds, TellWhetherFiltersAreInside)
{
    Page page;
    EXPECT_FALSE(page.root->filteredInside());
    // The filter sits two levels below the root, so both containers above must learn of it, and
    // learn again when the list is emptied.
    page.shape->setFilters({platform::graphics::BlurFilter{}});
    EXPECT_TRUE(page.root->filteredInside());
    EXPECT_TRUE(page.row->filteredInside());
    EXPECT_FALSE(page.shape->filteredInside());  // its own are not inside it
    page.shape->setFilters({});
    EXPECT_FALSE(page.root->filteredInside());
}
