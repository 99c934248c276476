#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform::files {

// A file or folder by its path; it need not exist. Operations report failure
// by their result and never throw.
class File {
public:
    File() = default;
    explicit File(const QString& path);
    static File fromUrl(const QUrl& url); // a file: URL or a plain path
    // A new, not yet existing file in the folder (the temporary folder when
    // none is given), with a name nobody else can have chosen.
    static File newTemporary(const QString& folder = {});

    QString nativePath() const;
    QUrl url() const;
    bool exists() const;
    bool isFolder() const;
    qint64 size() const; // 0 for a missing file
    QString name() const;
    QString extension() const; // without the dot, "" when there is none
    File parent() const;
    File child(const QString& relativePath) const;

    bool makeFolder() const; // with every missing folder above it
    bool remove() const;     // a folder with all its contents
    bool copyTo(const File& target, bool overwrite = false) const;
    bool moveTo(const File& target, bool overwrite = false) const;

    // The entries of a folder, sorted by name; empty for anything else.
    QList<File> list() const;
    // The same off the application's thread; the callback runs on it later.
    void listAsync(std::function<void(QList<File>)> done) const;

    // Whole-file reads and writes. A write replaces the file.
    std::optional<QByteArray> readAll(QString* error = nullptr) const;
    bool writeAll(const QByteArray& bytes, QString* error = nullptr) const;

    friend bool operator==(const File& a, const File& b) { return a.path_ == b.path_; }

private:
    QString path_;
};

} // namespace platform::files
