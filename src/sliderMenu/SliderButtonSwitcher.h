#pragma once

#include "platform/display/Clip.h"

namespace sliderMenu {

// An editor-drawn menu button: a tap opens the side menu, or closes it when
// it is open; the buttons hide while the menu is locked.
class SliderButtonSwitcher : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE SliderButtonSwitcher();
    ~SliderButtonSwitcher() override;

protected:
    virtual void imUnLock();
    virtual void imLock();
    virtual void clicked();
};

} // namespace sliderMenu
