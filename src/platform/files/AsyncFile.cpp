/*
 * Runs whole-file reads and queued writes on pool threads and delivers their results on the
 * application's thread. Each background call is guarded by alive_, so resetting or replacing that
 * pointer drops a result still under way. The writer queues its steps, busy_ holds back the next
 * one while a write runs, and each delivery calls next() to go on.
 */
#include "platform/files/AsyncFile.h"

#include "platform/files/MainThread.h"

#include <QFile>

namespace platform::files {

void AsyncReader::open(const File& file)
{
    alive_ = std::make_shared<int>();
    MainThread::runInBackground(
        [this, file]() -> std::function<void()> {
            QString error;
            std::optional<QByteArray> bytes = file.readAll(&error);
            return [this, bytes = std::move(bytes), error] {
                if (bytes && onComplete)
                    onComplete(*bytes);
                else if (!bytes && onError)
                    onError(error);
            };
        },
        alive_);
}

void AsyncReader::close() { alive_.reset(); }

void AsyncWriter::open(const File& file, bool append)
{
    file_ = file;
    append_ = append;
    busy_ = failed_ = false;
    steps_.clear();
    alive_ = std::make_shared<int>();
}

void AsyncWriter::write(const QByteArray& bytes)
{
    steps_.push_back({bytes, false});
    next();
}

void AsyncWriter::close()
{
    // Closing is queued like a write, so it takes effect only after the writes made before it.
    steps_.push_back({{}, true});
    next();
}

void AsyncWriter::next()
{
    if (busy_ || steps_.empty())
        return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.closing) {
        alive_.reset();
        if (onClose)
            onClose();
        return;
    }
    // After a failed write the remaining ones are dropped, one call at a time, until a closing
    // step is reached; onClose still runs then.
    if (failed_)
        return next();
    busy_ = true;
    const QIODevice::OpenMode mode = append_ ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    // With append false, three writes open the file as truncate, append, append.
    append_ = true; // every later write adds to what the first one began
    MainThread::runInBackground(
        [this, file = file_, mode, bytes = std::move(step.bytes)]() -> std::function<void()> {
            QFile out(file.nativePath());
            const bool ok = out.open(mode) && out.write(bytes) == bytes.size();
            return [this, ok, error = out.errorString()] {
                busy_ = false;
                if (!ok) {
                    failed_ = true;
                    if (onError)
                        onError(error);
                }
                next();
            };
        },
        alive_);
}

} // namespace platform::files
