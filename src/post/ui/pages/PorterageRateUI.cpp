/*
 * Takes a score for one carrier's offer and sends it to the server. The rating control reports
 * each change to takeScore(), and the button sends the last score together with the offer id kept
 * by setUp(). A successful answer is shown as a hint and leads back to the last page. Errors from
 * the shared event manager are shown as hints while the page is on the stage.
 */
#include "post/ui/pages/PorterageRateUI.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/Rate.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::PorterageRateUI)

PorterageRateUI::PorterageRateUI()
    : loader(&partOfClass<PreLoader>(*this)),
      rate_mc(&part<Rate>(*this, "rate_mc")),
      submitRateBtn_mc(&part<Clip>(*this, "submitRateBtn_mc"))
{
    // The indicator is hidden until a send, since nothing is loaded when the page opens.
    loader->setVisible(false);
    // The rating control starts from 0; send() reads the copy in score_, not the control.
    rate_mc->setup(0, Callback::bind(this, &PorterageRateUI::takeScore));
    if (eventDispacher)
        eventDispacher->addEventListener(core::EventManager::ERROR, Callback::bind(this, &PorterageRateUI::showError));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PorterageRateUI::unload));
}

void PorterageRateUI::setUp(const contents::PageData& pageData)
{
    offerId = pageData.content;
    // The button is wired here and not in the constructor, so that the offer id is in place before
    // the first tap can send.
    Obj::setButton(submitRateBtn_mc, Callback::bind(this, &PorterageRateUI::send));
}

void PorterageRateUI::takeScore()
{
    score_ = rate_mc->scor;
}

// Every tap sends again: the call before is dropped, so only the last is answered.
void PorterageRateUI::send()
{
    loader->setVisible(true);
    // The old call is cancelled before reset() lets go of it, so that its answer cannot come in
    // beside the new one.
    cancelServic(caller.get());
    caller.reset(new webservice::service::PorterageRate());
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &PorterageRateUI::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &PorterageRateUI::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &PorterageRateUI::result));
    caller->load(platform::data::EcmaNumber::fromText(offerId), score_);
}

void PorterageRateUI::result()
{
    loader->setVisible(false);
    // On an error the page stays open with its score, and the user can tap the button again.
    if (chekError(caller->requestedData, caller->id))
        return;
    Hints::show(caller->data().Result);
    // The hint is put up before the step back is dispatched, as the page may leave during that
    // dispatch.
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void PorterageRateUI::showError(core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

void PorterageRateUI::unload()
{
    // The removal names the same method as the constructor's registration; left in place, the
    // listener could show errors for a page no longer on the stage.
    if (eventDispacher)
        eventDispacher->removeEventListener(core::EventManager::ERROR,
                                            Callback::bind(this, &PorterageRateUI::showError));
    // Leaving also drops the call under way, so a late answer does not dispatch a second step
    // back.
    cancelServic(caller.get());
}

} // namespace post::ui::pages
