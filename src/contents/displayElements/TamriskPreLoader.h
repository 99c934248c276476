#pragma once

#include "platform/display/Clip.h"

namespace contents::displayElements {

// A busy indicator that animates only while it is shown: hiding it stops it
// and every clip inside it, showing it plays them on from where they stood.
// A list shows the one placed in its layout until its first rows are set.
class TamriskPreLoader : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE TamriskPreLoader() = default;

    // Hides the display object's own setter: callers that may hold an
    // indicator of this class go through this one (showIndicator below).
    void setVisible(bool value);

    // Shows or hides an indicator, through this class's setter when it is one.
    static void showIndicator(platform::display::DisplayObject* indicator, bool value);
};

} // namespace contents::displayElements
