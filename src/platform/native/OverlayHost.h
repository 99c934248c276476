#pragma once

#include <QtGlobal>

#include <vector>

class QPainter;
class QWidget;

namespace platform::native {

class Overlay;

// Where native widgets go: the desktop's stage window, which registers itself
// while it exists, or nowhere in a headless run. Knows every overlay, so a
// window that comes or goes takes them along, and a headless screenshot can
// draw the attached ones.
class OverlayHost {
public:
    OverlayHost() = delete;

    // The stage window, or none; every overlay moves to the new one.
    static void setWindow(QWidget* window);
    static QWidget* window();
    // The stage now shows elsewhere in the window (it was resized): every
    // overlay goes where its stage rectangle is now, so it stays over its box.
    static void followStage();

    // The attached overlays, the lowest first.
    static std::vector<Overlay*> attached();
    // Draws each attached overlay's snapshot at its stage rectangle, through
    // the painter's transform (stage coordinates to the painter's device).
    static void paintAttached(QPainter& painter);

    // Whether a widget of an overlay that takes typed text has the keyboard
    // focus, so that keys such as Backspace are its own.
    static bool textInputHasFocus();

private:
    friend class Overlay;
    static void enrol(Overlay* overlay);
    static void withdraw(Overlay* overlay);
    static quint64 nextAttachOrder();
};

} // namespace platform::native
