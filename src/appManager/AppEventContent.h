#pragma once

#include "appManager/AppEvent.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"

#include <QVariant>

#include <optional>

namespace appManager {

// The page change the system sends: made from a link, it carries a copy of
// the link and the page record the link's id names.
class AppEventContent : public AppEvent
{
public:
    // Without a link the record is empty and the change skips the history.
    // A link to home always gets level 0.
    explicit AppEventContent(std::optional<contents::LinkData> pageLink = std::nullopt, bool skipHistory = false,
                             bool reload = false);

    std::shared_ptr<AppEvent> copy() const override { return std::make_shared<AppEventContent>(*this); }

    // Fetches the record again; dynamic data goes into it only when given.
    void updateMyPageData(const QString& pageId = QString(), const QVariant& dynamicData = QVariant());
    bool hasLink() const { return hasLink_; }

    // The same as History's, kept for older callers.
    static bool backAvailable();
    static AppEventContent lastPage();

    // The link of the most recently built change, and its id (home before any).
    static inline contents::LinkData currentLink;
    static QString currentPage();

    contents::LinkData linkData;
    contents::PageData pageData;
    bool SkipHistory = false;

private:
    bool hasLink_ = false;
    static inline bool anyBuilt_ = false;
};

} // namespace appManager
