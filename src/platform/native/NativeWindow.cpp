/*
 * Reads and changes the host's window, asking OverlayHost for it at each call rather than keeping
 * a pointer. Without a window, changes are ignored and queries return default values.
 */
#include "platform/native/NativeWindow.h"

#include "platform/native/OverlayHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::native {

bool NativeWindow::exists()
{
    return OverlayHost::window() != nullptr;
}

QSize NativeWindow::size()
{
    const QWidget* window = OverlayHost::window();
    return window == nullptr ? QSize() : window->size();
}

QPoint NativeWindow::position()
{
    const QWidget* window = OverlayHost::window();
    return window == nullptr ? QPoint() : window->pos();
}

void NativeWindow::resize(QSize size)
{
    if (QWidget* window = OverlayHost::window())
        window->resize(size);
}

void NativeWindow::move(QPoint position)
{
    if (QWidget* window = OverlayHost::window())
        window->move(position);
}

QSize NativeWindow::screenSize()
{
    const QWidget* window = OverlayHost::window();
    // The primary screen stands in both when there is no window and when the window has no screen.
    // That too may be null, hence the check below.
    const QScreen* screen = window != nullptr && window->screen() != nullptr ? window->screen()
                                                                              : QGuiApplication::primaryScreen();
    return screen == nullptr ? QSize() : screen->size();
}

} // namespace platform::native
