#pragma once

#include "contents/HistoryDispatcher.h"
#include "contents/LinkData.h"

#include <QList>
#include <QString>

#include <limits>
#include <optional>

namespace appManager {
class AppEventContent;
}

namespace contents {

// The links the user has visited, oldest first; the last one is the current
// page. A back step keeps a copy of the list so that a page holding the
// leave-permission can have it restored.
class History
{
public:
    History() = delete;

    static constexpr unsigned allEntries = std::numeric_limits<unsigned>::max();

    // The list; empty before the first reset.
    static const QList<LinkData>& history();
    static bool hasUndoCopy() { return lastPopedHistory_.has_value(); }
    static HistoryDispatcher& historyDispatcher();

    // Level -1 appends, -2 replaces the last entry, N >= 0 keeps the first N
    // entries, below -2 keeps the first length + level.
    static void pushHistory(const LinkData& link);
    // The single home link.
    static void reset();
    // Drops the current entry and gives a change (skipping the history) to
    // the one before it, or to home when there is none.
    static appManager::AppEventContent lastPage();
    // Puts back the list as the last back step found it; false without a copy.
    static bool undoLastPageHisotry();

    static bool backAvailable();
    static int length();
    static bool isHistoryContainsThePageNamed(const QString& pageId, unsigned maxDepthToSearch = allEntries);
    static bool isCurrentPageNamed(const QString& pageId);

private:
    static void changed();

    static inline std::optional<QList<LinkData>> history_;
    static inline std::optional<QList<LinkData>> lastPopedHistory_;
};

} // namespace contents
