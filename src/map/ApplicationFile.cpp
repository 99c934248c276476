#include "map/ApplicationFile.h"

#include "platform/files/Folders.h"

#include <QDir>

namespace map {

std::optional<platform::files::File> applicationFile(const QString& relativePath)
{
    const QString plain = QDir::fromNativeSeparators(relativePath);
    if (QDir::isAbsolutePath(plain))
        return std::nullopt;
    for (const QStringView segment : QStringView(plain).tokenize(u'/'))
        if (segment == u"..")
            return std::nullopt;
    // The folder stays where it is for the run; asking the system again costs more than a read.
    static const QDir applicationFolder(platform::files::Folders::application());
    return platform::files::File(applicationFolder.filePath(plain));
}

} // namespace map
