/*
 * Turns a parsed screens element into Symbol descriptions, from which clips are built later.
 * Reader goes down the tree: library() takes the symbols, symbol() the labels and parts, and
 * part() leaves shapes, texts and icons to drawing(), textPart() and icon() before it reads the
 * pose, the frames, the keys and the filters. Elements state with allow() which attributes they
 * take, so a misspelt one is a fault. The first fault throws a ReadError and ends the whole read,
 * so the caller gets all symbols or none. Palette names become plain values here, so the palette
 * has to be filled beforehand.
 */
#include "platform/screens/SymbolReader.h"

#include "platform/screens/Attributes.h"
#include "platform/screens/IconNames.h"
#include "platform/text/TextLayout.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSet>

namespace platform::screens {

// Defined outside the unnamed namespace because Library.cpp declares the same category and logs to
// it.
Q_LOGGING_CATEGORY(screensLog, "platform.screens")

namespace {

using data::XmlElement;
using Kind = Palette::Kind;

// What every part takes, whatever it is.
constexpr Attributes::Names partAttributes = {"name",     "x",     "y",       "scaleX", "scaleY",  "rotation",
                                             "alpha",    "visible", "frames", "mask",   "maskMode"};
// Rects and circles take a fill; a line has no inside, so its list below leaves the fill
// attributes out and giving one is a fault.
constexpr Attributes::Names shapeStyle = {"fill", "fillAlpha", "line", "lineColor", "lineAlpha"};
constexpr Attributes::Names lineStyle = {"line", "lineColor", "lineAlpha"};
// Shared by glow and dropShadow, since a shadow is read by glow() as well.
constexpr Attributes::Names glowAttributes = {"color",    "alpha",   "blurX", "blurY",
                                              "strength", "quality", "inner", "knockout"};

// Holds what stays the same through one document. The methods are const or static, so nothing
// carries over from one element to the next but what is passed along. The palette is a reference
// and must outlive the reader.
class Reader {
public:
    Reader(QString file, QString dataFolder, const Palette& palette)
        : file_(std::move(file)), dataFolder_(std::move(dataFolder)), palette_(palette)
    {
    }

    std::vector<Symbol> library(const XmlElement& root) const
    {
        if (root.name() != QLatin1String("screens"))
            throw ReadError(at(root), QStringLiteral("the root element must be <screens>, not <%1>").arg(root.name()));
        attributes(root).allow({});
        std::vector<Symbol> symbols;
        for (const XmlElement& e : root.children()) {
            if (e.name() != QLatin1String("symbol"))
                throw ReadError(at(e), QStringLiteral("<screens> holds only <symbol> elements, not <%1>").arg(e.name()));
            symbols.push_back(symbol(e));
        }
        return symbols;
    }

private:
    Origin at(const XmlElement& e) const { return {file_, e.line()}; }
    Attributes attributes(const XmlElement& e) const { return Attributes(e, file_, palette_); }

    [[noreturn]] void unknownElement(const XmlElement& e, const QString& inside) const
    {
        throw ReadError(at(e), QStringLiteral("unknown element <%1> in <%2>").arg(e.name(), inside));
    }
    // The fault names the first child and points at its line, not at the line of e.
    void noChildren(const XmlElement& e) const
    {
        if (e.hasChildren())
            unknownElement(e.children().front(), e.name());
    }

    Symbol symbol(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        a.allow({{"name", "class", "base", "frames"}});
        Symbol s;
        s.origin = a.origin();
        s.name = a.required(QStringLiteral("name"));
        if (a.has(QStringLiteral("class")) && a.has(QStringLiteral("base")))
            throw ReadError(s.origin, QStringLiteral("symbol \"%1\" has both class and base: a symbol is either its "
                                                     "class's own or one more look of it")
                                          .arg(s.name));
        // Tells the two kinds of link apart; both keep the class name in linkage, and with neither
        // attribute linkage stays empty and the symbol makes a plain clip.
        s.ownsClass = a.has(QStringLiteral("class"));
        s.linkage = s.ownsClass ? a.required(QStringLiteral("class"))
                                : a.has(QStringLiteral("base")) ? a.required(QStringLiteral("base")) : QString();
        // Read before the children, because labels, spans and keys are checked against it.
        s.frames = a.integer(QStringLiteral("frames"), 1);
        if (s.frames < 1)
            a.fail(QStringLiteral("frames"), QString::number(s.frames), QStringLiteral("must be 1 or more"));
        // Two sets, so a label and a part may share a name.
        QSet<QString> labels;
        QSet<QString> parts;
        // What is not a label goes to part(), which refuses element names it does not know.
        for (const XmlElement& c : e.children()) {
            if (c.name() == QLatin1String("label")) {
                s.labels.push_back(label(c, s.frames));
                once(labels, s.labels.back().name, at(c), QStringLiteral("label"));
            } else {
                s.parts.push_back(part(c, s.frames));
                // Unnamed parts are left out of the check; a symbol may hold many of them.
                if (!s.parts.back().name.isEmpty())
                    once(parts, s.parts.back().name, at(c), QStringLiteral("part"));
            }
        }
        return s;
    }

    // Two parts or labels of one name: code would find only the first.
    static void once(QSet<QString>& names, const QString& name, const Origin& origin, const QString& what)
    {
        if (names.contains(name))
            throw ReadError(origin, QStringLiteral("the %1 name \"%2\" is given twice in one symbol").arg(what, name));
        names.insert(name);
    }

    display::FrameLabel label(const XmlElement& e, int frames) const
    {
        const Attributes a = attributes(e);
        a.allow({{"name", "frame"}});
        noChildren(e);
        return {a.required(QStringLiteral("name")), frameOn(a, QStringLiteral("frame"), frames)};
    }

    // A frame of the timeline, 1 when left out.
    static int frameOn(const Attributes& a, const QString& name, int frames)
    {
        const int frame = a.integer(name, 1);
        if (frame < 1 || frame > frames)
            a.fail(name, QString::number(frame), QStringLiteral("lies outside the timeline of %1 frames").arg(frames));
        return frame;
    }

    Part part(const XmlElement& e, int frames) const
    {
        const Attributes a = attributes(e);
        Part p;
        p.origin = a.origin();
        const QString kind = e.name();
        // Stays false but for rect and circle. A gradient inside another part then falls through
        // to filter(), which refuses it as unknown.
        bool takesGradient = false;
        if (kind == QLatin1String("instance")) {
            a.allow({partAttributes, {"symbol"}});
            p.kind = Part::Kind::Instance;
            p.symbol = a.required(QStringLiteral("symbol"));
        } else if (kind == QLatin1String("rect") || kind == QLatin1String("circle") || kind == QLatin1String("line")) {
            p.kind = Part::Kind::Shape;
            p.drawing = drawing(e, a);
            takesGradient = kind != QLatin1String("line");
        } else if (kind == QLatin1String("text")) {
            a.allow({partAttributes,
                     {"width", "height", "font", "size", "color", "bold", "italic", "underline", "align",
                      "leftMargin", "rightMargin", "indent", "leading", "multiline", "wordWrap", "embed",
                      "selectable", "password", "border", "background", "maxChars", "restrict", "autoSize",
                      "type", "html"}});
            p.kind = Part::Kind::Text;
            p.text = textPart(e, a);
        } else if (kind == QLatin1String("icon")) {
            a.allow({partAttributes, {"glyph", "size", "color"}});
            p.kind = Part::Kind::Text;
            p.text = icon(a);
        } else if (kind == QLatin1String("bitmap")) {
            a.allow({partAttributes, {"src", "smoothing"}});
            p.kind = Part::Kind::Bitmap;
            // A relative src is joined to the data folder, an absolute one stays as it is. The
            // file is not opened here, so a missing image is no fault of the document.
            p.imagePath = QDir(dataFolder_).filePath(a.required(QStringLiteral("src")));
            p.smoothing = a.flag(QStringLiteral("smoothing"), true);
        } else {
            unknownElement(e, QStringLiteral("symbol"));
        }
        p.name = a.text(QStringLiteral("name"));
        // Has to come before the children: the first key starts from p.pose.
        p.pose = pose(a, display::Pose{});
        // Set when the attribute is there, so that visible="false" and no attribute stay
        // different.
        if (a.has(QStringLiteral("visible")))
            p.visible = a.flag(QStringLiteral("visible"), true);
        span(a, p, frames);
        p.mask = a.text(QStringLiteral("mask"));
        p.maskMode = a.choice(QStringLiteral("maskMode"), display::MaskMode::Hard,
                              {{"hard", display::MaskMode::Hard}, {"alpha", display::MaskMode::Alpha}});
        // Filters keep the order of the document. A child that is neither key nor gradient is
        // taken for a filter, and filter() throws on names it does not know.
        for (const XmlElement& c : e.children()) {
            if (c.name() == QLatin1String("key"))
                p.keys.push_back(key(c, p, frames));
            else if (c.name() == QLatin1String("gradient") && takesGradient)
                continue;  // read with the figure in drawing()
            else
                p.filters.push_back(filter(c, kind));
        }
        return p;
    }

    // The frames a part is present on: "3", "3-10" or "3-" (to the end).
    static void span(const Attributes& a, Part& p, int frames)
    {
        // Left out, the part keeps its defaults of 1 and 0, the whole timeline.
        const QString spec = a.text(QStringLiteral("frames"));
        if (spec.isEmpty())
            return;
        const QStringList ends = spec.split(QLatin1Char('-'));
        bool okFirst = false;
        bool okLast = true;
        // "3" gives 3 to 3, "3-10" gives 3 to 10, and "3-" splits into "3" and an empty end, which
        // becomes 0 for the end of the timeline. split() returns one string at least, so ends[0]
        // exists.
        p.firstFrame = ends[0].toInt(&okFirst);
        p.lastFrame = ends.size() == 1 ? p.firstFrame : ends[1].isEmpty() ? 0 : ends[1].toInt(&okLast);
        // "3-5-7" has three ends, "-3" an empty first one and "9-4" runs backwards: all are
        // faults. okLast starts true because it is written just when an end is given as text.
        if (ends.size() > 2 || !okFirst || !okLast || p.firstFrame < 1 || (p.lastFrame != 0 && p.lastFrame < p.firstFrame))
            a.fail(QStringLiteral("frames"), spec, QStringLiteral("is not a frame or span such as 3, 3-10 or 3-"));
        // A last frame of 0 passes here, being the mark for an open end.
        if (p.firstFrame > frames || p.lastFrame > frames)
            a.fail(QStringLiteral("frames"), spec,
                   QStringLiteral("lies outside the timeline of %1 frames").arg(frames));
    }

    // Attributes left out come from the pose handed in: the default one for a part, the pose
    // before for a key. x and y may be palette spacings; scales, rotation and alpha are plain
    // numbers.
    static display::Pose pose(const Attributes& a, const display::Pose& from)
    {
        return {a.measure(QStringLiteral("x"), from.x, Kind::Spacing),
                a.measure(QStringLiteral("y"), from.y, Kind::Spacing),
                a.number(QStringLiteral("scaleX"), from.scaleX),
                a.number(QStringLiteral("scaleY"), from.scaleY),
                a.number(QStringLiteral("rotation"), from.rotation),
                a.number(QStringLiteral("alpha"), from.alpha)};
    }

    // What a key leaves out is as the key before, the first key as the part.
    Keyframe key(const XmlElement& e, const Part& p, int frames) const
    {
        const Attributes a = attributes(e);
        a.allow({{"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tween"}});
        noChildren(e);
        const int frame = frameOn(a, QStringLiteral("frame"), frames);
        // Equal frames are refused too, so the keys of a part run in strictly rising order.
        if (!p.keys.empty() && frame <= p.keys.back().frame)
            a.fail(QStringLiteral("frame"), QString::number(frame), QStringLiteral("must come after the key before"));
        // A part at x=10 y=5 with a key at 5 giving x=50 and one at 9 giving y=20 has x=50 y=5 at
        // frame 5 and x=50 y=20 at frame 9.
        const display::Pose& before = p.keys.empty() ? p.pose : p.keys.back().pose;
        return {frame, pose(a, before),
                a.choice(QStringLiteral("tween"), display::Tween::None,
                         {{"none", display::Tween::None},
                          {"linear", display::Tween::Linear},
                          {"easeIn", display::Tween::EaseIn},
                          {"easeOut", display::Tween::EaseOut}})};
    }

    // d supplies what the attributes leave out: a default glow for glow, the shadow of a default
    // drop shadow for dropShadow, so the two may start from different values.
    static graphics::GlowFilter glow(const Attributes& a, const graphics::GlowFilter& d)
    {
        graphics::GlowFilter g;
        g.color = a.color(QStringLiteral("color"), d.color);
        g.alpha = a.number(QStringLiteral("alpha"), d.alpha);
        g.blurX = a.number(QStringLiteral("blurX"), d.blurX);
        g.blurY = a.number(QStringLiteral("blurY"), d.blurY);
        g.strength = a.number(QStringLiteral("strength"), d.strength);
        g.quality = a.integer(QStringLiteral("quality"), d.quality);
        g.inner = a.flag(QStringLiteral("inner"), d.inner);
        g.knockout = a.flag(QStringLiteral("knockout"), d.knockout);
        return g;
    }

    // A filter of a part of that kind.
    graphics::Filter filter(const XmlElement& e, const QString& partKind) const
    {
        const Attributes a = attributes(e);
        const QString kind = e.name();
        if (kind == QLatin1String("blur")) {
            a.allow({{"blurX", "blurY", "quality"}});
            noChildren(e);
            return graphics::BlurFilter{a.number(QStringLiteral("blurX"), 4), a.number(QStringLiteral("blurY"), 4),
                                        a.integer(QStringLiteral("quality"), 1)};
        }
        if (kind == QLatin1String("glow")) {
            a.allow({glowAttributes});
            noChildren(e);
            return glow(a, graphics::GlowFilter{});
        }
        if (kind == QLatin1String("dropShadow")) {
            a.allow({glowAttributes, {"distance", "angle", "hideObject"}});
            noChildren(e);
            graphics::DropShadowFilter d;
            d.distance = a.number(QStringLiteral("distance"), d.distance);
            d.angle = a.number(QStringLiteral("angle"), d.angle);
            // Colour, alpha, blur and strength describe the shadow's glow; distance, angle and
            // hideObject belong to the drop shadow itself.
            d.shadow = glow(a, d.shadow);
            d.hideObject = a.flag(QStringLiteral("hideObject"), false);
            return d;
        }
        if (kind == QLatin1String("colorMatrix")) {
            a.allow({{"matrix", "grey"}});
            noChildren(e);
            return colorMatrix(a);
        }
        unknownElement(e, partKind);
    }

    static graphics::ColorMatrixFilter colorMatrix(const Attributes& a)
    {
        // grey wins: with it set, matrix is not read at all.
        if (a.flag(QStringLiteral("grey"), false))
            return graphics::ColorMatrixFilter::greyscale();
        graphics::ColorMatrixFilter m;
        const QString values = a.text(QStringLiteral("matrix"));
        // simplified() makes a single space of each run of white space, so the numbers may stand
        // in rows.
        const QStringList numbers = values.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Checked before the loop, which indexes numbers up to 19.
        if (numbers.size() != 20)
            a.fail(QStringLiteral("matrix"), values, QStringLiteral("must hold 20 numbers"));
        for (int i = 0; i < 20; ++i) {
            bool ok = false;
            m.matrix[size_t(i)] = numbers[i].toDouble(&ok);
            if (!ok)
                a.fail(QStringLiteral("matrix"), values, QStringLiteral("must hold 20 numbers"));
        }
        return m;
    }

    void gradient(const XmlElement& grad, display::Graphics& g, QPointF defaultEnd) const
    {
        const Attributes ga = attributes(grad);
        ga.allow({{"x1", "y1", "x2", "y2"}});
        QGradientStops stops;
        for (const XmlElement& s : grad.children()) {
            if (s.name() != QLatin1String("stop"))
                unknownElement(s, QStringLiteral("gradient"));
            const Attributes sa = attributes(s);
            sa.allow({{"ratio", "color", "alpha"}});
            noChildren(s);
            // QColor takes a QRgb as opaque and ignores its top byte, so the alpha is set apart.
            QColor c(QRgb(sa.color(QStringLiteral("color"), 0)));
            c.setAlphaF(float(std::clamp(sa.number(QStringLiteral("alpha"), 1), 0.0, 1.0)));
            // Clamped, not refused: ratio 1.2 becomes 1. The stops stay in document order.
            stops.append({std::clamp(sa.number(QStringLiteral("ratio"), 0), 0.0, 1.0), c});
        }
        if (stops.size() < 2)
            throw ReadError(ga.origin(), QStringLiteral("<gradient> needs two <stop> elements or more"));
        // Without points of its own the gradient runs from the origin to defaultEnd: across the
        // full width for a rect, 200 wide from (0,0) to (200,0); for a circle from its centre to
        // its right edge.
        g.beginLinearGradientFill(QPointF(ga.number(QStringLiteral("x1"), 0), ga.number(QStringLiteral("y1"), 0)),
                                  QPointF(ga.number(QStringLiteral("x2"), defaultEnd.x()),
                                          ga.number(QStringLiteral("y2"), defaultEnd.y())),
                                  stops);
    }

    void fill(const XmlElement& e, const Attributes& a, display::Graphics& g, QPointF defaultEnd) const
    {
        const QList<XmlElement> gradients = e.children(QStringLiteral("gradient"));
        if (gradients.size() > 1)
            throw ReadError(at(gradients[1]), QStringLiteral("a shape takes one <gradient>"));
        // A gradient wins over fill. With neither, no fill is begun and the shape has at most its
        // outline.
        if (!gradients.isEmpty())
            gradient(gradients.front(), g, defaultEnd);
        else if (a.has(QStringLiteral("fill")))
            g.beginFill(a.color(QStringLiteral("fill"), 0), a.number(QStringLiteral("fillAlpha"), 1));
    }

    static void outline(const Attributes& a, display::Graphics& g)
    {
        // line is the switch as well as the thickness: lineColor or lineAlpha without it draws
        // nothing.
        if (a.has(QStringLiteral("line")))
            g.lineStyle(a.number(QStringLiteral("line"), 1), a.color(QStringLiteral("lineColor"), 0),
                        a.number(QStringLiteral("lineAlpha"), 1));
    }

    display::Graphics drawing(const XmlElement& e, const Attributes& a) const
    {
        display::Graphics g;
        const QString kind = e.name();
        if (kind == QLatin1String("rect")) {
            a.allow({partAttributes, shapeStyle, {"width", "height", "radius"}});
            const double w = a.measure(QStringLiteral("width"), 0, Kind::Spacing);
            const double h = a.measure(QStringLiteral("height"), 0, Kind::Spacing);
            // Fill and outline are set before the figure is drawn, as they hold for what is drawn
            // after them.
            fill(e, a, g, QPointF(w, 0));
            outline(a, g);
            const double radius = a.measure(QStringLiteral("radius"), 0, Kind::Radius);
            // The radius is doubled into a corner diameter: radius 8 passes 16. At 0 or below a
            // plain rect is drawn.
            if (radius > 0)
                g.drawRoundRect(0, 0, w, h, 2 * radius);
            else
                g.drawRect(0, 0, w, h);
        } else if (kind == QLatin1String("circle")) {
            a.allow({partAttributes, shapeStyle, {"radius"}});
            const double r = a.measure(QStringLiteral("radius"), 0, Kind::Radius);
            fill(e, a, g, QPointF(r, 0));
            outline(a, g);
            g.drawCircle(0, 0, r);
        } else {
            a.allow({partAttributes, lineStyle, {"toX", "toY"}});
            // outline() would quietly set no style without it, and the line could not be seen.
            if (!a.has(QStringLiteral("line")))
                throw ReadError(a.origin(), QStringLiteral("<line> needs the attribute line (its thickness)"));
            outline(a, g);
            g.moveTo(0, 0);
            g.lineTo(a.measure(QStringLiteral("toX"), 0, Kind::Spacing), a.measure(QStringLiteral("toY"), 0, Kind::Spacing));
        }
        g.endFill();
        return g;
    }

    static TextPart textPart(const XmlElement& e, const Attributes& a)
    {
        TextPart t;
        // The fallbacks are the values TextPart starts with, so a box left without a size is 100
        // by 100.
        t.width = a.measure(QStringLiteral("width"), t.width, Kind::Spacing);
        t.height = a.measure(QStringLiteral("height"), t.height, Kind::Spacing);
        text::CharFormat& c = t.format.character;
        c.font = a.text(QStringLiteral("font"), c.font);
        c.size = a.measure(QStringLiteral("size"), c.size, Kind::TypeSize);
        c.color = a.color(QStringLiteral("color"), c.color);
        c.bold = a.flag(QStringLiteral("bold"), false);
        c.italic = a.flag(QStringLiteral("italic"), false);
        c.underline = a.flag(QStringLiteral("underline"), false);
        text::ParagraphFormat& p = t.format.paragraph;
        p.align = a.choice(QStringLiteral("align"), text::Align::Left,
                           {{"left", text::Align::Left},
                            {"right", text::Align::Right},
                            {"center", text::Align::Center},
                            {"justify", text::Align::Justify}});
        p.leftMargin = a.measure(QStringLiteral("leftMargin"), 0, Kind::Spacing);
        p.rightMargin = a.measure(QStringLiteral("rightMargin"), 0, Kind::Spacing);
        p.indent = a.measure(QStringLiteral("indent"), 0, Kind::Spacing);
        p.leading = a.measure(QStringLiteral("leading"), 0, Kind::Spacing);
        // An html attribute replaces the element's text, even when both are there; the flag goes
        // on to the field's set-up.
        t.html = a.has(QStringLiteral("html"));
        t.content = t.html ? a.text(QStringLiteral("html")) : e.text();
        t.multiline = a.flag(QStringLiteral("multiline"), false);
        t.wordWrap = a.flag(QStringLiteral("wordWrap"), false);
        t.embedded = a.flag(QStringLiteral("embed"), true);
        t.selectable = a.flag(QStringLiteral("selectable"), false);
        t.password = a.flag(QStringLiteral("password"), false);
        // The colour is the switch: giving one turns the border on, and the background works the
        // same way. The fallback colours go with a switch that is off.
        t.border = a.has(QStringLiteral("border"));
        t.borderColor = a.color(QStringLiteral("border"), 0);
        t.background = a.has(QStringLiteral("background"));
        t.backgroundColor = a.color(QStringLiteral("background"), 0xFFFFFF);
        t.maxChars = a.integer(QStringLiteral("maxChars"), 0);
        // Kept unset when the attribute is missing, so an empty restrict is not the same as none.
        if (a.has(QStringLiteral("restrict")))
            t.restrict = a.text(QStringLiteral("restrict"));
        t.autoSize = a.choice(QStringLiteral("autoSize"), text::AutoSize::None,
                              {{"none", text::AutoSize::None},
                               {"left", text::AutoSize::Left},
                               {"center", text::AutoSize::Center},
                               {"right", text::AutoSize::Right}});
        t.type = a.choice(QStringLiteral("type"), text::FieldType::Display,
                          {{"display", text::FieldType::Display}, {"input", text::FieldType::Input}});
        return t;
    }

    // An icon is its glyph in a one-line field of the icon font, its box the
    // icon's size and the text gutter on each side, the glyph centred in it.
    static TextPart icon(const Attributes& a)
    {
        const QString glyph = a.required(QStringLiteral("glyph"));
        // An unknown glyph name stops the document here, so a build does not meet it.
        const std::optional<QChar> character = IconNames::shared().character(glyph);
        if (!character)
            a.fail(QStringLiteral("glyph"), glyph, QStringLiteral("is not an icon of the icon font"));
        // What is not set below stays at TextPart's defaults: embedded fonts, one line, not
        // selectable.
        TextPart t;
        text::CharFormat& c = t.format.character;
        c.font = IconNames::font;
        c.size = a.measure(QStringLiteral("size"), 48, Kind::TypeSize);
        c.color = a.color(QStringLiteral("color"), 0x000000);
        t.format.paragraph.align = text::Align::Center;
        // Size 48 gives a square of 48 plus two gutters.
        t.width = t.height = c.size + 2 * text::TextLayout::gutter;
        t.content = QString(*character);
        return t;
    }

    QString file_;
    QString dataFolder_;
    const Palette& palette_;
};

}  // namespace

std::vector<Symbol> readSymbols(const XmlElement& root, const QString& fileName, const QString& dataFolder,
                                const Palette& palette)
{
    // The symbols hold values of their own, so root and palette may go once this returns.
    return Reader(fileName, dataFolder, palette).library(root);
}

}  // namespace platform::screens
