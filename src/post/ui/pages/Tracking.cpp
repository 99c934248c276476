/*
 * Stretches a list of links by the stage's extra size, then fills it from the page data.
 */
#include "post/ui/pages/Tracking.h"

#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/PartOfClass.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;

PLATFORM_REGISTER_CLASS(post::ui::pages::Tracking)

Tracking::Tracking()
    : list(&partOfClass<DynamicLinks>(*this))
{
}

void Tracking::setUp(const contents::PageData& pageData)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    // The delta is added to the present size, so a second setUp would enlarge the list again.
    list->setWidth(list->width() + delta.width());
    Footer::endAtTheTop(*list, list->height() + delta.height());
    list->setUp(pageData);
}

} // namespace post::ui::pages
