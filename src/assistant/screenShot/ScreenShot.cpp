#include "assistant/screenShot/ScreenShot.h"

#include "BitmapEffects.h"
#include "FileManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Snapshot.h"

#include <QTransform>

namespace assistant::screenShot {

using platform::graphics::Bitmap;

Bitmap ScreenShot::shot(const platform::display::Stage& stage, const QRectF& area, int width, int height,
                        const QString& file)
{
    Bitmap bitmap(width, height, false, 0xFF000000 | stage.color());
    const double scaleX = width / area.width();
    const double scaleY = height / area.height();
    const QTransform matrix(scaleX, 0, 0, scaleY, -area.x() * scaleX, -area.y() * scaleY);
    platform::render::drawStage(bitmap, stage, matrix, true);
    FileManager::saveFile(FileManager::File(file), BitmapEffects::createJPG(bitmap, jpegQuality));
    return bitmap;
}

} // namespace assistant::screenShot
