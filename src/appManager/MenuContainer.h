#pragma once

#include "appManager/ContentHolder.h"

namespace appManager {

class AppEvent;

// The menu area's holder: it replaces the menu clip by the one the page
// record's menu type names and announces it.
class MenuContainer : public ContentHolder
{
    Q_OBJECT
public:
    Q_INVOKABLE MenuContainer() = default;

    // Drops the current menu; with a change, builds the menu of its record.
    void setUp(const AppEvent* event = nullptr);
    platform::display::DisplayObject* currentMenu() const { return content(); }
    bool thisPageHasMenu = false;
};

} // namespace appManager
