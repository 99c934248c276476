/*
 * Fits one picture into the editor's image area and maps rectangles of that area back to picture
 * pixels. The constructor works out scale_ and imageRect_, and crop reverses them.
 */
#include "photoEditor/PhotoPrevew.h"

#include "AnimData.h"
#include "Obj.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/display/Bitmap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace photoEditor {

PhotoPrevew::PhotoPrevew(const Bitmap& bitmap) : picture_(bitmap)
{
    const QRectF area = PhotoEdit::mainRectangle();
    // The smaller ratio makes both sides fit: 2000 x 1000 in an area of 600 x 900 gives 0.3, so
    // 600 x 300 placed at y 300. Small pictures are enlarged.
    scale_ = std::min(area.width() / picture_.width(), area.height() / picture_.height());
    const double w = picture_.width() * scale_;
    const double h = picture_.height() * scale_;
    imageRect_ = QRectF(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2, w, h);
    auto view = platform::display::make<platform::display::Bitmap>(picture_.image(), true);
    view->setX(imageRect_.x());
    view->setY(imageRect_.y());
    view->setScaleX(scale_);
    view->setScaleY(scale_);
    addChild(view);
    setTouchChildren(false);
    setAlpha(0);
    AnimData::fadeIn(this);
}

// Works on the full-size pixels, so nothing is lost to the display scale: at scale 0.3, a width of
// 300 yields 1000 pixels. Fractions of a pixel in the size are cut off.
std::optional<PhotoPrevew::Bitmap> PhotoPrevew::crop(const QRectF& rect) const
{
    const double x = (rect.x() - imageRect_.x()) / scale_;
    const double y = (rect.y() - imageRect_.y()) / scale_;
    const int w = static_cast<int>(rect.width() / scale_);
    const int h = static_cast<int>(rect.height() / scale_);
    if (w < 1 || h < 1)
        return std::nullopt;
    Bitmap canvas(w, h, true, 0);
    canvas.draw([&](QPainter& p) { p.drawImage(QPointF(-x, -y), picture_.image()); });
    return canvas;
}

void PhotoPrevew::killMe()
{
    setTouchEnabled(false);
    AnimData::fadeOut(this, [this] { Obj::remove(this); });
}

}  // namespace photoEditor
