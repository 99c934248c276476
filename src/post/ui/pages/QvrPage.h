#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "platform/events/Callback.h"
#include "post/core/Manager.h"
#include "restPymService/RestPymEvent.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;

// What the complaint pages share: the busy indicator, hidden until a call
// runs; one call at a time, made anew at each set-up with stored answers
// allowed and given at once, whose answers and updates go to one handler
// and whose failures go to the hub with a retry (a complaint that may have
// reached the server is not filed again: the page stops waiting and says
// the connection failed, and the user may send again); and, for the pages that
// ask for it, every hub error shown as a message while the page is on
// display. Leaving the display cancels the call, so no late answer or retry
// acts on a page that is gone.
class QvrPage : public core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    QvrPage();

protected:
    template <class Service>
    using Owned = platform::runtime::LaterOwned<Service>;

    // The earlier call cancelled, a new one made and heard.
    template <class Service>
    Service& renew(Owned<Service>& slot, const platform::events::Callback& onReply)
    {
        cancelServic(slot.get());
        slot.reset(new Service(true, true));
        hear(*slot, onReply);
        return *slot;
    }

    void showHubErrors();
    void busy(bool on);
    static QString text(const QString& value) { return value.isNull() ? QString("") : value; }

    QPointer<PreLoader> loader;

private:
    void hear(Caller& caller, const platform::events::Callback& onReply);
    void notSentAgain(webservice::service::BaseCaller& caller) override;
    void showError(core::EventManager* event);
    void unload();
};

} // namespace post::ui::pages
