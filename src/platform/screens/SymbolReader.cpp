#include "platform/screens/SymbolReader.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/screens/Attributes.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace platform::screens {

Q_LOGGING_CATEGORY(screensLog, "platform.screens")

namespace {

using data::XmlElement;

class Reader {
public:
    Reader(QString file, QString dataFolder) : file_(std::move(file)), dataFolder_(std::move(dataFolder)) {}

    std::vector<Symbol> library(const XmlElement& root) const
    {
        if (root.name() != QLatin1String("screens"))
            throw ReadError(at(root), QStringLiteral("the root element must be <screens>, not <%1>").arg(root.name()));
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
    Attributes attributes(const XmlElement& e) const { return Attributes(e, file_); }

    Symbol symbol(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        Symbol s;
        s.origin = a.origin();
        s.name = a.required(QStringLiteral("name"));
        s.linkage = a.text(QStringLiteral("class"));
        s.frames = a.integer(QStringLiteral("frames"), 1);
        if (s.frames < 1)
            a.fail(QStringLiteral("frames"), QString::number(s.frames), QStringLiteral("must be 1 or more"));
        for (const XmlElement& c : e.children()) {
            if (c.name() == QLatin1String("label"))
                s.labels.push_back(label(c, s.frames));
            else
                s.parts.push_back(part(c));
        }
        return s;
    }

    display::FrameLabel label(const XmlElement& e, int frames) const
    {
        const Attributes a = attributes(e);
        const int frame = a.integer(QStringLiteral("frame"), 1);
        if (frame < 1 || frame > frames)
            a.fail(QStringLiteral("frame"), QString::number(frame), QStringLiteral("lies outside the timeline"));
        return {a.required(QStringLiteral("name")), frame};
    }

    Part part(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        Part p;
        p.origin = a.origin();
        const QString kind = e.name();
        if (kind == QLatin1String("instance")) {
            p.kind = Part::Kind::Instance;
            p.symbol = a.required(QStringLiteral("symbol"));
        } else if (kind == QLatin1String("rect") || kind == QLatin1String("circle") || kind == QLatin1String("line")) {
            p.kind = Part::Kind::Shape;
            p.drawing = drawing(e);
        } else if (kind == QLatin1String("text")) {
            p.kind = Part::Kind::Text;
            p.text = textPart(e);
        } else if (kind == QLatin1String("bitmap")) {
            p.kind = Part::Kind::Bitmap;
            p.image = image(a);
            p.smoothing = a.flag(QStringLiteral("smoothing"), true);
        } else {
            throw ReadError(p.origin, QStringLiteral("unknown element <%1>").arg(kind));
        }
        p.name = a.text(QStringLiteral("name"));
        p.pose = pose(a, display::Pose{});
        p.visible = a.flag(QStringLiteral("visible"), true);
        frames(a, p);
        p.mask = a.text(QStringLiteral("mask"));
        p.maskMode = a.choice(QStringLiteral("maskMode"), display::MaskMode::Hard,
                              {{"hard", display::MaskMode::Hard}, {"alpha", display::MaskMode::Alpha}});
        for (const XmlElement& c : e.children())
            partChild(c, p);
        return p;
    }

    static void frames(const Attributes& a, Part& p)
    {
        const QString spec = a.text(QStringLiteral("frames"));
        if (spec.isEmpty())
            return;
        const QStringList ends = spec.split(QLatin1Char('-'));
        bool okFirst = false;
        bool okLast = true;
        p.firstFrame = ends[0].toInt(&okFirst);
        p.lastFrame = ends.size() == 1 ? p.firstFrame : ends[1].isEmpty() ? 0 : ends[1].toInt(&okLast);
        if (ends.size() > 2 || !okFirst || !okLast || p.firstFrame < 1 || (p.lastFrame != 0 && p.lastFrame < p.firstFrame))
            a.fail(QStringLiteral("frames"), spec, QStringLiteral("is not a frame or span such as 3, 3-10 or 3-"));
    }

    static display::Pose pose(const Attributes& a, const display::Pose& from)
    {
        return {a.number(QStringLiteral("x"), from.x),           a.number(QStringLiteral("y"), from.y),
                a.number(QStringLiteral("scaleX"), from.scaleX), a.number(QStringLiteral("scaleY"), from.scaleY),
                a.number(QStringLiteral("rotation"), from.rotation), a.number(QStringLiteral("alpha"), from.alpha)};
    }

    void partChild(const XmlElement& c, Part& p) const
    {
        const Attributes a = attributes(c);
        const QString kind = c.name();
        if (kind == QLatin1String("key")) {
            const display::Pose& before = p.keys.empty() ? p.pose : p.keys.back().pose;
            const int frame = a.integer(QStringLiteral("frame"), 1);
            if (!p.keys.empty() && frame <= p.keys.back().frame)
                a.fail(QStringLiteral("frame"), QString::number(frame), QStringLiteral("must come after the key before"));
            p.keys.push_back({frame, pose(a, before), tween(a)});
        } else if (kind == QLatin1String("gradient") && p.kind == Part::Kind::Shape) {
            // Read with the figure in drawing().
        } else {
            p.filters.push_back(filter(c));
        }
    }

    static display::Tween tween(const Attributes& a)
    {
        return a.choice(QStringLiteral("tween"), display::Tween::None,
                        {{"none", display::Tween::None},
                         {"linear", display::Tween::Linear},
                         {"easeIn", display::Tween::EaseIn},
                         {"easeOut", display::Tween::EaseOut}});
    }

    graphics::GlowFilter glow(const Attributes& a, const graphics::GlowFilter& d) const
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

    graphics::Filter filter(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        const QString kind = e.name();
        if (kind == QLatin1String("blur"))
            return graphics::BlurFilter{a.number(QStringLiteral("blurX"), 4), a.number(QStringLiteral("blurY"), 4),
                                        a.integer(QStringLiteral("quality"), 1)};
        if (kind == QLatin1String("glow"))
            return glow(a, graphics::GlowFilter{});
        if (kind == QLatin1String("dropShadow")) {
            graphics::DropShadowFilter d;
            d.distance = a.number(QStringLiteral("distance"), d.distance);
            d.angle = a.number(QStringLiteral("angle"), d.angle);
            d.shadow = glow(a, d.shadow);
            d.hideObject = a.flag(QStringLiteral("hideObject"), false);
            return d;
        }
        if (kind == QLatin1String("colorMatrix"))
            return colorMatrix(a);
        throw ReadError(a.origin(), QStringLiteral("unknown element <%1>").arg(kind));
    }

    static graphics::ColorMatrixFilter colorMatrix(const Attributes& a)
    {
        if (a.flag(QStringLiteral("grey"), false))
            return graphics::ColorMatrixFilter::greyscale();
        graphics::ColorMatrixFilter m;
        const QString values = a.text(QStringLiteral("matrix"));
        const QStringList numbers = values.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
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

    void fill(const XmlElement& e, const Attributes& a, display::Graphics& g, QPointF defaultEnd) const
    {
        if (const std::optional<XmlElement> grad = e.first(QStringLiteral("gradient"))) {
            const Attributes ga = attributes(*grad);
            QGradientStops stops;
            for (const XmlElement& s : grad->children(QStringLiteral("stop"))) {
                const Attributes sa = attributes(s);
                QColor c(QRgb(sa.color(QStringLiteral("color"), 0)));
                c.setAlphaF(float(std::clamp(sa.number(QStringLiteral("alpha"), 1), 0.0, 1.0)));
                stops.append({std::clamp(sa.number(QStringLiteral("ratio"), 0), 0.0, 1.0), c});
            }
            if (stops.size() < 2)
                throw ReadError(ga.origin(), QStringLiteral("<gradient> needs two <stop> elements or more"));
            g.beginLinearGradientFill(QPointF(ga.number(QStringLiteral("x1"), 0), ga.number(QStringLiteral("y1"), 0)),
                                      QPointF(ga.number(QStringLiteral("x2"), defaultEnd.x()),
                                              ga.number(QStringLiteral("y2"), defaultEnd.y())),
                                      stops);
        } else if (a.has(QStringLiteral("fill"))) {
            g.beginFill(a.color(QStringLiteral("fill"), 0), a.number(QStringLiteral("fillAlpha"), 1));
        }
        if (a.has(QStringLiteral("line")))
            g.lineStyle(a.number(QStringLiteral("line"), 1), a.color(QStringLiteral("lineColor"), 0),
                        a.number(QStringLiteral("lineAlpha"), 1));
    }

    display::Graphics drawing(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        display::Graphics g;
        const QString kind = e.name();
        if (kind == QLatin1String("rect")) {
            const double w = a.number(QStringLiteral("width"), 0);
            const double h = a.number(QStringLiteral("height"), 0);
            fill(e, a, g, QPointF(w, 0));
            const double radius = a.number(QStringLiteral("radius"), 0);
            if (radius > 0)
                g.drawRoundRect(0, 0, w, h, 2 * radius);
            else
                g.drawRect(0, 0, w, h);
        } else if (kind == QLatin1String("circle")) {
            const double r = a.number(QStringLiteral("radius"), 0);
            fill(e, a, g, QPointF(r, 0));
            g.drawCircle(0, 0, r);
        } else {
            const QPointF to(a.number(QStringLiteral("toX"), 0), a.number(QStringLiteral("toY"), 0));
            if (!a.has(QStringLiteral("line")))
                throw ReadError(a.origin(), QStringLiteral("<line> needs the attribute line (its thickness)"));
            fill(e, a, g, to);
            g.moveTo(0, 0);
            g.lineTo(to.x(), to.y());
        }
        g.endFill();
        return g;
    }

    TextPart textPart(const XmlElement& e) const
    {
        const Attributes a = attributes(e);
        TextPart t;
        t.width = a.number(QStringLiteral("width"), t.width);
        t.height = a.number(QStringLiteral("height"), t.height);
        text::CharFormat& c = t.format.character;
        c.font = a.text(QStringLiteral("font"), c.font);
        c.size = a.number(QStringLiteral("size"), c.size);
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
        p.leftMargin = a.number(QStringLiteral("leftMargin"), 0);
        p.rightMargin = a.number(QStringLiteral("rightMargin"), 0);
        p.indent = a.number(QStringLiteral("indent"), 0);
        p.leading = a.number(QStringLiteral("leading"), 0);
        t.html = a.has(QStringLiteral("html"));
        t.content = t.html ? a.text(QStringLiteral("html")) : e.text();
        t.multiline = a.flag(QStringLiteral("multiline"), false);
        t.wordWrap = a.flag(QStringLiteral("wordWrap"), false);
        t.embedded = a.flag(QStringLiteral("embed"), true);
        t.selectable = a.flag(QStringLiteral("selectable"), false);
        t.password = a.flag(QStringLiteral("password"), false);
        t.border = a.has(QStringLiteral("border"));
        t.borderColor = a.color(QStringLiteral("border"), 0);
        t.background = a.has(QStringLiteral("background"));
        t.backgroundColor = a.color(QStringLiteral("background"), 0xFFFFFF);
        t.maxChars = a.integer(QStringLiteral("maxChars"), 0);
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

    QImage image(const Attributes& a) const
    {
        const QString src = a.required(QStringLiteral("src"));
        const QString path = QDir(dataFolder_).filePath(src);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(screensLog).noquote() << a.origin().text() << ": cannot read the image" << path;
            return {};
        }
        QString error;
        const std::optional<graphics::DecodedImage> decoded = graphics::decodeImage(file.readAll(), &error);
        if (!decoded) {
            qCWarning(screensLog).noquote() << a.origin().text() << ": the image" << path << "does not decode:" << error;
            return {};
        }
        return graphics::oriented(decoded->image, decoded->orientation);
    }

    QString file_;
    QString dataFolder_;
};

}  // namespace

std::vector<Symbol> readSymbols(const QByteArray& document, const QString& fileName, const QString& dataFolder)
{
    QString error;
    int line = 0;
    const std::optional<XmlElement> root = XmlElement::parse(document, &error, &line);
    if (!root)
        throw ReadError({fileName, line}, error);
    return Reader(fileName, dataFolder).library(*root);
}

}  // namespace platform::screens
