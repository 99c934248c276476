/*
 * Reads a list's layout once and then fills, refills and measures the list. The constructor takes
 * the sample row, the area and the optional parts out of the layout and empties it. A set-up saves
 * the scroll position, clears the former rows, stores a copy of the page's record and starts
 * building; update keeps the built rows when the number of links is unchanged. The record's links1
 * and linksInterfaceStorage share their indexes, so row i shows link i.
 */
#include "contents/displayPages/DynamicLinks.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "contents/displayPages/DynamicLinksNoList.h"
#include "contents/displayPages/LinkItem.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace contents::displayPages {

using contents::displayElements::TamriskPreLoader;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;
using platform::events::Callback;
using platform::runtime::ClassRegistry;

PLATFORM_REGISTER_CLASS(contents::displayPages::DynamicLinks)

DynamicLinks::DynamicLinks()
{
    addEventListener(UPDATE_LINKS_POSITION, Callback::bind(this, &DynamicLinks::updateLinksPosition));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &DynamicLinks::rememberStage));
    // The shared gaps are copied here, so changing them later leaves the placing gaps of this list
    // alone.
    myDeltaY = deltaY;
    myDeltaX = deltaX;
    readLayout();
}

DynamicLinks::~DynamicLinks() = default;

void DynamicLinks::rememberStage(Event*)
{
    // Only the first stage is kept; it stays known after the list leaves the display.
    if (myStage == nullptr)
        myStage = stage();
}

void DynamicLinks::readLayout()
{
    DisplayObject* noRows = Obj::getAllChilds(QStringLiteral("no_link_mc"), this, true).front();
    // A clip of the marker class serves when none has the expected name.
    if (noRows == nullptr) {
        const auto marked = Obj::findAllClass(&DynamicLinksNoList::staticMetaObject, this);
        noRows = marked.empty() ? nullptr : marked.front();
    }
    if (noRows != nullptr)
        noLinksMC = noRows->ref();
    // Measured while the layout's parts are still children; after removeChildren below they would
    // no longer count.
    areaRect = getBounds(this);

    auto* sample = Obj::findThisClass<LinkItem>(this, true);
    if (sample == nullptr)
        throw QString("Dynamic manu class shouldent be empty of linkItem!");
    sampleLink = std::static_pointer_cast<LinkItem>(sample->ref());
    linkItemWidth = sample->DisplayObject::width();
    // The meta-object is that of the sample's most derived class, so new rows can be of that class
    // and not plain LinkItem.
    linkClass = sample->metaObject();
    TamriskLogger::log("link class is : ", ClassRegistry::qualifiedName(linkClass));

    if (auto* busy = Obj::findThisClass<TamriskPreLoader>(this))
        preloaderMC = busy->ref();
    // Finding sample buttons is what turns swiping on for this list.
    if (auto* buttons = Obj::findThisClass<LinkItemButtons>(this, true)) {
        linkItemButtonsWidth = buttons->DisplayObject::width();
        linkButtonClass = buttons->metaObject();
        sampleButtons = std::static_pointer_cast<LinkItemButtons>(buttons->ref());
        activeSlideButtons = true;
    }

    // The list is reversed when more than half of the area lies above the origin: with height 400,
    // a top of -300 is below -200 and reverses it, a top of -100 does not.
    if (areaRect.top() < -areaRect.height() / 2) {
        revertedY = revertedByMovieclipUI = true;
        TamriskLogger::log("*****Reverted menu activated******");
    }
    if (areaRect.left() < -areaRect.width() / 2) {
        revertedX = revertedByMovieclipUI = true;
        TamriskLogger::log("*****Reverted menu activated on horizontal mode******");
    }
    // The layout's parts stay only as references: the sample to copy, the
    // no-rows clip and the indicator to show.
    removeChildren();
    if (activeSlideButtons)
        unlockSlideButton();
    // Put back after the clearing, so the indicator is in view until the first set-up removes it.
    if (preloaderMC)
        addChild(preloaderMC);
}

const contents::PageData* DynamicLinks::pageData() const
{
    // Points into the list's own copy, whose content changes with the next set-up or update.
    return myPageData ? &*myPageData : nullptr;
}

int DynamicLinks::length() const
{
    // Counts the links of the record, not the rows built so far.
    return myPageData ? static_cast<int>(myPageData->links1.size()) : 0;
}

void DynamicLinks::set_dynamicHeigh(bool status)
{
    dynamicHeight = loadAllLinksInstantly = status;
}

double DynamicLinks::sampleWidth() const
{
    return sampleLink->DisplayObject::width();
}

double DynamicLinks::sampleHeight() const
{
    return sampleLink->height();
}

double DynamicLinks::linkItemWidths() const
{
    return sampleWidth() + deltaX;
}

double DynamicLinks::linkItemHeight() const
{
    return sampleHeight() + deltaY;
}

QRectF DynamicLinks::getLinkItemsSize() const
{
    return QRectF(0, 0, linkItemWidths(), linkItemHeight());
}

double DynamicLinks::myDeltaY0() const
{
    // The signed offset before the first row: a gap of 20 and one leading gap give 20, or -20 in a
    // list growing upward.
    return myDeltaY * MenuDirectionY() * menuFirstPosition;
}

double DynamicLinks::myDeltaX0() const
{
    return myDeltaX * MenuDirectionX() * menuFirstPosition;
}

void DynamicLinks::changeDeltaXY(double pageDeltaX, double pageDeltaY)
{
    // Not-a-number means "leave this gap"; 0 is a real value and removes the gap.
    if (!std::isnan(pageDeltaX))
        myDeltaX = pageDeltaX;
    if (!std::isnan(pageDeltaY))
        myDeltaY = pageDeltaY;
}

void DynamicLinks::setRevertList(bool value)
{
    revertedX = revertedY = value;
}

void DynamicLinks::setRevertListX(bool value)
{
    revertedX = value;
}

void DynamicLinks::setRevertListY(bool value)
{
    revertedY = value;
}

void DynamicLinks::chageHeight(double newValue)
{
    // An area drawn above the origin keeps its bottom at 0: a new height of 500 gives a top of
    // -500. A list reversed only by code keeps its top instead.
    if (revertedY && revertedByMovieclipUI) {
        areaRect.setTop(-newValue);
        areaRect.setBottom(0);
    } else {
        areaRect.setHeight(newValue);
    }
}

void DynamicLinks::setHeight(double value)
{
    chageHeight(value);
}

void DynamicLinks::setWidth(double value)
{
    areaRect.setWidth(value);
}

double DynamicLinks::width() const
{
    return areaRect.width();
}

double DynamicLinks::height() const
{
    // The area is the least height: in an area of 600, content of 900 gives 900 and content of 200
    // gives 600.
    if (dynamicHeight && linksContainer)
        return std::max(contentHeightWithoutSensor(), areaRect.height());
    return areaRect.height();
}

double DynamicLinks::contentHeightWithoutSensor() const
{
    // The container's own drawing counts as content, beside its children.
    std::optional<QRectF> content = linksContainer->hasContent()
                                        ? linksContainer->graphics().bounds(QTransform())
                                        : std::optional<QRectF>();
    for (const auto& child : linksContainer->children()) {
        if (child == linksSensor)
            continue;
        // Each child's box is brought into the container's coordinates before joining: boxes from
        // 0 to 100 and from 120 to 220 give 220, gap included. A child without bounds adds
        // nothing.
        if (const auto bounds = child->cachedBoundsThrough(child->localTransform()))
            content = content ? content->united(*bounds) : *bounds;
    }
    return content ? content->height() * linksContainer->scaleY() : 0;
}

void DynamicLinks::activateAtoScroll(double scrollSpeed)
{
    // Stored first, so the speed is kept even when there is no scroller yet.
    autoScrollSpeed = scrollSpeed;
    if (!linkScroller)
        return;
    // The sign is turned against the list's direction: a speed of 5 is passed as -5 in a normal
    // list and as 5 in a reversed one.
    if (horizontalMenu)
        linkScroller->activateAutoScroll(scrollSpeed * -MenuDirectionX(), 0);
    else
        linkScroller->activateAutoScroll(0, scrollSpeed * -MenuDirectionY());
}

void DynamicLinks::freezeScroll(bool status)
{
    isFreezed = status;
    if (!linkScroller)
        return;
    if (status)
        linkScroller->lock();
    else
        linkScroller->unLock();
}

void DynamicLinks::lockScroll(double X, double Y)
{
    linkScroller->setPose(X, Y);
    linkScroller->lock();
}

void DynamicLinks::scrollReset()
{
    linkScroller->reset();
}

void DynamicLinks::setAbsolutePose(double X, double Y)
{
    if (linkScroller)
        linkScroller->setAbsolutePose(X, Y);
}

QPointF DynamicLinks::getAbsolutePose() const
{
    return linkScroller && linksContainer ? QPointF(linksContainer->x(), linksContainer->y()) : QPointF(0, 0);
}

double DynamicLinks::getScrollPositionX() const
{
    return linksContainer ? linksContainer->x() : 0;
}

double DynamicLinks::getScrollPositionY() const
{
    return linksContainer ? linksContainer->y() : 0;
}

void DynamicLinks::addFirstDisplayElemntForTheList(Ref<DisplayObject> firstElement)
{
    // With null, the next set-up removes the former item, as it is no longer among those to keep.
    firstItem = std::move(firstElement);
}

void DynamicLinks::addLastDisplayElemntForTheList(Ref<DisplayObject> lastElement)
{
    lastItem = std::move(lastElement);
}

void DynamicLinks::setUp(const contents::PageData& pageData)
{
    setUpFromScratch(pageData);
}

void DynamicLinks::setUpOrUpdate(const contents::PageData& pageData)
{
    // Ten links replaced by ten others are updated in place; eleven cause a full set-up.
    if (myPageData && myPageData->links1.size() == pageData.links1.size())
        update(pageData);
    else
        setUpFromScratch(pageData);
}

void DynamicLinks::setUpFromScratch(const contents::PageData& pageData)
{
    // Must come before the record is replaced, while myPageData still belongs to the page whose
    // position is saved.
    saveScrollPosition();
    stopSensorPass();
    if (!requestPreLoader)
        requestPreLoader = make<Container>();
    clearForSetUp();
    myPageData = pageData;
    // An empty page with a no-rows clip builds no rows, but still gets a sensor object. Without
    // such a clip, it takes the same path as a filled page.
    if (myPageData->links1.isEmpty() && noLinksMC) {
        addChild(noLinksMC);
        if (!lastItem)
            linksSensor = make<Container>();
        else
            linksSensor = lastItem;
    } else {
        if (noLinksMC)
            Obj::remove(noLinksMC.get());
        createLinks();
    }
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &DynamicLinks::leftTheDisplay));
}

void DynamicLinks::clearForSetUp()
{
    // These references keep the removed objects alive through the clearing. A shown row may be
    // collected twice, from the storage and from the container, which only adds a reference.
    std::vector<Ref<DisplayObject>> leaving;
    for (Row& row : linksInterfaceStorage)
        if (row.cell)
            leaving.push_back(row.cell);
    linksInterfaceStorage.clear();
    firstItemIndex = -1;
    lastItemIndex = 0;
    if (!linksContainer)
        linksContainer = make<Container>();

    std::vector<DisplayObject*> keepInList;
    std::vector<DisplayObject*> keepInContainer;
    // With neither item set, both lists stay empty and everything is removed; the container itself
    // lives on through its member.
    if (firstItem || lastItem) {
        keepInList = {linksContainer.get(), linksSensor.get()};
        keepInContainer = {firstItem.get(), lastItem.get()};
    }
    for (Container* holder : {static_cast<Container*>(this), linksContainer.get()}) {
        const auto& keep = holder == this ? keepInList : keepInContainer;
        // Collected before the removal below, which could otherwise release the last reference to
        // a child.
        for (const auto& child : holder->children())
            if (std::find(keep.begin(), keep.end(), child.get()) == keep.end())
                leaving.push_back(child);
        Obj::removeAllChildBut(holder, keep);
    }
    for (const auto& gone : leaving)
        if (auto* clip = qobject_cast<Clip*>(gone.get()))
            Obj::stopAll(clip);
    discard(std::move(leaving));

    if (firstItem) {
        linksContainer->addChild(firstItem);
        // In a reversed list the item is moved back by its own size: a height of 120 gives y =
        // -120, so it grows away from the origin like the rows.
        firstItem->setX(revertedX ? -firstItem->DisplayObject::width() : 0);
        firstItem->setY(revertedY ? -firstItem->DisplayObject::height() : 0);
    }
}

void DynamicLinks::discard(std::vector<Ref<DisplayObject>> leaving)
{
    if (leaving.empty() || platform::runtime::Runtime::current() == nullptr)
        return;
    // The empty callback exists for its capture: the references are held until the clock has run
    // it. Without a runtime they are released on return.
    platform::runtime::Runtime::current()->clock().callNextTurn([held = std::move(leaving)] {});
}

void DynamicLinks::update(const contents::PageData& pageData)
{
    if (!myPageData || myPageData->links1.size() != pageData.links1.size()) {
        TamriskLogger::log("**** Update function changed to setUp function ****");
        setUpFromScratch(pageData);
        return;
    }
    myPageData = pageData;
    for (std::size_t i = 0; i < linksInterfaceStorage.size(); ++i) {
        Row& row = linksInterfaceStorage[i];
        const contents::LinkData& link = myPageData->links1.at(static_cast<qsizetype>(i));
        // Dropped rows get the new link too, since they are built anew from it when they come
        // back.
        row.link = link;
        if (!row.cell)
            continue;
        // A cell off the stage is not set up again; it only receives the new link data.
        if (row.cell->stage() != nullptr)
            row.cell->setUp(link);
        row.cell->myLinkData = link;
    }
    // Only a vertical list growing upward is laid out again here; in others a row asks for it with
    // UPDATE_LINKS_POSITION.
    if (!horizontalMenu && revertedY)
        updateLinksPosition();
}

} // namespace contents::displayPages
