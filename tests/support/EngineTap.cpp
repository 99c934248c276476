/*
 * Sends a left press and release straight to the widget that takes input for a web engine view.
 */
#include "support/EngineTap.h"

#include "platform/web/QtWebView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebEngineView>

void tapEngine(const platform::web::QtWebView& view, QPoint at)
{
    // The view's focus proxy handles the page's input, so it must already exist here.
    QWidget* input = view.engineView()->focusProxy();
    const QPointF local(at);
    QMouseEvent press(QEvent::MouseButtonPress, local, input->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, input->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(input, &press);
    QCoreApplication::sendEvent(input, &release);
}
