#pragma once

#include <QString>

namespace platform::files {

// The folders the application works in, from the system's standard places.
class Folders {
public:
    static QString application(); // installed and read-only; holds Data/
    static QString data();        // application() + "/Data"
    static QString storage();     // private, kept across runs
    static QString cache();
    static QString temporary();
    static QString home();
    static QString desktop();
};

} // namespace platform::files
