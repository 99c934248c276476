#pragma once

#include <functional>

namespace platform::media {

enum class PermissionStatus { Unknown, Granted, Denied };

// A permission the user gives to one facility of the device, such as the
// camera or the gallery.
class Permission {
public:
    virtual ~Permission() = default;

    virtual PermissionStatus status() const = 0;
    // Puts the question to the user; the answer arrives later, as an event.
    // False, with nothing asked, while another question is open: the platform
    // takes one at a time.
    virtual bool request(std::function<void(bool granted)> answer) = 0;
};

} // namespace platform::media
