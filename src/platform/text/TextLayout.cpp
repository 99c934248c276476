/*
 * Lays a document out once, then draws it and finds characters from the result. The constructor
 * runs a LayoutBuilder that writes lines, boxes and pieces straight into the new layout and is
 * then gone; drawing and lookups only read them. Boxes and glyphs are indexed by the document's
 * characters, lines and their LineInfo by line. Positions count from the layout's own origin with
 * the first line at the gutter; scrolling is left to draw(), which shifts the lines.
 */
#include "platform/text/TextLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::text {

namespace {

// The private-use code point the shaping engine writes for dammatan.
constexpr char32_t dammatanStandIn = 0xE824;
constexpr char32_t dammatan = 0x064C;
constexpr double italicSlant = 0.2;

// Decides where a line may wrap, what is trimmed from a wrapped line's end and which characters
// widen in justified text, so these three stay in step.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0xA0);
}

}  // namespace

// Builds a TextLayout in three steps: glyphs per character, lines per
// paragraph, then positions once the field's width is known.
class LayoutBuilder {
public:
    LayoutBuilder(TextLayout& layout, const TextDocument& document, const TextFormat& emptyFormat,
                  const TextLayout::Settings& settings, const FontLibrary& fonts)
        : layout_(layout), document_(document), emptyFormat_(emptyFormat), settings_(settings), fonts_(fonts)
    {
    }

    void run()
    {
        layout_.boxes_.assign(size_t(document_.length()), std::nullopt);
        glyphs_.resize(size_t(document_.length()));
        for (int i = 0; i < document_.length(); ++i)
            glyphs_[size_t(i)] = glyphAt(i);
        for (const TextDocument::Paragraph& p : document_.paragraphs())
            breakParagraph(p);
        // Natural width needs every line broken first, and place() needs the result to align
        // lines.
        layout_.width_ = settings_.autoWidth ? naturalWidth() : settings_.width;
        double top = TextLayout::gutter;
        for (size_t i = 0; i < layout_.lines_.size(); ++i) {
            TextLayout::Line& line = layout_.lines_[i];
            line.top = top;
            top += line.metrics.height();
            // Writes line.top into boxes and baselines, so the top has to be set before.
            place(int(i));
            layout_.textWidth_ = std::max(layout_.textWidth_, line.metrics.width);
        }
    }

private:
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
        int face = -1;  // -1: no font has it; drawn as nothing and given no box
    };
    struct LineInfo {
        bool wrapped = false;  // ended by wrapping, not by its paragraph
        bool first = false;  // first line of its paragraph
    };

    // Gives 0 for what has no glyph of its own: breaks, control characters and the low half of a
    // surrogate pair. The high half stands for the pair, so D83D DE00 yields 0x1F600 at the first
    // index and 0 at the second, which then has no advance and no box.
    char32_t codePointAt(int i) const
    {
        const QString& text = document_.text();
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i + 1]);
        if (c.isLowSurrogate() || c == TextDocument::paragraphBreak || (c.unicode() < 0x20 && c != u'\t'))
            return 0;
        if (c == u'\t')
            return U' ';
        return c.unicode() == dammatanStandIn ? dammatan : c.unicode();
    }

    Glyph glyphAt(int i)
    {
        const char32_t code = codePointAt(i);
        if (code == 0)
            return {};
        const CharFormat& format = document_.formatAt(i).character;
        // The first face that has the character wins, so fallback is decided for each character by
        // itself.
        for (int face : fonts_.facesFor(format.font))
            if (const std::optional<FontLibrary::Glyph> glyph = fonts_.glyph(face, format.size, format.bold, code))
                return {glyph->index, glyph->advance, face};
        return {};
    }

    // Line heights come from the first face alone, even where a glyph was found in a later one.
    // With no face the font is invalid and measures 0.
    QRawFont primaryFont(const CharFormat& format)
    {
        const std::vector<int>& faces = fonts_.facesFor(format.font);
        return faces.empty() ? QRawFont() : fonts_.font(faces.front(), format.size, format.bold).font;
    }

    double advance(int begin, int end) const
    {
        double sum = 0;
        for (int i = begin; i < end; ++i)
            sum += glyphs_[size_t(i)].advance;
        return sum;
    }

    // A width of 200 with margins of 10 and 10 and an indent of 20 leaves 160 less two gutters on
    // the first line and 180 less two gutters on the others. Large margins can make it negative;
    // wrapEnd() copes by still taking one character.
    double available(const ParagraphFormat& p, bool first) const
    {
        return settings_.width - 2 * TextLayout::gutter - p.leftMargin - p.rightMargin - (first ? p.indent : 0);
    }

    void breakParagraph(const TextDocument::Paragraph& p)
    {
        const ParagraphFormat& format = formatOf(p).paragraph;
        const bool wraps = settings_.wordWrap;
        int begin = p.begin;
        bool first = true;
        // Runs at least once, so an empty paragraph gets a line too. It ends because wrapEnd()
        // returns more than begin whenever text is left. The paragraph's last line is not marked
        // as wrapped.
        while (true) {
            int end = p.end;
            if (wraps)
                end = wrapEnd(begin, p.end, available(format, first));
            addLine(begin, end, p, {end < p.end, first});
            if (end >= p.end)
                break;
            begin = end;
            first = false;
        }
    }

    // Where a line starting at `begin` ends: after its last space that fits,
    // inside a word when no space fits, and never before one character.
    int wrapEnd(int begin, int end, double width) const
    {
        const QString& text = document_.text();
        double used = 0;
        int afterSpace = -1;
        for (int i = begin; i < end; ++i) {
            // A space does not end a line even when it passes the edge; the next other character
            // does. At 10 per character and a width of 50, "abc def" reaches 60 at the e and
            // breaks after the space, at 4, while "abcdefg" breaks at 5, before the f.
            if (isSpace(text[i])) {
                afterSpace = i + 1;
                used += glyphs_[size_t(i)].advance;
                continue;
            }
            used += glyphs_[size_t(i)].advance;
            if (used > width && i > begin)
                return afterSpace > begin ? afterSpace : i;
        }
        return end;
    }

    const TextFormat& formatOf(const TextDocument::Paragraph& p) const
    {
        // A paragraph of nothing but its break has that break's format, found at p.begin. Only an
        // empty last paragraph has no character to ask.
        const bool hasCharacter = p.begin < p.end || p.hasBreak;
        return hasCharacter ? document_.formatAt(p.begin) : emptyFormat_;
    }

    void addLine(int begin, int end, const TextDocument::Paragraph& p, LineInfo info)
    {
        TextLayout::Line line{begin, end, 0, {}};
        const TextFormat& paragraph = formatOf(p);
        line.metrics.leading = paragraph.paragraph.leading;
        const auto measure = [&](const CharFormat& format) {
            const QRawFont font = primaryFont(format);
            // Ascent and descent grow separately, so mixed sizes share one baseline with room for
            // the tallest and the deepest font.
            line.metrics.ascent = std::max(line.metrics.ascent, font.ascent());
            line.metrics.descent = std::max(line.metrics.descent, font.descent());
        };
        for (int i = begin; i < end; ++i)
            measure(document_.formatAt(i).character);
        // An empty line has no characters to measure but still needs a height.
        if (begin == end)
            measure(paragraph.character);
        // Both lists grow together, as a line and its info are found by the same index.
        layout_.lines_.push_back(line);
        info_.push_back(info);
    }

    // A line that holds no character, at the very end, has the empty format.
    const ParagraphFormat& paragraphAt(int index) const
    {
        return index < document_.length() ? document_.formatAt(index).paragraph : emptyFormat_.paragraph;
    }

    // The line's width without the spaces it was wrapped after.
    int visibleEnd(int lineIndex) const
    {
        const TextLayout::Line& line = layout_.lines_[size_t(lineIndex)];
        int end = line.end;
        // A line "abc " that wrapped after its space ends at 3 here, so the space does not push
        // right-aligned or centred text aside. Spaces that end a paragraph do count.
        if (info_[size_t(lineIndex)].wrapped)
            while (end > line.begin && isSpace(document_.text()[end - 1]))
                --end;
        return end;
    }

    double naturalWidth() const
    {
        double widest = 0;
        for (size_t i = 0; i < layout_.lines_.size(); ++i) {
            const TextLayout::Line& line = layout_.lines_[i];
            const ParagraphFormat& p = paragraphAt(line.begin);
            const double indent = info_[i].first ? p.indent : 0;
            widest = std::max(widest, advance(line.begin, visibleEnd(int(i))) + p.leftMargin + p.rightMargin + indent);
        }
        return widest + 2 * TextLayout::gutter;
    }

    void place(int lineIndex)
    {
        TextLayout::Line& line = layout_.lines_[size_t(lineIndex)];
        const LineInfo info = info_[size_t(lineIndex)];
        const ParagraphFormat& p = paragraphAt(line.begin);
        const int end = visibleEnd(lineIndex);
        const double width = advance(line.begin, end);
        const double left = TextLayout::gutter + p.leftMargin + (info.first ? p.indent : 0);
        // What lies between the margins, after the indent. For a room of 100 and a line of 60,
        // Right starts 40 after left and Center 20.
        const double room = layout_.width_ - TextLayout::gutter - p.rightMargin - left;
        double x = left;
        double extraPerSpace = 0;
        switch (p.align) {
        case Align::Left: break;
        case Align::Right: x = left + room - width; break;
        case Align::Center: x = left + (room - width) / 2; break;
        case Align::Justify:
            // A paragraph's last line keeps its natural spacing. Otherwise the spare room is split
            // among the visible spaces: room 100, width 88 and three spaces give 4 each. The lower
            // bound of 0 keeps a line that is too wide from being squeezed.
            if (info.wrapped) {
                const QString& text = document_.text();
                const auto spaces = std::count_if(text.begin() + line.begin, text.begin() + end, isSpace);
                if (spaces > 0)
                    extraPerSpace = std::max(0.0, room - width) / double(spaces);
            }
            break;
        }
        line.metrics.x = x;
        line.metrics.width = width + (extraPerSpace > 0 ? room - width : 0);
        std::vector<double> positions;
        // Covers the trimmed spaces as well, so positions has an entry for each character of the
        // line, offset by line.begin.
        for (int i = line.begin; i < line.end; ++i) {
            positions.push_back(x);
            double step = glyphs_[size_t(i)].advance;
            // The box takes in the added space, so justified text has no gaps between boxes.
            if (i < end && isSpace(document_.text()[i]))
                step += extraPerSpace;
            // Characters without a glyph keep an empty box and are not found by characterAt().
            if (glyphs_[size_t(i)].face >= 0)
                layout_.boxes_[size_t(i)] =
                    QRectF(x, line.top, step, line.metrics.ascent + line.metrics.descent);
            x += step;
        }
        collect(lineIndex, positions);
    }

    // Groups the line's glyphs into runs of one font and one format.
    void collect(int lineIndex, const std::vector<double>& positions)
    {
        const TextLayout::Line& line = layout_.lines_[size_t(lineIndex)];
        const double baseline = line.top + line.metrics.ascent;
        int i = line.begin;
        while (i < line.end) {
            const Glyph& g = glyphs_[size_t(i)];
            const CharFormat& format = document_.formatAt(i).character;
            int j = i + 1;
            // The whole character format is compared, so a change of link or colour also starts a
            // new run, and draw() can use one pen and one underline for each piece.
            while (j < line.end && glyphs_[size_t(j)].face == g.face && document_.formatAt(j).character == format)
                ++j;
            if (g.face >= 0)
                addPiece(lineIndex, i, j, positions, baseline);
            i = j;
        }
    }

    void addPiece(int lineIndex, int begin, int end, const std::vector<double>& positions, double baseline)
    {
        const TextLayout::Line& line = layout_.lines_[size_t(lineIndex)];
        const CharFormat& format = document_.formatAt(begin).character;
        const FontLibrary::Choice choice = fonts_.font(glyphs_[size_t(begin)].face, format.size, format.bold);
        QList<quint32> indexes;
        QList<QPointF> points;
        indexes.reserve(end - begin);
        points.reserve(end - begin);
        for (int i = begin; i < end; ++i) {
            indexes.push_back(glyphs_[size_t(i)].index);
            points.push_back(QPointF(positions[size_t(i - line.begin)], baseline));
        }
        QGlyphRun run;
        run.setRawFont(choice.font);
        run.setGlyphIndexes(indexes);
        run.setPositions(points);
        // Measured from the last glyph's position, not by adding advances, so that spaces widened
        // inside the piece are covered by the underline.
        const double right = positions[size_t(end - 1 - line.begin)] + glyphs_[size_t(end - 1)].advance;
        layout_.pieces_.push_back(
            {lineIndex, run, positions[size_t(begin - line.begin)], right, baseline, format, choice.fakeBold});
    }

    TextLayout& layout_;
    const TextDocument& document_;
    const TextFormat& emptyFormat_;
    const TextLayout::Settings& settings_;
    const FontLibrary& fonts_;
    std::vector<Glyph> glyphs_;
    std::vector<LineInfo> info_;
};

TextLayout::TextLayout(const TextDocument& document, const TextFormat& emptyFormat, const Settings& settings,
                       const FontLibrary& fonts)
{
    LayoutBuilder(*this, document, emptyFormat, settings, fonts).run();
}

double TextLayout::textHeight() const
{
    const double total = std::accumulate(lines_.begin(), lines_.end(), 0.0,
                                         [](double sum, const Line& l) { return sum + l.metrics.height(); });
    // Leading separates lines, so the last line's is taken off: three lines of 20 with leading 5
    // make 75 - 5 = 70.
    return lines_.empty() ? 0 : total - lines_.back().metrics.leading;
}

int TextLayout::characterAt(const QPointF& point) const
{
    for (const Line& line : lines_) {
        if (point.y() < line.top || point.y() >= line.top + line.metrics.height())
            continue;
        for (int i = line.begin; i < line.end; ++i) {
            const std::optional<QRectF>& b = boxes_[size_t(i)];
            // The right edge is excluded, so a point between two boxes belongs to the second. The
            // box's height is not tested: a point in the leading below a line still finds its
            // character.
            if (b && point.x() >= b->left() && point.x() < b->right())
                return i;
        }
    }
    return -1;
}

void TextLayout::draw(QPainter& painter, int firstLine, double top) const
{
    if (firstLine < 0 || firstLine >= int(lines_.size()))
        return;
    // Brings firstLine to `top`: a line laid out at 42 and wanted at 2 shifts everything by -40.
    const double shift = top - lines_[size_t(firstLine)].top;
    // Without a clip the limit is infinite and no line below is skipped.
    const double bottom = painter.hasClipping() ? painter.clipBoundingRect().bottom() : HUGE_VAL;
    for (const Piece& piece : pieces_) {
        // Judged by the line's top, so a line cut by the lower edge is still drawn in part.
        if (piece.line < firstLine || lines_[size_t(piece.line)].top + shift > bottom)
            continue;
        const CharFormat& f = piece.format;
        const QColor color = QColor::fromRgb(QRgb(0xFF000000 | f.color));
        const double baseline = piece.baseline + shift;
        painter.save();
        painter.setPen(color);
        // Puts the origin on the baseline, so that the slant leaves the baseline in place and the
        // underline is measured from it.
        painter.translate(0, baseline);
        // A point 10 above the baseline moves 2 to the right.
        if (f.italic)
            painter.setTransform(QTransform().shear(-italicSlant, 0), true);
        // The glyph positions already hold the baseline, which the translation has added too, so
        // it is taken off once.
        const QPointF offset(0, -piece.baseline);
        painter.drawGlyphRun(offset, piece.run);
        // Bold is imitated by drawing the run twice, the second time shifted by 0.5 at size 12 and
        // by 2 at size 48.
        if (piece.fakeBold)
            painter.drawGlyphRun(offset + QPointF(std::max(0.5, f.size / 24), 0), piece.run);
        if (f.underline) {
            // Grows with the font but stays at least 1: size 12 gives 1, size 32 gives 2.
            const double thickness = std::max(1.0, f.size / 16);
            painter.fillRect(QRectF(piece.left, f.size / 12, piece.right - piece.left, thickness), color);
        }
        painter.restore();
    }
}

}  // namespace platform::text
