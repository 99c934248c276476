#pragma once

#include "post/core/SessionLink.h"

#include <QString>

#include <functional>

// Puts the session link back as it was found when the test ends. The session
// manager fills the link in once per process, when its class is linked in, so
// a test that puts a token or a sign-out of its own in and clears it after
// leaves every later test in the process without a session.
class SessionLinkScope {
public:
    SessionLinkScope()
        : setUp_(post::core::SessionLink::setUp),
          logoff_(post::core::SessionLink::logoff),
          token_(post::core::SessionLink::token)
    {
    }
    ~SessionLinkScope()
    {
        post::core::SessionLink::setUp = setUp_;
        post::core::SessionLink::logoff = logoff_;
        post::core::SessionLink::token = token_;
    }
    SessionLinkScope(const SessionLinkScope&) = delete;
    SessionLinkScope& operator=(const SessionLinkScope&) = delete;

private:
    std::function<void()> setUp_;
    std::function<void()> logoff_;
    std::function<QString()> token_;
};
