#pragma once

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace platform::net {

// The one thread the HTTP transfers run on, with an event loop of its own and
// the network access manager they share: the replies' many events wake this
// thread instead of the application's. Made on first use; as the application
// object goes, it ends, and the transfers still under way end with it.
class NetworkThread {
public:
    // Runs the work on the network thread, after every work given before it.
    // False, and the work dropped, once the application is going.
    static bool run(std::function<void()> work);
    // On the network thread only: the shared manager, and the owner of what
    // lives there (freed before the manager when the thread ends).
    static QNetworkAccessManager& manager();
    static QObject* home();
};

} // namespace platform::net
