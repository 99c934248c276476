#pragma once

#include "platform/workers/Message.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <variant>

namespace wrokersJob {

// The work behind each worker command, the same on a worker's thread and in
// the in-process stand-by. Each gives the result list the requester gets: a
// list of one text (or of one null) is a failure.
class WorkerCommands
{
public:
    using Message = platform::workers::Message;

    WorkerCommands() = delete;

    // [the parsed value], or [the parser's error] for text that is not JSON.
    static Message parseJson(const QVariant& payload);

    // The picture's bytes from the first item of a picture request: the bytes
    // themselves or the file a path names; a result list when the file cannot
    // be read.
    static std::variant<QByteArray, Message> pictureBytes(const Message& request);
    // [pixels, width, height], sized and blurred as the request asks.
    static Message decodePicture(const QByteArray& bytes, const Message& request);

    // The file's Base64 text becomes its bytes: [the same path].
    static Message base64FileToBytes(const QVariant& payload);
    // [the Base64 text of the file's bytes]; the file is deleted. `wrapped`
    // puts a line feed after every 76 characters.
    static Message bytesFileToBase64(const QVariant& payload, bool wrapped);
    // The WAV file becomes an MP3 file: [the same path].
    static Message waveFileToMp3(const QVariant& payload);
};

} // namespace wrokersJob
