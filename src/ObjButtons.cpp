// Buttons, long touches, self-removing listeners and timers tied to a display object.
#include "Obj.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "contents/alert/Alert.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Timer.h"

#include <QHash>

#include <memory>

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

// The click listener each button target runs, so that a new setButton
// replaces the old handler instead of adding a second one.
QHash<const DisplayObject*, Callback>& installedButtons()
{
    // The map lives for the whole run and is keyed by address. An entry must go when its target is
    // destroyed, or a new object at the same address would be taken for an installed button.
    static QHash<const DisplayObject*, Callback> buttons;
    return buttons;
}

void callHandler(const Callback& onClick, const Obj::Arguments& extras, Event* tap)
{
    // Arity is tested first, so a handler without parameters runs bare even when extras were
    // given. A handler that gets extras never sees the tap event.
    if (onClick.arity() == 0)
        onClick();
    else if (!extras.empty())
        onClick.invoke(Callback::Args(extras.data(), extras.size()));
    else
        onClick(tap);
}

// Calls `run` when the object leaves the display (a timer's id is never
// reused, so a second call finds nothing left to stop).
void whenRemoved(DisplayObject* object, const std::function<void()>& run)
{
    object->addEventListener(Event::REMOVED_FROM_STAGE, Callback([run] { run(); }));
}

// What a long touch on one target remembers between the press and the release.
struct LongTouch {
    // 0 while no press is being timed.
    platform::runtime::Clock::TimerId timer = 0;
    // True once the callback has been started for this press, which is what makes the following
    // tap get swallowed.
    bool marked = false;
    // A copy of the press, kept because the callback runs long after the dispatch that delivered
    // the original.
    std::shared_ptr<MouseEvent> press;
};

// One function per clip, so a later registration replaces the earlier one.
QHash<const Clip*, Callback>& additionWatchers()
{
    static QHash<const Clip*, Callback> watchers;
    return watchers;
}

// Parents come before their children. The walk goes down through clips only, so a clip inside
// another kind of container is not reached.
void callForClips(Clip* clip, const Callback& function)
{
    function(clip);
    for (const auto& child : clip->children())
        if (auto* inner = qobject_cast<Clip*>(child.get()))
            callForClips(inner, function);
}

} // namespace

void Obj::setButton(DisplayObject* target, const Callback& onClick, Arguments extras)
{
    installButton(target, onClick, std::move(extras), true);
}

void Obj::setButtonNoShineEffect(DisplayObject* target, const Callback& onClick, Arguments extras)
{
    installButton(target, onClick, std::move(extras), false);
}

void Obj::installButton(DisplayObject* target, const Callback& onClick, Arguments extras, bool withRipple)
{
    if (target == nullptr)
        return;
    if (auto* clip = qobject_cast<Clip*>(target)) {
        // With its children out of reach, a touch on any part of the clip lands on the clip
        // itself.
        clip->setTouchChildren(false);
        clip->setHandCursor(true);
    }
    auto& buttons = installedButtons();
    // The exact listener stored last time is needed to take it off again. The destroyed hook is
    // connected only on the first installation, so replacing a handler many times does not pile up
    // connections; it uses the pointer as a key and never dereferences it.
    if (const auto old = buttons.constFind(target); old != buttons.constEnd())
        target->removeEventListener(MouseEvent::CLICK, *old);
    else
        QObject::connect(target, &QObject::destroyed, [target] { installedButtons().remove(target); });
    // The handler and extras are copied into the listener, so every tap passes the same values
    // however long ago the button was set.
    const Callback listener([target, onClick, extras, withRipple](Event* tap) {
        if (withRipple)
            appManager::App::showShineEffect(target);
        contents::alert::Alert::vibratePuls();
        callHandler(onClick, extras, tap);
    });
    buttons.insert(target, listener);
    target->addEventListener(MouseEvent::CLICK, listener);
}

void Obj::setLinkButton(Clip* clip, const contents::LinkData& link)
{
    setButton(clip, [clip, link] { clip->dispatchEvent(appManager::AppEventContent(link)); });
}

void Obj::button_disable(Container* target)
{
    target->setTouchEnabled(false);
    target->setTouchChildren(false);
    target->setAlpha(0.7);
}

void Obj::button_enable(Container* target)
{
    target->setTouchEnabled(true);
    target->setTouchChildren(true);
    target->setAlpha(1);
}

// The handler is wrapped so that the event flags apply before it runs, and that same wrapper is
// what gets removed later. Removal can come from the watched object leaving the display or from
// the returned remover. Once off, the listener does not return when the object is displayed again;
// it has to be added anew.
Obj::Remover Obj::addEventListener(Dispatcher* target, const QString& type, const Callback& handler,
                                   bool stopImmediatePropagation, bool preventDefault, DisplayObject* owner)
{
    const Callback wrapper([handler, stopImmediatePropagation, preventDefault](Event* event) {
        if (stopImmediatePropagation)
            event->stopImmediatePropagation();
        if (preventDefault)
            event->preventDefault();
        if (handler.arity() == 0)
            handler();
        else
            handler(event);
    });
    target->addEventListener(type, wrapper);

    // The remover may outlive the target, so it holds a guarded pointer and does nothing after the
    // target is gone.
    const QPointer<Dispatcher> guardedTarget(target);
    const Remover takeOff = [guardedTarget, type, wrapper] {
        if (guardedTarget)
            guardedTarget->removeEventListener(type, wrapper);
    };
    // With no owner and a target that is not a display object, nothing triggers the removal, and
    // the listener stays until the caller runs the remover.
    DisplayObject* watched = owner != nullptr ? owner : qobject_cast<DisplayObject*>(target);
    if (watched == nullptr)
        return takeOff;
    const Callback leave([takeOff] { takeOff(); });
    watched->addEventListener(Event::REMOVED_FROM_STAGE, leave);
    const QPointer<DisplayObject> guardedWatched(watched);
    // An early removal also takes the leave listener off the watched object, so it does not keep
    // the handler's captures alive there.
    return [takeOff, guardedWatched, leave] {
        takeOff();
        if (guardedWatched)
            guardedWatched->removeEventListener(Event::REMOVED_FROM_STAGE, leave);
    };
}

platform::runtime::Clock::TimerId Obj::setIntervalOnDisplayObject(DisplayObject* object, const Callback& function,
                                                                  qint64 delayMs, Arguments extras)
{
    const auto id = platform::runtime::setInterval(Callback([function, extras] {
        // Ticks in the background are dropped, not saved up: the timer keeps its rhythm and the
        // next tick in the foreground calls once.
        if (DevicePrefrence::isApplicationActive())
            function.invoke(Callback::Args(extras.data(), extras.size()));
    }), delayMs);
    // Without an object the interval runs until the caller clears the returned id.
    if (object != nullptr)
        whenRemoved(object, [id] { platform::runtime::clearInterval(id); });
    return id;
}

platform::runtime::Clock::TimerId Obj::setTimeoutOnDisplayObject(DisplayObject* object, const Callback& function,
                                                                 qint64 delayMs, Arguments extras)
{
    // Unlike the interval, this one also fires in the background, and the object must not be null.
    const auto id = platform::runtime::setTimeout(function, delayMs, std::move(extras));
    whenRemoved(object, [id] { platform::runtime::clearTimeout(id); });
    return id;
}

// Press, timer, release and tap share one LongTouch record. Released after 300 ms, the timer is
// cancelled and the tap goes through; held for 900 ms, the callback runs at 700 and the tap is
// stopped.
void Obj::onLongTouch(DisplayObject* target, const Callback& callback)
{
    if (target == nullptr)
        return;
    auto touch = std::make_shared<LongTouch>();
    const QPointer<DisplayObject> guarded(target);
    const Callback held([touch, guarded, callback] {
        touch->timer = 0;
        // Checked again when the time is up, because during the hold the target may have been
        // destroyed, taken off the stage or covered by something else.
        if (!guarded || guarded->stage() == nullptr || !isAccesibleByMouse(guarded))
            return;
        touch->marked = true;
        if (callback.arity() == 0)
            callback();
        else
            callback(touch->press.get());
    });
    const Callback pressed([touch, held](MouseEvent* press) {
        // A second press before any release restarts the count, so at most one timer is pending
        // per target.
        platform::runtime::clearTimeout(touch->timer);
        touch->press = std::make_shared<MouseEvent>(*press);
        touch->timer = platform::runtime::setTimeout(held, longTouchMs);
    });
    // The mark outlives the release until the tap it makes has been delivered.
    const Callback released([touch] {
        platform::runtime::clearTimeout(touch->timer);
        touch->timer = 0;
        platform::runtime::callNextTurn(Callback([touch] { touch->marked = false; }));
    });
    const Callback swallow([touch](Event* tap) {
        if (touch->marked)
            tap->stopImmediatePropagation();
    });
    // Adding the same listener again changes nothing, so this runs at every arrival.
    const Callback listen([guarded, pressed, released, swallow] {
        if (!guarded || guarded->stage() == nullptr)
            return;
        guarded->addEventListener(MouseEvent::MOUSE_DOWN, pressed);
        // The high priority runs this ahead of the click listener from setButton; stopping the
        // event only holds back listeners that have not run yet.
        guarded->addEventListener(MouseEvent::CLICK, swallow, false, 100000000);
        // The finger may lift outside the target, so the release is heard on the stage.
        guarded->stage()->addEventListener(MouseEvent::MOUSE_UP, released);
    });
    target->addEventListener(Event::ADDED_TO_STAGE, listen);
    // Covers a target that is already on the stage; otherwise this call returns at once and the
    // arrival listener does the work.
    listen();
}

void Obj::onAddSomething(Clip* clip, const Callback& function)
{
    if (clip == nullptr)
        return;
    auto& watchers = additionWatchers();
    // The listeners go on only with the first registration. They look the function up at each
    // addition, so storing a new one is enough to replace it.
    const bool watched = watchers.contains(clip);
    watchers.insert(clip, function);
    if (watched)
        return;
    const Callback added([clip] {
        const auto found = additionWatchers().constFind(clip);
        if (found != additionWatchers().constEnd())
            callForClips(clip, *found);
    });
    clip->addEventListener(Event::ADDED, added);
    clip->addEventListener(Event::REMOVED_FROM_STAGE, Callback([clip, added] {
        // Dropping the entry lets a later call for the same clip start over with fresh listeners.
        additionWatchers().remove(clip);
        clip->removeEventListener(Event::ADDED, added);
    }));
}

void Obj::setMouseClickDebugger(platform::display::Stage* stage)
{
    if (stage == nullptr || !DevicePrefrence::isDebuggingMode())
        return;
    // Listening in the capture phase shows the press before a listener deeper in the tree can stop
    // it.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, Callback([](MouseEvent* press) {
        TamriskLogger::log(displayObjectInfo(qobject_cast<DisplayObject*>(press->target())));
    }), true);
}
