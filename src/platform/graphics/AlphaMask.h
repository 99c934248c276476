#pragma once

#include <QPoint>

class QImage;

namespace platform::graphics {

// A soft mask: every pixel of `content` keeps as much of itself as the mask's
// alpha at that place, the mask's top-left corner lying at `maskOrigin` in the
// content; what the mask does not cover disappears. Both are ARGB32
// premultiplied.
void applyAlphaMask(QImage& content, const QImage& mask, const QPoint& maskOrigin = {});

}  // namespace platform::graphics
