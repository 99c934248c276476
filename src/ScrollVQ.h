#pragma once

#include "ScrollVQEvent.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <deque>
#include <limits>
#include <optional>

namespace platform::events {
class MouseEvent;
}

// Makes one display object, the content, scroll inside a fixed rectangle, the
// mask, by touch drag with fling, by the wheel and by calls. The motion is
// stepped once per frame tick and on every followed pointer move: the content
// follows the finger one to one, coasts with friction after the release,
// springs back from past an edge, may settle on pages and may drift on its
// own. The constants are per frame, scaled once by the frame rate over 30.
//
// Nested scrollers hand one drag to exactly one of them through the events of
// ScrollVQEvent; the one that takes it raises a transparent click catcher
// over its mask, so nothing under the finger gets a tap from that press.
//
// A scroller is not a display node: it adds its mask, click catcher and bars
// to the content's parent and moves the content by its x and y. The content
// owns it (as a child object) until unLoad, after which it is released on the
// next turn; it never frees the content. Keep a QPointer to call it later.
class ScrollVQ : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    using DisplayObject = platform::display::DisplayObject;
    using Event = platform::events::Event;

    static inline const QString LOCK_SCROLL_TILL_MOUSE_UP = QStringLiteral("LOCK_SCROLL_TILL_MOUSE_UP");
    static inline const QString UN_LOCK_SCROLL = QStringLiteral("UN_LOCK_SCROLL");
    static inline const QString THEMP_LOCK = QStringLiteral("THEMP_LOCK");

    // Class-wide settings, read when a scroller is built, set up or stepped.
    static inline bool ScrollEffect = false;
    static inline bool fadeTheCursel = true;
    static inline double cursolAlpha = 0.1;
    static inline unsigned cursolCollor = 0x000000;
    static inline double currselW = 4;
    static inline double currselRound = 4;
    static inline double currselMargin = 1;
    static inline double fadeDimension = 20;
    // Pointer distance after which a drag takes the drag lock; every
    // scroller's first set-up rewrites it for the frame rate.
    static inline double minScrollToLock = 20;

    // The mask area is in the content's parent's coordinates, the target area
    // in the content's own; without one the content's measured size is used
    // and an axis that is not free stays locked.
    ScrollVQ(DisplayObject* target, const QRectF& maskArea, std::optional<QRectF> targetArea = std::nullopt,
             bool FreeScrollOnTarget_TD = false, bool FreeScrollOnTarget_LR = false, bool activeEffect = true,
             bool RevertY = false, bool RevertX = false, double stepSize = 0,
             std::optional<bool> forceScrollEffectBoolean = std::nullopt, bool fadeEdges = false);
    ~ScrollVQ() override;

    static constexpr double keep = std::numeric_limits<double>::quiet_NaN();

    // From now on a free vertical axis runs from the content's origin to the
    // foot of its shown parts plus that room, so a part that is hidden or
    // shown later changes how far the content scrolls. The content's
    // background, which catches the drags between the parts, is left out of
    // the foot and stretched to it.
    void followShownFoot(double room, DisplayObject* background = nullptr);
    // Stops and puts the content at its start.
    void reset();
    // Both speeds 0; a drag in progress ends without a fling.
    void stopFloat();
    // The content at this offset from the mask's corner (NaN keeps an axis).
    void setPose(double X = keep, double Y = keep);
    // The content rectangle's corner here, in the parent's coordinates.
    void setAbsolutePose(double X = keep, double Y = keep);
    void stepSlide(double VX = 0, double VY = 0);
    // Px per frame, while the content exceeds the mask by more than minAreaToAutoScroll.
    void activateAutoScroll(double scrollSpeedX = 0, double scrollSpeedY = 0);
    // Stops and freezes; with true, the next press unlocks.
    void lock(bool unlockOnFirstClick = false);
    void unLock(Event* e = nullptr);
    // Freezes without stopping.
    void thempLock();
    // Detaches for good: mask, catcher and bars go, the content stays where it is.
    void unLoad(Event* e = nullptr);
    void unMask();
    bool isInRange() const;
    bool freeToScrollTD() const;
    bool freeToScrollLR() const;
    double floatPrecentX() const { return horizontal_.precent; }
    double floatPrecentY() const { return vertical_.precent; }
    // Move the whole scroller on that axis, back to its start there.
    void setX(double x);
    void setY(double y);

    static void showScrollEfect(bool value = true) { ScrollEffect = value; }
    static bool lastScrollEffect() { return ScrollEffect; }

    // Motion constants; the first set-up scales the first nine by the frame rate.
    double mu = 0.94;
    double slowDownToStopMu = 0.8;
    double mu2 = 0.4;
    double floatBackSpeed_free = 10;
    double minAvailableScroll = 20;
    unsigned minSpeedToUnlock = 0;
    double mouseWheelSpeed = 8;
    double fadeInSpeed = 0.25;
    double fadeOutSpeed = 0.1;
    double minV = 4;
    double stepMinSpeed = 5;
    double stepVF = 10;
    double stepVF2 = 10;
    double stepVMu = 0.7;
    double stepVMu2 = 0.9;
    double maxDelayToSave = 100;
    double scrollEffectDelta = 100;
    double minAreaToAutoScroll = 100;
    double acceptableDelta = 1;
    // The opening nudge even while ScrollEffect is off.
    bool forseScrollEffect = false;

    // What the scroller stands at, for its owners.
    double velocityX() const { return horizontal_.V; }
    double velocityY() const { return vertical_.V; }
    QRectF maskRect() const;
    QRectF targetRect() const;
    bool isLocked() const { return scrollLock; }
    bool dragging() const { return isScrolling; }
    // Whether this scroller holds the drag lock (its click catcher is up).
    bool holdsDragLock() const { return !MouseLockAvailable(); }
    platform::display::Shape* scrollerMask() const { return scrollerMask_.get(); }
    platform::display::Container* mouseLocker() const { return mouseLocker_.get(); }
    platform::display::Shape* curselLeftRight() const { return horizontal_.cursel.get(); }
    platform::display::Shape* curselTopDown() const { return vertical_.cursel.get(); }

private:
    static inline const QString KILL_OLD_SCROLLER = QStringLiteral("KILL_OLD_SCROLLER");

    // A stretch of one axis: where it starts and how long it is.
    struct Span {
        double start = 0;
        double size = 0;
        double end() const { return start + size; }
    };
    // What the scroller keeps per axis.
    struct Axis {
        explicit Axis(bool isHorizontal) : horizontal(isHorizontal) {}
        const bool horizontal;
        Span mask;
        // The content rectangle; in reverted mode its start is the content's far edge.
        Span target;
        // How far the content's origin lies inside its rectangle.
        double firstPose = 0;
        double V = 0;
        bool unLocked = false;
        bool freeScroll = false;
        bool revert = false;
        double autoScrollSpeed = 0;
        double precent = 0;
        // Where the scroller last put the content on this axis, none before
        // the first time: the content found elsewhere was moved from outside.
        std::optional<double> put;
        // The bar, its travel and the content size it was last drawn for.
        platform::display::Ref<platform::display::Shape> cursel;
        double currselArea = 0;
        std::optional<double> lastSize;

        double of(QPointF point) const { return horizontal ? point.x() : point.y(); }
        bool contentExceedsMask() const { return target.size > mask.size; }
    };
    // One drag sample: the movement of each axis and when it was taken.
    struct Sample {
        double x;
        double y;
        qint64 time;
    };

    void setUp(Event* e = nullptr);
    void addListeners();
    void removeListeners();
    void startNudge();
    void scaleToFrameRate();
    // The content's drawn size in its parent's coordinates; its height the
    // shown parts' foot plus the foot room, when there is one.
    QSizeF measuredSize() const;
    double shownFoot() const;
    void stretchBackground();
    qint64 now() const;
    void putContent(Axis& axis, double position);
    void moveWhole(Axis& axis, double to);
    // Mask, catcher, bars and content by that much; the offset is kept.
    void shiftWhole(Axis& axis, double by);
    void followOutsideMoves();

    // ScrollVQDrag.cpp: the pointer, the drag and the nested-scroll protocol.
    bool canScroll(QPointF stagePoint) const;
    void onPress(platform::events::MouseEvent* e);
    void onMove(platform::events::MouseEvent* e);
    void onStageRelease(platform::events::MouseEvent* e);
    void onWheel(platform::events::MouseEvent* e);
    void onTryToScroll(Event* e);
    void release();
    void endDrag();
    void dragSample();
    double sampleOf(Axis& axis);
    void fling(Axis& axis, double meanPerFrame);
    void MouseLock();
    void swallowTheReleasesTap();
    void stopTap(Event* e);
    void forgetTap();
    void MouseUnLock();
    bool MouseLockAvailable() const;
    void lockTheScrollThillMouseUp(Event* e);
    void lockTheScrollThempurarily(Event* e);
    void scrollMeByMyChild(Event* e);

    // ScrollVQMotion.cpp: the step.
    void onFrame();
    void step(bool frameDriven);
    void measureFreeAxis(Axis& axis, double measured);
    void coast();
    void slowDownAndEdges();
    void pullBackFromEdges(Axis& axis);
    void stepPaging();
    void place();
    void placeAxis(Axis& axis);

    // ScrollVQParts.cpp: mask, click catcher and bars.
    void buildParts();
    void setMask();
    void drawCursel(Axis& axis, bool redraw);
    void setCursols(Axis& axis);
    void fadeCursel(Axis& axis, bool in);
    void setCurselsAlpha(double alpha);
    void addCursels();
    void removeCursels();
    void removeFromParent(DisplayObject* part);

    QPointer<DisplayObject> targ;
    QPointer<platform::display::Container> targParent;
    QPointer<platform::display::Stage> myStage;
    Axis horizontal_{true};
    Axis vertical_{false};
    bool areaWasMeasured = false;
    std::optional<double> footRoom;
    QPointer<DisplayObject> footBackground;
    double stepSizes = 0;
    bool fadeEdges = false;
    bool acceptSetEfectOnMe = true;

    bool isScrolling = false;
    qint64 mouseDownTime = 0;
    std::optional<QPointF> mousePose0;
    QPointF mousePose;
    // The pointer as last heard, where a sample reads it.
    QPointF pointer;
    std::deque<Sample> samples;

    bool scrollLock = false;
    bool UnlockOnFirstClick = false;
    double stepV = 0;
    bool stepBack = false;
    double absScale = 1;

    platform::display::Ref<platform::display::Shape> scrollerMask_;
    platform::display::Ref<platform::display::Container> mouseLocker_;

    bool frameRateControlledOnce = false;
    bool isSetUp = false;
    bool unloaded = false;
};
