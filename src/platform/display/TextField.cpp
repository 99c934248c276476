/*
 * Ties a text engine into the display tree: the engine holds the text and its box, while the node
 * repaints on the engine's changes and hands it clicks and wheel steps. Painting, bounds and hit
 * tests use the engine's box in the node's own coordinates.
 */
#include "platform/display/TextField.h"

#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/system/UrlOpener.h"

#include <QPainter>

#include <cmath>

PLATFORM_REGISTER_CLASS(platform::display::TextField)

namespace platform::display {

using events::MouseEvent;

TextField::TextField()
{
    listen();
}

TextField::TextField(const text::FontLibrary& fonts) : engine_(fonts)
{
    listen();
}

TextField::~TextField() = default;

void TextField::listen()
{
    engine_.onChange([this] { invalidateBounds(); });
    addEventListener(MouseEvent::CLICK, events::Callback([this](events::Event* e) { onClick(e); }));
    addEventListener(MouseEvent::MOUSE_WHEEL, events::Callback([this](events::Event* e) { onWheel(e); }));
}

void TextField::onClick(events::Event* event)
{
    auto* click = static_cast<MouseEvent*>(event);
    if (event->target() != this)
        return;
    if (const std::optional<text::Link> link = engine_.linkAt(QPointF(click->localX(), click->localY())))
        system::UrlOpener::open(QUrl(link->url));
}

void TextField::onWheel(events::Event* event)
{
    if (event->target() == this)
        engine_.scrollByWheel(static_cast<MouseEvent*>(event)->delta());
}

void TextField::setWidth(double w)
{
    // The engine's box is unscaled, so the wanted width is divided by the scale: 200 at scale 2 or
    // -2 gives a box 100 wide. At scale 0 the width is taken as it is, to avoid dividing by zero.
    engine_.setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, engine_.height());
}

void TextField::setHeight(double h)
{
    engine_.setSize(engine_.width(), scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

void TextField::paintContent(QPainter& painter) const
{
    engine_.draw(painter, QPointF(0, 0));
}

std::optional<QRectF> TextField::boundsThrough(const QTransform& t) const
{
    return t.mapRect(engine_.bounds());
}

bool TextField::hitsContent(QPointF localPoint) const
{
    return engine_.bounds().contains(localPoint);
}

QPainterPath TextField::fillArea(const QTransform& t) const
{
    QPainterPath area;
    area.addRect(engine_.bounds());
    // Mapping the path keeps a turned field's turned outline, where boundsThrough gives the
    // upright rectangle around it.
    return t.map(area);
}

}  // namespace platform::display
