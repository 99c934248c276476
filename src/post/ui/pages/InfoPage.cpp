/*
 * Runs one server call at a time for a derived page. fetch() takes the caller and wires its
 * events; answers hide the PreLoader and reach answered(), while connection errors ask for a
 * reload. A new fetch, leaving the stage and destruction all end the call through dropCall().
 */
#include "post/ui/pages/InfoPage.h"

#include "Obj.h"
#include "platform/events/Event.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::pages {

using platform::events::Callback;
using restPymService::RestPymEvent;

InfoPage::InfoPage() : preLoader_(Obj::findThisClass<PreLoader>(this, true))
{
    if (preLoader_ == nullptr)
        throw QString("An information page needs a PreLoader among its parts");
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &InfoPage::dropCall));
}

InfoPage::~InfoPage()
{
    dropCall();
}

PreLoader* InfoPage::preLoader() const
{
    return preLoader_;
}

void InfoPage::fetch(restPymService::RestPymServiceCaller* caller, const std::function<void()>& load)
{
    dropCall();
    call.reset(caller);
    call->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &InfoPage::onAnswer));
    call->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &InfoPage::onAnswer));
    call->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &InfoPage::retry));
    // The listeners are on by now, so an answer that comes while load() runs is heard.
    load();
}

void InfoPage::onAnswer()
{
    preLoader_->setVisible(false);
    answered();
}

void InfoPage::retry()
{
    // Attempts are not counted: each further failure comes back here.
    if (call != nullptr)
        call->reLoad(retryDelay);
}

void InfoPage::dropCall()
{
    if (call == nullptr)
        return;
    // Listeners go before cansel(), so nothing it dispatches reaches the page. The reset then
    // makes a second dropCall() return at once.
    call->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &InfoPage::onAnswer));
    call->removeEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &InfoPage::onAnswer));
    call->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &InfoPage::retry));
    call->cansel();
    call.reset();
}

} // namespace post::ui::pages
