#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace platform::events {
class Event;
class MouseEvent;
}

namespace sliderMenu {

class SliderButtonSwitcher;

// Drag-to-open menus at the sides of the screen: at most one horizontal menu
// (left or right) and one each at the top and the bottom. A menu opens by a
// drag that starts in its edge zone, by a fling or by a menu button, and
// closes by a drag or fling back, a quick tap outside it or a call. Opening
// either slides the whole application (the root clip, the menu lying beside
// the visible area) or moves only the menu clip; the menu's frames may follow
// how far it is open. Everything eases by a fixed share of the remaining
// distance per frame.
class SliderManager
{
public:
    using Clip = platform::display::Clip;
    using DisplayObject = platform::display::DisplayObject;

    SliderManager() = delete;

    static inline const QString LEFT_MENU = QStringLiteral("leftMenu");
    static inline const QString RIGHT_MENU = QStringLiteral("rightMenu");
    static inline const QString TOP_MENU = QStringLiteral("topMenu");
    static inline const QString BOTTOM_MENU = QStringLiteral("bottomMenu");

    // Each frame a moving part covers 1 / animSpeed of its remaining
    // distance; scaled once by the frame rate over 30 when the first menu is
    // registered, and at least 1.
    static inline unsigned animSpeed = 2;
    // True: the root slides; false: the menu clips move. Set by every setMenu.
    static inline bool moveStage = false;

    // Registers the menu of a side, deltaSlide px deep (0: the menu only
    // plays its frames). A left or right menu replaces the horizontal menu
    // registered before.
    static void setMenu(Clip* yourMenu, double deltaSlide, const QString& menuPosition = LEFT_MENU,
                        bool manageFrames = true, bool moveTheStage = true, bool moveItByStageRepositioning = true,
                        bool onlyFrameAnimationVar = false);
    // Opens that side (none: the first registered of left, right, top,
    // bottom); nothing while a dialog is shown.
    static void openMenu(const QString& MenuDirection = QString());
    // Closes the open menu, eased, or at once.
    static void hide(bool instanceHide = false);
    // A side is open or being dragged.
    static bool isOpen();
    static void switchMenu(const QString& MenuDirection = LEFT_MENU);
    // Refuses presses and hides the menu buttons, closing first when asked.
    static void lock(bool closeBeforLock = true);
    static void unLock();
    // Keeps the object at its place on the screen while the root slides.
    static void doNotActOnThisObject(DisplayObject* excludedObject);

private:
    friend class SliderButtonSwitcher;

    // One side's menu: its clip, how far it opens, where it stood when
    // registered and where it rests on this screen.
    struct Side {
        explicit Side(QString side) : name(std::move(side)) {}
        QString name;
        QPointer<Clip> clip;
        double size = 0;
        QPointF p0;
        QPointF p;
        bool registered() const { return !clip.isNull(); }
        bool horizontal() const { return name == LEFT_MENU || name == RIGHT_MENU; }
    };
    struct State {
        QPointer<platform::display::Stage> myStage;
        QPointer<DisplayObject> myRoot;
        // In the frame loop's order.
        Side left{LEFT_MENU}, top{TOP_MENU}, right{RIGHT_MENU}, bottom{BOTTOM_MENU};
        // The open side, "" when closed; open during a drag and the easing too.
        QString currentDraggingPose;
        // Where the finger drag of the menu started; none while the menu eases.
        std::optional<QPointF> mouseFirstPose;
        QPointF tempMouseFirstPose;
        QPointF pointer;
        double firstDeltaPosition = 0;
        double deltaDraggedX = 0;
        double lastX = 0;
        qint64 lastTime = 0;
        // When a press outside the open menu happened.
        std::optional<qint64> readyToCloseMenuOnMouseUp;
        bool manageMenusFrames = false;
        bool onlyFrameAnimation = false;
        bool watching = false;
        std::vector<QPointer<DisplayObject>> excludesList;
        std::vector<QPointF> excludesPose;
    };

    static constexpr double minSpeedToActivateDrag = 20;
    static constexpr double resolution = 35;
    static constexpr qint64 quickTapMs = 200;

    static inline bool lock_flag = false;
    // What the buttons hear on their shared dispatcher.
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");
    static platform::events::EventDispatcher& lockDispatcher();

    static State& state();
    static bool initialised();
    static void initialise(Clip* firstMenu);
    static Side* side(const QString& name);
    static Side* openSide();
    static bool horizontalRegistered();
    static bool verticalRegistered();
    static void placeMenusAgain();
    static qint64 now();
    static void closeOnNextTurn();

    // SliderManagerPointer.cpp: the finger.
    static void onPress(platform::events::MouseEvent* e);
    static void onWatchedMove(platform::events::MouseEvent* e);
    static void onRelease(platform::events::MouseEvent* e);
    static void followPointer(platform::events::MouseEvent* e);
    static void startDragOrClose();
    static void startWatching();
    static void stopWatching();
    static bool outsideOpenMenu(QPointF stagePoint);
    static bool flung();
    static void settle();
    static void updateDragMeasure();

    // SliderManagerFrame.cpp: the frame step.
    static void onFrame();
    static QPointF targetOffset();
    static void slideRoot(QPointF target);
    static void showFrames(Side& menu, QPointF target);
    static void moveClip(Side& menu, QPointF target);
    static void keepExcluded();

    // The listeners, made once so that they can be taken off again.
    struct Listeners {
        platform::events::Callback press, release, follow, watch, scrollLocked, frame, resized;
    };
    static const Listeners& listeners();
};

} // namespace sliderMenu
