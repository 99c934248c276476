#pragma once

#include <functional>
#include <utility>

namespace platform::files {

// The permission to use the device's shared storage. The desktop has no such
// permission, so it counts as granted; tests can hold it back and answer the
// question themselves.
class StoragePermission {
public:
    static bool granted();
    // Puts the question to the user; the answer arrives later. False when a
    // question is already open: the platform refuses a second one.
    static bool request(std::function<void(bool granted)> answer);

    // For tests: the permission is withheld and questions stay open until
    // answer() is called; restore() returns to the platform's behaviour.
    static void holdBack();
    static void answer(bool granted);
    static void restore();
};

} // namespace platform::files
