/*
 * Keeps the permission and at most one open question in a single State shared by all the static
 * methods. Normally request() posts its answer; after holdBack() it stores the callback until
 * answer() is called.
 */
#include "platform/files/StoragePermission.h"

#include "platform/files/MainThread.h"

namespace platform::files {

namespace {
struct State {
    bool heldBack = false;
    bool granted = true;
    std::function<void(bool)> pending;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

bool StoragePermission::granted() { return state().granted; }

bool StoragePermission::request(std::function<void(bool)> answer)
{
    State& s = state();
    if (!s.heldBack) {
        // Posted, so the callback runs after request() has returned, with the permission as it
        // stands then.
        MainThread::post([answer = std::move(answer)] { answer(state().granted); });
        return true;
    }
    if (s.pending)
        return false;
    s.pending = std::move(answer);
    return true;
}

void StoragePermission::holdBack()
{
    state() = {true, false, {}};
}

void StoragePermission::answer(bool granted)
{
    State& s = state();
    s.granted = granted;
    // The slot is emptied before the call, so the callback can itself ask a new question.
    if (auto pending = std::exchange(s.pending, {}))
        pending(granted);
}

void StoragePermission::restore()
{
    // A question still open is dropped without an answer.
    state() = {};
}

} // namespace platform::files
