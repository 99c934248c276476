#pragma once

#include <functional>
#include <memory>

namespace platform::files {

// Background work whose result comes back as an event on the application's
// thread. The guard ties the delivery to its owner: once the owner is gone
// (the last shared_ptr dropped), the result is dropped too.
class MainThread {
public:
    static void post(std::function<void()> task);
    // The work runs on a pool thread and returns what is to run afterwards on
    // the application's thread.
    using Work = std::function<std::function<void()>()>;
    static void runInBackground(Work work);
    static void runInBackground(Work work, std::weak_ptr<void> guard);
    // The same on one thread kept for it: works run one at a time in the
    // order they were given, and their results come back in that order. The
    // thread runs in the batch class, so it never preempts the one that woke it.
    static void runInOrder(Work work);
};

} // namespace platform::files
