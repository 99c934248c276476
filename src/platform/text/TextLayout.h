#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/TextDocument.h"

#include <QGlyphRun>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

namespace platform::text {

struct LineMetrics {
    double x = 0;  // left edge of the line's first glyph, in field coordinates
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double height() const { return ascent + descent + leading; }
};

// A document laid out for a field: lines, the box of every character and the
// glyph runs that draw it. Each code point is one glyph at its advance, placed
// strictly left to right: the text arrives shaped and in visual order, so
// nothing is reordered, mirrored, joined or kerned here.
class TextLayout {
public:
    static constexpr double gutter = 2;  // between the field's edge and its text

    struct Settings {
        double width = 100;
        bool wordWrap = false;
        bool autoWidth = false;  // the field's width follows its text
    };
    struct Line {
        int begin;
        int end;  // exclusive; a paragraph break is not part of its line
        double top;
        LineMetrics metrics;
    };
    struct Piece {
        int line;
        QGlyphRun run;
        double left;
        double right;
        double baseline;
        CharFormat format;
        bool fakeBold;
    };

    // `emptyFormat` measures a last line that holds no character.
    TextLayout(const TextDocument& document, const TextFormat& emptyFormat, const Settings& settings,
               const FontLibrary& fonts);

    const std::vector<Line>& lines() const { return lines_; }
    const std::optional<QRectF>& box(int index) const { return boxes_[size_t(index)]; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    double textWidth() const { return textWidth_; }
    double textHeight() const;
    double width() const { return width_; }
    // The index of the character whose box holds the point, or -1.
    int characterAt(const QPointF& point) const;

    // Draws lines [firstLine, end), shifted so that the first comes at `top`.
    void draw(QPainter& painter, int firstLine, double top) const;

private:
    friend class LayoutBuilder;

    std::vector<Line> lines_;
    std::vector<std::optional<QRectF>> boxes_;
    std::vector<Piece> pieces_;
    double textWidth_ = 0;
    double width_ = 0;
};

}  // namespace platform::text
