#pragma once

#include <QString>

#include <functional>

namespace post::core {

// What the hub's set-up, the reply check and the callers need of the session
// manager. The session manager fills it in when its class is linked in, so
// that this layer does not depend on it.
struct SessionLink {
    // Makes the session manager and restores the session from local storage.
    static inline std::function<void()> setUp;
    // Signs out at once: a logout request, the stored session cleared, LOGOUT.
    static inline std::function<void()> logoff;
    // The session token; a null text while none is held.
    static inline std::function<QString()> token;
};

} // namespace post::core
