/*
 * Loads the offers of one order and hands the filtered list to the page's link list. setUp() sizes
 * the list, reads the filter and starts the call; result() serves both the first answer and a
 * later update, so it can run more than once for one load. A refused answer sends the user back to
 * the last page.
 */
#include "post/ui/pages/PorterageOrderUi.h"

#include "appManager/AppEventContent.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/HubErrors.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

#include <cmath>
#include <limits>

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::data::EcmaNumber;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::PorterageOrderUi)

PorterageOrderUi::PorterageOrderUi()
    : loader(&partOfClass<PreLoader>(*this)),
      list(&partOfClass<DynamicLinks>(*this))
{
    showHubErrors(*this);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PorterageOrderUi::unload));
}

int PorterageOrderUi::filterOf(const QString& imageTarget)
{
    // The text 12.7 gives 12, and surrounding spaces do not count.
    const double number = std::trunc(EcmaNumber::fromText(imageTarget.trimmed()));
    // The range is tested before the cast because converting a double outside int's range is
    // undefined; 3000000000 therefore gives 0.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

void PorterageOrderUi::setUp(const contents::PageData& pageData)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    // The list is enlarged by the stage's extra height and width, and its height is settled with
    // the footer in mind.
    Footer::endAtTheTop(*list, list->height() + delta.height());
    list->setWidth(list->width() + delta.width());
    // The filter is set before the load because result() reads it, and a stored list can show at
    // once.
    filterId = filterOf(pageData.imageTarget);

    // A repeated set-up drops the earlier call first, so an answer for the former order cannot
    // fill the list.
    cancelServic(caller.get());
    caller.reset(new webservice::service::PorterageOrder(true, true));
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &PorterageOrderUi::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &PorterageOrderUi::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &PorterageOrderUi::result));
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &PorterageOrderUi::result));
    caller->load(EcmaNumber::fromText(pageData.content));
}

void PorterageOrderUi::result()
{
    loader->setVisible(false);
    if (chekError(caller->requestedData, caller->id)) {
        appManager::AppEventContent back = appManager::AppEventContent::lastPage();
        dispatchEvent(back);
        return;
    }
    // The filter is applied to each answer anew, so an update replaces the list under the same
    // filter.
    list->setUp(caller->pageDataByFilterIdResult(filterId));
}

void PorterageOrderUi::unload()
{
    // An answer arriving after the page has left could otherwise still reach result(), which on an
    // error would dispatch a step back.
    cancelServic(caller.get());
}

} // namespace post::ui::pages
