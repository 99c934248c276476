#pragma once

#include "appManager/MenuContainer.h"
#include "platform/display/Clip.h"

#include <QPointer>

#include <memory>

namespace appManager {

class AppEvent;


// The frames around the menu area: when the menu type of the target's page
// record differs from the current one it plays the area out, has the
// container replace the menu clip, and plays the area in again. Pages of the
// same menu type share one menu clip.
class MenuManager : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE MenuManager();

    static void activatePageAnimation() { animateInternalPages = true; }
    static inline bool animateInternalPages = false;

    // The change to follow (an empty change when none); takes one step at once.
    void setUp(const AppEvent* newEvent = nullptr);
    MenuContainer* menuContainer() const { return menuContainer_; }

    std::shared_ptr<AppEvent> toEvent;
    std::shared_ptr<AppEvent> myCurrentEvent;

private:
    static QString menuTypeOf(const AppEvent& event);
    void step();
    void playOut();
    void buildTarget();

    QPointer<MenuContainer> menuContainer_;
};

} // namespace appManager
