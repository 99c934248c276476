/*
 * Connects a complaint page's calls to its reply handler, the shared failure handlers and the busy
 * indicator, and cancels them when the page leaves the stage.
 */
#include "post/ui/pages/QvrPage.h"

#include "Obj.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"

namespace post::ui::pages {

using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

QvrPage::QvrPage() : loader(Obj::findThisClass<PreLoader>(this, true))
{
    // Checked once here because busy uses loader without a test.
    if (loader == nullptr)
        throw QString("A complaint page needs its busy indicator");
    busy(false);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &QvrPage::unload));
}

void QvrPage::hear(Caller& caller, const Callback& onReply)
{
    addServecCalled(&caller);
    caller.addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &QvrPage::connectionError));
    caller.addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &QvrPage::serverError));
    // First answers and updates share one handler, so onReply must cope with running twice for one
    // load.
    caller.addEventListener(RestPymEvent::SERVER_RESULT, onReply);
    caller.addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, onReply);
}

void QvrPage::showHubErrors()
{
    if (eventDispacher)
        Obj::addEventListener(eventDispacher.get(), core::EventManager::ERROR, Callback::bind(this, &QvrPage::showError),
                              false, false, this);
}

void QvrPage::showError(core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

void QvrPage::notSentAgain(webservice::service::BaseCaller&)
{
    // The indicator is hidden here because no reply will come to do it, and the user must be able
    // to send again.
    busy(false);
    Hints::noInternet();
}

void QvrPage::busy(bool on)
{
    loader->setVisible(on);
}

void QvrPage::unload()
{
    // Covers every call registered through hear, so derived pages need no cancelling of their own
    // on leaving.
    cancelAllServicCalled();
}

} // namespace post::ui::pages
