/*
 * Runs one request object, caller, for the whole picker: loadStateList sends it,
 * serviceStateResult turns the reply into a selector and onSelectStateFunction stores the pick.
 * The constructor starts this chain itself, and a tap on the label starts it again with a new
 * load. The loader is up from the sending until a result comes. Leaving the stage cancels the
 * request and detaches both handlers.
 */
#include "post/ui/linkItem/GetStateName.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"

#include <memory>
#include <vector>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::events::Event;
using popForm::PopButtonData;
using popForm::PopButtonEntry;
using post::ui::pages::Hints;
using post::ui::pages::PreLoader;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::GetStateName)

GetStateName::GetStateName()
    : stateName_mc(&platform::screens::part<TitleText>(*this, "stateName_mc")),
      preLoader(&pages::partOfClass<PreLoader>(*this))
{
    preLoader->setVisible(false);
    stateName_mc->setUp(label);
    Obj::setButton(stateName_mc, Callback::bind(this, &GetStateName::loadStateList));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetStateName::unload));
    loadStateList();
}

void GetStateName::setup(const Callback& onChange)
{
    onChange_ = onChange;
}

void GetStateName::loadStateList()
{
    // Made and wired on the first call only, so later taps reuse it and no handler is registered
    // twice.
    if (!caller) {
        caller.reset(new webservice::service::ServiceState(true, true));
        caller->addEventListener(RestPymEvent::CONNECTION_ERROR,
                                 Callback::bind(this, &GetStateName::serviceStateConnctionError));
        caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &GetStateName::serviceStateResult));
    }
    preLoader->setVisible(true);
    caller->load();
}

void GetStateName::serviceStateResult()
{
    preLoader->setVisible(false);
    const webservice::type::ServiceStateRespond& reply = caller->data();
    if (!reply.accepted()) {
        Hints::show(noStates);
        return;
    }
    // An accepted reply with no provinces still opens the selector, with no entries.
    std::vector<PopButtonEntry> buttons;
    buttons.reserve(std::size_t(reply.Result.size()));
    for (const auto& state : reply.Result)
        buttons.emplace_back(std::make_shared<PopButtonData>(state.Title, 1, state.Id));
    Hints::selector(QStringLiteral(""), listText, buttons, Callback::bind(this, &GetStateName::onSelectStateFunction));
}

// Without a connection no message: the same request goes again in 20 s.
void GetStateName::serviceStateConnctionError()
{
    // The loader stays up through the retries, as only serviceStateResult hides it.
    caller->reLoad();
}

// Both fields are set before onChange_ runs, so the host can read the new choice from them in its
// callback. toInt gives 0 for an ID that is not a number, the value stateId also has before a
// choice.
void GetStateName::onSelectStateFunction(popForm::PopMenuEvent* event)
{
    stateId = event->buttonID.toInt();
    stateName = event->buttonTitle;
    if (onChange_)
        onChange_();
    stateName_mc->setUp(stateName);
}

void GetStateName::unload()
{
    if (!caller)
        return;
    caller->cansel();
    caller->removeEventListener(RestPymEvent::CONNECTION_ERROR,
                                Callback::bind(this, &GetStateName::serviceStateConnctionError));
    caller->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &GetStateName::serviceStateResult));
}

} // namespace post::ui::linkItem
