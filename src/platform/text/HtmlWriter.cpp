#include "platform/text/HtmlWriter.h"

#include "platform/text/HtmlNames.h"

namespace platform::text {

namespace {

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': result += QStringLiteral("&amp;"); break;
        case u'<': result += QStringLiteral("&lt;"); break;
        case u'>': result += QStringLiteral("&gt;"); break;
        case u'"': result += QStringLiteral("&quot;"); break;
        default: result += c;
        }
    }
    return result;
}

QString attribute(const char* name, const QString& value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), escaped(value));
}

bool differsInSpacing(const ParagraphFormat& a, const ParagraphFormat& b)
{
    return a.leftMargin != b.leftMargin || a.rightMargin != b.rightMargin || a.indent != b.indent
           || a.leading != b.leading;
}

QString openParagraph(const ParagraphFormat& format, const ParagraphFormat& base)
{
    QString html;
    if (differsInSpacing(format, base))
        html += QStringLiteral("<TEXTFORMAT") + attribute("LEFTMARGIN", numberText(format.leftMargin))
                + attribute("RIGHTMARGIN", numberText(format.rightMargin))
                + attribute("INDENT", numberText(format.indent))
                + attribute("LEADING", numberText(format.leading)) + u'>';
    return html + QStringLiteral("<P") + attribute("ALIGN", alignName(format.align)) + u'>';
}

QString closeParagraph(const ParagraphFormat& format, const ParagraphFormat& base)
{
    return differsInSpacing(format, base) ? QStringLiteral("</P></TEXTFORMAT>") : QStringLiteral("</P>");
}

QString run(const QString& text, const CharFormat& f)
{
    QString open = QStringLiteral("<FONT") + attribute("FACE", f.font) + attribute("SIZE", numberText(f.size))
                   + attribute("COLOR", colorText(f.color)) + u'>';
    QString close = QStringLiteral("</FONT>");
    if (!f.url.isEmpty()) {
        open += QStringLiteral("<A") + attribute("HREF", f.url)
                + (f.target.isEmpty() ? QString() : attribute("TARGET", f.target)) + u'>';
        close.prepend(QStringLiteral("</A>"));
    }
    const std::pair<bool, const char*> styles[] = {{f.bold, "B"}, {f.italic, "I"}, {f.underline, "U"}};
    for (const auto& [on, tag] : styles) {
        if (on) {
            open += QStringLiteral("<%1>").arg(QLatin1String(tag));
            close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
        }
    }
    return open + escaped(text) + close;
}

}  // namespace

QString writeHtml(const TextDocument& document, const TextFormat& base)
{
    if (document.isEmpty())
        return {};
    QString html;
    for (const TextDocument::Paragraph& p : document.paragraphs()) {
        const int last = p.hasBreak ? p.end + 1 : p.end;
        const ParagraphFormat format = p.begin < last ? document.formatAt(p.begin).paragraph : base.paragraph;
        html += openParagraph(format, base.paragraph);
        // The break is part of the last run: its format is written, its
        // character is implied by the closing P.
        for (const TextDocument::Run& r : document.fragment(p.begin, last).runs()) {
            QString text = document.text().mid(p.begin + r.begin, r.end - r.begin);
            text.remove(TextDocument::paragraphBreak);
            html += run(text, r.format.character);
        }
        html += closeParagraph(format, base.paragraph);
    }
    return html;
}

}  // namespace platform::text
