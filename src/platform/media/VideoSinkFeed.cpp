/*
 * Turns each valid frame from the sink into a QImage for onFrame; without a listener the
 * conversion is skipped, and null images are dropped.
 */
#include "platform/media/VideoSinkFeed.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace platform::media {

VideoSinkFeed::VideoSinkFeed() : sink_(std::make_unique<QVideoSink>())
{
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!onFrame || !frame.isValid())
            return;
        const QImage image = frame.toImage();
        if (!image.isNull())
            onFrame(image);
    });
}

VideoSinkFeed::~VideoSinkFeed() = default;

} // namespace platform::media
