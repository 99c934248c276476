#pragma once

#include <QString>

namespace platform::system {

enum class BuildKind { Desktop, Android, IOS };

// Facts about the system the application runs on.
class Platform {
public:
    static BuildKind buildKind();
    // A short text naming the operating system with its version, for
    // example "Linux 6.1.0-13-amd64" or "Windows 10".
    static QString osText();
    // The runtime's version text: a three-letter code of the system, a blank,
    // then the version's numbers joined by commas, as in "LNX 6,4,2,0".
    static QString versionText();
    // Whether native windows and dialogs can be shown: a widget application
    // on a real display, not offscreen (headless runs, tests).
    static bool showsNativeWindows();
    // Whether the process runs under a debugger.
    static bool isDebugging();
};

} // namespace platform::system
