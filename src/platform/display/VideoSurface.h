#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace platform::media {
class VideoStream;
}

namespace platform::display {

// The picture of a video stream in the display tree: the latest frame drawn
// stretched over the surface's own area (320 x 240 unless given), filtered
// when smoothing is on. Scaling the node scales that area like any other.
class VideoSurface : public DisplayObject {
    Q_OBJECT
public:
    Q_INVOKABLE VideoSurface();
    VideoSurface(double width, double height);
    ~VideoSurface() override;

    // The stream's frames come here from now on; a null stream detaches.
    // A surface takes frames of one stream at a time.
    void attach(media::VideoStream* stream);
    media::VideoStream* stream() const { return stream_; }
    // Forgets the picture shown.
    void clear();

    void setFrame(QImage frame);
    const QImage& frame() const { return frame_; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);
    QSizeF area() const { return area_; }

    bool hasContent() const override { return !frame_.isNull(); }
    void paintContent(QPainter& painter) const override;
    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;

private:
    QSizeF area_;
    QImage frame_;
    bool smoothing_ = false;
    media::VideoStream* stream_ = nullptr;
};

}  // namespace platform::display
