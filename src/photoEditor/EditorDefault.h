#pragma once

#include "platform/display/Clip.h"
#include "platform/graphics/Bitmap.h"

#include <QRectF>

#include <optional>

namespace photoEditor {

// The base of the editor's tools. A tool is made while the editor is open and
// takes, in this order, the image area, its own copy of the current picture,
// the preview's image rectangle, the tool-button row's place and the page
// rectangle, all in the tool's coordinates (its origin is the image area's).
class EditorDefault : public platform::display::Clip
{
    Q_OBJECT
public:
    using Bitmap = platform::graphics::Bitmap;

    EditorDefault();

    // Applies the tool's result and closes the tool; false when the tool
    // refuses (it stays open and nothing is applied).
    virtual bool saveAndClose();
    // Leaves without applying: the preview shows again and the tool goes.
    virtual void close();

protected:
    QRectF fullImageAreaRect;
    std::optional<Bitmap> imageFullBitmapData;
    QRectF imageRect;
    QRectF toolbarRect;
    QRectF fullScreenAreaRect;
};

}  // namespace photoEditor
