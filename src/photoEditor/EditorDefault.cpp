#include "photoEditor/EditorDefault.h"

#include "Obj.h"
#include "photoEditor/EditorToolbar.h"
#include "photoEditor/PhotoEdit.h"

namespace photoEditor {

EditorDefault::EditorDefault()
{
    // A tool drawn alone (a contact sheet) has no editor to take its places from.
    if (!PhotoEdit::isSetUp())
        return;
    fullImageAreaRect = PhotoEdit::mainRectangle();
    if (const Bitmap* current = PhotoEdit::getImage())
        imageFullBitmapData = current->clone();
    imageRect = PhotoEdit::imageAreaRectangle();
    fullScreenAreaRect = PhotoEdit::PageRectangle();
    toolbarRect = EditorToolbar::toolbarRectArea().translated(0, fullImageAreaRect.height() + EditorToolbar::drawnHeight());
}

bool EditorDefault::saveAndClose()
{
    EditorDefault::close();
    return true;
}

void EditorDefault::close()
{
    PhotoEdit::resetPhotoPrevew();
    imageFullBitmapData.reset();
    setVisible(false);
    Obj::remove(this);
}

}  // namespace photoEditor
