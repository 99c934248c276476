/*
 * Holds one shared camera and one shared gallery for the whole process, both null until installed.
 * Getters return shared pointers, so a caller still holding a device keeps it alive after
 * uninstall() clears the pair.
 */
#include "platform/media/MediaDevices.h"

namespace platform::media {

namespace {

struct Installed {
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Gallery> gallery;
};

Installed& installed()
{
    static Installed devices;
    return devices;
}

} // namespace

std::shared_ptr<Camera> MediaDevices::camera() { return installed().camera; }

std::shared_ptr<Gallery> MediaDevices::gallery() { return installed().gallery; }

void MediaDevices::install(std::shared_ptr<Camera> camera) { installed().camera = std::move(camera); }

void MediaDevices::install(std::shared_ptr<Gallery> gallery) { installed().gallery = std::move(gallery); }

void MediaDevices::uninstall() { installed() = {}; }

} // namespace platform::media
