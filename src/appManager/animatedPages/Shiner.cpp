#include "appManager/animatedPages/Shiner.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/animatedPages/ShineElement.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <QPointer>

#include <algorithm>

namespace appManager::animatedPages {

using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;

Shiner::Shiner()
{
    setTouchEnabled(false);
    setTouchChildren(false);
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &Shiner::updateRipples));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Shiner::followPointer));
}

Shiner::~Shiner() = default;

// The stage keeps no pointer position of its own: the layer notes where each
// press and move happened, before any tap handler runs.
void Shiner::followPointer()
{
    const QPointer<Shiner> self(this);
    const Callback note([self](MouseEvent* event) {
        if (self)
            self->pointer_ = event->stagePoint();
    });
    for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
        stage()->addEventListener(type, note, true, 100000000);
    removeEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Shiner::followPointer));
}

void Shiner::add(platform::display::DisplayObject* part)
{
    auto* clip = qobject_cast<platform::display::Clip*>(part);
    if (clip == nullptr)
        return;
    auto ripple = platform::display::make<ShineElement>();
    addChild(ripple);
    ripples_.push_back(ripple);
    ripple->onFinished = [this](ShineElement* done) { finished(done); };
    ripple->setUp(clip, pointer_);
}

void Shiner::updateRipples()
{
    // A copy, so that a ripple ending now does not make the next one miss its update.
    const auto live = ripples_;
    for (const auto& ripple : live)
        ripple->update();
}

void Shiner::finished(ShineElement* ripple)
{
    TamriskLogger::log("***Remove shine");
    Obj::remove(ripple);
    ripples_.erase(std::remove_if(ripples_.begin(), ripples_.end(),
                                  [ripple](const auto& r) { return r.get() == ripple; }),
                   ripples_.end());
}

} // namespace appManager::animatedPages
