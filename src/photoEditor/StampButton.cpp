/*
 * Shows one stamp's picture file as a button: load() keeps the file in myFile and hands its native
 * path to image_mc, while the constructor turns touches on the children off.
 */
#include "photoEditor/StampButton.h"

#include "appManager/displayContentElemets/LightImage.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace photoEditor {

PLATFORM_REGISTER_CLASS(photoEditor::StampButton)

StampButton::StampButton()
    : image_mc(&platform::screens::part<appManager::displayContentElemets::LightImage>(*this, "image_mc"))
{
    setTouchChildren(false);
}

void StampButton::load(const platform::files::File& imageFile)
{
    myFile = imageFile;
    image_mc->setUp(imageFile.nativePath(), true);
}

}  // namespace photoEditor
