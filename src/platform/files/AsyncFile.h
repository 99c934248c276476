#pragma once

#include "platform/files/File.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

namespace platform::files {

// Asynchronous whole-file reading: the bytes arrive later as an event on the
// application's thread. Dropping the reader, or close(), silences it.
class AsyncReader {
public:
    AsyncReader() = default;
    AsyncReader(const AsyncReader&) = delete;
    AsyncReader& operator=(const AsyncReader&) = delete;

    std::function<void(QByteArray)> onComplete;
    std::function<void(QString)> onError;

    void open(const File& file);
    void close();

private:
    std::shared_ptr<int> alive_;
};

// Asynchronous writing: each write runs off the application's thread, in the
// order the writes were made; close() closes the file once every write before
// it is done. Events arrive on the application's thread.
class AsyncWriter {
public:
    AsyncWriter() = default;
    AsyncWriter(const AsyncWriter&) = delete;
    AsyncWriter& operator=(const AsyncWriter&) = delete;

    std::function<void()> onClose;
    std::function<void(QString)> onError;

    // The first write replaces the file, or appends to it.
    void open(const File& file, bool append = false);
    void write(const QByteArray& bytes);
    void close();

private:
    struct Step {
        QByteArray bytes;
        bool closing = false;
    };
    void next();

    File file_;
    bool append_ = false;
    bool busy_ = false;
    bool failed_ = false;
    std::deque<Step> steps_;
    std::shared_ptr<int> alive_;
};

} // namespace platform::files
