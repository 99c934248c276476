#pragma once

#include "platform/display/Shape.h"

// A filled square shape standing at (x, y), as the drawing tests build stages of.
inline platform::display::Ref<platform::display::Shape> square(unsigned rgb, double x, double y, double size,
                                                               double alpha = 1)
{
    auto s = platform::display::make<platform::display::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, size, size);
    s->setX(x);
    s->setY(y);
    return s;
}
