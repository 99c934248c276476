#pragma once

#include "photoEditor/EditorDefault.h"
#include "platform/display/Shape.h"

#include <QPointF>
#include <QRectF>

namespace photoEditor {

// The crop tool: a rectangle pulled over the picture by its edges, corners
// or whole, with the rest of the image area dimmed. Save records the
// picture's pixels under it; the tool draws everything in code.
class EditorCropper : public EditorDefault
{
    Q_OBJECT
public:
    static constexpr unsigned maskColor = 0x000000;
    static constexpr double maskAlpha = 0.8;
    static constexpr double lineTh = 4;
    static constexpr unsigned lineColor = 0xFFFFFF;
    static constexpr double fingerArea = 30;

    Q_INVOKABLE EditorCropper();

    bool saveAndClose() override;

    QRectF cropRectangle() const { return rs; }

private:
    void pressed();
    void frame();
    void draw();
    QPointF pointer() const;

    platform::display::Ref<platform::display::Shape> layer_;
    QRectF rf;
    QRectF rs;
    QRectF drawn_;
    bool cropActive = false;
    int grabX = 0;
    int grabY = 0;
    QPointF last_;
};

}  // namespace photoEditor
