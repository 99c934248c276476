#pragma once

class QImage;

namespace platform::graphics {

// Blurs an ARGB32 premultiplied image in place. Each pass replaces every
// pixel by the mean of the width x height box around it (for an even size the
// box reaches one further to the right or below); pixels beyond the edges
// count as transparent. Sizes of 1 or less leave that axis alone.
void boxBlur(QImage& image, int width, int height, int passes);

}  // namespace platform::graphics
