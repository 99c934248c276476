/*
 * Lets the user drag a crop rectangle over the picture and, on saving, makes the part under it the
 * current picture. A press notes which edges are held, each frame moves them by the pointer's
 * travel since the last one, and the mask is redrawn; a release ends the drag. The rectangles and
 * pointer positions are all in the tool's own coordinates.
 */
#include "photoEditor/EditorCropper.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <utility>

namespace photoEditor {

using platform::display::LineCaps;
using platform::display::LineJoints;
using platform::events::Event;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(photoEditor::EditorCropper)

EditorCropper::EditorCropper()
    : layer_(platform::display::make<platform::display::Shape>()), rf(fullImageAreaRect), rs(imageRect)
{
    addChild(layer_);
    draw();
    // The release is listened for on the stage, so a drag also ends when the pointer is let go
    // outside the tool; the stage is available only from this event on.
    addEventListener(Event::ADDED_TO_STAGE, [this] {
        Obj::addEventListener(this, MouseEvent::MOUSE_DOWN, [this] { pressed(); });
        Obj::addEventListener(stage(), MouseEvent::MOUSE_UP, [this] { cropActive = false; }, false, false, this);
        Obj::addEventListener(this, Event::ENTER_FRAME, [this] { frame(); });
    });
}

QPointF EditorCropper::pointer() const
{
    const platform::display::Stage* s = stage();
    return s != nullptr ? globalToLocal(s->pointerPosition()) : QPointF();
}

void EditorCropper::pressed()
{
    cropActive = true;
    const QPointF p = pointer();
    // The near edge first: on a narrow rectangle a press in the middle takes
    // the left (top) edge.
    grabX = p.x() < rs.left() + fingerArea ? -1 : p.x() < rs.right() - fingerArea ? 0 : 1;
    // -1 holds the top edge, 1 the bottom and 0 neither. With top 100 and bottom 400, a press at
    // 120 gives -1, at 250 gives 0 and at 380 gives 1. A press beyond an edge takes that edge too.
    grabY = p.y() < rs.top() + fingerArea ? -1 : p.y() < rs.bottom() - fingerArea ? 0 : 1;
    last_ = p;
}

void EditorCropper::frame()
{
    if (!cropActive)
        return;
    const QPointF p = pointer();
    const double dx = p.x() - last_.x();
    const double dy = p.y() - last_.y();
    double left = rs.left();
    double right = rs.right();
    double top = rs.top();
    double bottom = rs.bottom();
    // The whole rectangle moves only when no edge is held on either axis; with one edge held, the
    // other axis stays still.
    if (grabX == 0 && grabY == 0) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    (grabX < 0 ? left : right) += grabX != 0 ? dx : 0;
    (grabY < 0 ? top : bottom) += grabY != 0 ? dy : 0;
    // An edge pulled past the other one becomes that side's edge, still under the finger.
    if (right < left) {
        // With left 100, right 200 and the right edge held, a move of -150 gives 50 to 100, and
        // the left edge is held from then on.
        std::swap(left, right);
        grabX = -grabX;
    }
    if (bottom < top) {
        std::swap(top, bottom);
        grabY = -grabY;
    }
    rs = QRectF(QPointF(left, top), QPointF(right, bottom));
    last_ = p;
    draw();
}

void EditorCropper::draw()
{
    // The empty test lets the first drawing through even when the rectangle equals the initial
    // drawn_.
    if (rs == drawn_ && !layer_->graphics().empty())
        return;
    drawn_ = rs;
    auto& g = layer_->graphics();
    g.clear();
    g.beginFill(maskColor, maskAlpha);
    g.drawRect(rf.x(), rf.y(), rf.width(), rf.height());
    // Drawn within the same fill as the image area, so the crop rectangle is left out of the
    // dimming.
    g.drawRect(rs.x(), rs.y(), rs.width(), rs.height());
    g.endFill();
    g.lineStyle(lineTh, lineColor, 1, LineCaps::None, LineJoints::Miter);
    g.drawRect(rs.x(), rs.y(), rs.width(), rs.height());
    // The whole area takes presses and carries an outline of its own.
    g.beginFill(lineColor, 0);
    g.drawRect(rf.x(), rf.y(), rf.width(), rf.height());
    g.endFill();
}

bool EditorCropper::saveAndClose()
{
    // Without a result the tool stays open and the picture is unchanged. Otherwise the new picture
    // is stored before close() resets the preview.
    std::optional<Bitmap> cropped = PhotoEdit::getImage(rs);
    if (!cropped) {
        TamriskLogger::log(QStringLiteral("The crop is less than one picture pixel; nothing is saved"));
        return false;
    }
    PhotoEdit::updateImage(*cropped);
    TamriskLogger::log(QStringLiteral("Save the cropped image"));
    EditorDefault::close();
    return true;
}

}  // namespace photoEditor
