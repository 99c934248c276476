/*
 * Lists the provinces and, when a row is chosen, shows the number of units the server reports for
 * the page's isic in that province. stateCaller fills the list from a request made in the
 * constructor, and caller sends isic with the row's id on each choice. setUp has to supply isic
 * before a row is chosen. Both services share preLoader and are cancelled when the page leaves the
 * stage.
 */
#include "post/ui/pages/GetIsicRecordUi.h"

#include "appManager/AppEvent.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/linkItem/ServiceStateLinkItem.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::events::Callback;
using platform::events::Event;
using post::ui::linkItem::ServiceStateLinkItem;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::GetIsicRecordUi)

GetIsicRecordUi::GetIsicRecordUi()
    : preLoader(&partOfClass<PreLoader>(*this)),
      list(&partOfClass<DynamicLinks>(*this)),
      caller(new webservice::service::GetIsicRecord(true, false))
{
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &GetIsicRecordUi::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &GetIsicRecordUi::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &GetIsicRecordUi::result));
    // The height is settled before loadStates, whose answer fills the list.
    list->setHeight(list->height() + stageManager::StageManager::stageDelta().height());
    loadStates();
    addEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &GetIsicRecordUi::onChangePage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetIsicRecordUi::unload));
}

void GetIsicRecordUi::setUp(const contents::PageData& pageData)
{
    isic = pageData.content;
}

// Only the caller's result and connection failure are heard: an answer that
// cannot be read comes as a connection failure and is asked again.
void GetIsicRecordUi::loadStates()
{
    stateCaller.reset(new webservice::service::ServiceState(true, true));
    // Both listeners are added before load, so that an answer given during the call is heard too.
    stateCaller->addEventListener(RestPymEvent::CONNECTION_ERROR,
                                  Callback::bind(this, &GetIsicRecordUi::serviceStateConnctionError));
    stateCaller->addEventListener(RestPymEvent::SERVER_RESULT,
                                  Callback::bind(this, &GetIsicRecordUi::serviceStateResult));
    stateCaller->load();
}

// A province row's change stops here: the page asks for the count instead.
void GetIsicRecordUi::onChangePage(Event* event)
{
    // A page change that does not come from a province row travels on untouched.
    const auto* row = qobject_cast<ServiceStateLinkItem*>(event->target());
    if (row == nullptr)
        return;
    event->stopPropagation();
    preLoader->setVisible(true);
    caller->load(isic, QString::number(row->data.Id));
}

void GetIsicRecordUi::serviceStateResult()
{
    preLoader->setVisible(false);
    if (stateCaller->data().accepted())
        list->setUp(stateCaller->pageDataResult());
    else
        Hints::show(noStates);
}

void GetIsicRecordUi::serviceStateConnctionError()
{
    // Each failure asks again, with preLoader left as it is, until an answer arrives or unload
    // cancels the service.
    stateCaller->reLoad();
}

void GetIsicRecordUi::result()
{
    preLoader->setVisible(false);
    const webservice::type::GetIsicRecordRespond& reply = caller->data();
    // The count is shown only if chekError finds nothing wrong. The test on refusedErrorId below
    // stands apart from it and shows the server's own title for that one code.
    if (!chekError(caller->requestedData, caller->id))
        Hints::show(unitsBefore + reply.units() + unitsAfter);
    if (reply.ErrorId == refusedErrorId)
        Hints::show(reply.ErrorTitle);
}

void GetIsicRecordUi::unload()
{
    // Cancelling both ends the repeated requests of serviceStateConnctionError and keeps a late
    // answer from opening a message over another page.
    cancelServic(caller.get());
    cancelServic(stateCaller.get());
}

} // namespace post::ui::pages
