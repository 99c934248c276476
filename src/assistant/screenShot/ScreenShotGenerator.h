#pragma once

#include <QString>

namespace assistant::screenShot {

// The developer's App Store screenshots: the window takes each device size in
// turn and the stage is saved as a JPEG for it, all within one key press.
class ScreenShotGenerator
{
public:
    ScreenShotGenerator() = delete;

    static inline const QString folderName = QStringLiteral("ScreenShots");

    static void appleStoreShot();
};

} // namespace assistant::screenShot
