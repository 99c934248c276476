// The buttons of a dialog's column: spacers, hidden entries and rows of
// single-line buttons.
#include "popForm/PopMenuContenDisplay.h"

#include "Obj.h"
#include "popForm/PopButton.h"

namespace popForm {

using platform::display::Ref;

double PopMenuContenDisplay::layOutButtons(const PopMenuContent& content, double butY)
{
    Row row;
    unsigned lastFrame = 0;
    slots_.assign(content.buttonList.size(), nullptr);
    for (std::size_t i = 0; i < content.buttonList.size(); ++i) {
        const PopButtonEntry& entry = content.buttonList[i];
        if (entry.isSpacer()) {
            butY += contolBtnY;
            continue;
        }
        if (entry.isHidden()) {
            entry.data()->singleLine = false;
            entry.data()->ignoreButtonFrameOnLining = false;
            continue;
        }
        double height = 0;
        const Ref<PopButton> button = placeButton(content, i, butY, height);
        butY += height + ylist;
        applyRowRule(entry, i, lastFrame, row, butY);
        lastFrame = static_cast<unsigned>(button->currentFrame());
    }
    return butY;
}

Ref<PopButton> PopMenuContenDisplay::placeButton(const PopMenuContent& content, std::size_t i, double butY,
                                                  double& height)
{
    const PopButtonEntry& entry = content.buttonList[i];
    const Ref<PopButton> button = makeOfLook<PopButton>(buttonLook_);
    // Every button of the look stands as high before its set-up; measuring
    // each would walk all its parts.
    if (!freshButtonHeight_)
        freshButtonHeight_ = button->height();
    button->setY(butY + *freshButtonHeight_ / 2);
    addChild(button);
    const std::optional<QString> image =
        entry.data() != nullptr ? std::optional<QString>(entry.data()->buttonImage) : std::nullopt;
    button->setUp(entry.text(), static_cast<int>(i), content.buttonsInterface[i], entry.sharedData(), image);
    PopButton* pressed = button.get();
    Obj::setButton(button.get(), [this, pressed] { press(pressed); });
    slots_[i] = button;
    // Its frame may have changed its height.
    height = button->height();
    button->setY(butY + height / 2);
    return button;
}

void PopMenuContenDisplay::applyRowRule(const PopButtonEntry& entry, std::size_t i, unsigned lastFrame, Row& row,
                                        double& butY)
{
    const PopButtonData* data = entry.data();
    if (data == nullptr || !data->singleLine) {
        row.open = false;
        return;
    }
    if (!row.open) {
        row = {true, i};
        return;
    }
    const bool sameLook =
        static_cast<unsigned>(slots_[i]->currentFrame()) == lastFrame || data->ignoreButtonFrameOnLining;
    if (!sameLook || !lineUp(row.first, i, butY))
        row.first = i;
}

// Puts the row's buttons on one line, the first at the column's left edge and
// the last at its right; false when they do not fit (n x w not below W).
// Only the buttons before an empty slot move: those after it stay where they
// were placed.
bool PopMenuContenDisplay::lineUp(std::size_t first, std::size_t i, double& butY)
{
    const double n = static_cast<double>(i - first + 1);
    const PopButton& last = *slots_[i];
    const double w = last.width();
    if (n * w >= W)
        return false;
    const double centreY = slots_[first]->y();
    const double step = (W - w) / (n - 1);
    for (std::size_t k = 0; first + k <= i && slots_[first + k]; ++k) {
        slots_[first + k]->setX(-(W - w) / 2 + static_cast<double>(k) * step);
        slots_[first + k]->setY(centreY);
    }
    butY = centreY + last.height() / 2 + ylist;
    return true;
}

} // namespace popForm
