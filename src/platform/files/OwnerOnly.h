#pragma once

#include <QFileDevice>
#include <QString>

namespace platform::files {

// The application's storage holds the user's data: its folders are made for
// the user alone (0700) and its files are readable by nobody else (0600),
// whatever the process's umask.
class OwnerOnly {
public:
    static constexpr QFileDevice::Permissions filePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions folderPermissions = filePermissions | QFileDevice::ExeOwner;

    // The folder, with every missing folder above it, each made owner-only.
    static bool makeFolder(const QString& path);
    // A file just written or copied into the storage.
    static bool protect(const QString& file);
    // The folder and everything below it, for what earlier runs left open.
    // Links are left alone, so nothing outside the folder is touched.
    static void tighten(const QString& folder);
};

} // namespace platform::files
