/*
 * Holds a text field's content and settings and turns them into metrics and pixels. Setters that
 * alter the look end in changedText(), changedLayout() or changedLook(); each does its own part
 * and runs the next, and the last one calls the listener. Nothing is rebuilt at that point:
 * layout() lays the text out when a metric or a drawing first asks for it, and picture() draws
 * from that layout. The layout reads the document, default format, width, wrapping, auto size and
 * password, so a setter for one of these must drop it.
 */
#include "platform/text/TextEngine.h"

#include "platform/graphics/DevicePixels.h"
#include "platform/text/HtmlReader.h"
#include "platform/text/HtmlWriter.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>

#include <cmath>

namespace platform::text {

namespace {

constexpr QChar passwordMask = u'*';
// Beyond this a cached picture costs more memory than drawing the glyphs.
constexpr int largestPicture = 4096;

QColor opaque(quint32 rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000 | rgb));
}

// Everything a picture of the shared font library is drawn from: equal looks
// draw equal pictures.
struct Look {
    // Whatever paint() or the layout reads has to be a member here, or two differing fields would
    // share one picture. The fonts are absent because sharing is limited to one library.
    TextDocument document;
    TextFormat defaultFormat;
    double width, height, scale;
    AutoSize autoSize;
    bool wordWrap, password, border, background;
    quint32 borderColor, backgroundColor;
    int scrollV;
    bool operator==(const Look&) const = default;
};

// Reading scrollV() needs the line heights, so the text is laid out even when a finished picture
// is then found.
Look lookOf(const TextEngine& e, double scale)
{
    return Look{e.document(),   e.defaultFormat(), e.width(),       e.height(),   scale,
                e.autoSize(),   e.wordWrap(),      e.password(),    e.border(),   e.background(),
                e.borderColor(), e.backgroundColor(), e.scrollV()};
}

// Equal looks hash alike although only some members count; looks that differ just in format or
// colour collide and are told apart by operator==.
size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.document.text(), look.width, look.height, look.scale);
}

struct SharedPicture {
    QImage picture;
    QRect ink;
};

// A few hundred captions and icons at most: the least recently drawn go
// beyond the budget. Each thread draws with its own.
QCache<Look, SharedPicture>& sharedPictures()
{
    // The budget is in bytes, as picture() gives the pixel size as cost: 4 MiB, or one picture of
    // 1024 by 1024 at four bytes a pixel.
    thread_local QCache<Look, SharedPicture> kept(4 * 1024 * 1024);
    return kept;
}

}  // namespace

TextEngine::TextEngine(const FontLibrary& fonts) : fonts_(fonts) {}

void TextEngine::setText(const QString& text)
{
    document_ = TextDocument(text, defaultFormat_);
    changedText();
}

void TextEngine::appendText(const QString& text)
{
    // formatAt() needs an existing index, so an empty document falls back to the default format.
    const TextFormat format = document_.isEmpty() ? defaultFormat_ : document_.formatAt(length() - 1);
    document_.append(text, format);
    changedText();
}

QString TextEngine::html() const
{
    return writeHtml(document_, defaultFormat_);
}

void TextEngine::setHtml(const QString& html)
{
    document_ = readHtml(html, defaultFormat_);
    changedText();
}

void TextEngine::setDocument(const TextDocument& document)
{
    document_ = document;
    changedText();
}

void TextEngine::setDefaultFormat(const TextFormat& format)
{
    defaultFormat_ = format;
    changedLayout();  // an empty last line is measured in it
}

void TextEngine::setFormat(const FormatChange& change, int begin, int end)
{
    document_.applyFormat(change, begin, end);
    changedLayout();
}

void TextEngine::insertFragment(int index, const TextDocument& fragment)
{
    document_.insert(index, fragment);
    changedText();
}

void TextEngine::replaceText(int begin, int end, const QString& text)
{
    // Clamped before formatAt() uses it. The new text takes the format of the first character it
    // replaces or, at the end of the text, of the character before it.
    begin = std::clamp(begin, 0, length());
    const TextFormat format = begin < length() ? document_.formatAt(begin)
                              : begin > 0     ? document_.formatAt(begin - 1)
                                              : defaultFormat_;
    document_.replace(begin, end, TextDocument(text, format));
    changedText();
}

void TextEngine::setSize(double width, double height)
{
    if (width == width_ && height == height_)
        return;
    // The layout takes no height, so a change of height alone keeps the lines and drops just the
    // picture.
    const bool widthChanged = width != width_;
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    if (widthChanged)
        changedLayout();
    else
        changedLook();
}

void TextEngine::setAutoSize(AutoSize autoSize)
{
    autoSize_ = autoSize;
    changedLayout();
}

QRectF TextEngine::bounds() const
{
    if (autoSize_ == AutoSize::None)
        return QRectF(0, 0, width_, height_);
    const double height = textHeight() + 2 * TextLayout::gutter;
    const double width = wordWrap_ ? width_ : layout().width();
    // With a set width of 100 and text 140 wide, grown is 40: x is -40 for Right, which holds the
    // right edge at 100, and -20 for Center.
    const double grown = width - width_;
    const double x = autoSize_ == AutoSize::Right ? -grown : autoSize_ == AutoSize::Center ? -grown / 2 : 0;
    return QRectF(x, 0, width, height);
}

void TextEngine::setWordWrap(bool on)
{
    wordWrap_ = on;
    changedLayout();
}

void TextEngine::setPassword(bool on)
{
    password_ = on;
    changedLayout();
}

void TextEngine::setBorder(bool on)
{
    border_ = on;
    changedLook();
}

void TextEngine::setBorderColor(quint32 color)
{
    borderColor_ = color & 0xFFFFFF;
    changedLook();
}

void TextEngine::setBackground(bool on)
{
    background_ = on;
    changedLook();
}

void TextEngine::setBackgroundColor(quint32 color)
{
    backgroundColor_ = color & 0xFFFFFF;
    changedLook();
}

LineMetrics TextEngine::lineMetrics(int line) const
{
    const auto& lines = layout().lines();
    return line >= 0 && line < int(lines.size()) ? lines[size_t(line)].metrics : LineMetrics{};
}

std::pair<int, int> TextEngine::lineRange(int line) const
{
    const auto& lines = layout().lines();
    if (line < 0 || line >= int(lines.size()))
        return {0, 0};
    return {lines[size_t(line)].begin, lines[size_t(line)].end};
}

void TextEngine::setScrollV(int line)
{
    const int clamped = std::clamp(line, 1, maxScrollV());
    if (clamped == scrollV())
        return;
    scrollV_ = clamped;
    changedLook();
}

int TextEngine::maxScrollV() const
{
    // The first line from which the rest fits; the last line needs no leading.
    const auto& lines = layout().lines();
    const double visible = bounds().height() - 2 * TextLayout::gutter;
    int first = int(lines.size());
    if (first == 0)
        return 1;
    double used = lines.back().metrics.ascent + lines.back().metrics.descent;
    while (first > 1) {
        const double more = used + lines[size_t(first - 2)].metrics.height();
        // The tolerance keeps rounding from making an auto-sized field, whose height is the sum of
        // these lines, scroll.
        if (more > visible + 1e-9)
            break;
        used = more;
        --first;
    }
    return first;
}

int TextEngine::scrollV() const
{
    // Clamped on each read, so text that shrinks needs no correction of the stored line.
    return std::clamp(scrollV_, 1, maxScrollV());
}

int TextEngine::bottomScrollV() const
{
    const auto& lines = layout().lines();
    const double visible = bounds().height() - 2 * TextLayout::gutter;
    double used = 0;
    const int first = scrollV();
    int last = first;
    for (int i = first - 1; i < int(lines.size()); ++i) {
        // Leading is added only after the test, so it matters just between lines. With 60 visible
        // and lines of 20 plus leading 5, the sums tested are 20, 45 and 70: two lines show.
        used += lines[size_t(i)].metrics.ascent + lines[size_t(i)].metrics.descent;
        if (used > visible + 1e-9)
            break;
        last = i + 1;
        used += lines[size_t(i)].metrics.leading;
    }
    return last;
}

bool TextEngine::scrollByWheel(int delta)
{
    if (!mouseWheelEnabled_)
        return false;
    // A positive delta moves towards the top; a turn that is clamped at either end still returns
    // true.
    setScrollV(scrollV() - delta);
    return true;
}

std::optional<QRectF> TextEngine::characterBox(int index) const
{
    if (!embedFonts_ || index < 0 || index >= length())
        return std::nullopt;
    if (!fonts_.isEmbedded(document_.formatAt(index).character.font))
        return std::nullopt;
    return layout().box(index);
}

int TextEngine::characterAt(const QPointF& point) const
{
    const auto& lines = layout().lines();
    if (lines.empty())
        return -1;
    // Takes the point from the scrolled view into the layout: with lines of 20 and the third on
    // top, scrolled is 40. Subtracting the corner of bounds() undoes the shift of a centred or
    // right-anchored field.
    const double scrolled = lines[size_t(scrollV() - 1)].top - TextLayout::gutter;
    return layout().characterAt(point - bounds().topLeft() + QPointF(0, scrolled));
}

std::optional<Link> TextEngine::linkAt(const QPointF& point) const
{
    const int index = characterAt(point);
    if (index < 0 || document_.formatAt(index).character.url.isEmpty())
        return std::nullopt;
    const CharFormat& f = document_.formatAt(index).character;
    return Link{f.url, f.target};
}

void TextEngine::setSelection(int begin, int end)
{
    // Takes the ends in either order. The picture is kept, as paint() draws no selection.
    selectionBegin_ = std::clamp(std::min(begin, end), 0, length());
    selectionEnd_ = std::clamp(std::max(begin, end), 0, length());
}

QString TextEngine::typeText(const QString& typed)
{
    if (type_ != FieldType::Input)
        return {};
    // Breaks are unified first so that a single-line field has one character to strip; filtering
    // comes before the cut so that refused characters use up no room.
    QString text = normalisedBreaks(typed);
    if (!multiline_)
        text.remove(TextDocument::paragraphBreak);
    text = filter_.filtered(text);
    // The selection is about to go, so it counts as room: a limit of 10, a length of 8 and 3
    // selected leave 10 - (8 - 3) = 5.
    if (maxChars_ > 0)
        text.truncate(std::max(0, maxChars_ - (length() - (selectionEnd_ - selectionBegin_))));
    replaceText(selectionBegin_, selectionEnd_, text);
    selectionBegin_ = selectionEnd_ = selectionBegin_ + int(text.size());
    return text;
}

void TextEngine::draw(QPainter& painter, const QPointF& origin) const
{
    const QRectF box = bounds().translated(origin);
    const QTransform transform = painter.combinedTransform();
    // Mirroring makes a factor negative, hence the absolute values.
    const double scale = std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    const bool tooLarge = std::max(box.width(), box.height()) * scale > largestPicture;
    if (transform.type() > QTransform::TxScale || tooLarge) {
        // A rotated picture would blur: draw the glyphs of the kept layout.
        painter.save();
        painter.translate(box.topLeft());
        paint(painter);
        painter.restore();
        return;
    }
    // The picture is made at the device's scale: where the painter's pixels
    // are the device's, it is laid on one to one.
    const std::optional<graphics::DevicePlace> place = graphics::devicePlace(painter, box);
    if (place && place->scaleX == place->scaleY) {
        // Has to run before pictureInk_ is read, since it sets it.
        const QImage& shown = picture(scale);
        graphics::drawOnDevice(painter, place->at, shown, pictureInk_);
        return;
    }
    // Drawn smoothed whatever the painter drew before: this only evens out
    // the rounding of the picture's size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(box, picture(scale));
}

// Call this after the last setter, because changedLook() clears the flag again.
void TextEngine::shareLook()
{
    sharesLook_ = &fonts_ == &FontLibrary::shared();
}

const QImage& TextEngine::picture(double scale) const
{
    // Three sources in order: the field's own picture, the shared one, a new drawing. The result
    // refers to picture_, so a call with another scale replaces what it shows.
    if (!picture_.isNull() && pictureScale_ == scale)
        return picture_;
    const std::optional<Look> look = sharesLook_ ? std::optional(lookOf(*this, scale)) : std::nullopt;
    if (const SharedPicture* shared = look ? sharedPictures().object(*look) : nullptr) {
        picture_ = shared->picture;
        pictureInk_ = shared->ink;
        pictureScale_ = scale;
        return picture_;
    }
    const QRectF box = bounds();
    // Rounded up so that no edge is cut: 100.2 units at scale 1.5 are 150.3 pixels and get 151. At
    // least one pixel, because a null image cannot be painted on and counts as no picture above.
    const QSize size(std::max(1, int(std::ceil(box.width() * scale))), std::max(1, int(std::ceil(box.height() * scale))));
    picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    pictureScale_ = scale;
    pictureInk_ = graphics::inkedArea(picture_);
    // The cache owns the entry and deletes it at once if it costs more than the whole budget;
    // picture_ shares the pixels and stays valid.
    if (look)
        sharedPictures().insert(*look, new SharedPicture{picture_, pictureInk_}, picture_.sizeInBytes());
    return picture_;
}

std::optional<QRectF> TextEngine::inkedBox(double scale) const
{
    const QRectF box = bounds();
    if (scale <= 0 || std::max(box.width(), box.height()) * scale > largestPicture)
        return std::nullopt;
    // Called for pictureInk_, which is in pixels and is divided back into field units: pixel 30 at
    // scale 1.5 lies 20 units in.
    picture(scale);
    const QRectF ink(pictureInk_);
    return QRectF(box.x() + ink.x() / scale, box.y() + ink.y() / scale, ink.width() / scale, ink.height() / scale);
}

void TextEngine::paint(QPainter& painter) const
{
    const QRectF box(QPointF(0, 0), bounds().size());
    if (background_)
        painter.fillRect(box, opaque(backgroundColor_));
    painter.save();
    // Intersecting keeps a clip the caller has set. TextLayout::draw() also reads the clip to
    // leave out lines below the box.
    painter.setClipRect(box, Qt::IntersectClip);
    layout().draw(painter, scrollV() - 1, TextLayout::gutter);
    painter.restore();
    if (border_) {
        painter.setPen(QPen(opaque(borderColor_), 1));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so half a unit inwards keeps the whole stroke inside the
        // box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

const TextLayout& TextEngine::layout() const
{
    if (!layout_) {
        const TextLayout::Settings settings{width_, wordWrap_, autoSize_ != AutoSize::None && !wordWrap_};
        // The masked copy lives only until the end of this statement, so the layout must not keep
        // a reference to it.
        layout_.emplace(password_ ? displayedDocument() : document_, defaultFormat_, settings, fonts_);
    }
    return *layout_;
}

TextDocument TextEngine::displayedDocument() const
{
    TextDocument masked;
    // One mask for each character, with breaks kept, makes indexes and paragraphs match document_,
    // so positions found in the layout apply to the real text.
    for (int i = 0; i < length(); ++i) {
        const QChar c = document_.text()[i];
        masked.append(QString(c == TextDocument::paragraphBreak ? c : passwordMask), document_.formatAt(i));
    }
    return masked;
}

void TextEngine::changedText()
{
    // The selection must fit the new text before the listener is called.
    setSelection(selectionBegin_, selectionEnd_);
    changedLayout();
}

void TextEngine::changedLayout()
{
    layout_.reset();
    changedLook();
}

void TextEngine::changedLook()
{
    sharesLook_ = false;
    picture_ = QImage();
    ++revision_;
    // Comes last, so that a listener asking for metrics or a picture gets new ones.
    changed_();
}

}  // namespace platform::text
