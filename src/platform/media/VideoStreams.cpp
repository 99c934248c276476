/*
 * Makes streams through the installed factory, or a QtVideoStream when that is empty; a change
 * affects later create() calls, not existing streams.
 */
#include "platform/media/QtVideoStream.h"
#include "platform/media/VideoStream.h"

namespace platform::media {

namespace {
VideoStreams::Factory& factory()
{
    static VideoStreams::Factory f;
    return f;
}
} // namespace

std::unique_ptr<VideoStream> VideoStreams::create()
{
    if (factory())
        return factory()();
    return std::make_unique<QtVideoStream>();
}

void VideoStreams::install(Factory f) { factory() = std::move(f); }

} // namespace platform::media
