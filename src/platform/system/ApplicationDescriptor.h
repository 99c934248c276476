#pragma once

#include <QString>

namespace platform::system {

// The application's descriptor, Data/application.xml shipped beside the
// program: id, name, version number, display settings and the sections of
// the Android and iOS builds.
class ApplicationDescriptor {
public:
    static QString text(); // "" (logged) when the file cannot be read
    static QString filePath();
};

} // namespace platform::system
