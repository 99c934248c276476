/*
 * Lays out the detail blocks of an order card by their measured heights.
 */
#include "post/ui/linkItem/OrderCardParts.h"

#include <utility>

namespace post::ui::linkItem::orderCard {

using platform::display::DisplayObject;

void stackBlocks(const DisplayObject& details)
{
    const std::pair<const char*, const char*> blocks[] = {
        {"publicItem_mc", "publicBg_mc"}, {"originItem_mc", "originBG_mc"}, {"DestinationItem_mc", "DestinationBg_mc"}};
    // With the first block at 40 and 100 high, the next goes to 140; if that one is 60 high, the
    // third goes to 200. A missing block leaves no gap, and the first one found keeps its own y.
    double y = 0;
    bool first = true;
    for (const auto& [blockName, backgroundName] : blocks) {
        DisplayObject* block = Obj::get(QString::fromLatin1(blockName), &details);
        if (block == nullptr)
            continue;
        if (DisplayObject* background = Obj::get(QString::fromLatin1(backgroundName), block))
            background->setHeight(block->height());
        if (!first)
            block->setY(y);
        first = false;
        y = block->y() + block->height();
    }
}

} // namespace post::ui::linkItem::orderCard
