/*
 * Builds page-change events from links, taking the page's type and data from Contents. Building
 * one with a link also records that link for currentPage, even before the event is dispatched.
 */
#include "appManager/AppEventContent.h"

#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "contents/History.h"

namespace appManager {

using contents::Contents;

AppEventContent::AppEventContent(std::optional<contents::LinkData> pageLink, bool skipHistory, bool reload)
    : AppEvent(QString(""), PAGE_CHANGES, QString(""), reload), SkipHistory(skipHistory || !pageLink)
{
    // Without a link, type and id stay blank for the caller to fill in, as refreshEvent does.
    if (!pageLink)
        return;
    hasLink_ = true;
    pageData = Contents::getPage(pageLink->id);
    if (pageLink->dynamicData.isValid())
        pageData.dynamicData = pageLink->dynamicData;
    // Home is level 0 whatever the link says, set before linkData and currentLink are copied from
    // it.
    if (pageLink->id == Contents::homeID)
        pageLink->level = 0;
    linkData = *pageLink;
    currentLink = linkData;
    anyBuilt_ = true;
    myType = pageData.type;
    myID = linkData.id;
}

void AppEventContent::updateMyPageData(const QString& pageId, const QVariant& dynamicData)
{
    // A null id means this event's own page; an empty one is looked up as given.
    pageData = Contents::getPage(pageId.isNull() ? linkData.id : pageId);
    if (dynamicData.isValid())
        pageData.dynamicData = dynamicData;
}

bool AppEventContent::backAvailable()
{
    TamriskLogger::log("AppEventContent.backAvailable is moved to History.backAvailable");
    return contents::History::backAvailable();
}

AppEventContent AppEventContent::lastPage()
{
    TamriskLogger::log("AppEventContent.lastPage is moved to History.lastPage");
    return contents::History::lastPage();
}

QString AppEventContent::currentPage()
{
    return anyBuilt_ ? currentLink.id : Contents::homeID;
}

} // namespace appManager
