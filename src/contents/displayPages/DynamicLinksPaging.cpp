// What the list does beyond building rows: paging at its end, links put
// before the others, the scroll memory of each page id and pull-to-reload.

#include "contents/displayPages/DynamicLinks.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "contents/displayPages/DynamicLinksEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

namespace contents::displayPages {

using contents::displayElements::TamriskPreLoader;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;
using platform::events::Callback;
using platform::events::MouseEvent;

void DynamicLinks::canGetMore(Callback youCanRequestForMore, Ref<DisplayObject> preLoaderObject)
{
    requestMore = std::move(youCanRequestForMore);
    if (!preLoaderObject && preloaderMC) {
        preLoaderObject = std::move(preloaderMC);
        Obj::remove(preLoaderObject.get());
    }
    if (!preLoaderObject)
        return;
    requestPreLoader = std::move(preLoaderObject);
    TamriskPreLoader::showIndicator(requestPreLoader.get(), false);
}

void DynamicLinks::noMoreLinks()
{
    TamriskPreLoader::showIndicator(requestPreLoader.get(), false);
    requestMore = Callback();
    requestPreLoader = make<Container>();
}

void DynamicLinks::addLink(const QList<contents::LinkData>& listOfLinks)
{
    addingLinksOver = false;
    TamriskLogger::log("extra links are : ", listOfLinks.size());
    if (!myPageData) {
        // Nothing was ever set up: the links are the list's first.
        contents::PageData first;
        first.links1 = listOfLinks;
        setUpFromScratch(first);
        return;
    }
    myPageData->links1.append(listOfLinks);
    // A set-up without links showed the no-rows clip and made no content to
    // build into: the first links added do what a set-up with links does.
    if (noLinksMC && noLinksMC->parent() == this && !myPageData->links1.isEmpty()) {
        Obj::remove(noLinksMC.get());
        createLinks();
        return;
    }
    startSensorPass();
}

void DynamicLinks::addLinkToFirs(const contents::LinkData& link)
{
    addLinksToFirs({link});
}

// The new links in their order, then the old ones: as many as the list held
// take the place of its links (the rows built show them in place), the rest
// are appended.
void DynamicLinks::addLinksToFirs(const QList<contents::LinkData>& links)
{
    if (length() == 0) {
        addLink(links);
        return;
    }
    const QList<contents::LinkData> all = links + myPageData->links1;
    const qsizetype held = myPageData->links1.size();
    contents::PageData shifted = *myPageData;
    shifted.links1 = all.mid(0, held);
    update(shifted);
    addLink(all.mid(held));
}

// The position is kept by page id alone; records without one (lists
// filled from replies) always start at the top.
void DynamicLinks::saveScrollPosition()
{
    if (!linksContainer || !myPageData || myPageData->id.isEmpty())
        return;
    scrollPosesObject.insert(myPageData->id, horizontalMenu ? linksContainer->x() : linksContainer->y());
}

void DynamicLinks::restoreScrollPosition()
{
    // A hold of an earlier set-up that no press ended must not unlock the
    // scroller of this one (a page may have frozen it).
    linksContainer->removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &DynamicLinks::unlockOnPress));
    if (!myPageData || myPageData->id.isEmpty() || !scrollPosesObject.contains(myPageData->id))
        return;
    const double value = scrollPosesObject.value(myPageData->id);
    if (!horizontalMenu) {
        linksContainer->setY(value);
        linkScroller->setAbsolutePose(revertedX ? areaRect.right() : areaRect.left(), value);
    } else {
        linksContainer->setX(value);
        linkScroller->setAbsolutePose(value, areaRect.top());
    }
    sensorPass();
    const bool away = !horizontalMenu ? (revertedY ? value > areaRect.bottom() : value < areaRect.top())
                                      : (revertedX ? value > areaRect.right() : value < areaRect.left());
    if (!away)
        return;
    linkScroller->lock(true);
    // Heard before the scroller and the rows, so the press that lets the
    // content go already drags it.
    linksContainer->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &DynamicLinks::unlockOnPress), false,
                                     std::numeric_limits<int>::max());
}

void DynamicLinks::unlockOnPress(Event*)
{
    linksContainer->removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &DynamicLinks::unlockOnPress));
    if (linkScroller)
        linkScroller->unLock();
}

void DynamicLinks::leftTheDisplay(Event*)
{
    saveScrollPosition();
    listenForReloadRelease(false);
}

void DynamicLinks::addReloadFeature(Ref<platform::display::Clip> reloadMC)
{
    if (!linksContainer || !reloadMC) {
        TamriskLogger::log("The reload clip needs a list set up first; it is not added");
        return;
    }
    reloaderMC = std::move(reloadMC);
    linksContainer->addChild(reloaderMC);
    reloaderMC->stop();
    if (!horizontalMenu) {
        reloaderMC->setX(areaRect.width() / 2);
        reloaderMC->setY(reloaderMC->DisplayObject::height() / 2 * (revertedY ? 1 : -1));
    } else {
        reloaderMC->setY(areaRect.height() / 2);
        reloaderMC->setX(reloaderMC->DisplayObject::width() / 2 * (revertedX ? 1 : -1));
    }
    updateDynamicLinsBackGround();
}

// How far the content is pulled past its start, in the clip's sizes.
double DynamicLinks::pullFraction() const
{
    const double clipHeight = reloaderMC->DisplayObject::height();
    const double clipWidth = reloaderMC->DisplayObject::width();
    double f = 0;
    if (!horizontalMenu)
        f = linksContainer->y() / (revertedY ? -clipHeight : clipHeight);
    else if (!revertedX)
        f = linksContainer->x() / clipWidth;
    else if (revertedByMovieclipUI)
        f = -linksContainer->x() / clipWidth;
    else
        f = (areaRect.width() - linksContainer->x()) / clipWidth;
    return std::isfinite(f) ? std::clamp(f, 0.0, 2.0) : 0.0;
}

void DynamicLinks::followThePull()
{
    if (!reloaderMC)
        return;
    const double f = pullFraction();
    if (f <= 0) {
        reloaderMCFrame = 1;
        reloaderMC->gotoAndStop(1);
        // Back at its start without a release (a set-up, a reset): a later
        // release is no pull.
        listenForReloadRelease(false);
        return;
    }
    reloaderMCFrame += (1 + std::floor(f * reloaderMC->totalFrames()) - reloaderMCFrame) / 4;
    reloaderMC->gotoAndStop(std::min(static_cast<int>(std::floor(reloaderMCFrame)), reloaderMC->totalFrames()));
    if (myStage)
        listenForReloadRelease(f >= 1);
}

void DynamicLinks::listenForReloadRelease(bool listen)
{
    if (!myStage)
        return;
    if (listen)
        myStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &DynamicLinks::reloadRequired));
    else
        myStage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &DynamicLinks::reloadRequired));
}

void DynamicLinks::reloadRequired(Event*)
{
    listenForReloadRelease(false);
    DynamicLinksEvent reload(DynamicLinksEvent::RELOAD_REQUIRED);
    dispatchEvent(reload);
}

} // namespace contents::displayPages
