#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"

namespace appManager {

class MenuEvent;

// An optional base of pages: it hears its menu and its own leaving of the
// display, and lets go of both listeners when it leaves.
class PageContentBaseClass : public platform::display::Clip, public DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE PageContentBaseClass();

    void setUp(const contents::PageData& pageData) override;

protected:
    virtual void menuIsReady(MenuEvent* menuEvent);
    // Overrides call the base's UnLoad.
    virtual void UnLoad(platform::events::Event* event);
};

} // namespace appManager
