/*
 * Fills a dialog's content once, so that the layout can read a frame for each button without
 * checking the list's length.
 */
#include "popForm/PopMenuContent.h"

namespace popForm {

PopMenuContent::PopMenuContent(const QString& MainText, std::shared_ptr<PopMenuFields> HaveField,
                               std::vector<PopButtonEntry> buttonsArray,
                               platform::display::Ref<platform::display::DisplayObject> innerDisplayObject,
                               const std::vector<unsigned>& buttonFrames_v, bool ResetYScroll, bool justifyTitle)
    : mainTXT(MainText.isNull() ? QString("") : MainText),
      haveField(HaveField != nullptr),
      fieldDatas(std::move(HaveField)),
      buttonList(std::move(buttonsArray)),
      buttonsInterface(buttonFrames_v),
      displayObject(std::move(innerDisplayObject)),
      justify(justifyTitle),
      resetScroll(ResetYScroll)
{
    // The filler is taken before the list grows: frames 2, 5 for four buttons become 2, 5, 5, 5. A
    // list longer than the buttons is not cut.
    const unsigned filler = buttonsInterface.empty() ? 1 : buttonsInterface.back();
    if (buttonsInterface.size() < buttonList.size())
        buttonsInterface.resize(buttonList.size(), filler);
}

} // namespace popForm
