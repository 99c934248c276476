#pragma once

#include <QString>

namespace map {

// Where a map widget starts: over its full-screen area or over its own.
class FullScreen {
public:
    const QString FULLSCREEN = QStringLiteral("FULLSCREEN");
    const QString RESTORE = QStringLiteral("RESTORE");
};

} // namespace map
