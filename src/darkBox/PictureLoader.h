#pragma once

#include "platform/net/HttpLoader.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace darkBox {

// Loads the picture of a viewer item: a local path or file URL is read at
// once, a web address fetched; the bytes are only decoded (JPEG, PNG or GIF),
// never run. A failure is logged as "Image type is unknown".
class PictureLoader
{
public:
    std::function<void(const QImage&)> onLoaded;

    void load(const QString& target);
    void close();

private:
    void decode(const QByteArray& bytes);

    std::unique_ptr<platform::net::HttpLoader> http_;
};

} // namespace darkBox
