/*
 * Renders an area of the stage through a scaling matrix into an image of the requested size,
 * writes that image out as a JPEG and returns it as a bitmap.
 */
#include "assistant/screenShot/ScreenShot.h"

#include "BitmapEffects.h"
#include "FileManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <QTransform>

namespace assistant::screenShot {

using platform::graphics::Bitmap;

Bitmap ScreenShot::shot(const platform::display::Stage& stage, const QRectF& area, int width, int height,
                        const QString& file)
{
    const double scaleX = width / area.width();
    const double scaleY = height / area.height();
    // The offsets are scaled too, because the matrix scales before it moves: an area 500 wide
    // starting at x = 100, drawn 1000 wide, has scale 2 and offset -200, so x = 100 lands on 0.
    const QTransform matrix(scaleX, 0, 0, scaleY, -area.x() * scaleX, -area.y() * scaleY);
    // Drawn straight into the opaque picture: a picture this large drawn
    // apart first and laid over costs a third more.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(stage.color()));
    {
        // The block ends the painter before the image is read.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        platform::render::Renderer::renderStage(painter, stage, matrix);
    }
    const Bitmap bitmap = Bitmap::fromImage(picture, false);
    FileManager::saveFile(FileManager::File(file), BitmapEffects::createJPG(bitmap, jpegQuality));
    return bitmap;
}

} // namespace assistant::screenShot
