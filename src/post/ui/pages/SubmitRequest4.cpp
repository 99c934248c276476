#include "post/ui/pages/SubmitRequest4.h"

#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/TabItemBarType.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

namespace post::ui::pages {

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest4)

SubmitRequest4::SubmitRequest4() : SubmitRequestPage(QStringLiteral("submitrequest5"))
{
    setUpGate({QStringLiteral("TrukTypeId")});
    listenToTabs(TabItemBarType::GROUPNAME);
    checkGate();
    // The group shows its remembered tab again on its own but tells no page:
    // sent here, so that the order holds the load type the page shows.
    for (const QString& tab : loadTabs)
        if (tabMenu::TabMenuManager::getCurrentTabe(TabItemBarType::GROUPNAME, tab))
            select(TabItemBarType::GROUPNAME, tab);
}

void SubmitRequest4::tabSelected(tabMenu::TabMenuEvent* event)
{
    if (event->group() != TabItemBarType::GROUPNAME || !loadTabs.contains(event->name()))
        return;
    order().TrukTypeId = event->name().mid(1);
    checkGate();
}

} // namespace post::ui::pages
