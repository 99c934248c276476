#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::events {

// Sends events to listeners. Listeners of one type run by priority, highest
// first, and in the order they were added among equal priorities. Adding the
// same listener twice for the same type and phase changes nothing. A listener
// removed while an event is on its way is not called any more; one added while
// an event is on its way hears the next event.
//
// A dispatcher with a parent (a display object in a container) sends events
// along the path from the top: capture phase down to the parent, the target,
// then, when the event bubbles, back up.
//
// ENTER_FRAME and EXIT_FRAME are broadcast: broadcast() delivers them to every
// listener of every dispatcher, by priority across all dispatchers.
class EventDispatcher : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE EventDispatcher();
    ~EventDispatcher() override;

    void addEventListener(const QString& type, Callback listener, bool useCapture = false, int priority = 0);
    void removeEventListener(const QString& type, const Callback& listener, bool useCapture = false);
    bool hasEventListener(const QString& type) const;
    // How many listeners of the type this dispatcher has, of both phases.
    int countEventListeners(const QString& type) const;
    // True when this dispatcher or one on its propagation path listens for the type.
    bool willTrigger(const QString& type) const;

    // Sends the event; false when a listener cancelled its default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // Delivers a frame event to every listener of its type.
    static void broadcast(Event& event);
    static bool isBroadcastType(const QString& type);

    // The next dispatcher up the propagation path (a display object's parent).
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener {
        Callback callback;
        int priority;
        bool capture;
        std::uint64_t order;
        bool removed = false;
        EventDispatcher* owner;
    };
    using ListenerPtr = std::shared_ptr<Listener>;
    struct TypeListeners {
        QString type;
        std::vector<ListenerPtr> listeners;
    };

    TypeListeners* find(const QString& type);
    const TypeListeners* find(const QString& type) const;
    bool hasListenersFor(const QString& type, bool capture) const;
    // Runs this dispatcher's listeners of one phase.
    void runListeners(Event& event, bool capture);
    void runListeners(Event& event, bool capture, std::ptrdiff_t typeIndex);
    static void invoke(const ListenerPtr& listener, Event& event);

    std::vector<TypeListeners> types_;
};

}  // namespace platform::events
