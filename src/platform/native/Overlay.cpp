/*
 * Keeps a native widget and its placeholder on the stage in step. Either setter takes one
 * rectangle and derives the other through the stage's view transform, then places both. attach()
 * and detach() show or hide the pair, while geometry may be set in either state.
 */
#include "platform/native/Overlay.h"

#include "platform/native/OverlayHost.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <QWidget>

namespace platform::native {

namespace {

display::Stage* currentStage()
{
    runtime::Runtime* runtime = runtime::Runtime::current();
    return runtime == nullptr ? nullptr : &runtime->stage();
}

QTransform stageToWindow()
{
    const display::Stage* stage = currentStage();
    // Without a running stage the identity is used, so stage and window coordinates coincide.
    return stage == nullptr ? QTransform() : render::viewTransform(*stage);
}

} // namespace

Overlay::Overlay(QWidget* widget) : widget_(widget), placeholder_(display::make<display::NativeView>())
{
    OverlayHost::enrol(this);
    placeIn(OverlayHost::window());
}

Overlay::~Overlay()
{
    detach();
    OverlayHost::withdraw(this);
    delete widget_.data();
}

void Overlay::setWindowRect(const QRect& pixels)
{
    windowRect_ = pixels;
    stageRect_ = stageToWindow().inverted().mapRect(QRectF(pixels));
    placeIn(OverlayHost::window());
    placePlaceholder();
}

void Overlay::setStageRect(const QRectF& stageRect)
{
    stageRect_ = stageRect;
    // If the view doubles the stage, (10, 5) sized 50 by 25 becomes (20, 10) sized 100 by 50;
    // toRect() rounds to whole pixels.
    windowRect_ = stageToWindow().mapRect(stageRect).toRect();
    placeIn(OverlayHost::window());
    placePlaceholder();
}

void Overlay::attach()
{
    // Attaching again keeps the order number; a detach in between earns a new one.
    if (!attached_)
        attachOrder_ = OverlayHost::nextAttachOrder();
    attached_ = true;
    placeIn(OverlayHost::window());
    placePlaceholder();
    if (display::Stage* stage = currentStage(); stage != nullptr && placeholder_->parent() != stage)
        stage->addChild(placeholder_);
}

void Overlay::detach()
{
    attached_ = false;
    if (widget_)
        widget_->hide();
    if (display::Container* parent = placeholder_->parent())
        parent->removeChild(placeholder_.get());
}

QImage Overlay::snapshot() const
{
    if (!widget_ || widget_->size().isEmpty())
        return {};
    return widget_->grab().toImage();
}

void Overlay::placeIn(QWidget* window)
{
    if (!widget_)
        return;
    // Reparenting happens only on a change of window, since setParent() hides the widget and
    // show() must follow.
    if (widget_->parentWidget() != window) {
        widget_->hide();
        widget_->setParent(window);
    }
    // Headless, the widget renders for snapshots but never reaches a screen.
    widget_->setAttribute(Qt::WA_DontShowOnScreen, window == nullptr);
    // Without a window just the size matters, as snapshot() needs one that is not empty.
    if (window != nullptr)
        widget_->setGeometry(windowRect_);
    else
        widget_->resize(windowRect_.size());
    if (!attached_) {
        widget_->hide();
        return;
    }
    widget_->show();
    if (window != nullptr)
        widget_->raise();
}

void Overlay::placePlaceholder()
{
    placeholder_->setX(stageRect_.x());
    placeholder_->setY(stageRect_.y());
    placeholder_->setViewSize(stageRect_.size());
}

} // namespace platform::native
