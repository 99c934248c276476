#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"

#include <QRectF>

namespace photoEditor {

// The current picture fitted into the editor's image area, centred, smoothed
// and faded in. It shows the history's bitmap without copying its pixels.
class PhotoPrevew : public platform::display::Container
{
    Q_OBJECT
public:
    using Bitmap = platform::graphics::Bitmap;

    // Throws PhotoEdit::notSetUp before the editor is set up.
    explicit PhotoPrevew(const Bitmap& bitmap);

    QRectF imageRect() const { return imageRect_; }
    double scale() const { return scale_; }
    // A new bitmap of the picture's pixels under a rectangle of the image
    // area, transparent where it lies beyond the picture; none under one pixel.
    std::optional<Bitmap> crop(const QRectF& rect) const;
    // Fades out, then leaves the display.
    void killMe();

private:
    Bitmap picture_;
    double scale_ = 1;
    QRectF imageRect_;
};

}  // namespace photoEditor
