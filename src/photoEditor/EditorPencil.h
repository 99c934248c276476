#pragma once

#include "photoEditor/EditorDefault.h"

#include <QPointer>
#include <QString>

namespace drawPad {
class Paper;
}

namespace photoEditor {

// The pen and eraser tool: a row of pens ("pen_" and a colour RRGGBB) and
// erasers (any other part), a row of line widths ("size_N") with a reset
// button pressed twice to clear, and the drawing surface over the picture.
// Save records the picture with the drawing; exit records it too and steps
// back at once, so that redo brings the drawing back.
class EditorPencil : public EditorDefault
{
    Q_OBJECT
public:
    static inline const QString penPrefix = QStringLiteral("pen_");
    static inline const QString sizePrefix = QStringLiteral("size_");
    static inline const QString firstPen = QStringLiteral("pen_00000");
    static constexpr double rubberThickness = 20;

    Q_INVOKABLE EditorPencil();

    bool saveAndClose() override;
    void close() override;

    double penThickness = 10;
    drawPad::Paper* paper() const { return paper_.get(); }
    platform::display::DisplayObject* chosenTool() const { return chosen_; }
    bool resetArmed() const;

private:
    void choose(platform::display::DisplayObject* tapped);
    void chooseSize(platform::display::DisplayObject* tapped);
    void resetTapped();
    void pressed(platform::display::DisplayObject* target, QPointF stagePoint);
    void recordDrawing();
    // The direct part of a row that holds the node, or none.
    static platform::display::DisplayObject* partOf(platform::display::Container* row,
                                                    platform::display::DisplayObject* node);

    platform::display::Container* container_mc;
    platform::display::Container* toolbar_mc;
    platform::display::Container* toolbar2_mc;
    platform::display::Clip* reset_mc;
    platform::display::DisplayObject* chosen_ = nullptr;
    platform::display::Ref<drawPad::Paper> paper_;
};

}  // namespace photoEditor
