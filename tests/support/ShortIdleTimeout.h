#pragma once

#include "platform/net/HttpLoader.h"

// Gives the platform's HTTP transfers a short idle time-out for one test, so
// that a hanging server ends a transfer soon; the default comes back after.
class ShortIdleTimeout {
public:
    explicit ShortIdleTimeout(int milliseconds = 300) { platform::net::HttpLoader::setIdleTimeout(milliseconds); }
    ~ShortIdleTimeout() { platform::net::HttpLoader::setIdleTimeout(platform::net::HttpLoader::defaultIdleTimeout); }
    ShortIdleTimeout(const ShortIdleTimeout&) = delete;
    ShortIdleTimeout& operator=(const ShortIdleTimeout&) = delete;
};
