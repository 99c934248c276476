/*
 * Reads and writes whole text files and logs how that went. loadXml builds on the other two
 * readers: applicationFile finds the path, load decodes the text, and only then is it parsed.
 */
#include "contents/TextFile.h"

#include "FileManager.h"
#include "TamriskLogger.h"
#include "platform/files/Folders.h"

namespace contents {

std::optional<QString> TextFile::load(const platform::files::File& file, qsizetype skipChar)
{
    const std::optional<QByteArray> bytes = file.exists() ? file.readAll() : std::nullopt;
    // A file that exists but cannot be read ends here too, with the same log line.
    if (!bytes) {
        TamriskLogger::log(file.name() + " file is not exists");
        return std::nullopt;
    }
    // The skip counts bytes, not characters, and comes before the byte-order mark check, so the
    // mark is dropped only if it is the first thing left.
    QByteArray text = bytes->mid(skipChar);
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    return QString::fromUtf8(text);
}

QString TextFile::save(const platform::files::File& file, const QString& text)
{
    // Never null: an empty text is an empty file.
    QByteArray bytes = text.toUtf8();
    if (bytes.isNull())
        bytes = QByteArray("");
    const QString status = FileManager::seveFile(file, bytes);
    TamriskLogger::log("File save status : " + status);
    return status;
}

std::optional<platform::data::XmlElement> TextFile::loadXml(const QString& relativePath)
{
    const std::optional<QString> text = load(applicationFile(relativePath));
    // load has already logged this case, so nothing is added here.
    if (!text)
        return std::nullopt;
    QString error;
    std::optional<platform::data::XmlElement> root = platform::data::XmlElement::parse(*text, &error);
    if (!root)
        TamriskLogger::log(relativePath + " is not well-formed XML and is not read: " + error);
    return root;
}

platform::files::File TextFile::applicationFile(const QString& relativePath)
{
    return platform::files::File(platform::files::Folders::application()).child(relativePath);
}

} // namespace contents
