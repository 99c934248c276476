#include "post/ui/pages/SubmitReuestPage4Ui.h"

#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitReuestPage4Ui)

SubmitReuestPage4Ui::SubmitReuestPage4Ui()
    : SubmitRequestPage(QStringLiteral("submitrequestPage1")),
      imageFile_mc(&platform::screens::part<SubmitRequestImage>(*this, "imageFile_mc"))
{
    imageFile_mc->setY(imageFile_mc->y() + stageManager::StageManager::stageDelta().height() / 2);
    // The photo is optional: the gate is open from the start.
    setUpGate({});
    setUpPhoto(*imageFile_mc, keptPhoto());
    checkGate();
}

} // namespace post::ui::pages
