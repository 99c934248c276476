#pragma once

#include "platform/net/HttpLoader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform::audio {

// Fetches the bytes behind an address: a web address through HTTP with its
// progress, a file: URL or a plain path from the disk (on the next turn, so
// the caller always hears back later). Ends in one of the two notices.
class SourceBytes {
public:
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    std::function<void(const QByteArray& bytes)> onComplete;
    std::function<void(const QString& error)> onError;

    void load(const QString& address);
    void close();

private:
    std::unique_ptr<net::HttpLoader> http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform::audio
