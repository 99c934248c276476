/*
 * Checks how events travel through a dispatcher and along a tree of display nodes. An event sent
 * at a node runs the capture listeners from the top down, then the node's own, then those of its
 * ancestors on the way up if it bubbles. Within one node the priority decides, then the order of
 * adding. Further tests cover stopping and preventing events, recognising a listener that is added
 * or removed again, changes made while a dispatch is running, and frame events, which are
 * broadcast to all dispatchers instead of following a path.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <utility>

using namespace platform::display;
using platform::events::Callback;
using platform::events::Event;
using platform::events::EventDispatcher;
using platform::events::EventPhase;

namespace {

// A tree of three: top > middle > leaf.
struct Tree {
    Ref<Container> top = make<Container>();
    Ref<Container> middle = make<Container>();
    Ref<Container> leaf = make<Container>();
    Tree()
    {
        top->setName("top");
        middle->setName("middle");
        leaf->setName("leaf");
        top->addChild(middle);
        middle->addChild(leaf);
    }
};

class Notice : public Event {
public:
    static inline const QString NOTICE = QStringLiteral("notice");
    // The two flags make the event bubble and be cancelable; without the first, a listener on top
    // would not hear a notice sent at leaf. In the initialiser the inner text is the parameter, so
    // the move takes from the argument.
    Notice(QString text, int number) : Event(NOTICE, true, true), text(std::move(text)), number(number) {}
    QString text;
    int number;
};

// A plain function cannot capture, so its count has to be global and is reset by the test that
// uses it.
int plainCalls = 0;
void countPlainCall() { ++plainCalls; }

// Not a QObject, which shows that a member of an ordinary class can be bound too.
class Counter {
public:
    int calls = 0;
    void count() { ++calls; }
};

}  // namespace

TEST(EventDispatcher, ABubblingEventReachesTheAncestorsInOrder)
{
    Tree t;
    QStringList heard;
    // The listener outlives this call, so it copies c and capture; the log and the tree are held
    // by reference and must last until the dispatches are over.
    auto listen = [&](Container* c, bool capture) {
        c->addEventListener(
            "ping",
            [&heard, &t, c, capture](Event& e) {
                heard << c->name() + (capture ? ":capture" : e.eventPhase() == EventPhase::AtTarget ? ":target" : ":bubble");
                EXPECT_EQ(e.currentTarget(), c);
                EXPECT_EQ(e.target(), t.leaf.get());
            },
            capture);
    };
    for (Container* c : {t.top.get(), t.middle.get(), t.leaf.get()}) {
        // The leaf gets a capture listener as well, yet "leaf:capture" is missing from the
        // expected log: at the target the capture listeners do not run.
        listen(c, true);
        listen(c, false);
    }
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(heard, QStringList({"top:capture", "middle:capture", "leaf:target", "middle:bubble", "top:bubble"}));

    heard.clear();
    // Without bubbling the way down still takes place; only the way back up is left out.
    t.leaf->dispatchEvent(Event("ping", false));
    EXPECT_EQ(heard, QStringList({"top:capture", "middle:capture", "leaf:target"}));
}

TEST(EventDispatcher, StopImmediateStopsTheRemainingListenersOfTheSameNode)
{
    Tree t;
    QStringList heard;
    // This also keeps the event from the parent, and not just from the second listener.
    t.leaf->addEventListener("ping", [&](Event& e) { heard << "first"; e.stopImmediatePropagation(); });
    t.leaf->addEventListener("ping", [&] { heard << "second"; });
    t.middle->addEventListener("ping", [&] { heard << "parent"; });
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(heard, QStringList({"first"}));
}

TEST(EventDispatcher, StopPropagationLetsTheNodeFinish)
{
    Tree t;
    QStringList heard;
    // The node's remaining listeners still run, while the parent hears nothing.
    t.leaf->addEventListener("ping", [&](Event& e) { heard << "first"; e.stopPropagation(); });
    t.leaf->addEventListener("ping", [&] { heard << "second"; });
    t.middle->addEventListener("ping", [&] { heard << "parent"; });
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(heard, QStringList({"first", "second"}));
}

TEST(EventDispatcher, PrioritiesRunHighestFirstAndEqualOnesInTheOrderAdded)
{
    EventDispatcher d;
    QStringList heard;
    // The listeners are added out of order, with two of equal priority apart from each other, so
    // the log shows both the sorting and that 0a stays before 0b.
    d.addEventListener("x", [&] { heard << "0a"; }, false, 0);
    d.addEventListener("x", [&] { heard << "-10000"; }, false, -10000);
    d.addEventListener("x", [&] { heard << "1000"; }, false, 1000);
    d.addEventListener("x", [&] { heard << "0b"; }, false, 0);
    d.addEventListener("x", [&] { heard << "100000000"; }, false, 100000000);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(heard, QStringList({"100000000", "1000", "0a", "0b", "-10000"}));
}

TEST(EventDispatcher, CancelableEventsCanBePrevented)
{
    EventDispatcher d;
    d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    // The result is false when a listener prevented the default. For an event that is not
    // cancelable preventDefault has no effect, so the next line gets true.
    EXPECT_FALSE(d.dispatchEvent(Event("x", false, true)));
    EXPECT_TRUE(d.dispatchEvent(Event("x", false, false)));
}

TEST(EventDispatcher, AddingTwiceRemovingAndHasListener)
{
    EventDispatcher d;
    int calls = 0;
    Callback cb([&] { ++calls; });
    EXPECT_FALSE(d.hasEventListener("x"));
    d.addEventListener("x", cb);
    // The same callback for the same type and phase is kept once, so one dispatch calls it once
    // and one removal is enough.
    d.addEventListener("x", cb);
    EXPECT_TRUE(d.hasEventListener("x"));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    d.removeEventListener("x", cb, true);  // another phase: not this one
    EXPECT_TRUE(d.hasEventListener("x"));
    d.removeEventListener("x", cb);
    EXPECT_FALSE(d.hasEventListener("x"));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
}

// Listeners are often made anew at each call, from a plain function or a
// bound member, rather than kept: they must still be recognised.
TEST(EventDispatcher, ListenersMadeAnewFromTheSameFunctionOrMemberAreOneListener)
{
    EventDispatcher d;
    // The global count would otherwise carry over when the test is repeated in one process.
    plainCalls = 0;
    Counter counter;
    d.addEventListener("x", Callback(countPlainCall));
    d.addEventListener("x", Callback(countPlainCall));
    d.addEventListener("x", Callback::bind(&counter, &Counter::count));
    d.addEventListener("x", Callback::bind(&counter, &Counter::count));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(counter.calls, 1);
    // This callback is a new object; removal works because it is compared by the function it
    // holds.
    d.removeEventListener("x", Callback(countPlainCall));
    d.removeEventListener("x", Callback::bind(&counter, &Counter::count));
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, WillTriggerLooksAlongThePath)
{
    Tree t;
    t.top->addEventListener("x", [] {});
    // The listener sits on top, so leaf has none of its own, but an event sent at leaf could reach
    // it.
    EXPECT_TRUE(t.leaf->willTrigger("x"));
    EXPECT_FALSE(t.leaf->hasEventListener("x"));
    EXPECT_FALSE(t.leaf->willTrigger("y"));
}

TEST(EventDispatcher, AListenerRemovedDuringDispatchIsNotCalledAndOneAddedWaits)
{
    EventDispatcher d;
    QStringList heard;
    Callback second([&] { heard << "second"; });
    Callback third([&] { heard << "third"; });
    d.addEventListener("x", [&] {
        heard << "first";
        // A removal counts at once, even for a listener still due in this dispatch, while an added
        // one has to wait for the next.
        d.removeEventListener("x", second);
        d.addEventListener("x", third);
    });
    d.addEventListener("x", second);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(heard, QStringList({"first"}));
    heard.clear();
    // The first listener runs its two changes again: second is already gone, and third is already
    // there, so it is not added twice.
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(heard, QStringList({"first", "third"}));
}

TEST(EventDispatcher, AnAncestorThatStartsListeningDuringADispatchHearsTheNextOne)
{
    Tree tree;
    QStringList heard;
    bool added = false;
    tree.leaf->addEventListener("x", [&] {
        heard << "leaf";
        // exchange returns the old value, so the listeners are added on the first run alone.
        // Without this, every dispatch would add new lambdas that count as different listeners,
        // and the counts below would grow.
        if (std::exchange(added, true))
            return;
        // When leaf runs, the way up to top is still ahead, so its silence in the first dispatch
        // shows that a listener added midway has to wait.
        tree.top->addEventListener("x", [&] { heard << "top"; });
        // As a capture listener, middle is heard before leaf in the second dispatch.
        tree.middle->addEventListener("x", [&] { heard << "middle"; }, true);
    });
    tree.leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(heard, QStringList({"leaf"}));
    heard.clear();
    tree.leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(heard, QStringList({"middle", "leaf", "top"}));
    EXPECT_EQ(tree.top->countEventListeners("x"), 1);
    EXPECT_EQ(tree.middle->countEventListeners("x"), 1);
}

TEST(EventDispatcher, CustomEventsCarryTheirFields)
{
    Tree t;
    QString text;
    int number = 0;
    // The listener declares Notice itself, so it can read the added fields without a cast.
    t.top->addEventListener(Notice::NOTICE, [&](Notice& n) {
        text = n.text;
        number = n.number;
        EXPECT_EQ(n.target(), t.leaf.get());
    });
    t.leaf->dispatchEvent(Notice("hello", 5));
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(number, 5);
}

TEST(EventDispatcher, FrameEventsReachEveryListenerByPriorityOnOrOffTheDisplay)
{
    Ref<Shape> a = make<Shape>();
    Ref<Shape> b = make<Shape>();
    // A dispatcher that is no display object, beside two shapes that were not put on the stage.
    EventDispatcher plain;
    QStringList heard;
    a->addEventListener(Event::ENTER_FRAME, [&](Event& e) { heard << "a"; EXPECT_EQ(e.currentTarget(), a.get()); });
    // Priority counts across dispatchers: b comes before a although it was added later.
    b->addEventListener(Event::ENTER_FRAME, [&] { heard << "b"; }, false, 10);
    plain.addEventListener(Event::ENTER_FRAME, [&] { heard << "plain"; });
    Event tick(Event::ENTER_FRAME);
    // Static and without a target to start from: the event goes to the listeners of all three
    // dispatchers, and each sees its own dispatcher as currentTarget.
    EventDispatcher::broadcast(tick);
    EXPECT_EQ(heard, QStringList({"b", "a", "plain"}));

    // This drops the last reference; the listener on b captures the log and not b, so it does not
    // keep b alive.
    b.reset();  // a destroyed dispatcher hears nothing more
    heard.clear();
    EventDispatcher::broadcast(tick);
    EXPECT_EQ(heard, QStringList({"a", "plain"}));
}
