#pragma once

#include "appManager/AppEventContent.h"
#include "contents/LinkData.h"
#include "platform/display/Clip.h"

namespace post::ui::pages {

// A page that shows the customer's own data leaves for home when the session
// ends; an unshown instance has nowhere to leave from.
inline void leaveOnSignOut(platform::display::Clip& page)
{
    if (page.stage() == nullptr)
        return;
    contents::LinkData home;
    home.id = QStringLiteral("home");
    appManager::AppEventContent leave(home);
    page.dispatchEvent(leave);
}

} // namespace post::ui::pages
