#pragma once

#include "platform/display/Shape.h"

#include <QPainter>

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

// A green square of 40 that counts how often it is drawn.
class CountedSquare : public platform::display::Shape {
public:
    explicit CountedSquare(double x = 0)
    {
        graphics().beginFill(0x00AA00);
        graphics().drawRect(0, 0, 40, 40);
        setX(x);
    }
    void paintContent(QPainter& painter) const override
    {
        ++draws;
        Shape::paintContent(painter);
    }
    mutable int draws = 0;
};
