/*
 * Finds the application descriptor in the data folder and reads it from disk at each call,
 * decoding it as UTF-8.
 */
#include "platform/system/ApplicationDescriptor.h"

#include "platform/files/File.h"
#include "platform/files/Folders.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDescriptor, "platform.system")

namespace platform::system {

QString ApplicationDescriptor::filePath() { return files::Folders::data() + QStringLiteral("/application.xml"); }

QString ApplicationDescriptor::text()
{
    QString error;
    const auto bytes = files::File(filePath()).readAll(&error);
    // An empty file also gives an empty text; only the warning tells a failed read apart.
    if (!bytes) {
        qCWarning(lcDescriptor) << "cannot read the application descriptor" << filePath() << error;
        return {};
    }
    return QString::fromUtf8(*bytes);
}

} // namespace platform::system
