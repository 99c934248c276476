#include "platform/text/HtmlReader.h"

#include "platform/text/HtmlNames.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace platform::text {

Q_LOGGING_CATEGORY(htmlLog, "platform.text.html")

namespace {

// The character an entity between "&" and ";" names; none for any other text.
std::optional<QString> entity(QStringView name)
{
    static const QHash<QString, QChar> named = {
        {QStringLiteral("lt"), u'<'},   {QStringLiteral("gt"), u'>'},     {QStringLiteral("amp"), u'&'},
        {QStringLiteral("quot"), u'"'}, {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)}};
    bool ok = false;
    char32_t code = 0;
    if (name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive))
        code = name.mid(2).toUInt(&ok, 16);
    else if (name.startsWith(u'#'))
        code = name.mid(1).toUInt(&ok, 10);
    if (ok && code > 0 && code <= 0x10FFFF)
        return QString::fromUcs4(&code, 1);
    const auto found = named.constFind(name.toString().toLower());
    return found == named.constEnd() ? std::nullopt : std::optional<QString>(QString(*found));
}

// Text without entities is handed back as it is; the runs between them are
// copied whole.
QString decodedEntities(const QString& text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (; amp >= 0; amp = text.indexOf(u'&', from)) {
        result.append(QStringView(text).sliced(from, amp - from));
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        const std::optional<QString> decoded = semicolon < 0 || semicolon - amp > 10
                                                   ? std::nullopt
                                                   : entity(QStringView(text).sliced(amp + 1, semicolon - amp - 1));
        result.append(decoded ? *decoded : QString(u'&'));
        from = decoded ? semicolon + 1 : amp + 1;
    }
    result.append(QStringView(text).sliced(from));
    return result;
}

struct Tag {
    QString name;  // upper case
    bool closing = false;
    QHash<QString, QString> attributes;  // upper-case names, decoded values
};

Tag parseTag(const QString& body)
{
    Tag tag;
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < body.size() && body[i].isSpace())
            ++i;
    };
    const auto word = [&] {
        const qsizetype start = i;
        while (i < body.size() && !body[i].isSpace() && body[i] != u'=' && body[i] != u'/')
            ++i;
        return body.mid(start, i - start).toUpper();
    };
    skipSpace();
    if (i < body.size() && body[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    tag.name = word();
    while (i < body.size()) {
        skipSpace();
        if (i < body.size() && body[i] == u'/') {
            ++i;
            continue;
        }
        const QString name = word();
        if (name.isEmpty()) {
            ++i;
            continue;
        }
        skipSpace();
        QString value;
        if (i < body.size() && body[i] == u'=') {
            ++i;
            skipSpace();
            const QChar quote = i < body.size() ? body[i] : QChar();
            if (quote == u'"' || quote == u'\'') {
                const qsizetype end = body.indexOf(quote, i + 1);
                const qsizetype stop = end < 0 ? body.size() : end;
                value = body.mid(i + 1, stop - i - 1);
                i = stop + 1;
            } else {
                const qsizetype start = i;
                while (i < body.size() && !body[i].isSpace())
                    ++i;
                value = body.mid(start, i - start);
            }
        }
        tag.attributes.insert(name, decodedEntities(value));
    }
    return tag;
}

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Builds the document while the tags are read. A paragraph break takes the
// format last opened or written in its paragraph, so that the writer can give
// an empty paragraph its format with an empty FONT. A paragraph keeps the
// paragraph format it began with: a TEXTFORMAT or P opened or closed inside it
// applies from the next paragraph on.
class Reader {
public:
    explicit Reader(const TextFormat& base) : base_(base), lastInParagraph_(base) {}

    void text(const QString& raw)
    {
        const QString text = decodedEntities(raw);
        if (text.isEmpty())
            return;
        if (text.contains(u'\n') || text.contains(TextDocument::paragraphBreak))
            appendParagraphs(normalisedBreaks(text));
        else
            appendToParagraph(text);
        lastInParagraph_ = current();
        endedByParagraph_ = false;
    }

    void tag(const Tag& tag)
    {
        if (tag.closing)
            close(tag.name);
        else
            open(tag);
    }

    TextDocument finish()
    {
        if (strayClosingTags_ > 0)
            qCWarning(htmlLog) << strayClosingTags_ << "closing tags without an opening one";
        if (endedByParagraph_)
            document_.remove(document_.length() - 1, document_.length());
        return document_;
    }

private:
    const TextFormat& current() const { return stack_.empty() ? base_ : stack_.back().format; }

    void open(const Tag& tag)
    {
        if (tag.name == u"BR") {
            breakParagraph();
            endedByParagraph_ = false;
            return;
        }
        if (tag.name == u"P" && !document_.isEmpty()
            && document_.text().back() != TextDocument::paragraphBreak)
            breakParagraph();
        const int formatting = formattingIndex(tag.name);
        if (formatting < 0) {
            qCDebug(htmlLog) << "skipping unsupported tag" << tag.name;
            return;
        }
        TextFormat format = current();
        applyTag(tag, format);
        stack_.push_back({formatting, format});
        ++openCount_[size_t(formatting)];
        lastInParagraph_ = format;
    }

    // A tag closes the last one of its name and all opened after it. The
    // search from the top stops at that one, and everything it passed is
    // taken off, so a document costs its tags once; a tag of a name not
    // open costs nothing.
    void close(const QString& name)
    {
        // Only formatting tags are ever open.
        const int formatting = formattingIndex(name);
        if (formatting < 0)
            return;
        if (openCount_[size_t(formatting)] == 0) {
            ++strayClosingTags_;
            return;
        }
        auto it = std::find_if(stack_.rbegin(), stack_.rend(), [&](const Open& o) { return o.tag == formatting; });
        if (name == u"P") {
            breakParagraph();
            endedByParagraph_ = true;
        }
        const auto first = std::next(it).base();
        for (auto closed = first; closed != stack_.end(); ++closed)
            --openCount_[size_t(closed->tag)];
        stack_.erase(first, stack_.end());
    }

    // Text of the current paragraph, up to its break at the most.
    void appendToParagraph(const QString& text)
    {
        const TextFormat& format = current();
        if (paragraphFormat() == format.paragraph) {
            document_.append(text, format);
            return;
        }
        TextFormat inParagraph = format;
        inParagraph.paragraph = *paragraph_;
        document_.append(text, inParagraph);
    }

    // Each break ends a paragraph; the next begins with the format then in force.
    void appendParagraphs(const QString& text)
    {
        for (qsizetype start = 0; start < text.size();) {
            const qsizetype brk = text.indexOf(TextDocument::paragraphBreak, start);
            const qsizetype end = brk < 0 ? text.size() : brk + 1;
            appendToParagraph(text.mid(start, end - start));
            if (brk >= 0)
                paragraph_.reset();
            start = end;
        }
    }

    // The paragraph's own format once its first character is in.
    ParagraphFormat paragraphFormat()
    {
        if (!paragraph_)
            paragraph_ = current().paragraph;
        return *paragraph_;
    }

    void breakParagraph()
    {
        TextFormat format = lastInParagraph_;
        format.paragraph = paragraphFormat();
        document_.append(QString(TextDocument::paragraphBreak), format);
        paragraph_.reset();
        lastInParagraph_ = current();
    }

    static const QStringList& formattingTags()
    {
        static const QStringList names = {QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("U"),
                                          QStringLiteral("A"), QStringLiteral("FONT"), QStringLiteral("P"),
                                          QStringLiteral("TEXTFORMAT")};
        return names;
    }
    // The tag's place among the formatting tags; -1 for any other.
    static int formattingIndex(const QString& name) { return int(formattingTags().indexOf(name)); }

    // A formatting tag's changes to the format in force.
    void applyTag(const Tag& tag, TextFormat& format) const
    {
        CharFormat& c = format.character;
        const auto value = [&](const char* name) { return tag.attributes.value(QLatin1String(name)); };
        const auto has = [&](const char* name) { return tag.attributes.contains(QLatin1String(name)); };
        if (tag.name == u"B")
            c.bold = true;
        else if (tag.name == u"I")
            c.italic = true;
        else if (tag.name == u"U")
            c.underline = true;
        else if (tag.name == u"A") {
            c.url = value("HREF");
            c.target = value("TARGET");
        } else if (tag.name == u"FONT")
            applyFont(tag, c);
        else if (tag.name == u"P") {
            if (has("ALIGN"))
                format.paragraph.align = alignNamed(value("ALIGN")).value_or(format.paragraph.align);
        } else if (tag.name == u"TEXTFORMAT") {
            ParagraphFormat& p = format.paragraph;
            p.leftMargin = number(value("LEFTMARGIN")).value_or(p.leftMargin);
            p.rightMargin = number(value("RIGHTMARGIN")).value_or(p.rightMargin);
            p.indent = number(value("INDENT")).value_or(p.indent);
            p.leading = number(value("LEADING")).value_or(p.leading);
        }
    }

    static void applyFont(const Tag& tag, CharFormat& c)
    {
        if (tag.attributes.contains(QStringLiteral("FACE")))
            c.font = tag.attributes.value(QStringLiteral("FACE"));
        if (tag.attributes.contains(QStringLiteral("SIZE"))) {
            const QString size = tag.attributes.value(QStringLiteral("SIZE")).trimmed();
            const bool relative = size.startsWith(u'+') || size.startsWith(u'-');
            if (const auto value = number(size); value && (relative || *value > 0))
                c.size = relative ? std::max(1.0, c.size + *value) : *value;
            else
                qCWarning(htmlLog) << "unreadable font size" << size;
        }
        if (tag.attributes.contains(QStringLiteral("COLOR"))) {
            const QString color = tag.attributes.value(QStringLiteral("COLOR"));
            if (const auto value = colorNamed(color))
                c.color = *value;
            else
                qCWarning(htmlLog) << "unreadable colour" << color;
        }
    }

    struct Open {
        int tag;  // its formattingIndex
        TextFormat format;
    };

    const TextFormat& base_;
    std::vector<Open> stack_;
    std::array<int, 7> openCount_{};  // the tags of each kind on the stack, by formattingIndex
    TextDocument document_;
    TextFormat lastInParagraph_;
    std::optional<ParagraphFormat> paragraph_;
    bool endedByParagraph_ = false;
    int strayClosingTags_ = 0;
};

}  // namespace

TextDocument readHtml(const QString& html, const TextFormat& base)
{
    Reader reader(base);
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        const qsizetype close = open < 0 ? -1 : html.indexOf(u'>', open + 1);
        if (close < 0) {
            if (open >= 0)
                qCWarning(htmlLog) << "unterminated tag kept as text";
            reader.text(html.mid(i));
            break;
        }
        reader.text(html.mid(i, open - i));
        reader.tag(parseTag(html.mid(open + 1, close - open - 1)));
        i = close + 1;
    }
    return reader.finish();
}

}  // namespace platform::text
