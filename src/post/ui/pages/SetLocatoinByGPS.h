#pragma once

#include "platform/display/Clip.h"

namespace post::ui::pages {

// The position button of the main screen: shown while the map picker waits
// for the device position; a tap asks the picker to try again.
class SetLocatoinByGPS : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE SetLocatoinByGPS();

private:
    void show();
    void hide();
};

} // namespace post::ui::pages
