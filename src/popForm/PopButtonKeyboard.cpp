// The lift of a button away from the soft keyboard.
#include "popForm/PopButton.h"

#include "platform/display/Stage.h"
#include "stageManager/StageManager.h"

#include <algorithm>
#include <cmath>

namespace popForm {

using platform::events::Callback;
using platform::events::Event;

void PopButton::moveUpByKeyboard(double MaxMove)
{
    maxMove = MaxMove;
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &PopButton::controllPosition2));
}

void PopButton::controllPosition2(Event*)
{
    const platform::display::Stage* myStage = stage();
    if (myStage == nullptr)
        return;
    const QRectF keyboard = myStage->softKeyboardRect();
    if (keyboard.height() <= 0 || parent() == nullptr) {
        if (keyboardWasOpen)
            restChildren();
        return;
    }
    keyboardWasOpen = true;
    // Worked out once per opening and kept until restChildren zeroes it: a keyboard 1080 wide on a
    // 1080 screen with a 540 stage gives 1080 / 1.414 / 2 + 100, about 482.
    if (keyboardHeight == 0) {
        // Keyboards are wider than high; their height is not told.
        const double screenToStage = myStage->fullScreenWidth() / myStage->stageWidth();
        keyboardHeight = keyboard.width() / std::sqrt(2.0) / screenToStage + extraKeyboardHeight;
    }
    // Measured on the button, which stays put while its children move, so the lift never feeds
    // back into the distance.
    const double bottom = parent()->localToGlobal(QPointF(0, y() + height() / 2)).y();
    const double distance =
        stageManager::StageManager::stageVisibleArea().height() -
        (bottom + stageManager::StageManager::stageDelta().height() / 2);
    // With a height of 482 and a distance of 300 the lift is 182, or 150 under a maxMove of 150; a
    // distance of 500 gives 0.
    double lift = std::max(0.0, keyboardHeight - distance);
    if (maxMove > 0)
        lift = std::min(lift, maxMove);
    liftChildren(lift);
}

void PopButton::liftChildren(double lift)
{
    for (const auto& child : children()) {
        // Kept from the first sight of the child, since a y read in mid-lift is no resting place.
        if (!restingY.contains(child.get()))
            restingY.insert(child.get(), child->y());
        // Each tick covers a fifth of the way left: from 100 towards 50 the child goes to 90, then
        // 82.
        const double target = restingY.value(child.get()) - lift;
        child->setY(child->y() + (target - child->y()) / 5);
    }
}

void PopButton::restChildren()
{
    for (const auto& child : children())
        if (restingY.contains(child.get()))
            child->setY(restingY.value(child.get()));
    keyboardHeight = 0;
    keyboardWasOpen = false;
}

} // namespace popForm
