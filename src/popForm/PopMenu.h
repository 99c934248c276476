#pragma once

#include "platform/display/Clip.h"

#include <QPointer>

namespace popForm {

// The modal dialog. For now only its presence: code that is no dialog (the
// side menu, the page container's swipe-back) asks whether a dialog is shown
// without holding an instance. The dialog engine builds the instances and
// drives their shown flag.
class PopMenu : public platform::display::Clip
{
    Q_OBJECT
public:
    PopMenu();
    ~PopMenu() override;

    // True from the moment the engine pops a dialog up until it closes it.
    bool show = false;

    // Ends the shown dialog; the engine adds its closing animation.
    virtual void close();

    // True once any instance has been built.
    static bool isAvailable();
    // True while any instance shows a dialog: asking only the last built
    // instance would let a menu open over a dialog shown on the other one.
    static bool isOpen();
    // Closes every shown instance, each as its own close() does; nothing
    // before any instance is built. (The static front's close(), which C++
    // cannot name like the instance's.)
    static void closeAll();
    // The target of the static front: the instance built last, or none.
    static PopMenu* lastBuilt();
};

} // namespace popForm
