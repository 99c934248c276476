/*
 * Turns the system's location status into one call of either the granted or the denied callback. A
 * status already granted is answered without creating anything. Otherwise a shared question owns
 * both callbacks and a position source, and the source's notice, the status poll and a refused
 * request all end in the same answer method, which lets the first one through.
 */
#include "com/velqorapp/gps/LocationPermission.h"

#include "DevicePrefrence.h"
#include "platform/location/Geolocation.h"
#include "platform/runtime/Timer.h"

#include <memory>

namespace com::velqorapp::gps {

namespace {

using platform::location::Geolocation;
using platform::location::PermissionStatus;
using platform::location::PositionSource;

// A question on its way: kept alive by its poll until the first answer.
struct Question : std::enable_shared_from_this<Question> {
    platform::events::Callback granted;
    platform::events::Callback denied;
    std::shared_ptr<PositionSource> source;
    PermissionStatus remembered = PermissionStatus::Undetermined;
    platform::runtime::Clock::TimerId poll = 0;
    bool answered = false;

    void answer(PermissionStatus status)
    {
        if (answered)
            return;
        // Set before the callbacks run, so a notice or poll that arrives meanwhile finds the
        // question closed.
        answered = true;
        platform::runtime::clearInterval(poll);
        // The notice that answers may be running inside the source: it goes on the next turn.
        platform::runtime::callNextTurn(platform::events::Callback([kept = std::move(source)] {}));
        (LocationPermission::isGranted(status) ? granted : denied)();
    }

    void startPolling()
    {
        // The poll reacts only to a change from this status. A refusal that leaves it unchanged
        // has to arrive through the source's notice or a failed request.
        remembered = Geolocation::permissionStatus();
        poll = platform::runtime::setInterval(platform::events::Callback([self = shared_from_this()] {
                                                  const PermissionStatus live = Geolocation::permissionStatus();
                                                  if (live != self->remembered)
                                                      self->answer(live);
                                              }),
                                              LocationPermission::pollMs);
    }
};

} // namespace

bool LocationPermission::isGranted(PermissionStatus status)
{
    return status == PermissionStatus::Granted || status == PermissionStatus::GrantedWhenInUse;
}

void LocationPermission::ask(const Callback& onGranted, const Callback& onDenied)
{
    const Callback granted = onGranted ? onGranted : Callback([] {});
    const PermissionStatus status = Geolocation::permissionStatus();
    if (isGranted(status)) {
        granted();
        return;
    }
    auto question = std::make_shared<Question>();
    question->granted = granted;
    question->denied = onDenied ? onDenied : Callback([] {});
    question->source = Geolocation::createSource();
    // Weak because the question owns the source that holds this handler; a strong pointer would
    // keep both alive in a circle.
    question->source->onPermissionStatus = [weak = std::weak_ptr<Question>(question)](PermissionStatus answer) {
        if (const auto asked = weak.lock())
            asked->answer(answer);
    };
    if (DevicePrefrence::isIOS() && status == PermissionStatus::Denied) {
        question->answer(status);
        return;
    }
    // Polling starts before the request: its closure owns the question once ask returns, and a
    // notice raised during the request already has a timer to clear.
    question->startPolling();
    if (!question->source->requestPermission())
        question->answer(PermissionStatus::Denied);
}

} // namespace com::velqorapp::gps
