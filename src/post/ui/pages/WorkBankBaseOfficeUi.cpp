/*
 * Asks for the base offices as soon as the page is constructed and hands the answer to the list.
 * setUp takes nothing from its page data and only stretches the list by the stage's delta, so the
 * request does not depend on it.
 */
#include "post/ui/pages/WorkBankBaseOfficeUi.h"

#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/PreLoader.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::WorkBankBaseOfficeUi)

WorkBankBaseOfficeUi::WorkBankBaseOfficeUi()
    : preLoader(&partOfClass<PreLoader>(*this)),
      list(&partOfClass<DynamicLinks>(*this)),
      caller(new webservice::service::WorkBankBaseOffice(true, false))
{
    // The listeners are in place before load is called, so no answer can come ahead of them.
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR,
                             Callback::bind(this, &WorkBankBaseOfficeUi::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &WorkBankBaseOfficeUi::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &WorkBankBaseOfficeUi::result));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &WorkBankBaseOfficeUi::unload));
    caller->load();
}

void WorkBankBaseOfficeUi::setUp(const contents::PageData&)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    list->setHeight(list->height() + delta.height());
    list->setWidth(list->width() + delta.width());
}

void WorkBankBaseOfficeUi::result()
{
    // Hidden before the error check, so the busy clip also goes away when the answer is an error;
    // the list is then left as it was.
    preLoader->setVisible(false);
    if (!chekError(caller->requestedData, caller->id))
        list->setUp(caller->pageDataResult());
}

void WorkBankBaseOfficeUi::unload()
{
    cancelServic(caller.get());
}

} // namespace post::ui::pages
