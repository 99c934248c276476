// Where the list's rows stand: the window that drops and rebuilds them as
// the content moves, and the re-flow that lays them out again.

#include "contents/displayPages/DynamicLinks.h"

#include "Obj.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "contents/displayPages/LinkItem.h"
#include "contents/displayPages/LinkItemButtons.h"

#include <algorithm>

namespace contents::displayPages {

using platform::display::Ref;

double DynamicLinks::rowX(std::size_t index) const
{
    const Row& row = linksInterfaceStorage[index];
    return row.cell ? row.cell->x() : row.x;
}

double DynamicLinks::rowY(std::size_t index) const
{
    const Row& row = linksInterfaceStorage[index];
    return row.cell ? row.cell->y() : row.y;
}

double DynamicLinks::rowWidth(std::size_t index) const
{
    const Row& row = linksInterfaceStorage[index];
    return row.cell ? row.cell->DisplayObject::width() : row.width;
}

double DynamicLinks::rowHeight(std::size_t index) const
{
    const Row& row = linksInterfaceStorage[index];
    return row.cell ? row.cell->height() : row.height;
}

void DynamicLinks::placeRowX(std::size_t index, double value)
{
    Row& row = linksInterfaceStorage[index];
    if (row.cell)
        row.cell->setX(value);
    else
        row.x = value;
}

void DynamicLinks::placeRowY(std::size_t index, double value)
{
    Row& row = linksInterfaceStorage[index];
    if (row.cell)
        row.cell->setY(value);
    else
        row.y = value;
}

// The two ends of the window step toward the rows that cross them, so each
// pass costs the rows that moved across and the rows shown, not the length
// of the list.
void DynamicLinks::windowWalk()
{
    const int k = static_cast<int>(linksInterfaceStorage.size());
    if (showOrHideLinkItem(firstItemIndex)) {
        do
            --firstItemIndex;
        while (firstItemIndex >= 0 && showOrHideLinkItem(firstItemIndex));
        ++firstItemIndex;
    } else {
        // The content jumped back past the whole window: its start lies
        // before this row, so it is looked for from the first row on.
        if (firstItemIndex >= 0 && firstItemIndex < k && sideOfWindow(firstItemIndex) > 0)
            firstItemIndex = -1;
        do
            ++firstItemIndex;
        while (firstItemIndex < k && !showOrHideLinkItem(firstItemIndex));
        --firstItemIndex;
    }
    lastItemIndex = std::max(lastItemIndex, firstItemIndex + 1);
    if (showOrHideLinkItem(lastItemIndex)) {
        do
            ++lastItemIndex;
        while (lastItemIndex < k && showOrHideLinkItem(lastItemIndex));
        --lastItemIndex;
    } else {
        // The rows up to the window's start were just tested: the walk down
        // ends there, or rows built before the window (the content ran past
        // them) would each walk every row built so far.
        do
            --lastItemIndex;
        while (lastItemIndex > firstItemIndex && lastItemIndex >= 0 && !showOrHideLinkItem(lastItemIndex));
        ++lastItemIndex;
    }
    // After a jump the rows between the two ends come back too. Rows stand
    // in order, so every row between the two ends the walk stopped at is in
    // the window: only those without a cell need testing.
    for (int i = std::max(firstItemIndex, 0); i <= std::min(lastItemIndex, k - 1); ++i)
        if (!linksInterfaceStorage[static_cast<std::size_t>(i)].cell)
            showOrHideLinkItem(i);
}

bool DynamicLinks::showOrHideLinkItem(int index)
{
    if (index < 0 || index >= static_cast<int>(linksInterfaceStorage.size()))
        return false;
    const auto i = static_cast<std::size_t>(index);
    const bool in = sideOfWindow(i) == 0;
    const bool shown = linksInterfaceStorage[i].cell != nullptr;
    if (in && !shown)
        showThempRemovedLink(index);
    else if (!in && shown)
        dropRow(i);
    return in;
}

// -1 before the window (toward the first row), 0 in it, 1 beyond it.
int DynamicLinks::sideOfWindow(std::size_t index) const
{
    const double H = areaRect.height();
    const double W = areaRect.width();
    const bool vertical = !horizontalMenu;
    const double start = vertical ? rowY(index) + linksContainer->y() : rowX(index) + linksContainer->x();
    const double end = start + (vertical ? rowHeight(index) : rowWidth(index));
    const double size = vertical ? H : W;
    if (!(vertical ? revertedY : revertedX)) {
        if (end < -size)
            return -1;
        return start < 2 * size ? 0 : 1;
    }
    if (vertical) {
        if (revertedByMovieclipUI)
            return start >= 0 ? -1 : (end > -2 * size ? 0 : 1);
        return start >= size ? -1 : (end > 0 ? 0 : 1);
    }
    if (revertedByMovieclipUI)
        return start >= size ? -1 : (end > -2 * size ? 0 : 1);
    return start > 2 * size ? -1 : (end > -size ? 0 : 1);
}

void DynamicLinks::dropRow(std::size_t index)
{
    Row& row = linksInterfaceStorage[index];
    Ref<LinkItem> cell = std::move(row.cell);
    row.link = cell->myLinkData.value_or(row.link);
    row.x = cell->x();
    row.y = cell->y();
    row.width = cell->DisplayObject::width();
    row.height = cell->height();
    cell->setVisible(false);
    std::vector<Ref<DisplayObject>> leaving{cell};
    if (LinkItemButtons* buttons = cell->buttons()) {
        leaving.push_back(buttons->ref());
        Obj::remove(buttons);
    }
    Obj::remove(cell.get());
    discard(std::move(leaving));
}

bool DynamicLinks::showThempRemovedLink(int index)
{
    if (index < 0 || index >= static_cast<int>(linksInterfaceStorage.size()))
        return false;
    const auto i = static_cast<std::size_t>(index);
    if (linksInterfaceStorage[i].cell)
        return false;
    const Row old = linksInterfaceStorage[i];
    Ref<LinkItem> cell = newCell();
    linksContainer->addChild(cell);
    cell->setSize(areaRect.width(), areaRect.height());
    cell->setIndex(static_cast<unsigned>(index));
    cell->setX(old.x);
    cell->setY(old.y);
    cell->setUp(old.link);
    cell->myLinkData = old.link;
    // Laid out first as the dropped row stood, then again if the new one differs.
    DynamicLinksEvent layout(DynamicLinksEvent::UPDATE_LINKS_POSITION);
    dispatchEvent(layout);
    linksInterfaceStorage[i].cell = cell;
    const bool resized = horizontalMenu ? cell->DisplayObject::width() != old.width : cell->height() != old.height;
    if (resized)
        updateLinksPosition();
    DynamicLinksEvent added(DynamicLinksEvent::NEW_LINK_ITEM_ADDED);
    dispatchEvent(added);
    return true;
}

void DynamicLinks::updateLinksPosition(Event* e)
{
    if (e != nullptr)
        e->stopPropagation();
    const std::size_t k = linksInterfaceStorage.size();
    const std::size_t n = std::max(1u, iconsPerLine);
    const bool reversed = horizontalMenu ? revertedX : revertedY;
    if (k > 0 && reversed) {
        if (!horizontalMenu)
            placeRowY(0, -rowHeight(0) + myDeltaY0());
        else
            placeRowX(0, firstItem ? firstItem->x() - rowWidth(0) - myDeltaX0() : -rowWidth(0) + myDeltaX0());
    }
    for (std::size_t i = 1; i < k; ++i) {
        if (i % n != 0) {
            const std::size_t first = i / n * n;
            if (!horizontalMenu)
                placeRowY(i, rowY(first));
            else
                placeRowX(i, rowX(first));
            continue;
        }
        if (!horizontalMenu)
            placeRowY(i, reversed ? rowY(i - 1) - (rowHeight(i) + myDeltaY) : rowY(i - 1) + rowHeight(i - 1) + myDeltaY);
        else
            placeRowX(i, reversed ? rowX(i - 1) - (rowWidth(i) + myDeltaX) : rowX(i - 1) + rowWidth(i - 1) + myDeltaX);
    }
    if (k >= 2) {
        const std::size_t last = k - 1;
        if (!horizontalMenu)
            linksSensor->setY(reversed ? rowY(last) - myDeltaY : rowY(last) + rowHeight(last) + myDeltaY);
        else
            linksSensor->setX(reversed ? rowX(last) - myDeltaX : rowX(last) + rowWidth(last) + myDeltaX);
    }
    updateDynamicLinsBackGround();
}

} // namespace contents::displayPages
