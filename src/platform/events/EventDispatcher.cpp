/*
 * Keeps listeners sorted by priority and runs them, either along a parent path for a single target
 * or across dispatchers for the frame types. A listener record is shared: its dispatcher holds it
 * by type, and a frame listener also sits in a process-wide list, so adding, removing and
 * destruction update both. Dispatch works on copied rounds of these records, and the removed flag
 * is what tells a running round to skip one. Path dispatch refers to a type by its index, which
 * relies on entries of types_ staying in place once added.
 */
#include "platform/events/EventDispatcher.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace platform::events {

namespace {

// One counter for all dispatchers, so that equal priorities in the frame lists also run in the
// order they were added.
std::uint64_t nextOrder = 0;

// Higher priority first; among equals, the one added first.
template <class P>
bool runsBefore(const P& a, const P& b)
{
    if (a->priority != b->priority)
        return a->priority > b->priority;
    return a->order < b->order;
}

}  // namespace

namespace {
// Every listener of the broadcast types, across all dispatchers, in running order.
template <class ListenerPtr>
std::vector<ListenerPtr>& broadcastList(const QString& type)
{
    static std::vector<ListenerPtr> enterFrame;
    static std::vector<ListenerPtr> exitFrame;
    // Any type but ENTER_FRAME gets the exit list, so adding and removing check isBroadcastType
    // first.
    return type == Event::ENTER_FRAME ? enterFrame : exitFrame;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    for (auto& t : types_) {
        const bool broadcast = isBroadcastType(t.type);
        for (auto& l : t.listeners) {
            // A round in progress may still hold this record; the flag makes it skip the record
            // before it touches the owner, which is going away.
            l->removed = true;
            if (broadcast) {
                auto& list = broadcastList<ListenerPtr>(t.type);
                list.erase(std::remove(list.begin(), list.end(), l), list.end());
            }
        }
    }
}

bool EventDispatcher::isBroadcastType(const QString& type)
{
    return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME;
}

EventDispatcher::TypeListeners* EventDispatcher::find(const QString& type)
{
    // Types are nearly always the shared constants: the same text, no compare needed.
    for (auto& t : types_)
        if (t.type.constData() == type.constData() && t.type.size() == type.size())
            return &t;
    // The same text can sit in another buffer, as with a type built at run time. The emptiness
    // test must come before front(), which needs a character.
    for (auto& t : types_)
        if (t.type.size() == type.size() && !type.isEmpty() && t.type.front() == type.front() && t.type == type)
            return &t;
    return nullptr;
}

const EventDispatcher::TypeListeners* EventDispatcher::find(const QString& type) const
{
    return const_cast<EventDispatcher*>(this)->find(type);
}

void EventDispatcher::addEventListener(const QString& type, Callback listener, bool useCapture, int priority)
{
    if (!listener)
        return;
    TypeListeners* t = find(type);
    if (t == nullptr) {
        types_.push_back({type, {}});
        t = &types_.back();
    }
    // A repeat keeps the first record with its old priority and place; to change the priority,
    // remove the listener and add it again.
    for (const auto& l : t->listeners)
        if (l->capture == useCapture && l->callback.sameAs(listener))
            return;
    auto record = std::make_shared<Listener>(
        Listener{std::move(listener), priority, useCapture, nextOrder++, false, this});
    // The new record has the highest order, so it lands behind its equals: with priorities 5, 0,
    // 0, a new 5 goes to index 1 and a new 0 to the end.
    auto at = std::upper_bound(t->listeners.begin(), t->listeners.end(), record, runsBefore<ListenerPtr>);
    t->listeners.insert(at, record);
    if (isBroadcastType(type)) {
        auto& list = broadcastList<ListenerPtr>(type);
        list.insert(std::upper_bound(list.begin(), list.end(), record, runsBefore<ListenerPtr>), record);
    }
}

void EventDispatcher::removeEventListener(const QString& type, const Callback& listener, bool useCapture)
{
    TypeListeners* t = find(type);
    if (t == nullptr)
        return;
    for (auto it = t->listeners.begin(); it != t->listeners.end(); ++it) {
        if ((*it)->capture == useCapture && (*it)->callback.sameAs(listener)) {
            (*it)->removed = true;
            if (isBroadcastType(type)) {
                auto& list = broadcastList<ListenerPtr>(type);
                list.erase(std::remove(list.begin(), list.end(), *it), list.end());
            }
            // The type's entry stays even when its list becomes empty, because a dispatch under
            // way may hold its index. Adding refuses duplicates, so one match is enough.
            t->listeners.erase(it);
            return;
        }
    }
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    const TypeListeners* t = find(type);
    return t != nullptr && !t->listeners.empty();
}

int EventDispatcher::countEventListeners(const QString& type) const
{
    const TypeListeners* t = find(type);
    return t == nullptr ? 0 : int(t->listeners.size());
}

bool EventDispatcher::hasListenersFor(const QString& type, bool capture) const
{
    const TypeListeners* t = find(type);
    if (t == nullptr)
        return false;
    return std::any_of(t->listeners.begin(), t->listeners.end(),
                       [capture](const ListenerPtr& l) { return l->capture == capture; });
}

bool EventDispatcher::willTrigger(const QString& type) const
{
    for (const EventDispatcher* d = this; d != nullptr; d = d->eventParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::invoke(const ListenerPtr& listener, Event& event)
{
    // The callback gets a pointer to the event, not a copy, so a stop or cancel made by the
    // listener reaches the dispatch loop.
    std::array<std::any, 1> argument{std::any(&event)};
    listener->callback.invoke(Callback::Args(argument.data(), argument.size()));
}

void EventDispatcher::runListeners(Event& event, bool capture)
{
    const TypeListeners* t = find(event.type());
    if (t != nullptr)
        runListeners(event, capture, t - types_.data());
}

void EventDispatcher::runListeners(Event& event, bool capture, std::ptrdiff_t typeIndex)
{
    // A copy of this phase's listeners: listeners added or removed by a
    // listener do not change this round.
    QVarLengthArray<ListenerPtr, 8> round;
    // The copied pointers keep the records alive, and types_ is not read again after this loop, so
    // a listener may add types and make the vector reallocate.
    for (const auto& l : types_[typeIndex].listeners)
        if (l->capture == capture)
            round.append(l);
    if (round.isEmpty())
        return;
    event.currentTarget_ = this;
    for (const auto& l : round) {
        if (l->removed)
            continue;
        invoke(l, event);
        if (event.immediatePropagationStopped())
            return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.beginDispatch(this);
    // Only the dispatchers on the way that listen for the type now: one that
    // gets a listener during this dispatch hears the next event, not this one.
    // Types are never dropped from a dispatcher, so their places stay valid.
    struct Stop {
        EventDispatcher* dispatcher;
        // An index, not a pointer: a listener that adds a new type can move the entries of types_.
        std::ptrdiff_t typeIndex;
    };
    QVarLengthArray<Stop, 32> path;
    for (EventDispatcher* d = eventParent(); d != nullptr; d = d->eventParent())
        if (const TypeListeners* t = d->find(event.type()); t != nullptr && !t->listeners.empty())
            path.push_back({d, t - d->types_.data()});

    event.phase_ = EventPhase::Capturing;
    // The path starts at the nearest parent, so capture walks it backwards: for a target in A in
    // B, capture runs B then A, and bubbling A then B.
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
        it->dispatcher->runListeners(event, true, it->typeIndex);

    if (!event.propagationStopped()) {
        event.phase_ = EventPhase::AtTarget;
        // Only non-capture listeners run on the target itself; its capture listeners serve events
        // aimed at its descendants.
        runListeners(event, false);
    }

    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it)
            it->dispatcher->runListeners(event, false, it->typeIndex);
    }

    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::broadcast(Event& event)
{
    const std::vector<ListenerPtr> round = broadcastList<ListenerPtr>(event.type());
    event.phase_ = EventPhase::AtTarget;
    for (const auto& l : round) {
        if (l->removed)
            continue;
        // Each listener sees its own dispatcher as the target. This also clears the stop flags, so
        // stopping the event in one listener does not keep it from the rest.
        event.beginDispatch(l->owner);
        event.currentTarget_ = l->owner;
        invoke(l, event);
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
}

}  // namespace platform::events
