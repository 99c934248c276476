#pragma once

#include "platform/media/Media.h"
#include "platform/media/Permission.h"

#include <functional>

namespace platform::media {

enum class CaptureKind { Still, Video };

// The system's camera screen, which takes a photo or records a video.
class Camera {
public:
    virtual ~Camera() = default;

    // The permission the camera needs; null on a platform that asks none.
    virtual Permission* permission() = 0;
    // Opens the camera screen. Later, as an event, either the capture
    // completes or the user closes the screen without one.
    virtual void launch(CaptureKind kind, std::function<void(Media)> onComplete, std::function<void()> onCancel) = 0;
};

} // namespace platform::media
