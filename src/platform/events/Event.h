#pragma once

#include <QString>

namespace platform::events {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event: a type, whether it bubbles and can be cancelled, and where it is on
// its way. Custom events derive from it and add their own fields.
class Event {
public:
    // Display-tree events.
    static inline const QString ADDED = QStringLiteral("added");
    static inline const QString REMOVED = QStringLiteral("removed");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    // Frame ticks, sent to every listener whether or not its node is on the display.
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    static inline const QString EXIT_FRAME = QStringLiteral("exitFrame");
    // Application lifecycle.
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString EXITING = QStringLiteral("exiting");
    // Stage.
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CHANGE = QStringLiteral("change");

    explicit Event(QString type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable)
    {
    }
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // Stops after the listeners of the current node.
    void stopPropagation() { stopped_ = true; }
    // Stops at once: no further listener runs, not even on the current node.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    // Cancels the default action of a cancelable event.
    void preventDefault()
    {
        if (cancelable_)
            prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

private:
    friend class EventDispatcher;
    void beginDispatch(EventDispatcher* target)
    {
        target_ = target;
        stopped_ = stoppedNow_ = false;
    }

    QString type_;
    bool bubbles_;
    bool cancelable_;
    bool prevented_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

}  // namespace platform::events
