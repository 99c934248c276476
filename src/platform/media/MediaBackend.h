#pragma once

namespace platform::media {

// Chooses Qt Multimedia's GStreamer back end before the first player or
// decoder is made: the FFmpeg back end of Qt 6.4 crashes where there is no
// audio device, as on a headless machine. A choice made in the environment
// (QT_MEDIA_BACKEND) stands.
void chooseMediaBackend();

} // namespace platform::media
