/*
 * Keeps the title bar in step with the page by moving its timeline one frame per ENTER_FRAME,
 * backwards while the target differs from the shared current change and forwards otherwise. On
 * frame 1 takeTarget sets the new title and makes the target current, which turns the movement
 * round unless the target is home. The shared change is static, so every instance compares its own
 * target with the same one.
 */
#include "appManager/TitleManager.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>

namespace appManager {

using displayContentElemets::TextParag;
using displayContentElemets::TitleText;
using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::TitleManager)

TitleManager::TitleManager() : toEvent(std::make_shared<AppEvent>())
{
    ME.push_back(this);
    myTitle = Obj::findThisClass<TitleText>(this, true);
    if (myTitle == nullptr)
        myTitleParag = Obj::findThisClass<TextParag>(this, true);
    stop();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &TitleManager::onFrame));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &TitleManager::joined));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &TitleManager::left));
}

TitleManager::~TitleManager()
{
    left();
}

AppEvent& TitleManager::sharedEvent()
{
    if (!currentEvent)
        currentEvent = std::make_shared<AppEvent>();
    return *currentEvent;
}

void TitleManager::setUp(const AppEvent& newEvent, bool forceToRefresh)
{
    // The previous target is copied into a separate object, so the ID changed below does not alter
    // the old target itself.
    if (toEvent)
        currentEvent = std::make_shared<AppEvent>(toEvent->clone());
    // For a page with the ID "about" the shared ID becomes "about*". The two now differ, so
    // onFrame plays the title out even if the page is the same.
    if (forceToRefresh)
        sharedEvent().myID = newEvent.myID + "*";
    toEvent = newEvent.copy();
}

void TitleManager::onFrame()
{
    if (stage() == nullptr)
        return;
    // Home is a change on every frame, which holds the bar at frame 1 with an empty title.
    const bool changes = toEvent->myType == AppEvent::home || toEvent->myID != sharedEvent().myID
                         || toEvent->myType == AppEvent::refresh;
    if (!changes) {
        nextFrame();
        return;
    }
    prevFrame();
    if (currentFrame() == 1)
        takeTarget();
}

void TitleManager::takeTarget()
{
    // Cleared first, so that a target without a page record does not leave the former title
    // standing.
    setTitle(QString(""));
    if (toEvent->myType == AppEvent::home) {
        currentEvent = toEvent;
        return;
    }
    // The refresh event is given up for the current change; kept as the target, its type would
    // make onFrame play out for ever.
    if (AppEvent::isRefereshEvent(toEvent.get()))
        toEvent = currentEvent;
    else
        currentEvent = toEvent;
    if (const auto* change = dynamic_cast<const AppEventContent*>(toEvent.get()))
        setTitle(change->pageData.title);
}

void TitleManager::setTitle(const QString& text)
{
    if (myTitle != nullptr) {
        // While home is the target this is reached on every frame, and the comparison avoids
        // setting up the same text each time.
        if (myTitle->txt_txt() != nullptr && myTitle->text() != text)
            myTitle->setUp(text, isArabic, splitLargeTitles);
    } else if (myTitleParag != nullptr && myTitleParag->text() != text) {
        // Vertically centred, drawn as a picture, scrolling when too long.
        myTitleParag->setUp(text, isArabic, false, false, false, false, true, false, true, true, true, false, 0,
                            splitLargeTitles);
    }
}

void TitleManager::joined()
{
    // The constructor has already listed the manager, so this adds it only when it returns to the
    // display after left() took it out.
    if (std::find(ME.begin(), ME.end(), this) == ME.end())
        ME.push_back(this);
}

void TitleManager::left()
{
    // Entries of destroyed managers read null and are swept out along with this one.
    std::erase_if(ME, [this](const QPointer<TitleManager>& manager) { return manager == this || manager == nullptr; });
}

} // namespace appManager
