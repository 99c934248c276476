#pragma once

#include "platform/files/File.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace platform::files {

// Writes a zip archive of files, each stored under the entry name it is
// given (compressed, marked as made on a Unix system with the file's
// permissions), replacing the archive. "" when written, else the error.
QString writeZip(const File& archive, const QList<std::pair<QString, File>>& entries);

// Reads the entries of a zip archive one at a time, so that only one entry's
// bytes are held at once.
class ZipReader {
public:
    struct Entry {
        // As stored: "/"-separated, a folder's ending in "/".
        QString name;
        bool folder = false;
        bool madeOnUnix = false;
    };

    explicit ZipReader(const File& archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False, with the error, when the file is missing or no zip archive.
    bool isOpen() const { return archive_ != nullptr; }
    const QString& error() const { return error_; }

    int count() const;
    Entry entry(int index) const;
    // The entry's bytes (never null, empty for an empty file); none, with the
    // error, when they cannot be read back whole.
    std::optional<QByteArray> bytes(int index, QString* error = nullptr) const;

private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
    QString error_;
};

}  // namespace platform::files
