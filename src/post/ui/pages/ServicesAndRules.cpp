#include "post/ui/pages/ServicesAndRules.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "contents/PageData.h"
#include "platform/runtime/ClassRegistry.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;

PLATFORM_REGISTER_CLASS(post::ui::pages::ServicesAndRules)

ServicesAndRules::ServicesAndRules() : paragraph(Obj::findThisClass<TextParag>(this, true))
{
    if (paragraph == nullptr)
        throw QString("ServicesAndRules needs a TextParag among its parts");
    paragraph->setHeight(paragraph->height() + stageManager::StageManager::stageDelta().height());
}

void ServicesAndRules::setUp(const contents::PageData& pageData)
{
    paragraph->setUp(pageData.content);
}

} // namespace post::ui::pages
