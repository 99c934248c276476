#pragma once

#include <sys/types.h>

// A session bus of the test program's own, for the whole run. Qt keeps the
// first session bus connection of a process until the process ends, so a bus
// that one test set up for itself would come too late for every test that
// used the session bus before it. The program's main starts this one before
// anything can use the session bus; every test shares it, and what a test
// registers there it takes away again. Nothing else answers on it, so the
// tests never reach the desktop's own services either.
class SessionBus {
public:
    // Points DBUS_SESSION_BUS_ADDRESS at a new bus. Where no bus can be
    // started the variable is removed, so the tests run without one.
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

private:
    pid_t daemon_ = -1;
};
