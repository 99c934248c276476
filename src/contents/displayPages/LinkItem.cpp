/*
 * Runs one row of a list: it fills the picture and text from a link, slides the row sideways off
 * its swipe buttons and turns a tap into an opened address or an AppEventContent event. setX and
 * setY record the rest place (X0, Y0) and the target (Xn, Yn); slideHorizontal changes the target
 * but not the rest place, and frame handlers ease the row toward it. A tap counts only when a link
 * is set and the row is at rest. A scroll lock takes the tap listener away until the turn after
 * the release.
 */
#include "contents/displayPages/LinkItem.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/Image.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace contents::displayPages {

using appManager::displayContentElemets::Image;
using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(contents::displayPages::LinkItem)

LinkItem::LinkItem() : LinkItem(false, true) {}

// Without searchForElements the picture and text members are not looked up here, and setUp skips
// those that are null. With mouseChildAccept false, touches go to the row itself and not to its
// children.
LinkItem::LinkItem(bool mouseChildAccept, bool searchForElements)
{
    setHandCursor(true);
    if (searchForElements)
        findParts();
    setTouchChildren(mouseChildAccept);
    listenForTaps();
    addEventListener(ScrollVQ::LOCK_SCROLL_TILL_MOUSE_UP,
                     Callback::bind(this, &LinkItem::stopClickAcceptingAfterScroll));
    // The timeline shows how far the row is slid, so it is held on its first frame until setAnim
    // picks another.
    gotoAndStop(1);
}

LinkItem::~LinkItem()
{
    // The stage outlives the row and would otherwise keep a callback to a destroyed object if the
    // row goes away between a scroll lock and its release.
    if (releaseStage)
        releaseStage->removeEventListener(MouseEvent::MOUSE_UP,
                                          Callback::bind(this, &LinkItem::startClckAcceptingAfterScroll));
}

// One picture anywhere in the row is its picture; of several, only one
// standing directly in the row is.
void LinkItem::findParts()
{
    const auto images = Obj::findAllClass(&Image::staticMetaObject, this);
    if (images.size() == 1)
        myImage = static_cast<Image*>(images.front());
    else if (images.size() > 1)
        myImage = Obj::findThisClass<Image>(this);
    myTitle = Obj::findThisClass<TitleText>(this);
    myParag = Obj::findThisClass<TextParag>(this);
}

void LinkItem::listenForTaps()
{
    addEventListener(MouseEvent::CLICK, Callback::bind(this, &LinkItem::imSelected));
}

void LinkItem::stopClickAcceptingAfterScroll(Event*)
{
    platform::display::Stage* onStage = stage();
    if (onStage == nullptr)
        return;
    removeEventListener(MouseEvent::CLICK, Callback::bind(this, &LinkItem::imSelected));
    // Remembered because the row may have left the display by the time of the release, when
    // stage() could no longer give the stage to unsubscribe from.
    releaseStage = onStage;
    onStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &LinkItem::startClckAcceptingAfterScroll));
}

// The release is heard before the tap it makes, so taps come back only on
// the next turn, after that tap has gone by.
void LinkItem::startClckAcceptingAfterScroll(Event*)
{
    if (releaseStage)
        releaseStage->removeEventListener(MouseEvent::MOUSE_UP,
                                          Callback::bind(this, &LinkItem::startClckAcceptingAfterScroll));
    releaseStage = nullptr;
    platform::runtime::callNextTurn(Callback::bind(this, &LinkItem::listenForTaps));
}

void LinkItem::slideHorizontal(double precent, double deltaW, bool animateIt)
{
    if (myButtons)
        myButtons->setAnimate(precent);
    setAnim(precent);
    Xn = X0 + std::clamp(precent, -1.0, 1.0) * deltaW;
    if (!animateIt) {
        Clip::setX(Xn);
        return;
    }
    // The frame listener is added once and then follows whatever Xn later calls set.
    if (!animatorActivated) {
        animatorActivated = true;
        addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItem::animateSliding));
    }
}

void LinkItem::setAnim(double precent)
{
    visibleFrame = frameOfSlide(precent, totalFrames());
    if (!slideAnimationActivated && totalFrames() > 1) {
        addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItem::animate));
        addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItem::unLoadTheAnimation));
    }
    // Set for a row with a single frame too: atRest reads it as a sign that the row has been slid,
    // not that a timeline is running.
    slideAnimationActivated = true;
    TamriskLogger::log("precent : ", precent);
}

void LinkItem::unLoadTheAnimation(Event*)
{
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItem::animate));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItem::unLoadTheAnimation));
}

void LinkItem::animate(Event*)
{
    easeTimeline(*this, frameHandler, visibleFrame);
}

void LinkItem::slideVertical(double, double)
{
    throw QString("Not completed yet");
}

// The display object's own setters: the rest place and the target stay.
void LinkItem::animateSliding(Event*)
{
    // Each frame covers a fifth of the distance left: from 0 toward -120 the row goes to -24, then
    // -43.2. It closes in without landing exactly, which is why atRest allows a difference below
    // 1.
    Clip::setX(x() + (Xn - x()) / 5);
    Clip::setY(y() + (Yn - y()) / 5);
}

void LinkItem::setX(double value)
{
    // Only the first placing sets the rest place; later ones move the row and its target and leave
    // X0 alone.
    if (std::isnan(X0))
        X0 = value;
    Xn = value;
    Clip::setX(value);
}

void LinkItem::setY(double value)
{
    if (std::isnan(Y0))
        Y0 = value;
    Yn = value;
    Clip::setY(value);
}

// Does not resize the row: it only records the area offered by the list, which is the whole list
// area and not the row's share.
void LinkItem::setSize(double Width, double Height)
{
    myParentWidth = Width;
    myParentHeight = Height;
}

void LinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    setHandCursor(true);
    if (myImage)
        myImage->setUp(linkData.iconURL);
    // The paragraph gets the name only in a row without a title.
    if (myTitle)
        myTitle->setUp(linkData.name);
    else if (myParag)
        myParag->setUp(linkData.name, true, alignVariabel);
}

// A row that was never slid is at rest. After a slide the target must be back at X0 and the row
// within 1 of it: with X0 at 10, x at 9.4 passes once Xn is 10, but an open row with Xn at -110
// does not. A row not yet placed (NaN) and a target of exactly 0 pass as well.
bool LinkItem::atRest() const
{
    return !slideAnimationActivated || (std::abs(x() - X0) < 1 && Xn == X0) || std::isnan(Xn) || std::isnan(X0)
           || Xn == 0;
}

// Rows carry names, mobiles and addresses in their dynamic data: the log
// names the link by its id and place only.
void LinkItem::imSelected(Event*)
{
    TamriskLogger::log("Im selected", myLinkData ? myLinkData->id : QString(""), myIndex, x(), X0, Xn);
    // activateClick reads myLinkData unchecked, so the test for a link has to stay ahead of it. A
    // link with neither an id nor dynamic data does nothing when tapped.
    if (!myLinkData || (myLinkData->id.isEmpty() && !myLinkData->dynamicData.isValid()) || !atRest())
        return;
    activateClick();
}

// Only an address that starts exactly so leaves the application; the
// opener refuses the schemes it does not allow.
void LinkItem::activateClick()
{
    const QString& id = myLinkData->id;
    // The "http" prefix covers https as well. An opened address returns early and sends no event.
    if (id.startsWith(QStringLiteral("http")) || id.startsWith(QStringLiteral("mailto"))) {
        platform::system::UrlOpener::open(QUrl(id));
        return;
    }
    appManager::AppEventContent change(*myLinkData);
    dispatchEvent(change);
}

// The list's layout takes a row's height from here, but its width from DisplayObject::width().
double LinkItem::height() const
{
    return Clip::height();
}

} // namespace contents::displayPages
