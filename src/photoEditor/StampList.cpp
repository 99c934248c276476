/*
 * Lets the user put stamps on a picture and flattens them into it. The constructor builds the
 * button row from stampFile, so addStamps() has to come before it, then fits the picture into the
 * work area and lays stamps_ over it. The press, gesture and release listeners share held_, the
 * stamp being dragged, or null when there is none. saveAndClose() renders the picture container
 * and passes the result to PhotoEdit::updateImage().
 */
#include "photoEditor/StampList.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "photoEditor/PhotoEdit.h"
#include "photoEditor/StampButton.h"
#include "photoEditor/StampItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/GestureEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/Snapshot.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <algorithm>

namespace photoEditor {

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::make;
using platform::events::Event;
using platform::events::GestureEvent;
using platform::events::GesturePhase;
using platform::events::MouseEvent;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(photoEditor::StampList)

StampList::StampList()
    : stamp_container_mc(&part<Container>(*this, "stamp_container_mc")),
      remove_mc(&part<Clip>(*this, "remove_mc")),
      stampList_mc(&part<Container>(*this, "stampList_mc")),
      stamps_(make<Container>())
{
    stampList_mc->removeChildren();
    stamp_container_mc->removeChildren();

    for (std::size_t i = 0; i < stampFile.size(); ++i) {
        const platform::files::File file = stampFile[i];
        auto button = make<StampButton>();
        // The width is taken before load() is given the picture; at 80 the buttons stand at 0, 90
        // and 180.
        const double w = button->width();
        button->setX(static_cast<double>(i) * (w + 10));
        stampList_mc->addChild(button);
        button->load(file);
        // The file is captured by value, so the button keeps its stamp even if addStamps() later
        // replaces the list.
        Obj::setButton(button.get(), [this, file] { addStamp(file); });
    }
    stampList_mc->setY(toolbarRect.y());
    stampList_mc->setX(stampList_mc->x() + toolbarRect.x());
    // The list's x already includes the toolbar's, so that is taken off again: for a list laid out
    // at 60 and a toolbar at 10, x is 70 and the rectangle moves by 60.
    new ScrollVQ(stampList_mc, toolbarRect.translated(stampList_mc->x() - toolbarRect.x(), 0), std::nullopt, false,
                 true);

    remove_mc->setX(remove_mc->x() + toolbarRect.x());
    remove_mc->setY(toolbarRect.y());
    remove_mc->gotoAndStop(2);

    if (imageFullBitmapData) {
        stamp_container_mc->addChild(make<platform::display::Bitmap>(imageFullBitmapData->image(), true));
        // The smaller ratio fits the whole picture: 2000 x 1000 in an 800 x 600 area gives
        // min(0.4, 0.6) = 0.4, so it shows as 800 x 400 and starts 100 below the area's top.
        const double scale = std::min(fullImageAreaRect.width() / imageFullBitmapData->width(),
                                      fullImageAreaRect.height() / imageFullBitmapData->height());
        stamp_container_mc->setScaleX(scale);
        stamp_container_mc->setScaleY(scale);
        stamp_container_mc->setX(fullImageAreaRect.x() +
                                 (fullImageAreaRect.width() - imageFullBitmapData->width() * scale) / 2);
        stamp_container_mc->setY(fullImageAreaRect.y() +
                                 (fullImageAreaRect.height() - imageFullBitmapData->height() * scale) / 2);
    }
    // Added after the bitmap, so the stamps lie over the picture and share its scale.
    stamp_container_mc->addChild(stamps_);
    // Above the work area, so that it hears the release of a dragged stamp.
    setChildIndex(remove_mc, numChildren() - 1);

    for (const QString& type : {GestureEvent::GESTURE_PAN, GestureEvent::GESTURE_ZOOM, GestureEvent::GESTURE_ROTATE})
        stamps_->addEventListener(type, [this](GestureEvent& e) {
            StampItem* stamp = stampOf(static_cast<DisplayObject*>(e.target()));
            if (stamp == nullptr)
                return;
            // Ends the drag begun by the first press; otherwise drag and gesture would both move
            // the stamp.
            if (e.phase() == GesturePhase::Begin)
                release();
            stamp->gesture(e);
        });
    stamps_->addEventListener(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
        StampItem* stamp = stampOf(static_cast<DisplayObject*>(e.target()));
        if (stamp == nullptr || stage() == nullptr)
            return;
        held_ = stamp;
        stamps_->setChildIndex(stamp, stamps_->numChildren() - 1);
        stage()->startDrag(*stamp);
    });
    remove_mc->addEventListener(MouseEvent::ROLL_OVER, [this] {
        if (held_ != nullptr)
            remove_mc->gotoAndStop(1);
    });
    remove_mc->addEventListener(MouseEvent::ROLL_OUT, [this] { remove_mc->gotoAndStop(2); });
    remove_mc->addEventListener(MouseEvent::MOUSE_UP, [this] {
        // Needs held_ as MOUSE_DOWN left it, so this has to run before the stage's MOUSE_UP
        // listener, whose release() clears it.
        if (held_ == nullptr)
            return;
        Obj::remove(held_);
        held_ = nullptr;
    });
    addEventListener(Event::ADDED_TO_STAGE, [this] {
        // The stage can be reached only once this object is on it. Listening there ends a drag
        // also when the release comes outside the stamp.
        Obj::addEventListener(stage(), MouseEvent::MOUSE_UP, [this] { release(); }, false, false, this);
    });
}

// Climbs from an event's target through its parents to the stamp that holds it; null when the node
// is null or lies in no stamp.
StampItem* StampList::stampOf(DisplayObject* node)
{
    for (DisplayObject* d = node; d != nullptr; d = d->parent())
        if (auto* stamp = qobject_cast<StampItem*>(d))
            return stamp;
    return nullptr;
}

void StampList::release()
{
    held_ = nullptr;
    remove_mc->gotoAndStop(2);
    if (platform::display::Stage* s = stage())
        s->stopDrag();
}

void StampList::addStamp(const platform::files::File& file)
{
    TamriskLogger::log(QStringLiteral("Stamp clicked"));
    // The middle of what the work area holds, in the picture's own pixels.
    const QPointF middle = stamp_container_mc->getBounds(stamp_container_mc).center();
    auto stamp = make<StampItem>();
    stamp->setTouchChildren(false);
    stamp->setX(middle.x());
    stamp->setY(middle.y());
    stamps_->addChild(stamp);
    stamp->setUp(file.nativePath(), true, -1, -1);
}

bool StampList::saveAndClose()
{
    // Back to one unit per picture pixel, so that the render has the picture's full size and not
    // the one shown in the work area.
    stamp_container_mc->setScaleX(1);
    stamp_container_mc->setScaleY(1);
    if (imageFullBitmapData) {
        // The picture's size: stamps past its edges are cut there.
        Bitmap canvas(imageFullBitmapData->width(), imageFullBitmapData->height(), true, 0xFFFFFFFF);
        platform::render::drawNode(canvas, *stamp_container_mc, {}, {}, true);
        PhotoEdit::updateImage(canvas);
    }
    EditorDefault::close();
    return true;
}

}  // namespace photoEditor
