/*
 * Shows one activity and leads on from it to a page made for that activity. setUp keeps the record
 * in data, and both click handlers read it later to decide whether and where to go. Each of them
 * ends in openCopyOf, which registers the page and then sends the event that asks for it.
 */
#include "post/ui/linkItem/WorkBankLinkItem.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::WorkBankLinkItem)

namespace {
const QString level4Look = QStringLiteral("level4");
const QString otherLook = QStringLiteral("other");
} // namespace

WorkBankLinkItem::WorkBankLinkItem()
    : LinkItem(true, false),
      workName_mc(&platform::screens::part<TitleText>(*this, "workName_mc")),
      linkClick_mc(&platform::screens::part<Clip>(*this, "linkClick_mc"))
{
    Obj::setButton(linkClick_mc, Callback::bind(this, &WorkBankLinkItem::linkClickFun));
}

void WorkBankLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    data = linkData.dynamicData.value<webservice::type::WorkBankRespondResultModel>();
    workName_mc->setUp(caption(data.Title));
    // The look is switched before the button is sought, so that the search runs on the parts of
    // the new look; where there is no such button, nothing is bound.
    gotoAndStop(data.Level == lastLevel ? level4Look : otherLook);
    if (auto* button = Obj::get<Clip>(QStringLiteral("getIsicRecordBtn_mc"), this))
        Obj::setButton(button, Callback::bind(this, &WorkBankLinkItem::getIsicRecordFun));
}

void WorkBankLinkItem::imSelected(Event*) {}

void WorkBankLinkItem::linkClickFun()
{
    // The constructor binds this click for rows of every level, so the last level, which has none
    // below it, is turned away here.
    if (data.Level == lastLevel)
        return;
    openCopyOf(levelPage);
}

void WorkBankLinkItem::getIsicRecordFun()
{
    openCopyOf(unitsPage);
}

QString WorkBankLinkItem::caption(const QString& title)
{
    // Order matters: ")b(" becomes ")b)" and then "(b)". A title already in order, "(b)", passes
    // through ")b)" and comes back unchanged.
    QString shown = title;
    if (const qsizetype open = shown.indexOf(u'('); open >= 0)
        shown[open] = u')';
    if (const qsizetype close = shown.indexOf(u')'); close >= 0)
        shown[close] = u'(';
    return shown;
}

void WorkBankLinkItem::openCopyOf(const QString& entryId)
{
    contents::PageData page = contents::Contents::getPage(entryId);
    page.content = data.Code;
    // The code makes the id distinct for each activity: code 12 under workBankPage gives
    // "workBankPage_12". The page is registered before the event goes out, because the link
    // carries only this id and not the page itself.
    page.id = entryId + u'_' + data.Code;
    contents::Contents::addSinglePageData(page);
    contents::LinkData link;
    link.id = page.id;
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

} // namespace post::ui::linkItem
