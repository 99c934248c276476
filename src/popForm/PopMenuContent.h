#pragma once

#include "platform/display/DisplayObject.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuFields.h"

#include <QString>

#include <memory>
#include <vector>

namespace popForm {

// What a dialog asks: the main text, an optional inner display object, the
// optional fields and the buttons. The dialog keeps it while it is shown and
// reads it afresh at every layout.
class PopMenuContent
{
public:
    // A frame list goes with a button list and is not empty; a shorter one is
    // lengthened with its last frame, and none gives every entry frame 1.
    explicit PopMenuContent(const QString& MainText = QString(""), std::shared_ptr<PopMenuFields> HaveField = nullptr,
                            std::vector<PopButtonEntry> buttonsArray = {},
                            platform::display::Ref<platform::display::DisplayObject> innerDisplayObject = nullptr,
                            const std::vector<unsigned>& buttonFrames_v = {}, bool ResetYScroll = true,
                            bool justifyTitle = false);

    // Never null.
    QString mainTXT;
    // True exactly when there is a field list, even an empty one.
    bool haveField = false;
    std::shared_ptr<PopMenuFields> fieldDatas;
    std::vector<PopButtonEntry> buttonList;
    // The skin frame of each plain entry, by index.
    std::vector<unsigned> buttonsInterface;
    platform::display::Ref<platform::display::DisplayObject> displayObject;
    // The main text is justified through the rich-text path.
    bool justify = false;
    // Start at the top; false keeps the vertical place of the previous layout.
    bool resetScroll = true;
};

} // namespace popForm
