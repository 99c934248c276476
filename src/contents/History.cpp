/*
 * Keeps the path of visited pages as a list whose last entry is the current page. A push first
 * cuts the list back according to the link's level and then appends; going back removes the last
 * entry and returns the one before it. The list as it was before the last step back is kept for an
 * undo until the next push or reset.
 */
#include "contents/History.h"

#include "appManager/AppEventContent.h"
#include "contents/Contents.h"

#include <algorithm>

namespace contents {

const QList<LinkData>& History::history()
{
    static const QList<LinkData> none;
    // Before the first push or reset there is no list, and readers get an empty one.
    return history_ ? *history_ : none;
}

HistoryDispatcher& History::historyDispatcher()
{
    static HistoryDispatcher dispatcher;
    return dispatcher;
}

void History::pushHistory(const LinkData& link)
{
    lastPopedHistory_.reset();
    if (!history_)
        reset();
    const auto length = static_cast<int>(history_->size());
    int keep = length;
    // With 5 entries, level 2 keeps 2, level -2 keeps 4 and so replaces the current page, -3 keeps
    // 5 - 3 = 2, and -1 keeps all 5.
    if (link.level == -2)
        keep = length - 1;
    else if (link.level >= 0)
        keep = link.level;
    else if (link.level < -2)
        keep = length + link.level;
    // Levels beyond the list are cut to its ends: with 5 entries, 9 keeps 5 and -8 keeps none.
    keep = std::clamp(keep, 0, length);
    history_->resize(keep);
    history_->append(link);
    changed();
}

void History::reset()
{
    history_ = QList<LinkData>{Contents::homeLink()};
    lastPopedHistory_.reset();
    changed();
}

appManager::AppEventContent History::lastPage()
{
    // Must be saved before the removal below, or the undo would have nothing to bring back.
    lastPopedHistory_ = history();
    if (history_ && history_->size() > 1) {
        history_->removeLast();
        changed();
        return appManager::AppEventContent(history_->last(), true);
    }
    // The change is announced even though no entry was removed.
    changed();
    return appManager::AppEventContent(Contents::homeLink(), true);
}

bool History::undoLastPageHisotry()
{
    if (!lastPopedHistory_)
        return false;
    history_ = *lastPopedHistory_;
    return true;
}

bool History::backAvailable()
{
    return history_ && history_->size() > 1;
}

int History::length()
{
    return static_cast<int>(history().size());
}

bool History::isHistoryContainsThePageNamed(const QString& pageId, unsigned maxDepthToSearch)
{
    const QList<LinkData>& list = history();
    // Home counts as contained only while nothing else has been visited, although it also lies
    // beneath later pages.
    if (pageId == Contents::homeID)
        return list.isEmpty() || (list.size() == 1 && list.first().id == Contents::homeID);
    // Depth counts from the oldest entry, and the limit keeps the end of the search inside the
    // list.
    const auto depth = std::min<qsizetype>(maxDepthToSearch, list.size());
    return std::any_of(list.begin(), list.begin() + depth, [&](const LinkData& link) { return link.id == pageId; });
}

bool History::isCurrentPageNamed(const QString& pageId)
{
    return !history().isEmpty() && history().last().id == pageId;
}

void History::changed()
{
    platform::events::Event event(platform::events::Event::CHANGE);
    historyDispatcher().dispatchEvent(event);
}

} // namespace contents
