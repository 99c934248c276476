/*
 * Passes tab selections from senders to listeners and remembers a status per tab name within each
 * group. The listeners are also recorded beside the hub, because setup() replaces the hub object
 * and its registrations go with it.
 */
#include "tabMenu/TabMenuManager.h"

#include "tabMenu/TabMenuEvent.h"

#include <algorithm>

namespace tabMenu {

void TabMenuManager::setup()
{
    // This destroys the previous hub, so a reference obtained from event() must not be kept across
    // the call.
    event_ = std::make_unique<TabMenuManager>();
    currentTabs_.clear();
    for (const platform::events::Callback& onSelected : tabListeners_)
        event_->addEventListener(TabMenuEvent::SELECT, onSelected);
}

platform::events::EventDispatcher& TabMenuManager::event()
{
    // A tab built before set-up still finds a hub.
    if (!event_)
        event_ = std::make_unique<TabMenuManager>();
    return *event_;
}

void TabMenuManager::listen(const platform::events::Callback& onSelected)
{
    event().addEventListener(TabMenuEvent::SELECT, onSelected);
    const auto same = [&](const platform::events::Callback& known) { return known.sameAs(onSelected); };
    if (std::none_of(tabListeners_.begin(), tabListeners_.end(), same))
        tabListeners_.push_back(onSelected);
}

void TabMenuManager::stopListening(const platform::events::Callback& onSelected)
{
    event().removeEventListener(TabMenuEvent::SELECT, onSelected);
    std::erase_if(tabListeners_, [&](const platform::events::Callback& known) { return known.sameAs(onSelected); });
}

void TabMenuManager::setCurrentTabe(const QString& GroupName_p, const QString& TabeName_p, bool status_p)
{
    // The index operator creates a missing group, which is why getAtiveGroup() turns true even for
    // an empty tab name. Remembering "b" after "a" leaves a at false and b at true.
    QHash<QString, bool>& group = currentTabs_[GroupName_p];
    for (bool& flag : group)
        flag = false;
    if (!TabeName_p.isEmpty())
        group.insert(TabeName_p, status_p);
}

bool TabMenuManager::getCurrentTabe(const QString& GroupName_p, const QString& TabeName_p)
{
    // value() inserts nothing, so asking about a group does not make it count as remembered.
    return currentTabs_.value(GroupName_p).value(TabeName_p, false);
}

bool TabMenuManager::getAtiveGroup(const QString& GroupName_p)
{
    return currentTabs_.contains(GroupName_p);
}

} // namespace tabMenu
