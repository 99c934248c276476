#include "tabMenu/TabMenuManager.h"

namespace tabMenu {

void TabMenuManager::setup()
{
    event_ = std::make_unique<TabMenuManager>();
    currentTabs_.clear();
}

platform::events::EventDispatcher& TabMenuManager::event()
{
    // A tab built before set-up still finds a hub.
    if (!event_)
        event_ = std::make_unique<TabMenuManager>();
    return *event_;
}

void TabMenuManager::setCurrentTabe(const QString& GroupName_p, const QString& TabeName_p, bool status_p)
{
    QHash<QString, bool>& group = currentTabs_[GroupName_p];
    for (bool& flag : group)
        flag = false;
    if (!TabeName_p.isEmpty())
        group.insert(TabeName_p, status_p);
}

bool TabMenuManager::getCurrentTabe(const QString& GroupName_p, const QString& TabeName_p)
{
    return currentTabs_.value(GroupName_p).value(TabeName_p, false);
}

bool TabMenuManager::getAtiveGroup(const QString& GroupName_p)
{
    return currentTabs_.contains(GroupName_p);
}

} // namespace tabMenu
