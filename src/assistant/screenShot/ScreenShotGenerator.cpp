/*
 * Walks the size table and, for each size that suits the app's orientation, resizes the window,
 * takes a shot of the visible stage and files it under the category's folder on the desktop. It
 * needs StageManager set up, since the area to draw comes from there. Afterwards the application's
 * sizes are detected anew and the folder is opened.
 */
#include "assistant/screenShot/ScreenShotGenerator.h"

#include "DevicePrefrence.h"
#include "assistant/screenShot/ScreenShot.h"
#include "assistant/screenShot/ScreenSizes.h"
#include "contents/alert/Alert.h"
#include "platform/files/File.h"
#include "platform/files/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/FileOpener.h"
#include "stageManager/StageManager.h"

namespace assistant::screenShot {

using platform::files::File;
using stageManager::StageManager;

namespace {

// A fixed orientation takes only the sizes of its own shape.
bool suitsOrientation(const QSize& size)
{
    if (DevicePrefrence::isPortrait())
        return size.width() < size.height();
    if (DevicePrefrence::isLandScape())
        return size.width() > size.height();
    // With neither orientation fixed, portrait and landscape sizes both pass.
    return true;
}

} // namespace

void ScreenShotGenerator::appleStoreShot()
{
    if (!StageManager::isSatUp()) {
        contents::alert::Alert::show("You should set StageManger to be able to generate screenShots");
        return;
    }
    auto* runtime = platform::runtime::Runtime::current();
    const File folder = File(platform::files::Folders::desktop()).child(folderName);
    folder.makeFolder();
    // Taken once, so the pictures of one run share the stamp: a 750 by 1334 shot with stamp 5000
    // is named 750X1334_5000.jpg.
    const QString stamp = QString::number(runtime->clock().elapsed());
    for (const ScreenSizes& row : ScreenSizes::all()) {
        const File rowFolder = folder.child(row.name);
        rowFolder.makeFolder();
        for (const QSize& size : row.sizes) {
            if (!suitsOrientation(size))
                continue;
            // The resize comes before the shot, because stageVisibleArea is read afresh for each
            // size.
            DevicePrefrence::setNativeWindowSizeAndPositino(-1, -1, size.width(), size.height());
            const QString name = QStringLiteral("%1X%2_%3.jpg").arg(size.width()).arg(size.height()).arg(stamp);
            ScreenShot::shot(runtime->stage(), StageManager::stageVisibleArea(), size.width(), size.height(),
                             rowFolder.child(name).nativePath());
        }
    }
    DevicePrefrence::DetectApplicationSizes();
    platform::system::FileOpener::open(folder.nativePath(), platform::system::FileOpener::Kind::Folder);
}

} // namespace assistant::screenShot
