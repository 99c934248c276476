/*
 * Shows the latest image of a video stream in a fixed area. Attaching puts a callback on the
 * stream that passes each frame to setFrame, which stores it and reports the drawing as changed;
 * painting then stretches it over the area. Bounds and hit tests use the area alone, with or
 * without a frame.
 */
#include "platform/display/VideoSurface.h"

#include "platform/media/VideoStream.h"

#include <QPainter>
#include <QPointer>

namespace platform::display {

VideoSurface::VideoSurface() : VideoSurface(320, 240) {}

VideoSurface::VideoSurface(double width, double height) : area_(width, height) {}

VideoSurface::~VideoSurface()
{
    // Takes the callback off the stream. The surface does not own the stream, so an attached one
    // has to outlive it.
    attach(nullptr);
}

void VideoSurface::attach(media::VideoStream* stream)
{
    if (stream_ != nullptr && stream_->onFrame)
        stream_->onFrame = nullptr;
    stream_ = stream;
    if (stream_ != nullptr) {
        // The guarded pointer turns the callback into a no-op once the surface is gone.
        QPointer<VideoSurface> self(this);
        stream_->onFrame = [self](const QImage& frame) {
            if (self)
                self->setFrame(frame);
        };
    }
}

void VideoSurface::clear() { setFrame(QImage()); }

void VideoSurface::setFrame(QImage frame)
{
    frame_ = std::move(frame);
    drawingChanged();
}

void VideoSurface::setSmoothing(bool on)
{
    smoothing_ = on;
    drawingChanged();
}

void VideoSurface::paintContent(QPainter& painter) const
{
    if (frame_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(QRectF(QPointF(0, 0), area_), frame_);
}

std::optional<QRectF> VideoSurface::boundsThrough(const QTransform& t) const
{
    return t.mapRect(QRectF(QPointF(0, 0), area_));
}

bool VideoSurface::hitsContent(QPointF localPoint) const
{
    return QRectF(QPointF(0, 0), area_).contains(localPoint);
}

}  // namespace platform::display
