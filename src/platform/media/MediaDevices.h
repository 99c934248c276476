#pragma once

#include "platform/media/Camera.h"
#include "platform/media/Gallery.h"

#include <memory>

namespace platform::media {

// The camera screen and the gallery this device has. The desktop build has
// neither, so both answer null; tests install scripted ones.
class MediaDevices {
public:
    static std::shared_ptr<Camera> camera();
    static std::shared_ptr<Gallery> gallery();

    static void install(std::shared_ptr<Camera> camera);
    static void install(std::shared_ptr<Gallery> gallery);
    // Back to the platform's own: none on the desktop.
    static void uninstall();
};

} // namespace platform::media
