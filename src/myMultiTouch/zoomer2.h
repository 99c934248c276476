#pragma once

#include "myMultiTouch/TouchData.h"
#include "platform/display/Container.h"
#include "platform/events/Callback.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace platform::events {
class TouchEvent;
}

namespace myMultiTouch {

// Pinch to scale and drag to move registered containers. One set of touch
// listeners on the stage and one step per frame serve every container; each
// keeps its content covering the rectangle it was registered with.
class zoomer2
{
public:
    using Callback = platform::events::Callback;
    using Container = platform::display::Container;

    zoomer2() = delete;

    static inline const QString EVENT_ZOOM_STARTS = QStringLiteral("zoomStarted");
    static inline const QString EVENT_ZOOM_STOPED = QStringLiteral("zoomingStoped");

    static inline double maxZoom = 3;
    static inline double minZoom = 1;
    // The offset moves 1/divisor of the remaining way each frame at 30 fps.
    static inline double easingDivisor = 2;

    // Registers the target (or refreshes its entry); nothing without touch support.
    static void zoomAct(Container* target, const QRectF& monitorRectangle, const Callback& onZoomed = nullptr,
                        const Callback& onZoomEnds = nullptr, bool moveOnlyWithTwoFinger = false,
                        double MaxZoom = std::numeric_limits<double>::quiet_NaN());
    static void resetZoom(Container* target);
    static bool isSupport();
    static void LockTarget(Container* target);
    static void unLockTarget(Container* target);
    static void deactiveXMoving(bool activation = false, bool alowScale = false);
    static void deactiveYMoving(bool activation = false, bool alowScale = false);
    // Drops a registration: the container itself, or the event of its removal.
    static void unLoaded(Container* target);

    static int registeredCount() { return static_cast<int>(entries_.size()); }
    static double targetedScale(const Container* target);
    // Forgets every registration and the stage, as a new run would.
    static void forgetRun();

private:
    struct Entry {
        QPointer<Container> zoomAble;
        Callback onZoomed;
        Callback onZoomEnded;
        double currentScale = 1;
        double targetedScale = 1;
        QRectF stageRectangle;
        bool moveOnlyWithTwoFinger = false;
        QPointF firstPoint;
        double currentX = 0, currentY = 0;
        double targetX = 0, targetY = 0;
        bool lock = false;
        double myMaxZoom = 3;
    };

    // The listeners, made once so that they can be removed again.
    struct Listeners {
        Callback begin, move, end, frame, removed, deactivated;
    };
    static const Listeners& listeners();
    static void start(Container* target);
    static int indexOf(const Container* target);
    static void touchBegin(platform::events::TouchEvent* e);
    static void touchMove(platform::events::TouchEvent* e);
    static void touchEnd(platform::events::TouchEvent* e);
    static void forgetFingers();
    static void removed(platform::events::Event* e);
    static void frame();
    static void measure(double& ds, double& dx, double& dy);
    static void stepEntry(Entry& entry, double ds, double dx, double dy);
    static QRectF controlRectangle(const Entry& entry);
    static void dispatchOnStage(const QString& type);

    static inline QPointer<platform::display::Stage> myStage;
    static inline std::vector<Entry> entries_;
    static inline std::vector<TouchData> touchPoints;
    static inline int lastTouches = 0;
    static inline QPointF lastCenter{-1, 0};
    static inline double lastWidth = std::numeric_limits<double>::infinity();
    static inline bool moveX = true;
    static inline bool moveY = true;
    static inline bool scaling = true;
};

} // namespace myMultiTouch
