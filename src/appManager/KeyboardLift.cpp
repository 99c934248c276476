/*
 * Moves the root up when an input field opens under the soft keyboard and back to 0 when it
 * closes. fieldSelected computes the shift from the keyboard height and the field's lower edge,
 * and showStrip paints the uncovered room below the visible area. The strip is created on first
 * need and then reused.
 */
#include "appManager/KeyboardLift.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrectionEvent.h"
#include "appManager/AppWithContent.h"
#include "platform/display/Stage.h"
#include "stageManager/StageManager.h"

#include <algorithm>
#include <cmath>

namespace appManager {

using platform::events::Callback;
using stageManager::StageManager;

KeyboardLift::KeyboardLift(platform::display::Container& root, platform::display::Stage& stage)
    : root_(&root), stage_(&stage)
{
    stage.addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED,
                           Callback::bind(this, &KeyboardLift::fieldSelected));
    stage.addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED,
                           Callback::bind(this, &KeyboardLift::fieldClosed));
}

KeyboardLift::~KeyboardLift()
{
    // The QPointer is null if the stage went first, and then there is nothing to unregister from.
    if (stage_ == nullptr)
        return;
    stage_->removeEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED,
                                Callback::bind(this, &KeyboardLift::fieldSelected));
    stage_->removeEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED,
                                Callback::bind(this, &KeyboardLift::fieldClosed));
}

void KeyboardLift::fieldSelected(platform::events::Event* event)
{
    const auto* selected = static_cast<FarsiInputCorrectionEvent*>(event);
    if (root_ == nullptr || stage_ == nullptr)
        return;
    const double keyboard =
        DevicePrefrence::isPortrait() ? portraitKeyboardHeight : stage_->softKeyboardRect().height();
    // The negated comparison also rejects a NaN height. Any missing input puts the root back to 0,
    // so no shift from an earlier field remains.
    if (!(keyboard > 0) || !StageManager::isSatUp() || selected->textField == nullptr) {
        root_->setY(0);
        return;
    }
    const double s = stage_->fullScreenWidth() / stage_->stageWidth();
    const double lifted = keyboard * s + AppWithContent::changeKeyboardYPostionHeight * s;
    const double visible = StageManager::stageVisibleArea().height();
    // Measured in the root's own coordinates, so a shift still in force from another field does
    // not distort the result.
    const double bottom =
        selected->textField->getBounds(root_.data()).bottom() + StageManager::stageDelta().height() / 2;
    // With lifted 500, visible 1024 and bottom 900, 124 is free below the field and the shift is
    // -376. With bottom 300, 724 is free and the root stays at 0. Results are rounded to half
    // units.
    const double shift = std::round(-std::max(0.0, lifted - (visible - bottom)) * 2) / 2;
    showStrip(lifted, shift);
    root_->setY(shift);
}

void KeyboardLift::showStrip(double height, double shift)
{
    const QRectF area = StageManager::stageVisibleArea();
    if (strip_ == nullptr)
        strip_ = platform::display::make<platform::display::Shape>();
    // The colour is sampled in a one-unit-high line at the bottom of the visible area; the mask
    // keeps the 24 colour bits and drops alpha.
    const unsigned color = StageManager::getColorOfPartOfStage(2, area.bottom(), area.width() - 4, 1) & 0xFFFFFF;
    auto& g = strip_->graphics();
    g.clear();
    g.beginFill(color);
    g.drawRect(0, 0, StageManager::stageRect().width(), height);
    strip_->setX(area.x());
    strip_->setY(area.bottom());
    root_->addChild(strip_);
    // Without a shift no room opens at the bottom, so the strip stays hidden.
    strip_->setVisible(shift != 0);
}

void KeyboardLift::fieldClosed()
{
    if (root_ != nullptr)
        root_->setY(0);
    if (strip_ != nullptr)
        strip_->setVisible(false);
}

} // namespace appManager
