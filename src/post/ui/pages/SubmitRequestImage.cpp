#include "post/ui/pages/SubmitRequestImage.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequestImage)

// The base found its own names (none here) while it was being built.
SubmitRequestImage::SubmitRequestImage()
{
    setBtn();
    bindButtons();
}

void SubmitRequestImage::setBtn()
{
    add = Obj::get(QStringLiteral("add2_mc"), this);
    remove = Obj::get(QStringLiteral("remove2_mc"), this);
}

} // namespace post::ui::pages
