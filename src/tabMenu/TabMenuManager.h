#pragma once

#include "platform/events/EventDispatcher.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace tabMenu {

// The hub of every tab menu: tabs and pages send and hear selections on
// event(), and the groups that remember their selection keep it here for as
// long as the application runs, so their tabs select it again when their
// page is built anew.
class TabMenuManager : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    // A new hub and no remembered tab. Called once at start-up; the tabs
    // already built (the main screen's footer is built before it) go on
    // hearing selections on the new hub.
    static void setup();
    // The one dispatcher of TabMenuEvent::SELECT.
    static platform::events::EventDispatcher& event();
    // How a tab hears selections: on event(), and on every hub set-up makes
    // after it, until it stops.
    static void listen(const platform::events::Callback& onSelected);
    static void stopListening(const platform::events::Callback& onSelected);

    // Clears the group, then remembers the tab with the status; a null or
    // empty tab name only clears the group (which then counts as remembered).
    static void setCurrentTabe(const QString& GroupName_p, const QString& TabeName_p, bool status_p);
    static bool getCurrentTabe(const QString& GroupName_p, const QString& TabeName_p);
    // Whether a selection of the group was ever remembered.
    static bool getAtiveGroup(const QString& GroupName_p);

private:
    static inline std::unique_ptr<TabMenuManager> event_;
    static inline QHash<QString, QHash<QString, bool>> currentTabs_;
    static inline std::vector<platform::events::Callback> tabListeners_;
};

} // namespace tabMenu
