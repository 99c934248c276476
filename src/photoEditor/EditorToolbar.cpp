/*
 * Wires the editor's buttons and passes control between the editor and one open tool. Undo, redo
 * and the turns act on PhotoEdit's history directly, while crop, pen and stamps each open a tool
 * as a child of the toolbar. The open tool is held in currentEditor_, and whether that is set
 * decides if exit and save go to the tool or to the whole editor. setUp must run before a tool
 * opens, because the tool is placed by the image area it stores.
 */
#include "photoEditor/EditorToolbar.h"

#include "BitmapEffects.h"
#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "photoEditor/EditorCropper.h"
#include "photoEditor/EditorPencil.h"
#include "photoEditor/PhotoEdit.h"
#include "photoEditor/StampList.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <QPainter>

namespace photoEditor {

using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::Ref;
using platform::graphics::Bitmap;

PLATFORM_REGISTER_CLASS(photoEditor::EditorToolbar)

EditorToolbar::EditorToolbar()
    : exit_mc(&platform::screens::part<DisplayObject>(*this, "exit_mc")),
      save_mc(&platform::screens::part<DisplayObject>(*this, "save_mc")),
      tools_mc(&platform::screens::part<Container>(*this, "tools_mc"))
{
    H = DisplayObject::height();
    lastHeight_ = H;
    stamp_tools_mc = Obj::get(QStringLiteral("stamp_tools_mc"), tools_mc);
    if (stamp_tools_mc != nullptr)
        stamp_tools_mc->setVisible(false);

    Obj::setButton(exit_mc, [this] { exitTapped(); });
    Obj::setButton(save_mc, [this] { saveTapped(); });
    // A button that the layout lacks is skipped, so a layout may offer fewer tools.
    const auto onTap = [this](const char* name, std::function<void()> action) {
        if (DisplayObject* part = Obj::get(QString::fromLatin1(name), tools_mc))
            Obj::setButton(part, [action] { action(); });
    };
    onTap("undo_mc", [] { PhotoEdit::undo(); });
    onTap("redo_mc", [] { PhotoEdit::redo(); });
    onTap("rotate_mc", [this] { turn(90); });
    onTap("rotate_left_mc", [this] { turn(-90); });
    onTap("crop_mc", [this] { openTool(platform::display::make<EditorCropper>()); });
    onTap("pen_tools_mc", [this] { openTool(platform::display::make<EditorPencil>()); });
    onTap("stamp_tools_mc", [this] { openTool(platform::display::make<StampList>()); });
}

void EditorToolbar::setUp(const QRectF& imageArea)
{
    imageArea_ = imageArea;
    toolbarRectangle = QRectF(tools_mc->x(), tools_mc->y(), imageArea.width() - tools_mc->x(),
                              tools_mc->DisplayObject::height());
    // setUp runs again on each new layout; the check keeps a second scroller from being attached
    // to the same row.
    if (scroller_.isNull())
        scroller_ = new ScrollVQ(tools_mc, toolbarRectangle, std::nullopt, false, true);
}

// The tap goes through the stage, so the button's own handler does the work and nothing is started
// here directly. An empty name selects nothing.
void EditorToolbar::select(const QString& name)
{
    if (name.isEmpty())
        return;
    DisplayObject* part = Obj::getAllChilds(name, this, true).front();
    if (part == nullptr)
        return;
    if (platform::display::Stage* stage = this->stage())
        stage->pressAndTap(*part);
    else
        TamriskLogger::log(QStringLiteral("The editor is not on the display; cannot press ") + name);
}

void EditorToolbar::showStampButton()
{
    if (stamp_tools_mc != nullptr)
        stamp_tools_mc->setVisible(true);
}

void EditorToolbar::turn(double degrees)
{
    // This points into the history, so it must not be used after updateImage, which may move or
    // drop the entries.
    const Bitmap* current = PhotoEdit::getImage();
    if (current == nullptr)
        return;
    // Transparent parts (a crop past the picture) become white.
    Bitmap white(current->width(), current->height(), true, 0xFFFFFFFF);
    white.draw([current](QPainter& p) { p.drawImage(0, 0, current->image()); });
    if (std::optional<Bitmap> turned = BitmapEffects::rotateBitmapData(white, degrees))
        PhotoEdit::updateImage(*turned);
    white.dispose();
}

void EditorToolbar::openTool(const Ref<EditorDefault>& tool)
{
    tools_mc->setVisible(false);
    currentEditor_ = tool;
    tool->setX(0);
    // The toolbar's origin is at the page's bottom, so this reaches the page's top: with H 100 and
    // an image area 900 high, y is -1000.
    tool->setY(-(H + imageArea_.height()));
    addChild(tool);
    // Adding the two buttons again brings them above the tool, where they stay tappable.
    addChild(exit_mc);
    addChild(save_mc);
}

void EditorToolbar::toolClosed()
{
    currentEditor_.reset();
    tools_mc->setVisible(true);
}

void EditorToolbar::saveTapped()
{
    if (!currentEditor_) {
        PhotoEdit::save();
        return;
    }
    // The local reference keeps the tool alive until its method has returned, even if
    // currentEditor_ is reset meanwhile. A tool that returns false stays open.
    const Ref<EditorDefault> tool = currentEditor_;
    if (tool->saveAndClose())
        toolClosed();
}

void EditorToolbar::exitTapped()
{
    if (!currentEditor_) {
        PhotoEdit::close();
        return;
    }
    const Ref<EditorDefault> tool = currentEditor_;
    tool->close();
    toolClosed();
}

}  // namespace photoEditor
