#include "post/ui/pages/ShowCalPricePage.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/CalcPriceUi.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(post::ui::pages::ShowCalPricePage)

ShowCalPricePage::ShowCalPricePage()
{
    stop();
    Obj::setButton(this, Callback::bind(this, &ShowCalPricePage::open));
    // The screen places the button after it is made: it moves once it stands on the stage.
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &ShowCalPricePage::keepToTheBottom));
}

void ShowCalPricePage::keepToTheBottom()
{
    if (std::exchange(moved, true))
        return;
    setY(y() + stageManager::StageManager::stageDelta().height());
}

void ShowCalPricePage::open()
{
    contents::PageData record = contents::Contents::getPage(CalcPriceUi::pageId);
    record.dynamicData = QVariant();
    contents::Contents::addSinglePageData(record);
    contents::LinkData link;
    link.id = CalcPriceUi::pageId;
    link.level = -1;
    dispatchEvent(appManager::AppEventContent(link));
}

} // namespace post::ui::pages
