#pragma once

#include "platform/files/File.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::media {

// The bytes of a picture or video that the platform hands over as a stream.
class MediaStream {
public:
    virtual ~MediaStream() = default;
    // Reads the whole stream from its start. A synchronous stream answers
    // within the call, an asynchronous one later, as an event.
    virtual void readAll(std::function<void(QByteArray)> onBytes, std::function<void(QString)> onError) = 0;
};

// What the camera screen or the gallery picker gives back: the file the
// media is stored in, or else a stream of its bytes.
struct Media {
    std::optional<files::File> file;
    std::shared_ptr<MediaStream> stream;
};

} // namespace platform::media
