#pragma once

namespace nativeClasses::nativeCameraRoll {

// Stands in for a video picker of the device gallery: it claims support so
// that a picker that asks it looks no further, and picks nothing.
class NativeCameraRoll {
public:
    NativeCameraRoll() = delete;

    static bool isSupport() { return true; }
    static void loadVideoFromGallery() {}
};

} // namespace nativeClasses::nativeCameraRoll
