#pragma once

#include "platform/display/NativeView.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWidget>

namespace platform::native {

// One native Qt widget (a web view, a text entry, a video) laid over the stage
// window at a rectangle, attached (shown there) or detached (kept, unseen).
// While attached, a NativeView placeholder stands for it on the stage at the
// same place, so the display tree can tell what the widget covers.
//
// Rectangles are given in window pixels or in stage units; either is mapped to
// the other through the stage's view transform at the time it is set.
// Without a stage window (a headless run) the widget is never put on a screen:
// it only renders, for its snapshots.
class Overlay {
public:
    // Takes the widget over; it is deleted with the overlay.
    explicit Overlay(QWidget* widget);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    QWidget* widget() const { return widget_; }

    void setWindowRect(const QRect& pixels);
    void setStageRect(const QRectF& stageRect);
    QRect windowRect() const { return windowRect_; }
    QRectF stageRect() const { return stageRect_; }

    void attach();
    void detach();
    bool isAttached() const { return attached_; }
    // The attach order among all overlays: later ones lie above.
    quint64 attachOrder() const { return attachOrder_; }

    const display::Ref<display::NativeView>& placeholder() const { return placeholder_; }

    // What the widget shows now, at its own size; empty when it shows nothing.
    QImage snapshot() const;

    // Puts the widget over the window, or off every screen without one.
    void placeIn(QWidget* window);

private:
    void placePlaceholder();

    QPointer<QWidget> widget_;
    QRect windowRect_;
    QRectF stageRect_;
    bool attached_ = false;
    quint64 attachOrder_ = 0;
    display::Ref<display::NativeView> placeholder_;
};

} // namespace platform::native
