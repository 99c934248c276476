/*
 * Writes and reads zip archives through libzip, turning its error codes into text. writeZip()
 * registers every file first, and the archive is produced when zip_close() runs. ZipReader holds
 * one open archive for its lifetime; if opening failed, archive_ stays empty, count() is 0,
 * entry() gives a default Entry and bytes() reports the stored error.
 */
#include "platform/files/ZipArchive.h"

#include <QFileInfo>

#include <zip.h>

#include <sys/stat.h>

namespace platform::files {

namespace {

QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied before zip_error_fini(), which may free it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The permission bits of a Unix mode for a regular file, as its zip entry carries them.
zip_uint32_t unixAttributes(const File& file)
{
    const QFileInfo info(file.nativePath());
    mode_t mode = S_IFREG;
    const QFileDevice::Permissions p = info.permissions();
    mode |= (p & QFileDevice::ReadOwner ? S_IRUSR : 0) | (p & QFileDevice::WriteOwner ? S_IWUSR : 0)
            | (p & QFileDevice::ExeOwner ? S_IXUSR : 0) | (p & QFileDevice::ReadGroup ? S_IRGRP : 0)
            | (p & QFileDevice::WriteGroup ? S_IWGRP : 0) | (p & QFileDevice::ExeGroup ? S_IXGRP : 0)
            | (p & QFileDevice::ReadOther ? S_IROTH : 0) | (p & QFileDevice::WriteOther ? S_IWOTH : 0)
            | (p & QFileDevice::ExeOther ? S_IXOTH : 0);
    // For Unix entries the mode sits in the upper 16 bits: a regular file with 0644 has mode
    // 0x81A4, giving 0x81A40000.
    return zip_uint32_t(mode) << 16;
}

}  // namespace

QString writeZip(const File& archive, const QList<std::pair<QString, File>>& entries)
{
    int code = 0;
    zip_t* zip = zip_open(archive.nativePath().toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return openError(code);
    // The message has to be built first, since zip_discard() frees the handle it is read from.
    // Each error exit after a successful open goes through here, so the handle is not leaked.
    const auto fail = [zip](const QString& what) {
        const QString text = what + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return text;
    };
    for (const auto& [name, file] : entries) {
        // Start 0 and length 0 stand for the whole file.
        zip_source_t* source = zip_source_file(zip, file.nativePath().toUtf8().constData(), 0, 0);
        if (!source)
            return fail(name);
        const zip_int64_t index = zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds, so on failure it is
            // still ours to free.
            zip_source_free(source);
            return fail(name);
        }
        if (zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, unixAttributes(file)) < 0)
            return fail(name);
    }
    // The files are read now, as the archive is written out.
    if (zip_close(zip) < 0)
        return fail(archive.name());
    return {};
}

struct ZipReader::Archive {
    explicit Archive(zip_t* opened) : zip(opened) {}
    // Frees the handle without writing anything back.
    ~Archive() { zip_discard(zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    zip_t* zip;
};

ZipReader::ZipReader(const File& archive)
{
    int code = 0;
    // The consistency check makes opening stricter, so a damaged archive can be refused here
    // rather than at a later read.
    zip_t* zip = zip_open(archive.nativePath().toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (zip)
        archive_ = std::make_unique<Archive>(zip);
    else
        error_ = openError(code);
}

ZipReader::~ZipReader() = default;

int ZipReader::count() const
{
    return archive_ ? int(zip_get_num_entries(archive_->zip, 0)) : 0;
}

ZipReader::Entry ZipReader::entry(int index) const
{
    Entry entry;
    if (!archive_)
        return entry;
    // libzip detects the encoding of the stored name and returns it as UTF-8. For an index out of
    // range it returns null, which leaves the name empty.
    entry.name = QString::fromUtf8(zip_get_name(archive_->zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS));
    entry.folder = entry.name.endsWith(u'/');
    // The attribute bits are fetched but not used; only the system that made the entry matters
    // here.
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_->zip, zip_uint64_t(index), 0, &system, &attributes) == 0)
        entry.madeOnUnix = system == ZIP_OPSYS_UNIX;
    return entry;
}

std::optional<QByteArray> ZipReader::bytes(int index, QString* error) const
{
    const auto failed = [error](const QString& text) -> std::optional<QByteArray> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (!archive_)
        return failed(error_);
    zip_file_t* file = zip_fopen_index(archive_->zip, zip_uint64_t(index), 0);
    if (!file)
        return failed(QString::fromUtf8(zip_strerror(archive_->zip)));
    // Built from "" because a default QByteArray is null, and an empty file must give a non-null
    // result.
    QByteArray bytes("");
    char chunk[64 * 1024];
    zip_int64_t read = 0;
    // zip_fread() returns 0 at the end and a negative value on failure, a checksum mismatch
    // included, so read tells the two apart after the loop.
    while ((read = zip_fread(file, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, qsizetype(read));
    // Taken before zip_fclose(), which frees the file handle that holds the error.
    const QString readError = read < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
    zip_fclose(file);
    if (read < 0)
        return failed(readError);
    return bytes;
}

}  // namespace platform::files
