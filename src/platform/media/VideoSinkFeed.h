#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QVideoSink;

namespace platform::media {

// A video sink whose frames come out as images for the display tree, each
// converted to a bitmap once as it arrives.
class VideoSinkFeed : public QObject {
    Q_OBJECT
public:
    VideoSinkFeed();
    ~VideoSinkFeed() override;

    QVideoSink* sink() const { return sink_.get(); }
    std::function<void(const QImage&)> onFrame;

private:
    std::unique_ptr<QVideoSink> sink_;
};

} // namespace platform::media
