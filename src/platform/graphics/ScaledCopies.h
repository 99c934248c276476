#pragma once

#include <QImage>
#include <QSize>

namespace platform::graphics {

// Pictures smoothly scaled once to the size they are shown at, so that a
// picture shown under a steady scale (the window's, a row's) is drawn one to
// one each frame instead of being smoothed again. One copy serves every
// bitmap that shows the same picture at the same size; a changed picture is
// another picture. The least recently used copies go first beyond a budget.
// For the drawing thread: each thread keeps its own.
class ScaledCopies {
public:
    static constexpr qsizetype budgetBytes = 32 * 1024 * 1024;

    // The kept copy of `picture` at `size`, or none.
    static const QImage* find(const QImage& picture, QSize size);
    // Makes and keeps one (a copy larger than the budget is made but not kept).
    static QImage make(const QImage& picture, QSize size);
};

}  // namespace platform::graphics
