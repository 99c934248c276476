/*
 * Builds small display trees on a manually clocked stage and checks the Obj helpers against them:
 * searching by name and class, buttons and long touches, reachability by the pointer, and
 * listeners or intervals tied to an object's stay on the stage. named() and box() make the nodes,
 * tap() or pointer calls drive them, and counters captured by the handlers record the outcome.
 * Time passes only through advance(), so timer checks are exact to the millisecond.
 */
#include "Obj.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/animatedPages/Shiner.h"
#include "nativeClasses/RecordingExtension.h"
#include "nativeClasses/vibration/NativeVibration.h"
#include "platform/display/NativeView.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Timer.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <string>

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::make;
using platform::display::Ref;
using platform::display::Shape;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

template <class T = Clip>
Ref<T> named(const QString& name, Container* parent = nullptr)
{
    // The returned Ref keeps the node alive after it has left its parent; several tests go on
    // using removed nodes that way.
    auto node = make<T>();
    node->setName(name);
    if (parent != nullptr)
        parent->addChild(node);
    return node;
}

// A clip with a filled box, so that touches and bounds find it.
Ref<Clip> box(const QString& name, Container* parent, QRectF area)
{
    auto clip = named(name, parent);
    clip->graphics().beginFill(0x336699);
    clip->graphics().drawRect(area.x(), area.y(), area.width(), area.height());
    clip->graphics().endFill();
    return clip;
}

} // namespace

class ObjTest : public ManualRuntimeTest {
protected:
    void TearDown() override
    {
        // The extension, the vibration state and the assumed platform are static. Left in place,
        // they would make the next test run as the Android device set up in the ripple test.
        platform::system::NativeExtensions::uninstall(nativeClasses::vibration::NativeVibration::vibrationExtension);
        nativeClasses::vibration::NativeVibration::forgetRun();
        DevicePrefrence::forgetRun();
    }
};

TEST_F(ObjTest, GetLooksOneLevelDownOnly)
{
    auto page = named("page");
    auto header = named("header", page.get());
    named("title", header.get());

    EXPECT_EQ(Obj::get("header", page.get()), header.get());
    // title is a grandchild of page and so is not found. Further down, the right name with the
    // wrong class gives null as well.
    EXPECT_EQ(Obj::get("title", page.get()), nullptr);
    EXPECT_EQ(Obj::get("header", nullptr), nullptr);
    EXPECT_EQ(Obj::get<Shape>("header", page.get()), nullptr);
    EXPECT_EQ(Obj::get<Clip>("header", page.get()), header.get());
}

TEST_F(ObjTest, GetAllChildsIsBreadthFirst)
{
    // page > a > deep "x" comes first depth first; page > b "x" is shallower.
    auto page = named("page");
    auto a = named("a", page.get());
    auto deep = named("x", a.get());
    auto shallow = named("x", page.get());

    EXPECT_EQ(Obj::getAllChilds("x", page.get()), (std::vector<DisplayObject*>{shallow.get(), deep.get()}));
    EXPECT_EQ(Obj::getAllChilds("x", page.get(), true), std::vector<DisplayObject*>{shallow.get()});
    // A miss gives a list holding one null, not an empty list, so callers may read front() without
    // a size check. It is a miss because the container itself is not part of the search.
    EXPECT_EQ(Obj::getAllChilds("page", page.get()), std::vector<DisplayObject*>{nullptr});
    try {
        Obj::getAllChilds("x", nullptr);
        FAIL() << "a container of none must throw";
    } catch (const QString& thrown) {
        EXPECT_EQ(thrown, QString("whattt???"));
    }
}

TEST_F(ObjTest, FindThisClassSearchesThroughClipsOnly)
{
    auto page = named("page");
    auto clip = named("clip", page.get());
    auto inClip = named<Shape>("inClip", clip.get());
    auto later = named<Shape>("later", page.get());

    // Without the flag the direct children alone are looked at, so the shape inside clip is passed
    // over. With it, clip is entered before later is reached, and inClip comes first.
    EXPECT_EQ(Obj::findThisClass<Shape>(page.get()), later.get());
    EXPECT_EQ(Obj::findThisClass<Shape>(page.get(), true), inClip.get());

    auto plain = named<Container>("plain");
    auto hidden = named<Container>("plain", plain.get());
    named<Shape>("inPlain", hidden.get());
    // hidden is a plain Container, not a Clip, so findThisClass() does not enter it even with the
    // flag. findAllClass() does, and finds the one shape.
    EXPECT_EQ(Obj::findThisClass<Shape>(plain.get(), true), nullptr);
    EXPECT_EQ(Obj::findAllClass(&Shape::staticMetaObject, plain.get()).size(), 1u);
}

TEST_F(ObjTest, ButtonTapMakesRippleAndPulseBeforeTheHandler)
{
    DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 android");
    auto vibration = RecordingExtension::installAs(nativeClasses::vibration::NativeVibration::vibrationExtension);
    auto button = box("button", &stage(), {0, 0, 100, 50});
    auto layerRef = make<appManager::animatedPages::Shiner>();
    stage().addChild(layerRef);
    appManager::App::shineAreaMC = layerRef.get();

    // -1 stands for a handler that has not run, which 0 could not tell from a run without ripple
    // or pulse.
    int ripplesSeen = -1;
    qsizetype pulsesSeen = -1;
    // Both counts are read inside the handler: read after the tap, they could not show that ripple
    // and pulse came first.
    Obj::setButton(button.get(), [&] {
        ripplesSeen = int(layerRef->ripples().size());
        pulsesSeen = vibration->callsOf("vibrate").size();
    });
    tap({50, 25});

    EXPECT_EQ(ripplesSeen, 1);
    EXPECT_EQ(pulsesSeen, 1);
    EXPECT_EQ(vibration->callsOf("vibrate").at(0).arguments, (platform::data::Value::Array{40}));
    // With its children out of the touch search, a press anywhere on the button has the button
    // itself as target.
    EXPECT_FALSE(button->touchChildren());
    EXPECT_TRUE(button->handCursor());
}

// setButton() takes three shapes of handler: one without parameters, one with the tap's event, and
// one whose parameters are filled from the extra list in order.
TEST_F(ObjTest, HandlerGetsExtrasTheTapOrNothing)
{
    auto button = box("button", &stage(), {0, 0, 100, 50});

    bool calledBare = false;
    Obj::setButton(button.get(), [&] { calledBare = true; });
    tap({10, 10});
    EXPECT_TRUE(calledBare);

    DisplayObject* tapTarget = nullptr;
    Obj::setButton(button.get(), [&](MouseEvent* event) { tapTarget = qobject_cast<DisplayObject*>(event->target()); });
    tap({10, 10});
    EXPECT_EQ(tapTarget, button.get());

    std::string first;
    int second = 0;
    Obj::setButton(button.get(), [&](const std::string& a, int b) { first = a, second = b; }, {std::string("id"), 7});
    // Both marks are cleared before the last tap, so an earlier handler that is still attached
    // would show in the checks at the end.
    calledBare = false;
    tapTarget = nullptr;
    tap({10, 10});
    EXPECT_EQ(first, "id");
    EXPECT_EQ(second, 7);
    // Each setButton replaced the handler before it.
    EXPECT_FALSE(calledBare);
    EXPECT_EQ(tapTarget, nullptr);
}

TEST_F(ObjTest, LinkButtonSendsAPageChangeUpFromItsClip)
{
    auto page = named("page", &stage());
    auto button = box("turns", page.get(), {0, 0, 100, 50});
    contents::LinkData link;
    link.id = "signTurn";
    Obj::setLinkButton(button.get(), link);

    QString changedTo;
    // The listener sits on the stage, two levels above the button, so the event must bubble
    // through page to be heard, and it must carry the link's id.
    stage().addEventListener(appManager::AppEvent::PAGE_CHANGES,
                             platform::events::Callback([&](appManager::AppEventContent* change) {
                                 changedTo = change->linkData.id;
                             }));
    tap({10, 10});
    EXPECT_EQ(changedTo, QString("signTurn"));
}

TEST_F(ObjTest, RippleOffLogsOnEveryTap)
{
    LogCapture log;
    auto button = box("button", &stage(), {0, 0, 100, 50});
    int taps = 0;
    Obj::setButton(button.get(), [&] { ++taps; });
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(taps, 2);
    // One line for each tap, not one for the run, and the missing ripple does not keep the handler
    // from running.
    EXPECT_EQ(log.captured().count("Shiner is not activated on project"), 2);
}

TEST_F(ObjTest, AccessibleByMouseUnlessATouchTakingClipCoversIt)
{
    auto page = named("page", &stage());
    auto field = box("field", page.get(), {100, 100, 200, 40});
    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));

    // dialog fills the 768 x 1024 stage and is added after page, so it lies above field. With its
    // touch switched off it no longer counts as cover.
    auto dialog = box("dialog", &stage(), {0, 0, 768, 1024});
    EXPECT_FALSE(Obj::isAccesibleByMouse(field.get()));
    dialog->setTouchEnabled(false);
    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));
    dialog->setTouchEnabled(true);

    // Below the object's branch, or a native view's placeholder, never covers it.
    stage().setChildIndex(dialog.get(), 0);
    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));
    Obj::remove(dialog.get());
    stage().addChild(make<platform::display::NativeView>(768, 1024));
    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));

    // Inside the object is the object; off the stage is never reachable.
    box("inner", field.get(), {150, 110, 10, 10});
    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));
    Obj::remove(page.get());
    // page has left the stage and took field along: field still has its parent, but no way up to
    // the stage.
    EXPECT_FALSE(Obj::isAccesibleByMouse(field.get()));
}

TEST_F(ObjTest, TextFieldsOnTheStageCountOnlyWhenAsked)
{
    auto page = named("page", &stage());
    auto field = box("field", page.get(), {100, 100, 200, 40});
    auto overlay = make<platform::display::TextField>();
    overlay->setWidth(768);
    overlay->setHeight(1024);
    stage().addChild(overlay);

    EXPECT_TRUE(Obj::isAccesibleByMouse(field.get()));
    // With false as second argument a text field lying above counts as cover, and overlay spans
    // the whole stage.
    EXPECT_FALSE(Obj::isAccesibleByMouse(field.get(), false));

    auto typed = make<platform::display::TextField>();
    typed->setWidth(100);
    typed->setHeight(20);
    typed->setX(100);
    typed->setY(100);
    page->addChild(typed);
    // typed lies under the same overlay and is asked with the same argument, yet stays reachable:
    // a target that is a text field itself is treated differently from a clip.
    EXPECT_TRUE(Obj::isAccesibleByMouse(typed.get(), false));
}

TEST_F(ObjTest, ListenerRemovesItselfWhenItsOwnerLeaves)
{
    auto page = named("page", &stage());
    auto list = named("list", page.get());
    int heard = 0;
    // The listener is on the stage but belongs to page, the last argument. It must go when page
    // leaves, although the stage itself stays.
    Obj::addEventListener(&stage(), "custom", [&] { ++heard; }, false, false, page.get());
    // No owner is given here, so list itself decides: it leaves the stage together with page, and
    // its listener goes.
    Obj::addEventListener(list.get(), "custom", [&](Event* e) { heard += e != nullptr ? 10 : 0; });

    stage().dispatchEvent(Event("custom"));
    list->dispatchEvent(Event("custom"));
    // 1 from the stage's listener and 10 from the list's. A handler called without its event would
    // have left the sum at 1.
    EXPECT_EQ(heard, 11);

    Obj::remove(page.get());
    stage().dispatchEvent(Event("custom"));
    list->dispatchEvent(Event("custom"));
    EXPECT_EQ(heard, 11);
}

TEST_F(ObjTest, RemoverTakesTheListenerOff)
{
    int heard = 0;
    const Obj::Remover off = Obj::addEventListener(&stage(), "custom", [&] { ++heard; }, true);
    // A named event, so that its state can be read after the dispatch. The true passed above makes
    // the listener stop it for those that follow.
    Event event("custom");
    stage().dispatchEvent(event);
    EXPECT_TRUE(event.immediatePropagationStopped());
    off();
    stage().dispatchEvent(Event("custom"));
    EXPECT_EQ(heard, 1);
}

TEST_F(ObjTest, RemoveStopsNestedClipsThenDetaches)
{
    auto page = named("page", &stage());
    auto inner = named("inner", page.get());
    page->setTotalFrames(5);
    inner->setTotalFrames(5);
    page->play();
    inner->play();

    Obj::remove(page.get());
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_FALSE(page->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
    // Null has to be accepted: the call must return without a fault.
    Obj::remove(nullptr);
}

// Ticks fall due at 100 and 200 ms. Those at 300 and 400 ms meet an inactive application and are
// skipped without ending the interval, and the one at 500 ms counts again, before the clock stops
// at 550.
TEST_F(ObjTest, IntervalSkipsInactiveTicksAndStopsWithItsObject)
{
    auto page = named("page", &stage());
    int ticks = 0;
    Obj::setIntervalOnDisplayObject(page.get(), [&] { ++ticks; }, 100);
    advance(250);
    EXPECT_EQ(ticks, 2);
    runtime.application().deactivate();
    advance(200);
    EXPECT_EQ(ticks, 2);
    runtime.application().activate();
    advance(100);
    EXPECT_EQ(ticks, 3);
    Obj::remove(page.get());
    advance(500);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ObjTest, LongTouchRunsAfterAHeldPressAndSwallowsItsTap)
{
    auto button = box("button", &stage(), {0, 0, 100, 50});
    int longTouches = 0;
    int taps = 0;
    Obj::onLongTouch(button.get(), [&](MouseEvent* press) { longTouches += press != nullptr ? 1 : 0; });
    button->addEventListener(MouseEvent::CLICK, platform::events::Callback([&] { ++taps; }));

    stage().pointerDown({10, 10});
    // The hold must last 700 ms: nothing at 699, the call one millisecond later, while the finger
    // is still down.
    advance(699);
    EXPECT_EQ(longTouches, 0);
    advance(1);
    EXPECT_EQ(longTouches, 1);
    // This release would normally make a click. The long touch has marked the button, so the click
    // listener hears nothing.
    stage().pointerUp({10, 10});
    EXPECT_EQ(taps, 0);

    // The mark is gone on the next turn; a short press is a plain tap.
    advance(1);
    stage().pointerDown({10, 10});
    advance(300);
    stage().pointerUp({10, 10});
    // The wait goes well past 700 ms after the press, which shows that the early release ended the
    // pending long touch.
    advance(1000);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longTouches, 1);
}

TEST_F(ObjTest, OnAddSomethingHearsAdditionsUntilItsClipLeaves)
{
    auto page = named("page", &stage());
    auto list = named("list", page.get());
    QStringList heard;
    Obj::onAddSomething(page.get(), [&](Clip* clip) { heard << clip->name(); });

    named<Shape>("icon", list.get());
    // One addition calls the handler once for each clip from page down to the new node's parent,
    // outermost first. The icon is a Shape, so it is not handed over itself.
    EXPECT_EQ(heard, (QStringList{"page", "list"}));
    Obj::remove(page.get());
    named("row", list.get());
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(ObjTest, TreeStateHelpers)
{
    auto page = named("page", &stage());
    auto row = named("row", page.get());
    page->setScaleX(2);
    row->setScaleX(1.5);
    row->setScaleY(3);
    // Scales multiply up the tree: 2 x 1.5 across and 1 x 3 down, both 3.
    EXPECT_DOUBLE_EQ(Obj::getScale(row.get()), 3);
    EXPECT_DOUBLE_EQ(Obj::getScale(row.get(), false), 3);
    EXPECT_TRUE(Obj::getVisible(row.get()));
    // row's own flag stays set; the hidden parent alone makes it count as invisible.
    page->setVisible(false);
    EXPECT_FALSE(Obj::getVisible(row.get()));
    EXPECT_TRUE(Obj::imInStage(row.get()));
    EXPECT_FALSE(Obj::imInStage(named("loose").get()));
}
