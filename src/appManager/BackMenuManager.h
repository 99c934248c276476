#pragma once

#include "platform/display/Clip.h"

namespace appManager {

// A clip that plays forward while going back is possible and back otherwise,
// such as a back arrow that shows itself on inner pages.
class BackMenuManager : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE BackMenuManager();

protected:
    unsigned minHistoryRequired = 1;

private:
    void onFrame();
};

} // namespace appManager
