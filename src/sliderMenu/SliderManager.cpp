/*
 * Keeps the registered side menus, the open side and the lock in static data that the pointer and
 * frame code share. setMenu() comes first: it binds the manager to the current stage, and until
 * then openMenu(), hide() and switchMenu() return without effect. Opening and closing mostly just
 * change currentDraggingPose; the ENTER_FRAME listener then eases the root or the clips to the
 * matching place. Lock changes go out as events to the menu buttons.
 */
#include "sliderMenu/SliderManager.h"

#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"
#include "popForm/PopMenu.h"
#include "stageManager/StageManager.h"
#include "stageManager/StageManagerEvent.h"

#include <algorithm>

namespace sliderMenu {

using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::runtime::Runtime;
using stageManager::StageManager;

namespace {

// The application's top clip: the part that holds the menu and lies
// directly on the stage (or holds everything while it is not on it yet).
platform::display::DisplayObject* topClipOf(platform::display::DisplayObject* part)
{
    while (part->parent() != nullptr && qobject_cast<platform::display::Stage*>(part->parent()) == nullptr)
        part = part->parent();
    return part;
}

// animSpeed as the program set it before the first registration scaled it.
std::optional<unsigned> unscaledAnimSpeed;

} // namespace

SliderManager::State& SliderManager::state()
{
    static State s;
    return s;
}

platform::events::EventDispatcher& SliderManager::lockDispatcher()
{
    // Lives as long as the application: buttons may still take their listeners off at exit.
    static auto* dispatcher = new platform::events::EventDispatcher;
    return *dispatcher;
}

const SliderManager::Listeners& SliderManager::listeners()
{
    // The order must follow the fields of Listeners, since the callbacks are matched by position.
    static const Listeners made{
        [](MouseEvent* e) { onPress(e); },
        [](MouseEvent* e) { onRelease(e); },
        [](MouseEvent* e) { followPointer(e); },
        [](MouseEvent* e) { onWatchedMove(e); },
        [] { stopWatching(); },
        [] { onFrame(); },
        [] { placeMenusAgain(); },
    };
    return made;
}

qint64 SliderManager::now()
{
    return Runtime::current()->clock().elapsed();
}

bool SliderManager::initialised()
{
    Runtime* runtime = Runtime::current();
    // In a new run the stage differs from the stored one, so this turns false and the next
    // setMenu() initialises again.
    return runtime != nullptr && state().myStage == &runtime->stage();
}

// Once per stage: a new stage (a new run) starts from nothing.
void SliderManager::initialise(Clip* firstMenu)
{
    State& s = state();
    const Listeners& on = listeners();
    // The pointer is null when the old stage is already destroyed, and then there is nothing to
    // take off. stopWatching() has to run before the reset below, as it reads the watching flag.
    if (s.myStage != nullptr) {
        stopWatching();
        s.myStage->removeEventListener(MouseEvent::MOUSE_DOWN, on.press);
        s.myStage->removeEventListener(MouseEvent::MOUSE_MOVE, on.follow);
        s.myStage->removeEventListener(MouseEvent::MOUSE_UP, on.release);
        s.myStage->removeEventListener(Event::ENTER_FRAME, on.frame);
    }
    s = State{};
    s.myStage = &Runtime::current()->stage();
    s.myRoot = topClipOf(firstMenu);
    // After the parts under the finger and the scrollers.
    s.myStage->addEventListener(MouseEvent::MOUSE_DOWN, on.press, false, -1);
    s.myStage->addEventListener(MouseEvent::MOUSE_MOVE, on.follow, false, -1);
    s.myStage->addEventListener(MouseEvent::MOUSE_UP, on.release, false, -1);
    s.myStage->addEventListener(Event::ENTER_FRAME, on.frame);
    // Scaling starts from the kept value so that it does not build up over stages: 2 at 60 frames
    // per second gives 4 on the first stage and 4 again on the next, not 8. The lower bound keeps
    // the frame step from dividing by zero.
    if (!unscaledAnimSpeed)
        unscaledAnimSpeed = animSpeed;
    const double p = s.myStage->frameRate() / 30;
    animSpeed = std::max(1u, static_cast<unsigned>(*unscaledAnimSpeed * p));
}

void SliderManager::setMenu(Clip* yourMenu, double deltaSlide, const QString& menuPosition, bool manageFrames,
                            bool moveTheStage, bool moveItByStageRepositioning, bool onlyFrameAnimationVar)
{
    if (yourMenu == nullptr) {
        TamriskLogger::log("The side menu has no clip: nothing is registered for ", menuPosition);
        return;
    }
    if (!initialised())
        initialise(yourMenu);
    State& s = state();
    Side* menu = side(menuPosition);
    if (menu == nullptr) {
        TamriskLogger::log("There is no side menu position called ", menuPosition);
        return;
    }
    lock_flag = true;
    moveStage = moveTheStage;
    // These flags are shared by the sides, so the latest setMenu() decides for all of them. A
    // deltaSlide of 0 forces frame animation, which in turn forces the frames to be managed.
    s.onlyFrameAnimation = onlyFrameAnimationVar || deltaSlide == 0;
    s.manageMenusFrames = manageFrames || s.onlyFrameAnimation;
    if (moveItByStageRepositioning)
        StageManager::eventDispatcher().addEventListener(stageManager::StageManagerEvent::STAGE_RESIZED,
                                                         listeners().resized);
    if (s.manageMenusFrames)
        yourMenu->stop();
    // Both horizontal sides are emptied in place, so the menu pointer still points at its slot. An
    // open horizontal side is closed too, because its clip has just been dropped.
    if (menu->horizontal()) {
        s.left = Side{LEFT_MENU};
        s.right = Side{RIGHT_MENU};
        if (!s.currentDraggingPose.isEmpty() && side(s.currentDraggingPose)->horizontal())
            s.currentDraggingPose.clear();
    }
    menu->clip = yourMenu;
    menu->size = deltaSlide;
    // The clip should stand at its closed place now, as later placements are worked out from this
    // position.
    menu->p0 = QPointF(yourMenu->x(), yourMenu->y());
    menu->p = menu->p0;
    // Registration ends unlocked, even if lock() was called before it.
    unLock();
    placeMenusAgain();
}

SliderManager::Side* SliderManager::side(const QString& name)
{
    State& s = state();
    for (Side* menu : {&s.left, &s.top, &s.right, &s.bottom})
        if (menu->name == name)
            return menu;
    return nullptr;
}

SliderManager::Side* SliderManager::openSide()
{
    return state().currentDraggingPose.isEmpty() ? nullptr : side(state().currentDraggingPose);
}

bool SliderManager::horizontalRegistered()
{
    return state().left.registered() || state().right.registered();
}

bool SliderManager::verticalRegistered()
{
    return state().top.registered() || state().bottom.registered();
}

// The rest places on this screen, from how far it exceeds the design size.
void SliderManager::placeMenusAgain()
{
    State& s = state();
    const QRectF delta = StageManager::stageDelta();
    const double dw = delta.width() / 2;
    const double dh = delta.height() / 2;
    // On a stage 40 wider and 100 higher than the design, dw is 20 and dh is 50: the right menu
    // moves by (20, -50), the left and top ones by (-20, -50) and the bottom one by (-20, 50).
    s.right.p = s.right.p0 + QPointF(dw, -dh);
    s.left.p = s.left.p0 + QPointF(-dw, -dh);
    s.top.p = s.top.p0 + QPointF(-dw, -dh);
    s.bottom.p = s.bottom.p0 + QPointF(-dw, dh);
}

void SliderManager::openMenu(const QString& MenuDirection)
{
    if (popForm::PopMenu::isOpen() || !initialised())
        return;
    // The lock is lifted even if no registered menu is found below.
    unLock();
    State& s = state();
    const Side* menu = nullptr;
    if (MenuDirection.isEmpty()) {
        for (const Side* registered : {&s.left, &s.right, &s.top, &s.bottom})
            if (registered->registered()) {
                menu = registered;
                break;
            }
    } else {
        menu = side(MenuDirection);
    }
    if (menu == nullptr || !menu->registered())
        return;
    // Without a drag start, targetOffset() aims at the full menu size and not at the finger.
    s.mouseFirstPose.reset();
    s.currentDraggingPose = menu->name;
}

void SliderManager::hide(bool instanceHide)
{
    if (!initialised())
        return;
    State& s = state();
    s.mouseFirstPose.reset();
    s.currentDraggingPose.clear();
    if (!instanceHide)
        return;
    // At speed 1 a single frame step covers the whole remaining distance: a root at x 200 with
    // target 0 lands on 0.
    const unsigned speed = animSpeed;
    animSpeed = 1;
    onFrame();
    animSpeed = speed;
}

bool SliderManager::isOpen()
{
    return initialised() && !state().currentDraggingPose.isEmpty();
}

void SliderManager::switchMenu(const QString& MenuDirection)
{
    if (!initialised())
        return;
    unLock();
    State& s = state();
    s.mouseFirstPose.reset();
    const Side* menu = side(MenuDirection);
    // Naming the open side closes it, naming another registered side switches straight over, and
    // an unregistered one leaves the open side as it was.
    if (s.currentDraggingPose == MenuDirection)
        s.currentDraggingPose.clear();
    else if (menu != nullptr && menu->registered())
        s.currentDraggingPose = MenuDirection;
}

void SliderManager::lock(bool closeBeforLock)
{
    if (closeBeforLock)
        hide();
    // An eased closing goes on after this, because the frame step does not look at the flag.
    lock_flag = true;
    Event closed(CLOSE);
    lockDispatcher().dispatchEvent(closed);
}

void SliderManager::unLock()
{
    lock_flag = false;
    Event opened(OPEN);
    lockDispatcher().dispatchEvent(opened);
}

void SliderManager::doNotActOnThisObject(DisplayObject* excludedObject)
{
    if (excludedObject == nullptr || !initialised())
        return;
    // The two lists are matched by index, so they must grow together. keepExcluded() subtracts the
    // root's offset: an object noted at x 10 is put at -50 while the root is at 60.
    state().excludesList.emplace_back(excludedObject);
    state().excludesPose.emplace_back(excludedObject->x(), excludedObject->y());
}

void SliderManager::closeOnNextTurn()
{
    // Waiting a turn lets the rest of the release handling still find the menu open.
    Runtime::current()->clock().callNextTurn([] { hide(); });
}

} // namespace sliderMenu
