/*
 * Keeps a process-wide table from class name to a shared extension, which find, install and
 * uninstall work on.
 */
#include "platform/system/NativeExtensions.h"

#include <QHash>

namespace platform::system {

namespace {
QHash<QString, std::shared_ptr<NativeExtension>>& installed()
{
    static QHash<QString, std::shared_ptr<NativeExtension>> extensions;
    return extensions;
}
} // namespace

std::shared_ptr<NativeExtension> NativeExtensions::find(const QString& className)
{
    // An unknown name yields a default-made, thus null, pointer and adds no entry.
    return installed().value(className);
}

void NativeExtensions::install(const QString& className, std::shared_ptr<NativeExtension> extension)
{
    // Replaces an extension of the same name; whoever still holds the earlier one keeps it alive.
    installed().insert(className, std::move(extension));
}

void NativeExtensions::uninstall(const QString& className) { installed().remove(className); }

} // namespace platform::system
