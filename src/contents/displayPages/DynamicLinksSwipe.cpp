// Swipe buttons: a row of a vertical list dragged to the left uncovers the
// buttons of the list's sample buttons beneath it.

#include "contents/displayPages/DynamicLinks.h"

#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "contents/displayPages/LinkItem.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace contents::displayPages {

using platform::display::Ref;
using platform::events::Callback;
using platform::events::MouseEvent;

void DynamicLinks::lockSlideButton()
{
    removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &DynamicLinks::controllMouseSlide));
}

void DynamicLinks::unlockSlideButton()
{
    addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &DynamicLinks::controllMouseSlide));
}

QPointF DynamicLinks::onContent(const MouseEvent& e) const
{
    return linksContainer->globalToLocal(e.stagePoint());
}

// Each row is compared in turn, so in a row of several cells the last cell
// whose height holds the press is the one pressed.
void DynamicLinks::controllMouseSlide(MouseEvent* e)
{
    if (horizontalMenu || !linksContainer || !myPageData)
        return;
    TamriskLogger::log("Mouse clicked");
    const QPointF at = onContent(*e);
    for (std::size_t i = 0; i < linksInterfaceStorage.size(); ++i) {
        LinkItem* cell = linksInterfaceStorage[i].cell.get();
        if (cell == nullptr)
            continue;
        if (!(cell->y() < at.y() && at.y() < cell->y() + cell->height())) {
            cell->slideHorizontal(0, 0, true);
            continue;
        }
        draggableLinkItem = cell;
        mouseFirstPose = at.x();
        if (cell->x() < at.x() && at.x() < cell->x() + cell->DisplayObject::width()) {
            if (cell->buttons() == nullptr)
                giveButtons(*cell, i);
            listenToTheSwipe(true);
            TamriskLogger::log("Item founded");
        } else {
            // The press is beside the slid row, on its buttons.
            TamriskLogger::log("Item si already open");
        }
    }
}

// Right-aligned beneath the row, where it first stood.
void DynamicLinks::giveButtons(LinkItem& cell, std::size_t index)
{
    const std::shared_ptr<QObject> made = platform::runtime::ClassRegistry::newInstanceOf(sampleButtons.get());
    auto* buttons = qobject_cast<LinkItemButtons*>(made.get());
    if (buttons == nullptr) {
        TamriskLogger::log("The list cannot make swipe buttons of the class ",
                           platform::runtime::ClassRegistry::qualifiedName(linkButtonClass));
        return;
    }
    buttons->setUp(myPageData->links1.at(static_cast<qsizetype>(index)));
    buttonsContainer->addChild(Ref<LinkItemButtons>(made, buttons));
    buttons->setY(cell.restY());
    buttons->setX(cell.restX() + cell.DisplayObject::width() - linkItemButtonsWidth);
    cell.setButtons(buttons);
}

void DynamicLinks::listenToTheSwipe(bool listen)
{
    if (!myStage)
        return;
    if (listen) {
        myStage->addEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &DynamicLinks::controllsliding));
        myStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &DynamicLinks::canselSliding));
    } else {
        myStage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &DynamicLinks::controllsliding));
        myStage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &DynamicLinks::canselSliding));
    }
}

// The platform redraws after every pointer event, so the row shows where it
// was slid to at once.
void DynamicLinks::controllsliding(MouseEvent* e)
{
    if (!draggableLinkItem)
        return;
    const double x = onContent(*e).x();
    const bool inRange = !linkScroller || linkScroller->isInRange();
    if (x < mouseFirstPose - mouseDeltaToSlide && inRange) {
        draggableLinkItem->slideHorizontal((x - mouseFirstPose + mouseDeltaToSlide) / linkItemButtonsWidth,
                                           linkItemButtonsWidth);
        if (linkScroller)
            linkScroller->lock(true);
    } else {
        draggableLinkItem->slideHorizontal(0, 0, true);
    }
}

void DynamicLinks::canselSliding(MouseEvent* e)
{
    listenToTheSwipe(false);
    if (draggableLinkItem) {
        if (onContent(*e).x() < mouseFirstPose - 2 * mouseDeltaToSlide)
            draggableLinkItem->slideHorizontal(-1, linkItemButtonsWidth, true);
        else
            draggableLinkItem->slideHorizontal(0, 0, true);
    }
    draggableLinkItem = nullptr;
    mouseFirstPose = 0;
}

} // namespace contents::displayPages
