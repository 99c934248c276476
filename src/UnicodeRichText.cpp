// Rich text of the shaping engine: server HTML into the tag set of text
// fields, and one paragraph of it into visual order.
#include "Unicode.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A tag that begins with the given text, up to the next ">". Compiled once
// per thread: every display copy and paragraph comes this way, and compiling
// the patterns anew each time was most of the cost of setting up a form.
const QRegularExpression& tagBeginning(const QString& beginning)
{
    thread_local QHash<QString, QRegularExpression> compiled;
    auto found = compiled.constFind(beginning);
    if (found == compiled.constEnd())
        found = compiled.insert(beginning, QRegularExpression(QRegularExpression::escape(beginning) + QStringLiteral("[^>]*>"),
                                                              QRegularExpression::CaseInsensitiveOption));
    return *found;
}

void replaceTags(QString& html, std::initializer_list<QString> beginnings, const QString& by)
{
    for (const QString& beginning : beginnings)
        html.replace(tagBeginning(beginning), by);
}

QString sizeText(double size)
{
    return QString::number(size);
}

QString fontSizeTag(double size)
{
    return QStringLiteral("<FONT SIZE=\"") + sizeText(size) + QStringLiteral("\">");
}

} // namespace

QString Unicode::htmlCorrect(const QString& htm, int linkColor, bool replacePwithEnter, double fontSizeIs)
{
    const double s = fontSizeIs;
    const QString colourOpening =
        linkColor == -1 ? QString() : QStringLiteral("<FONT COLOR=\"#") + QString::number(linkColor, 16) + QStringLiteral("\">");
    const QString colourClosing = linkColor == -1 ? QString() : QStringLiteral("</FONT>");
    constexpr Qt::CaseSensitivity anyCase = Qt::CaseInsensitive;

    QString html = htm;
    replaceTags(html, {QStringLiteral("<div"), QStringLiteral("</div")}, QString());
    replaceTags(html, {QStringLiteral("<br"), QStringLiteral("</br")}, QStringLiteral("\n"));
    html.replace(QStringLiteral("<a"), colourOpening + QStringLiteral("<A"));
    replaceTags(html, {QStringLiteral("</a")}, QStringLiteral("</A>") + colourClosing);
    if (replacePwithEnter)
        replaceTags(html, {QStringLiteral("</p")}, QStringLiteral("\n"));
    else
        replaceTags(html, {QStringLiteral("<p"), QStringLiteral("</p")}, QString());
    html.replace(QStringLiteral("<strong>"), fontSizeTag(s + 5), anyCase);
    html.replace(QStringLiteral("</strong>"), QStringLiteral("</FONT>"), anyCase);
    html.replace(QStringLiteral("<span style=\"color:#"), QStringLiteral("<FONT COLOR=\"#"), anyCase);
    html.replace(QStringLiteral(";\">"), QStringLiteral("\">"));
    html.replace(QStringLiteral("</span>"), QStringLiteral("</FONT>"), anyCase);
    const std::pair<const char*, double> namedSizes[] = {
        {"xx-small", std::max(1.0, s - 10)}, {"x-small", std::max(1.0, s - 5)},
        {"small", std::max(1.0, s - 2)},     {"large", s + 2},
        {"x-large", s + 5},                  {"xx-large", s + 10},
    };
    for (const auto& [name, size] : namedSizes)
        html.replace(QStringLiteral("<span style=\"font-size:") + QLatin1String(name) + QStringLiteral("\">"),
                     fontSizeTag(size), anyCase);
    replaceTags(html, {QStringLiteral("<span")}, QStringLiteral("<FONT>"));
    return html;
}

QString Unicode::HTMLUnicode(const QString& tex)
{
    const QString html = htmlCorrect(tex);
    // Pieces are in logical order and joined last first; a closed tag pair
    // folds the pieces inside it into the piece that stood before it.
    std::vector<QString> pieces;
    std::vector<std::pair<QString, size_t>> openTags;
    qsizetype position = 0;
    while (true) {
        const qsizetype tagStart = html.indexOf(u'<', position);
        const qsizetype tagEnd = tagStart < 0 ? -1 : html.indexOf(u'>', tagStart);
        if (tagEnd < 0)
            break;
        pieces.push_back(toUnicode(html.mid(position, tagStart - position)));
        const QString tag = html.mid(tagStart, tagEnd + 1 - tagStart);
        position = tagEnd + 1;
        if (!tag.startsWith(QStringLiteral("</"))) {
            openTags.emplace_back(tag, pieces.size());
            continue;
        }
        if (openTags.empty())
            return html;
        const auto [openingTag, firstInside] = openTags.back();
        openTags.pop_back();
        QString inside;
        for (size_t i = pieces.size(); i > firstInside; --i)
            inside += pieces[i - 1];
        pieces.resize(firstInside);
        QString& before = pieces.back();
        before = openingTag + inside + tag + before;
    }
    pieces.push_back(toUnicode(html.mid(position)));
    QString visual;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        visual += *piece;
    return visual;
}

QString Unicode::entersCorrection(const QString& str)
{
    QString result = str;
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    return result;
}
