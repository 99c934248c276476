#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace platform::files {
class AsyncReader;
}
namespace platform::net {
class HttpLoader;
}

namespace platform::graphics {

// Loads one picture, turned as its EXIF data says, from an http or https
// address, a file: address, an absolute path or a path relative to the
// application folder. The answer comes later on the application's thread:
// the picture, or the reason it could not be had (not found, an error status,
// bytes that are no JPEG, PNG or GIF, an address of any other kind). A new
// load, close() or dropping the loader silences the one under way.
class PictureLoader {
public:
    PictureLoader();
    ~PictureLoader();  // closes
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    std::function<void(const QImage&)> onLoaded;
    std::function<void(const QString& error)> onFailed;

    void load(const QString& location);
    void close();

private:
    void decode(const QByteArray& bytes);
    void fail(const QString& error);

    std::unique_ptr<net::HttpLoader> http_;
    std::unique_ptr<files::AsyncReader> file_;
    std::shared_ptr<int> refusal_;
};

}  // namespace platform::graphics
