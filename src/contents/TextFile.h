#pragma once

#include "platform/data/XmlElement.h"
#include "platform/files/File.h"

#include <QString>

#include <optional>

namespace contents {

// Reads the shipped text files whole: the page list, the settings, the texts
// and the complaint form's pick lists.
class TextFile
{
public:
    // The file's bytes from skipChar on, as UTF-8 without a leading byte-order
    // mark; none (and logged) when the file does not exist.
    static std::optional<QString> load(const platform::files::File& file, qsizetype skipChar = 0);
    // Writes the text as UTF-8 through FileManager and returns its status:
    // "" when written (or waiting for the permission), else "Error:" and why.
    static QString save(const platform::files::File& file, const QString& text);
    // A data file, by its path relative to the application folder, read as an
    // XML document: none when it does not exist or is not well-formed (logged
    // with the path, and the caller goes on as if the file were absent).
    static std::optional<platform::data::XmlElement> loadXml(const QString& relativePath);
    // A file by its path relative to the application folder, where Data/ lives.
    static platform::files::File applicationFile(const QString& relativePath);
};

} // namespace contents
