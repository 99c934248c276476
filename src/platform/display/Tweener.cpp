/*
 * Moves properties of display objects over time. Tweener::to records the start value, target and
 * start time in one shared map, keyed by object and property; a frame listener then works out each
 * value from the elapsed time and writes it through Tweener::apply. Finished tweens leave the map
 * before their end callbacks run. The listener is added with the first tween and removed by the
 * first step that finds the map empty.
 */
#include "platform/display/Tweener.h"

#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace platform::display {

namespace {

struct Motion {
    QPointer<DisplayObject> object;
    double from;
    double target;
    qint64 started;
    double durationMs;
    TweenEasing easing;
    std::function<void()> onEnd;
};

using Key = std::pair<const DisplayObject*, TweenProperty>;

qint64 now()
{
    // Without a current runtime the time stands at 0.
    runtime::Runtime* running = runtime::Runtime::current();
    return running != nullptr ? running->clock().elapsed() : 0;
}

// Every running tween, stepped by one frame listener that exists while any runs.
class Motions {
public:
    static Motions& shared()
    {
        static Motions motions;
        return motions;
    }

    void start(const Key& key, Motion motion)
    {
        running_.insert_or_assign(key, std::move(motion));
        listen();
    }
    void stop(const Key& key) { running_.erase(key); }
    void stopAll(const DisplayObject* object)
    {
        // Keys sort by object and then by property, so one object's tweens lie side by side. X has
        // to stay the lowest TweenProperty, or the search would start past some of them.
        for (auto it = running_.lower_bound({object, TweenProperty::X});
             it != running_.end() && it->first.first == object;)
            it = running_.erase(it);
    }
    bool has(const Key& key) const
    {
        // The entry of a deleted object stays until the next step, and a new object may get the
        // same address, so a key alone does not prove that the tween is running.
        const auto found = running_.find(key);
        return found != running_.end() && found->second.object != nullptr;
    }

private:
    void listen()
    {
        if (listening_)
            return;
        // The same tick_ is kept for adding and removing, because a callback made from a lambda
        // matches only its own copies.
        driver_.addEventListener(events::Event::ENTER_FRAME, tick_);
        listening_ = true;
    }

    void step()
    {
        const qint64 time = now();
        std::vector<std::function<void()>> ended;
        for (auto it = running_.begin(); it != running_.end();) {
            Motion& motion = it->second;
            if (motion.object == nullptr) {
                it = running_.erase(it);
                continue;
            }
            // From 10 to 50 over 2 seconds with EaseIn, 500 ms give progress 0.25, eased to
            // 0.0625, and so the value 12.5. The duration is above 0 here, since to() handles the
            // rest itself.
            const double progress = std::min(1.0, double(time - motion.started) / motion.durationMs);
            const double value = motion.from + (motion.target - motion.from) * Tweener::ease(motion.easing, progress);
            // At the end the target itself is written, so no rounding from the easing is left in
            // the property.
            Tweener::apply(*motion.object, it->first.second, progress >= 1 ? motion.target : value);
            if (progress < 1) {
                ++it;
                continue;
            }
            if (motion.onEnd)
                ended.push_back(std::move(motion.onEnd));
            it = running_.erase(it);
        }
        // Done before the end callbacks, so that a tween started by one of them finds listening_
        // false and adds the listener again.
        if (running_.empty() && listening_) {
            driver_.removeEventListener(events::Event::ENTER_FRAME, tick_);
            listening_ = false;
        }
        // After the sweep: an end callback may start new tweens.
        for (const auto& onEnd : ended)
            onEnd();
    }

    std::map<Key, Motion> running_;
    events::EventDispatcher driver_;
    events::Callback tick_{[this] { step(); }};
    bool listening_ = false;
};

} // namespace

void Tweener::to(DisplayObject& object, TweenProperty property, double target, double seconds,
               std::function<void()> onEnd, TweenEasing easing)
{
    const Key key{&object, property};
    // The running tween is stopped first, or its next step would pull the property away from the
    // target again.
    if (seconds <= 0) {
        Motions::shared().stop(key);
        apply(object, property, target);
        if (onEnd)
            onEnd();
        return;
    }
    // Motion starts from the present value, so a tween that replaces another halfway goes on from
    // there without a jump.
    Motions::shared().start(key, Motion{&object, valueOf(object, property), target, now(), seconds * 1000, easing,
                                        std::move(onEnd)});
}

void Tweener::cancel(DisplayObject& object, TweenProperty property)
{
    Motions::shared().stop({&object, property});
}

void Tweener::cancelAll(DisplayObject& object)
{
    Motions::shared().stopAll(&object);
}

bool Tweener::isRunning(const DisplayObject& object, TweenProperty property)
{
    return Motions::shared().has({&object, property});
}

double Tweener::valueOf(const DisplayObject& object, TweenProperty property)
{
    switch (property) {
    case TweenProperty::X:
        return object.x();
    case TweenProperty::Y:
        return object.y();
    case TweenProperty::ScaleX:
        return object.scaleX();
    case TweenProperty::ScaleY:
        return object.scaleY();
    case TweenProperty::Rotation:
        return object.rotation();
    case TweenProperty::Alpha:
        return object.alpha();
    case TweenProperty::Frame: {
        const auto* clip = qobject_cast<const Clip*>(&object);
        // An object that is not a clip counts as being on frame 1, and apply() leaves it alone.
        return clip != nullptr ? clip->currentFrame() : 1;
    }
    }
    return 0;
}

void Tweener::apply(DisplayObject& object, TweenProperty property, double value)
{
    switch (property) {
    case TweenProperty::X:
        return object.setX(value);
    case TweenProperty::Y:
        return object.setY(value);
    case TweenProperty::ScaleX:
        return object.setScaleX(value);
    case TweenProperty::ScaleY:
        return object.setScaleY(value);
    case TweenProperty::Rotation:
        return object.setRotation(value);
    case TweenProperty::Alpha:
        return object.setAlpha(value);
    case TweenProperty::Frame:
        // Frames are whole, so the value is rounded to the nearest: 3.4 shows frame 3 and 3.5
        // shows frame 4.
        if (auto* clip = qobject_cast<Clip*>(&object))
            clip->gotoAndStop(int(std::lround(value)));
        return;
    }
}

double Tweener::ease(TweenEasing easing, double progress)
{
    // Every curve runs from 0 to 1. Halfway, at 0.5, Linear and EaseInOut give 0.5, EaseIn 0.25
    // and EaseOut 0.75.
    const double t = std::clamp(progress, 0.0, 1.0);
    switch (easing) {
    case TweenEasing::Linear:
        return t;
    case TweenEasing::EaseIn:
        return t * t;
    case TweenEasing::EaseOut:
        return t * (2 - t);
    case TweenEasing::EaseInOut:
        return (1 - std::cos(std::numbers::pi * t)) / 2;
    }
    return t;
}

} // namespace platform::display
