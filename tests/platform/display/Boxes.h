#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

// A named container holding one filled square, which takes touches: a button.
inline platform::display::Ref<platform::display::Container> button(const QString& name, double x, double y,
                                                                   double size = 100)
{
    using namespace platform::display;
    Ref<Container> c = make<Container>();
    c->setName(name);
    c->setX(x);
    c->setY(y);
    Ref<Shape> face = make<Shape>();
    face->graphics().beginFill(0x3366CC);
    face->graphics().drawRect(0, 0, size, size);
    c->addChild(face);
    return c;
}
