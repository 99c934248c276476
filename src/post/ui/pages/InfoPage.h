#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"
#include "platform/runtime/LaterOwned.h"
#include "restPymService/RestPymServiceCaller.h"

#include <QPointer>

namespace post::ui::pages {

class PreLoader;

// An information page that shows one answer of the operator's server: the
// stored answer at once and the fresh one after it, a connection failure tried
// again after 4000 ms for as long as the page is shown, and nothing of the
// call left once the page leaves the display.
class InfoPage : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static constexpr qint64 retryDelay = 4000;

    ~InfoPage() override;

    PreLoader* preLoader() const;

protected:
    InfoPage();
    // Takes the call over, listens to it and loads it.
    void fetch(restPymService::RestPymServiceCaller* caller, const std::function<void()>& load);
    // An answer, stored or fresh; the busy indicator is hidden already.
    virtual void answered() = 0;

private:
    void onAnswer();
    void retry();
    void dropCall();

    QPointer<PreLoader> preLoader_;
    platform::runtime::LaterOwned<restPymService::RestPymServiceCaller> call;
};

} // namespace post::ui::pages
