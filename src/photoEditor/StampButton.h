#pragma once

#include "platform/display/Clip.h"
#include "platform/files/File.h"

namespace appManager::displayContentElemets {
class LightImage;
}

namespace photoEditor {

// One button of the stamp row: the stamp's picture fitted into its box.
class StampButton : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE StampButton();

    void load(const platform::files::File& imageFile);

    platform::files::File myFile;

private:
    appManager::displayContentElemets::LightImage* image_mc;
};

}  // namespace photoEditor
