#pragma once

#include <QPoint>
#include <QSize>

namespace platform::native {

// The desktop window the stage is shown in, the one the native-widget host
// lays its widgets over; none in a headless run. Sizes are those of the
// window's content, in screen pixels.
class NativeWindow {
public:
    NativeWindow() = delete;

    static bool exists();
    // Zero without a window.
    static QSize size();
    static QPoint position();
    static void resize(QSize size);
    static void move(QPoint position);
    // The whole screen the window is on (the primary screen without one).
    static QSize screenSize();
};

} // namespace platform::native
