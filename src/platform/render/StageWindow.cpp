/*
 * Ties a Qt widget to the runtime: Qt events come in, positions are turned into stage coordinates,
 * and the stage or the application object is called inside runtime_.guarded. Painting uses
 * viewTransform and input uses its inverse, so what is drawn and what is hit stay in step as long
 * as both go through it. Frame ticks reach the window through a callback that is installed for the
 * window's lifetime. Key values are translated by keyCodeFromQt before they are passed on.
 */
#include "platform/render/StageWindow.h"

#include "platform/events/Keyboard.h"
#include "platform/native/OverlayHost.h"
#include "platform/render/Renderer.h"

#include <QCloseEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>

namespace platform::render {

namespace Keyboard = events::Keyboard;

StageWindow::StageWindow(runtime::Runtime& runtime) : runtime_(runtime)
{
    // Without tracking, Qt sends move events only while a button is held, and neither hovering nor
    // the hand cursor would follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background before painting, so paintEvent has to cover the whole
    // widget; its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Only a real touch screen counts; a touch pad reports a different device type.
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            runtime_.stage().touch().setSupportsTouch(true);
    const QSizeF stage = runtime_.stage().stageSize();
    // A window that fits a usual screen, with the stage's proportions.
    resize(QSizeF(stage.width() * 0.75, stage.height() * 0.75).toSize());
    runtime_.setFrameDrawn([this] { update(); });
    native::OverlayHost::setWindow(this);
}

StageWindow::~StageWindow()
{
    // The native views are not the window's to delete.
    native::OverlayHost::setWindow(nullptr);
    // The callback captures this window and the runtime is only borrowed, so a frame tick after
    // destruction would call into a dead object.
    runtime_.setFrameDrawn(nullptr);
}

QPointF StageWindow::toStage(QPointF windowPoint) const
{
    // For a 1000x500 stage letterboxed in a 1200x1000 window the scale is 1.2 with 200 above and
    // below: window point (0, 200) gives (0, 0), and (0, 100), in the bar, gives a negative y of
    // about -83.
    return viewTransform(runtime_.stage()).inverted().map(windowPoint);
}

void StageWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The room around the design area is part of the screen: items anchored to
    // the screen's edges are drawn there, so it takes the stage colour, not bars.
    painter.fillRect(rect(), QColor(QRgb(runtime_.stage().color())));
    Renderer::renderStage(painter, runtime_.stage(), viewTransform(runtime_.stage()));
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    // The native views follow the stage, so they are moved last, when the new view size is set.
    // That size is in Qt's logical units, the same ones that the painter and the input events use.
    runtime_.guarded([&] {
        tellScreen();
        runtime_.stage().setViewSize(QSizeF(event->size()));
        native::OverlayHost::followStage();
    });
    QWidget::resizeEvent(event);
}

void StageWindow::tellScreen()
{
    const QScreen* shown = screen();
    // Without a screen the stage keeps the values it was last given.
    if (shown == nullptr)
        return;
    // Qt sizes are logical, the screen description is in device pixels: 800x600 at ratio 2 is
    // reported as 1600x1200.
    const double ratio = shown->devicePixelRatio();
    // On the desktop the window is the application's whole screen: the stage
    // is fitted into it and its edges are where anchored items go.
    const QSizeF window = QSizeF(size()) * ratio;
    const QSizeF monitor = QSizeF(shown->size()) * ratio;
    runtime_.stage().setScreen({window, monitor, shown->physicalDotsPerInch()});
}

void StageWindow::afterInput(QPointF stagePoint)
{
    // Looked up after the input has been handled, because a listener may have changed what lies
    // under the pointer.
    setCursor(runtime_.stage().handCursorAt(stagePoint) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Taken whole, so that Qt makes no pointer events of its own: the
        // stage makes them from the primary finger.
        touchEvent(static_cast<QTouchEvent*>(event));
        // A widget that does not accept TouchBegin gets no updates and no end for that touch.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void StageWindow::touchEvent(QTouchEvent* event)
{
    display::TouchInput& touch = runtime_.stage().touch();
    const bool cancelled = event->type() == QEvent::TouchCancel;
    for (const QEventPoint& point : event->points()) {
        const QPointF p = toStage(point.position());
        const int id = point.id();
        runtime_.guarded([&] {
            // A cancelled sequence ends every finger in it, so that none stays down on the stage.
            // A stationary finger matches no branch and sends nothing.
            if (cancelled || point.state() == QEventPoint::Released)
                touch.touchEnd(id, p);
            else if (point.state() == QEventPoint::Pressed)
                touch.touchBegin(id, p);
            else if (point.state() == QEventPoint::Updated)
                touch.touchMove(id, p);
        });
    }
    update();
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = toStage(event->position());
    runtime_.guarded([&] { runtime_.stage().pointerDown(p); });
    afterInput(p);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = toStage(event->position());
    runtime_.guarded([&] { runtime_.stage().pointerMove(p); });
    afterInput(p);
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = toStage(event->position());
    runtime_.guarded([&] { runtime_.stage().pointerUp(p); });
    afterInput(p);
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    const QPointF p = toStage(event->position());
    // One notch (120) is three steps, as a desktop wheel scrolls three lines.
    const int delta = event->angleDelta().y() / 40;
    // The division truncates towards zero: 120 gives 3, -120 gives -3, and anything smaller than
    // 40 either way gives 0, which is not sent.
    if (delta != 0)
        runtime_.guarded([&] { runtime_.stage().wheel(p, delta); });
    afterInput(p);
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    const unsigned code = keyCodeFromQt(event->key());
    // Keys that produce no text, such as the arrows, have character code 0; otherwise the first
    // UTF-16 unit is taken.
    const unsigned ch = event->text().isEmpty() ? 0u : event->text().at(0).unicode();
    runtime_.guarded([&] { runtime_.application().keyDown(code, ch); });
    update();
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    const unsigned code = keyCodeFromQt(event->key());
    const unsigned ch = event->text().isEmpty() ? 0u : event->text().at(0).unicode();
    runtime_.guarded([&] { runtime_.application().keyUp(code, ch); });
    update();
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    // exit() sends its event and has the listeners' answer before it returns, so the flag can be
    // read right after it. If a listener cancels, the flag is not set and the window stays open.
    runtime_.guarded([&] { runtime_.application().exit(0); });
    if (runtime_.application().exitRequested())
        event->accept();
    else
        event->ignore();
}

void StageWindow::changeEvent(QEvent* event)
{
    // Qt sends the same event for gaining and losing activation, so the current state decides.
    // Repeats do no harm, as Application ignores a call that changes nothing.
    if (event->type() == QEvent::ActivationChange)
        runtime_.guarded([&] {
            if (isActiveWindow())
                runtime_.application().activate();
            else
                runtime_.application().deactivate();
        });
    QWidget::changeEvent(event);
}

unsigned keyCodeFromQt(int qtKey)
{
    // The three range checks rely on letters, digits and function keys being consecutive in both
    // numberings: Key_C is Key_A + 2 and becomes Keyboard::A + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return Keyboard::A + unsigned(qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return Keyboard::NUMBER_0 + unsigned(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Keyboard::F1 + unsigned(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Keyboard::BACK;
    case Qt::Key_Backspace:
        return Keyboard::BACKSPACE;
    case Qt::Key_Tab:
        return Keyboard::TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Keyboard::ENTER;
    case Qt::Key_Shift:
        return Keyboard::SHIFT;
    case Qt::Key_Control:
        return Keyboard::CONTROL;
    case Qt::Key_Space:
        return Keyboard::SPACE;
    case Qt::Key_PageUp:
        return Keyboard::PAGE_UP;
    case Qt::Key_PageDown:
        return Keyboard::PAGE_DOWN;
    case Qt::Key_End:
        return Keyboard::END;
    case Qt::Key_Home:
        return Keyboard::HOME;
    case Qt::Key_Left:
        return Keyboard::LEFT;
    case Qt::Key_Up:
        return Keyboard::UP;
    case Qt::Key_Right:
        return Keyboard::RIGHT;
    case Qt::Key_Down:
        return Keyboard::DOWN;
    case Qt::Key_Delete:
        return Keyboard::DELETE;
    case Qt::Key_Menu:
        return Keyboard::MENU;
    case Qt::Key_Search:
        return Keyboard::SEARCH;
    default:
        // Other keys keep Qt's own value, which for keys without a character, such as F13, lies
        // from 0x01000000 up.
        return unsigned(qtKey);
    }
}

}  // namespace platform::render
