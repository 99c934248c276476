#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

#include <QRectF>
#include <QString>

// Snapshots of display objects as bitmaps: drawn once, they cost one blit a
// frame and look the same on every device. Tall text fields are taken in
// slices so that no bitmap is taller than 4000 pixels.
class CaptueBitmap
{
public:
    CaptueBitmap() = delete;

    // A slice is named by this, the field's instance name and its index from 1.
    static inline const QString slicePrefix = QStringLiteral("addedImage_havetoremove_");
    static constexpr double maxSlicePixels = 4000;

    // Slices the field, as its container shows it, into bitmaps on top of the
    // container, hides the field and returns the last slice; none when the
    // field is in no container.
    static platform::display::Ref<platform::display::Bitmap>
    captureBigTextFields(platform::display::DisplayObject& CapturableArea, double resolution = 1);
    // The part of `area`, of the container of `field`, that a snapshot of the
    // field needs to draw: for a text field alone in the area, where its
    // picture inks, a unit around it for the rounding of its place. The part
    // lies whole units from the area's corner, so whole pixels at a whole
    // resolution: shown over the area, it shows what the whole area would.
    static QRectF neededArea(const platform::display::DisplayObject& field, const QRectF& area, double resolution);
    // The field's container over `area` drawn at `resolution`, only where
    // the field needs (see neededArea), shown over the whole area.
    static platform::display::Ref<platform::display::Bitmap>
    drawField(const platform::display::DisplayObject& field, const QRectF& area, double resolution);
    // Removes the slices made of this object and makes it visible again.
    static void deleteCapturedBigText(platform::display::DisplayObject& displayedObject);

    // A transparent snapshot of the target in its own coordinates.
    static platform::display::Ref<platform::display::Bitmap> capture(platform::display::DisplayObject& target,
                                                                     double resolution = 1);
    // An opaque snapshot of the target as the stage shows it, black behind it,
    // placed in the target's container where the target's bounds begin.
    static platform::display::Ref<platform::display::Bitmap> capture2(platform::display::DisplayObject& target,
                                                                      double resolution = 1);
    // A transparent snapshot of the target unrotated and unscaled, with
    // `moreWidth` of room to the right and below.
    static platform::display::Ref<platform::display::Bitmap>
    capture3(platform::display::DisplayObject& target, double resolution = 1, double moreWidth = 0);

    // The part `area` of `source`, in the source's own coordinates, drawn at
    // `resolution` pixels per unit with smoothing and shown at `area`.
    static platform::display::Ref<platform::display::Bitmap>
    drawArea(const platform::display::DisplayObject& source, const QRectF& area, double resolution);
    // The same, with only the part `needed` of the area drawn: the bitmap
    // still covers, and takes taps on, the whole area.
    static platform::display::Ref<platform::display::Bitmap> drawArea(const platform::display::DisplayObject& source,
                                                                      const QRectF& area, double resolution,
                                                                      const QRectF& needed);
    // Lets the bitmap's pixels go when it leaves the stage.
    static void freePixelsOffStage(platform::display::Bitmap& bitmap);
};
