/*
 * Lets the user draw over the current picture with pens and erasers and puts the result into the
 * edit history. The constructor fits two tool rows and the drawing surface into the image area and
 * wires the listeners. A press on the picture starts a line, and listeners on the stage extend and
 * end it, so a drag that leaves the tool is still followed. Taps on the rows set chosen_ and
 * penThickness, which the next press reads. Both ways out record the drawing first and differ in
 * whether the history then steps back.
 */
#include "photoEditor/EditorPencil.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "drawPad/Paper.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace photoEditor {

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(photoEditor::EditorPencil)

namespace {

// A part of a row as a button: it shows a frame of its own and its inner
// parts take no touches.
void asButton(DisplayObject* d)
{
    if (auto* c = qobject_cast<Container*>(d)) {
        c->setTouchChildren(false);
        c->setHandCursor(true);
    }
    if (auto* clip = qobject_cast<Clip*>(d))
        clip->gotoAndStop(1);
}

void goToFrame(DisplayObject* d, int frame)
{
    if (auto* clip = qobject_cast<Clip*>(d))
        clip->gotoAndStop(frame);
}

// The number left once the prefix is removed: "size_12" gives 12. A rest that is not a number
// gives 0, which chooseSize takes as no width.
int sizeOf(const DisplayObject* d)
{
    return QString(d->name()).remove(EditorPencil::sizePrefix).toInt();
}

}  // namespace

EditorPencil::EditorPencil()
    : container_mc(&part<Container>(*this, "container_mc")),
      toolbar_mc(&part<Container>(*this, "toolbar_mc")),
      toolbar2_mc(&part<Container>(*this, "toolbar2_mc")),
      reset_mc(&part<Clip>(*toolbar2_mc, "reset_mc"))
{
    container_mc->removeChildren();
    for (Container* row : {toolbar_mc, toolbar2_mc})
        for (const auto& child : row->children())
            asButton(child.get());
    // Marks the width that matches the initial penThickness, so the row agrees with the state
    // before the first tap.
    for (const auto& child : toolbar2_mc->children())
        if (child->name().contains(sizePrefix) && sizeOf(child.get()) == penThickness)
            goToFrame(child.get(), 2);
    reset_mc->gotoAndStop(1);

    // The second row lies along the bottom of the image area, which loses its height.
    const double row2Height = toolbar2_mc->height();
    // The height is cut before bottom() is read, because the new bottom edge is where the row
    // starts: an area from 0 to 600 with a row of 80 ends at 520, and the row is placed there.
    fullImageAreaRect.setHeight(fullImageAreaRect.height() - row2Height);
    toolbar2_mc->setX(0);
    toolbar2_mc->setY(fullImageAreaRect.bottom());
    const QRectF row2Area(0, fullImageAreaRect.bottom(), fullImageAreaRect.width(), row2Height);
    toolbar_mc->setX(toolbarRect.x());
    toolbar_mc->setY(toolbarRect.y());
    new ScrollVQ(toolbar_mc, toolbarRect, std::nullopt, false, true, false);
    new ScrollVQ(toolbar2_mc, row2Area, std::nullopt, false, true, true);

    // A picture taller than the shortened area shrinks by one ratio on both sides. In an area of
    // 400 x 520, a picture of 400 x 650 gets ratio 0.8, width 320 and x 40. The preview still has
    // the former size, so it is hidden.
    if (imageRect.height() > fullImageAreaRect.height()) {
        const double ratio = fullImageAreaRect.height() / imageRect.height();
        const double w = imageRect.width() * ratio;
        imageRect = QRectF((fullImageAreaRect.width() - w) / 2, imageRect.y(), w, fullImageAreaRect.height());
        PhotoEdit::removePhotoPrevew();
    }
    paper_ = platform::display::make<drawPad::Paper>(imageFullBitmapData, std::nullopt,
                                                     QRectF(0, 0, imageRect.width(), imageRect.height()));
    paper_->setX(imageRect.x());
    paper_->setY(imageRect.y());
    container_mc->addChild(paper_);

    // The whole image area takes presses, beside the picture too.
    auto catcher = platform::display::make<platform::display::Shape>();
    catcher->graphics().beginFill(0, 0);
    catcher->graphics().drawRect(fullImageAreaRect.x(), fullImageAreaRect.y(), fullImageAreaRect.width(),
                                 fullImageAreaRect.height());
    // Index 0 puts the catcher behind the rows and the drawing surface, so it does not cover them.
    addChildAt(catcher, 0);

    toolbar_mc->addEventListener(MouseEvent::CLICK,
                                 [this](MouseEvent& e) { choose(partOf(toolbar_mc, static_cast<DisplayObject*>(e.target()))); });
    toolbar2_mc->addEventListener(MouseEvent::CLICK, [this](MouseEvent& e) {
        DisplayObject* tapped = partOf(toolbar2_mc, static_cast<DisplayObject*>(e.target()));
        if (tapped == reset_mc)
            resetTapped();
        else if (tapped != nullptr && tapped->name().contains(sizePrefix))
            chooseSize(tapped);
    });
    addEventListener(MouseEvent::MOUSE_DOWN,
                     [this](MouseEvent& e) { pressed(static_cast<DisplayObject*>(e.target()), e.stagePoint()); });
    // The stage is known only once the tool is on the display, so its listeners are added here and
    // not in the constructor body.
    addEventListener(Event::ADDED_TO_STAGE, [this] {
        platform::display::Stage* s = stage();
        Obj::addEventListener(s, MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) {
            if (paper_->drawing()) {
                const QPointF p = paper_->globalToLocal(e.stagePoint());
                paper_->lineTo(p.x(), p.y());
            }
        }, false, false, this);
        Obj::addEventListener(s, MouseEvent::MOUSE_UP, [this] { paper_->stopDraw(); }, false, false, this);
        // A press anywhere but on the reset button disarms it, so the two taps that clear the
        // drawing must follow each other.
        Obj::addEventListener(s, MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
            if (partOf(toolbar2_mc, static_cast<DisplayObject*>(e.target())) != reset_mc)
                reset_mc->gotoAndStop(1);
        }, false, false, this);
    });

    // Without a part of this name chosen_ stays null, and presses on the picture draw nothing
    // until a tool is tapped.
    for (const auto& child : toolbar_mc->children())
        if (child->name() == firstPen) {
            choose(child.get());
            break;
        }
}

// Climbs the parents from a nested node to the button that holds it. The row itself gives null,
// which is why pressed also compares its target with both rows.
DisplayObject* EditorPencil::partOf(Container* row, DisplayObject* node)
{
    for (DisplayObject* d = node; d != nullptr; d = d->parent())
        if (d->parent() == row)
            return d;
    return nullptr;
}

// The button's frame is the only record of the armed state, so moving it to frame 1 also disarms
// it.
bool EditorPencil::resetArmed() const
{
    return reset_mc->currentFrame() == 2;
}

// Null clears the choice and returns each part of the row to frame 1.
void EditorPencil::choose(DisplayObject* tapped)
{
    chosen_ = tapped;
    for (const auto& child : toolbar_mc->children())
        goToFrame(child.get(), child.get() == tapped ? 2 : 1);
}

void EditorPencil::chooseSize(DisplayObject* tapped)
{
    for (const auto& child : toolbar2_mc->children())
        if (child->name().contains(sizePrefix))
            goToFrame(child.get(), 1);
    // A name without a number leaves penThickness as it was.
    if (const int n = sizeOf(tapped); n != 0) {
        penThickness = n;
        goToFrame(tapped, 2);
    }
}

void EditorPencil::resetTapped()
{
    if (!resetArmed()) {
        reset_mc->gotoAndStop(2);
        return;
    }
    paper_->clear();
    reset_mc->gotoAndStop(1);
}

// Listens on the whole tool, so presses on the rows arrive here too and are sorted out first.
void EditorPencil::pressed(DisplayObject* target, QPointF stagePoint)
{
    if (partOf(toolbar_mc, target) != nullptr || partOf(toolbar2_mc, target) != nullptr || target == toolbar_mc ||
        target == toolbar2_mc)
        return;
    if (chosen_ == nullptr) {
        TamriskLogger::log(QStringLiteral("No tools selected on EdotorPencil"));
        return;
    }
    // imageRect is in this tool's coordinates, while the line below needs the point in the
    // surface's own; hence two conversions of one stage point.
    if (!imageRect.contains(globalToLocal(stagePoint)))
        return;
    // Ends a line that is still open, so a new one never continues it.
    paper_->stopDraw();
    const QPointF p = paper_->globalToLocal(stagePoint);
    const QString name = chosen_->name();
    if (name.contains(penPrefix)) {
        // The rest of the name is read as hexadecimal: "pen_FF0000" gives 0xFF0000. Text that
        // cannot be read gives 0.
        const unsigned color = QString(name).remove(penPrefix).toUInt(nullptr, 16);
        paper_->startDraw(color, penThickness, p.x(), p.y());
    } else {
        // An eraser also gets the picture's bitmap when there is one. Its width is fixed, so the
        // width row affects pens only.
        paper_->startDraw(0, rubberThickness, p.x(), p.y(), imageFullBitmapData ? &*imageFullBitmapData : nullptr, true);
    }
}

void EditorPencil::recordDrawing()
{
    paper_->setX(0);
    paper_->setY(0);
    if (auto picture = paper_->exportBitmap(false, true, 0))
        PhotoEdit::updateImage(Bitmap::fromImage(picture->image()));
}

bool EditorPencil::saveAndClose()
{
    recordDrawing();
    EditorDefault::close();
    return true;
}

// With the history at index 2, recording adds entry 3 and undo returns to 2, leaving the drawing
// as the one step redo can take. The recording must come first, since it drops the entries that
// could be redone before.
void EditorPencil::close()
{
    recordDrawing();
    PhotoEdit::undo();
    EditorDefault::close();
}

}  // namespace photoEditor
