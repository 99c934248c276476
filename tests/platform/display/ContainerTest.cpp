/*
 * Checks the list of children a container keeps and the events that tell of changes to it. Index
 * and name lookups, moves between parents and wrong arguments come first. The later tests attach
 * trees to the fixture's stage and write down what listeners hear, since the order of events
 * matters as much as their number: code may rely on the stage still being reachable while an
 * object is leaving it.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "support/ManualRuntime.h"

#include <QStringList>

using namespace platform::display;
using platform::events::Callback;
using platform::events::Event;

using ContainerTest = ManualRuntimeTest;

TEST_F(ContainerTest, ChildrenByIndexAndName)
{
    Ref<Container> c = make<Container>();
    Ref<Shape> a = make<Shape>();
    Ref<Shape> b = make<Shape>();
    Ref<Shape> d = make<Shape>();
    a->setName("a");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    EXPECT_EQ(c->numChildren(), 3);
    EXPECT_EQ(c->getChildAt(0), d.get());
    EXPECT_EQ(c->getChildIndex(a.get()), 1);
    EXPECT_EQ(c->getChildIndex(make<Shape>().get()), -1);
    EXPECT_EQ(c->getChildByName("a"), a.get());
    EXPECT_EQ(c->getChildByName("none"), nullptr);
    // The order so far is d, a, b. Moving d to index 2 gives a, b, d, and the swap then gives b,
    // a, d.
    c->setChildIndex(d.get(), 2);
    EXPECT_EQ(c->getChildAt(2), d.get());
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(c->getChildAt(0), b.get());
    EXPECT_TRUE(c->contains(a.get()));
    EXPECT_TRUE(c->contains(c.get()));
    EXPECT_EQ(c->removeChild(a.get()), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(c->contains(a.get()));
    EXPECT_EQ(c->removeChildAt(0), b);
    EXPECT_EQ(c->numChildren(), 1);
    // An index outside the list throws out_of_range, while an object in the wrong role throws
    // invalid_argument: a has been removed above, and a container cannot be its own child.
    EXPECT_THROW(c->getChildAt(5), std::out_of_range);
    EXPECT_THROW(c->addChildAt(a, 7), std::out_of_range);
    EXPECT_THROW(c->removeChild(a.get()), std::invalid_argument);
    EXPECT_THROW(c->addChild(c), std::invalid_argument);
}

TEST_F(ContainerTest, UnnamedInstancesGetAutomaticNames)
{
    Ref<Shape> a = make<Shape>();
    Ref<Shape> b = make<Shape>();
    EXPECT_TRUE(a->name().contains("instance"));
    EXPECT_NE(a->name(), b->name());
}

TEST_F(ContainerTest, MovingAChildToAnotherParentKeepsIt)
{
    Ref<Container> one = make<Container>();
    Ref<Container> two = make<Container>();
    // The container holds the only lasting reference to the new shape, so s stays valid through
    // the move below only because the child is kept alive between the two parents.
    Shape* s = static_cast<Shape*>(one->addChild(make<Shape>()));
    s->setX(5);
    QStringList heard;
    // Listening starts after the first add, so only the move is heard: the child leaves its old
    // parent before it joins the new one.
    s->addEventListener(Event::REMOVED, [&] { heard << "removed"; });
    s->addEventListener(Event::ADDED, [&] { heard << "added"; });
    two->addChild(s);
    EXPECT_EQ(s->parent(), two.get());
    EXPECT_EQ(one->numChildren(), 0);
    EXPECT_EQ(s->x(), 5);
    EXPECT_EQ(heard, QStringList({"removed", "added"}));
}

TEST_F(ContainerTest, AddedBubblesAndIsHeardOnTheStageForEveryAdd)
{
    Ref<Container> page = make<Container>();
    stage().addChild(page);
    QStringList heard;
    // The target is the object that was added, not the stage the event has bubbled up to.
    stage().addEventListener(Event::ADDED, [&](Event& e) {
        heard << static_cast<DisplayObject*>(e.target())->name();
    });
    Ref<Shape> deep = make<Shape>();
    deep->setName("deep");
    Ref<Container> inner = make<Container>();
    inner->setName("inner");
    inner->addChild(deep);  // not on the stage yet: not heard there
    // Attaching a subtree sends ADDED for its top alone; deep joined its parent earlier and is not
    // announced again.
    page->addChild(inner);
    EXPECT_EQ(heard, QStringList({"inner"}));
}

TEST_F(ContainerTest, JoiningAndLeavingTheStageReachesEveryNodeOfTheSubtree)
{
    Ref<Container> branch = make<Container>();
    Ref<Container> inner = make<Container>();
    Ref<Shape> leaf = make<Shape>();
    branch->addChild(inner);
    inner->addChild(leaf);
    QStringList heard;
    for (DisplayObject* d : std::initializer_list<DisplayObject*>{branch.get(), inner.get(), leaf.get()}) {
        d->setName(d == branch.get() ? "branch" : d == inner.get() ? "inner" : "leaf");
        // The list is shared by reference, but d is copied, because the loop variable no longer
        // exists when the listener runs.
        d->addEventListener(Event::ADDED_TO_STAGE, [&heard, d] {
            heard << "+" + d->name();
            EXPECT_NE(d->stage(), nullptr);
        });
        d->addEventListener(Event::REMOVED_FROM_STAGE, [&heard, d] {
            heard << "-" + d->name();
            EXPECT_NE(d->stage(), nullptr);  // still in place while it is told
        });
    }
    stage().addChild(branch);
    // A parent hears before its children, on joining and on leaving alike.
    EXPECT_EQ(heard, QStringList({"+branch", "+inner", "+leaf"}));
    EXPECT_EQ(leaf->stage(), &stage());
    heard.clear();
    stage().removeChild(branch.get());
    EXPECT_EQ(heard, QStringList({"-branch", "-inner", "-leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(ContainerTest, AListenerTiedToANodesPresenceRemovesItselfWhenTheNodeLeaves)
{
    Ref<Container> page = make<Container>();
    Ref<Shape> part = make<Shape>();
    page->addChild(part);
    stage().addChild(page);
    int heard = 0;
    // Held in a variable, so that the very callback that was added can be handed over again for
    // removal.
    Callback onPing([&] { ++heard; });
    stage().addEventListener("ping", onPing);
    // The stage is changed from inside a removal that is still under way, so leaving must allow
    // listeners to be dropped meanwhile.
    part->addEventListener(Event::REMOVED_FROM_STAGE, [&] { stage().removeEventListener("ping", onPing); });
    stage().dispatchEvent(Event("ping"));
    EXPECT_EQ(heard, 1);
    stage().removeChild(page.get());  // the part leaves with its page
    // Only the page was taken off; the part heard of it as a descendant and dropped its listener,
    // so the second ping goes uncounted.
    EXPECT_FALSE(stage().hasEventListener("ping"));
    stage().dispatchEvent(Event("ping"));
    EXPECT_EQ(heard, 1);
}
