// How the list builds its rows: the content and its sensor, the scroller,
// the sensor pass and the build step, placing a new row, the background.

#include "contents/displayPages/DynamicLinks.h"

#include "ScrollVQ.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "contents/displayPages/LinkItem.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace contents::displayPages {

using contents::displayElements::TamriskPreLoader;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;
using platform::events::Callback;

namespace {

// Drawn at alpha 0: it takes touches and gives bounds, and shows nothing.
// The list's rectangles run backward on a reversed axis.
void fillInvisible(platform::display::Graphics& graphics, const QRectF& area, unsigned colour)
{
    // On a reversed axis the width or height comes in negative: (0, 0, -300, 50) becomes x -300,
    // width 300, the same area drawn forward.
    const QRectF r = area.normalized();
    graphics.clear();
    graphics.beginFill(colour, 0);
    graphics.drawRect(r.x(), r.y(), r.width(), r.height());
    graphics.endFill();
}

} // namespace

// Expects linksContainer to exist already. The first sensorPass runs at once, so the first rows
// stand before the scroller is made. makeScroller must come before restoreScrollPosition, which
// uses linkScroller without a null check. With dynamicHeight there is neither a scroller nor a
// restored position.
void DynamicLinks::createLinks()
{
    lastGeneratedLinkIndes = 0;
    buttonsContainer = make<Container>();
    placeContainerAtStart();
    fillInvisible(linksContainer->graphics(),
                  QRectF(0, 0, areaRect.width() * MenuDirectionX(), areaRect.height() * MenuDirectionY()), 0x000000);
    addChild(linksContainer);
    // Added before any row, so that the swipe buttons put in it lie beneath the rows.
    linksContainer->addChild(buttonsContainer);
    prepareSensor();
    sensorPass();
    if (!dynamicHeight) {
        makeScroller();
        restoreScrollPosition();
    }
    addingLinksOver = false;
    startSensorPass();
}

// Content starts at the left or top edge of the area, or at the right or bottom one when
// revertedByMovieclipUI is set. A horizontal list sets only x here and leaves y as it was.
void DynamicLinks::placeContainerAtStart()
{
    linksContainer->setX(areaRect.left());
    if (!horizontalMenu)
        linksContainer->setY(areaRect.top());
    if (revertedByMovieclipUI) {
        if (horizontalMenu)
            linksContainer->setX(areaRect.right());
        else
            linksContainer->setY(areaRect.bottom());
    }
}

void DynamicLinks::prepareSensor()
{
    // The layout's lastItem serves as the sensor when there is one, so it moves along behind the
    // last row built. A sensor from an earlier set-up is kept and only put back at the start.
    if (!linksSensor)
        linksSensor = lastItem ? lastItem : make<Container>();
    // The first row starts after firstItem: in a vertical list a firstItem 60 high with myDeltaY0
    // of 10 puts the sensor at 70, and without a firstItem it starts at 10.
    if (!horizontalMenu)
        linksSensor->setY(firstItem ? firstItem->DisplayObject::height() + myDeltaY0() : myDeltaY0());
    else if (!firstItem)
        linksSensor->setX(myDeltaX0());
    else
        linksSensor->setX(revertedX ? firstItem->x() - myDeltaX0() : firstItem->DisplayObject::width() + myDeltaX0());
    // A bare container has no extent, so it gets a strip 2 units thick, drawn in the direction the
    // list grows, for wantsMoreRows to measure. It takes no touches, so it cannot catch a press
    // meant for a row.
    if (!lastItem) {
        if (auto* strip = qobject_cast<Container*>(linksSensor.get())) {
            const QRectF area = horizontalMenu
                                    ? QRectF(0, 0, 2 * MenuDirectionX(), areaRect.height() * MenuDirectionY())
                                    : QRectF(0, 0, areaRect.width() * MenuDirectionX(), 2 * MenuDirectionY());
            fillInvisible(strip->graphics(), area, 0xFF0000);
            strip->setTouchEnabled(false);
        }
    }
    linksContainer->addChild(linksSensor);
}

void DynamicLinks::makeScroller()
{
    // One step is a sample row with its gap: a height of 90 and a deltaY of 10 give 100. Without
    // showStepByStep it stays 0.
    double step = 0;
    if (showStepByStep)
        step = horizontalMenu ? sampleWidth() + deltaX : sampleHeight() + deltaY;
    const bool nudge = acceptAnimation && !revertedX && !revertedY;
    linkScroller = new ScrollVQ(linksContainer.get(), areaRect, std::nullopt, !horizontalMenu, horizontalMenu, nudge,
                                revertedY, revertedX, step, forseScrollEffect, fadeTheScroller);
    // The scroller is new, so the frozen state and the scroll speed that the list remembers have
    // to be applied to it again.
    freezeScroll(isFreezed);
    activateAtoScroll(autoScrollSpeed);
}

void DynamicLinks::startSensorPass()
{
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &DynamicLinks::onFrame));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &DynamicLinks::stopSensorPass));
}

void DynamicLinks::stopSensorPass(Event*)
{
    // Removal passes newly bound callbacks, so it relies on two binds of the same object and
    // method counting as the same listener.
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &DynamicLinks::onFrame));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &DynamicLinks::stopSensorPass));
}

void DynamicLinks::onFrame(Event*)
{
    sensorPass();
}

// One pass goes on building batches until the sensor leaves the area or no links are left, so a
// fast scroll is filled within a single frame. Once addingLinksOver is set, passes still follow
// the pull and move the window, but build nothing until addLink clears it.
void DynamicLinks::sensorPass()
{
    for (;;) {
        followThePull();
        if (!dynamicHeight)
            windowWalk();
        if (addingLinksOver || !wantsMoreRows())
            return;
        if (creatOneLink() == 0) {
            reachedTheEnd();
            return;
        }
        TamriskPreLoader::showIndicator(requestPreLoader.get(), false);
        if (linksSensor->parent() == nullptr)
            linksContainer->addChild(linksSensor);
    }
}

// Whether the sensor, the end of the built rows, lies inside the area.
bool DynamicLinks::wantsMoreRows() const
{
    // Here the position does not matter: the loop in sensorPass ends only when creatOneLink
    // returns 0, with every link built.
    if (dynamicHeight || loadAllLinksInstantly)
        return true;
    const QRectF own = linksSensor->cachedBounds().value_or(QRectF());
    // Adding the container's offset brings the sensor into the coordinates of areaRect: a sensor
    // top at 500 with the content scrolled to -100 is at 400, inside an area that ends at 480, so
    // more rows are wanted.
    const QRectF sensor = own.translated(linksSensor->x() + linksContainer->x(), linksSensor->y() + linksContainer->y());
    if (!horizontalMenu)
        return revertedY ? sensor.bottom() > areaRect.top() : sensor.top() < areaRect.bottom();
    return revertedX ? sensor.right() > areaRect.left() : sensor.left() < areaRect.right();
}

void DynamicLinks::reachedTheEnd()
{
    // Set before requestMore, because a callback that calls addLink straight away clears it again;
    // setting it afterwards would stop the new links from being built.
    addingLinksOver = true;
    linksContainer->addChild(requestPreLoader);
    if (!horizontalMenu) {
        requestPreLoader->setY(linksSensor->y());
        requestPreLoader->setX(areaRect.width() / 2);
    } else {
        requestPreLoader->setX(linksSensor->x() + requestPreLoader->DisplayObject::width() / 2);
        requestPreLoader->setY(areaRect.height() / 2);
    }
    TamriskPreLoader::showIndicator(requestPreLoader.get(), true);
    requestMore();
}

Ref<LinkItem> DynamicLinks::newCell() const
{
    const std::shared_ptr<QObject> made = platform::runtime::ClassRegistry::newInstanceOf(sampleLink.get());
    auto* cell = qobject_cast<LinkItem*>(made.get());
    // Thrown before the callers store anything, so a class that is not a LinkItem leaves
    // linksInterfaceStorage unchanged.
    if (cell == nullptr)
        throw QString("The list cannot make a row of the class ") + platform::runtime::ClassRegistry::qualifiedName(linkClass);
    return Ref<LinkItem>(made, cell);
}

// Builds one batch of up to howManyLinksGenerates() rows and returns how many it made; 0 tells
// sensorPass that the links have run out. Rows are stored in link order, so an index into
// linksInterfaceStorage is also the index into links1.
unsigned DynamicLinks::creatOneLink()
{
    const auto links = static_cast<unsigned>(myPageData->links1.size());
    unsigned made = 0;
    for (; made < howManyLinksGenerates() && lastGeneratedLinkIndes < links; ++made) {
        const contents::LinkData& link = myPageData->links1.at(lastGeneratedLinkIndes);
        Ref<LinkItem> cell = newCell();
        linksInterfaceStorage.push_back(Row{cell, link});
        cell->setIndex(lastGeneratedLinkIndes);
        const bool shown = passesCreationTest(*cell);
        if (shown) {
            linksContainer->addChild(cell);
            // The area's size is handed over before setUp, so that a row can use it while it fills
            // itself.
            cell->setSize(areaRect.width(), areaRect.height());
            cell->setUp(link);
        }
        // Also set for a row that skipped setUp, since the hidden case below reads the link back
        // from the cell.
        cell->myLinkData = link;
        createLinkOn(*cell, *linksSensor, lastGeneratedLinkIndes, iconsPerLine);
        updateDynamicLinsBackGround();
        ++lastGeneratedLinkIndes;
        if (!shown) {
            // A row made hidden keeps only its link and its place.
            Row& row = linksInterfaceStorage.back();
            // The local cell reference keeps the object alive while its place is copied. The null
            // cell marks the row as dropped, and windowWalk makes a new one once the row comes
            // into the window.
            row = Row{nullptr, *cell->myLinkData, cell->x(), cell->y(), cell->DisplayObject::width(), cell->height()};
        }
    }
    if (made > 0) {
        // Sent once for the batch, not once for each row.
        DynamicLinksEvent added(DynamicLinksEvent::NEW_LINK_ITEM_ADDED);
        dispatchEvent(added);
    }
    return made;
}

// A new cell has not been placed yet: it is tested at the top of the content.
bool DynamicLinks::passesCreationTest(const LinkItem& cell) const
{
    // Only a vertical, downward list with a fixed area can make rows hidden; the margin is two
    // area heights on either side.
    if (dynamicHeight || horizontalMenu || revertedY)
        return true;
    const double y = cell.y();
    const double H = areaRect.height();
    return y < areaRect.bottom() + 2 * H && y + sampleHeight() + deltaY > areaRect.top() - 2 * H;
}

// Cells of one line share the sensor's position, and only the cell that completes the line moves
// the sensor on, by its own size and the gap. An unfinished last line therefore leaves the sensor
// at that line's start.
void DynamicLinks::createLinkOn(LinkItem& newLink, DisplayObject& currentLinksSensor, unsigned linkIndex,
                                unsigned linkPerLine)
{
    const double n = std::max(1u, linkPerLine);
    const double c = linkIndex % std::max(1u, linkPerLine);
    const bool rowComplete = (linkIndex + 1) % std::max(1u, linkPerLine) == 0;
    const double w = newLink.DisplayObject::width();
    const double h = newLink.height();
    if (!horizontalMenu) {
        // Space left over is split into n + 1 equal gaps: three cells 100 wide in an area of 320
        // leave 20, so the gaps are 5 and the cells stand at 5, 110 and 215. With revertedX the
        // first one is mirrored to -105.
        double x = (areaRect.width() - w * n) / (n + 1) * (1 + c) + w * c;
        if (revertedX)
            x = -x - w;
        const double y = revertedY ? currentLinksSensor.y() - h : currentLinksSensor.y();
        newLink.setX(x);
        newLink.setY(y);
        if (rowComplete)
            currentLinksSensor.setY(revertedY ? y - myDeltaY : y + h + myDeltaY);
    } else {
        const double y = (areaRect.height() - h * n) / (n + 1) * (1 + c) + h * c;
        const double x = revertedX ? currentLinksSensor.x() - w : currentLinksSensor.x();
        newLink.setX(x);
        newLink.setY(y);
        if (rowComplete)
            currentLinksSensor.setX(currentLinksSensor.x() + (w + myDeltaX) * MenuDirectionX());
    }
}

void DynamicLinks::updateDynamicLinsBackGround()
{
    double N = length();
    // A short list with a reload clip still reaches about the area's
    // height, so that it can be pulled.
    if (reloaderMC)
        N = std::max(N, 1 + std::ceil(areaRect.height() / (sampleHeight() + deltaY)));
    // While creatOneLink places a row this is still that row's index, so N - B - 1 is the number
    // of rows to come: with 10 links and index 3, six sample rows are added beyond the sensor. The
    // background thus spans the estimated full length before the rows exist.
    const double B = lastGeneratedLinkIndes;
    QRectF back;
    if (!horizontalMenu)
        back = QRectF(0, 0, areaRect.width() * MenuDirectionX(),
                      linksSensor->y() + (N - B - 1) * (sampleHeight() + deltaY) * MenuDirectionY());
    else
        back = QRectF(0, 0, linksSensor->x() + (N - B - 1) * (sampleWidth() + deltaX) * MenuDirectionX(),
                      areaRect.height());
    fillInvisible(linksContainer->graphics(), back, 0x000000);
}

} // namespace contents::displayPages
