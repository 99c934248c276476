#pragma once

#include "platform/files/File.h"

#include <QString>

#include <optional>

namespace map {

// A file shipped with the application, by its path relative to the
// application folder; none for an absolute path or one with a ".." segment,
// so nothing outside the folder is ever read.
std::optional<platform::files::File> applicationFile(const QString& relativePath);

} // namespace map
