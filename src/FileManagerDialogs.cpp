/*
 * Shows the system's open, folder and save dialogs and hands what the user picked to a callback.
 * Each of the three functions returns without waiting; the choice arrives later in the lambda
 * given to FileDialogs::show, which logs the path and turns it into a File. No state is kept
 * between calls: what the callback needs travels inside its lambda.
 */
#include "FileManager.h"

#include "TamriskLogger.h"
#include "platform/system/FileDialogs.h"

using platform::files::File;
using platform::system::FileDialogs;

namespace {

QString patternOf(const QString& type)
{
    return type.startsWith(QLatin1String("*.")) ? type : QStringLiteral("*.") + type;
}

// "All fromat" with every type first, then one filter per type, last type first.
QList<FileDialogs::Filter> filtersFor(const QStringList& fileTypes)
{
    if (fileTypes.isEmpty())
        return {};
    // With "jpg" and "png" the list is "All fromat" with "*.jpg;*.png;", then "png fromat" with
    // "*.png", then "jpg fromat" with "*.jpg".
    QList<FileDialogs::Filter> filters{{QStringLiteral("All fromat"), QString("")}};
    for (const QString& type : fileTypes)
        filters[0].extension += patternOf(type) + u';';
    for (auto type = fileTypes.crbegin(); type != fileTypes.crend(); ++type)
        filters.append({*type + QStringLiteral(" fromat"), patternOf(*type)});
    return filters;
}

// The chosen name with its last "."-part replaced by the extension; a name
// without one keeps all of it.
File withExtension(const File& chosen, const QString& extension)
{
    if (extension.isEmpty())
        return chosen;
    QString name = chosen.name();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Above 0, not from 0 on: a name such as ".profile" has its only dot at 0 and is kept whole,
    // so "txt" gives ".profile.txt". "a.tar.gz" with "zip" becomes "a.tar.zip".
    if (dot > 0)
        name.truncate(dot);
    return chosen.parent().child(name + (extension.startsWith(u'.') ? extension : u'.' + extension));
}

} // namespace

void FileManager::browse(std::function<void(const File&)> onSelected, const QStringList& fileTypes,
                         const QString& title)
{
    FileDialogs::show({FileDialogs::Kind::Open, title, filtersFor(fileTypes)},
                      [onSelected = std::move(onSelected)](const QString& path) {
                          TamriskLogger::log("A file selected : " + path);
                          const File file(path);
                          // The callback itself is tested too, because calling an empty
                          // std::function throws.
                          if (file.exists() && onSelected)
                              onSelected(file);
                      });
}

void FileManager::browseForDirectory(std::function<void(const File&)> onSelected, const QString& title)
{
    FileDialogs::show({FileDialogs::Kind::Folder, title, {}}, [onSelected = std::move(onSelected)](const QString& path) {
        TamriskLogger::log("A folder selected : " + path);
        if (onSelected)
            onSelected(File(path));
    });
}

void FileManager::browseToSave(std::function<void(const File&)> onSelected, const QString& title,
                               const QString& extension)
{
    FileDialogs::show({FileDialogs::Kind::Save, title, {}},
                      [onSelected = std::move(onSelected), extension](const QString& path) {
                          const File file = withExtension(File(path), extension);
                          TamriskLogger::log("A file to save selected : " + file.nativePath());
                          if (onSelected)
                              onSelected(file);
                      });
}
