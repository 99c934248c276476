// The older line breaker of the shaping engine and its attribute helpers.
#include "Unicode.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t tatweel = 0x0640;
// Caps the tatweels one line can gain, and with them the number of times justifiedWithTatweel lays
// the field out again.
constexpr int maximumTatweels = 40;

// A "<" that unitsOf found no ">" for is a unit of one character, so the size test makes it count
// as text.
bool isTag(const QString& unit)
{
    return unit.size() > 1 && unit.startsWith(u'<');
}

// Tags whole and every other character alone.
QList<QString> unitsOf(const QString& html)
{
    QList<QString> units;
    for (qsizetype i = 0; i < html.size(); ++i) {
        // The search starts at the "<" itself, so "a<B>c" becomes "a", "<B>", "c". Without a
        // closing ">" the result is -1 and the "<" stands alone.
        const qsizetype close = html.at(i) == u'<' ? html.indexOf(u'>', i) : -1;
        if (close > i) {
            units.append(html.mid(i, close + 1 - i));
            i = close;
        } else {
            units.append(QString(html.at(i)));
        }
    }
    return units;
}

QString joined(const QList<QString>& units, int from, int to)
{
    QString text;
    for (int i = from; i < to; ++i)
        text += units[i];
    return text;
}

// The tags still open after units[from, to), given those open before.
QStringList openAfter(QStringList open, const QList<QString>& units, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (!isTag(units[i]))
            continue;
        // A closing tag drops the latest open one without comparing names, so the tags must be
        // properly nested. A closing tag with nothing open is ignored.
        if (units[i].startsWith(QStringLiteral("</"))) {
            if (!open.isEmpty())
                open.removeLast();
        } else if (!units[i].endsWith(QStringLiteral("/>"))) {
            open.append(units[i]);
        }
    }
    return open;
}

// Closes the innermost tag first: for <P> followed by <FONT SIZE="3"> the result is </FONT></P>.
QString closingOf(const QStringList& open)
{
    QString closing;
    for (auto tag = open.crbegin(); tag != open.crend(); ++tag) {
        static const QRegularExpression name(QStringLiteral("^<\\s*([^\\s>/]+)"));
        closing += QStringLiteral("</") + name.match(*tag).captured(1) + u'>';
    }
    return closing;
}

// The order of the tests decides when several flags are on: color and size together give COLOR.
// The empty result tells getPorp and setPorp that nothing was chosen.
QString attributeName(bool color, bool size, bool align, bool lending)
{
    if (color)
        return QStringLiteral("COLOR");
    if (size)
        return QStringLiteral("SIZE");
    if (align)
        return QStringLiteral("ALIGN");
    if (lending)
        return QStringLiteral("LEADING");
    return {};
}

// Group 1 is the name and group 2 the value with its quotes. The bare value is in group 3, 4 or 5,
// for double quotes, single quotes or none. The word boundary keeps COLOR from matching inside
// BGCOLOR.
QRegularExpression attributePattern(const QString& name)
{
    return QRegularExpression(QStringLiteral("\\b(") + name + QStringLiteral(")\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

const QStringList Unicode::splitters{QStringLiteral(","), QStringLiteral("."), QStringLiteral(" "), QStringLiteral("-"),
                                     QStringLiteral(")"), QStringLiteral(":"), QStringLiteral(":")};

void Unicode::UnicodeSet(UnicodeTextField& field_txt, const QString& tex, bool justifyFlag, bool autoSize_F,
                         bool /*shoHTML_f*/, const QString& /*myID*/, const QString& /*ezafe*/,
                         const QString& /*ezafe2*/)
{
    // Wrapping must be on before anything is measured, because a line that is too long shows
    // itself only by a greater text height.
    field_txt.setWordWrap(true);
    field_txt.setHtmlText(QStringLiteral("-"));
    // The height of a single short line, which fitsOneLine takes as its limit.
    const double lineHeight = field_txt.textHeight();
    const QList<QString> units = unitsOf(tex);
    QString html;
    QStringList carried;
    for (int start = 0; start < units.size();) {
        const int end = oldLineEnd(field_txt, units, start, carried, lineHeight);
        const QStringList open = openAfter(carried, units, start, end);
        // Each line is complete HTML by itself: <B>ab</B> cut after "a" gives <B>a</B>, and the
        // next line starts with the carried <B>.
        QString line = carried.join(QString()) + joined(units, start, end) + closingOf(open);
        // The last line of the text ends at units.size() and is not lengthened.
        if (justifyFlag && end < units.size())
            line = justifiedWithTatweel(field_txt, line, lineHeight);
        html += QStringLiteral("<P ALIGN=\"CENTER\">") + HTMLUnicode(line) + QStringLiteral("</P>");
        carried = open;
        start = end;
    }
    // CENTER is only a placeholder that setPorp replaces with the field's alignment. This call
    // also overwrites the trial text that measuring left in the field, even when the text is
    // empty.
    field_txt.setHtmlText(setPorp(html, field_txt.alignment(), false, false, true));
    if (autoSize_F)
        field_txt.autoSizeAboutCentre();
}

int Unicode::oldLineEnd(UnicodeTextField& field, const QList<QString>& units, int start, const QStringList& carried,
                        double lineHeight)
{
    const QString reopened = carried.join(QString());
    // A trial line gets the same reopened and closing tags as the finished one, so both are
    // measured with the same formatting.
    const auto candidate = [&](int end) {
        return reopened + joined(units, start, end) + closingOf(openAfter(carried, units, start, end));
    };
    bool first = true;
    for (int end = start + 1; end <= units.size(); ++end) {
        // A line holds at least its first character, however wide.
        if (isTag(units[end - 1]) || std::exchange(first, false))
            continue;
        if (fitsOneLine(field, candidate(end), lineHeight))
            continue;
        // The overflowing character is units[end - 1]: cut at the last
        // splitter before the last two characters, else just before it.
        int cut = end - 1;
        int seen = 0;
        for (int i = end - 1; i > start; --i) {
            if (isTag(units[i]))
                continue;
            // With "ab cd" overflowing at "d", "d" and "c" are passed over, the space is the third
            // character seen, and the cut after it leaves "ab " on this line.
            if (++seen > 2 && splitters.contains(units[i])) {
                cut = i + 1;
                break;
            }
        }
        // At least one unit is always consumed, without which the loop in UnicodeSet would not
        // advance.
        cut = std::max(start + 1, cut);
        // Closing tags right after the cut belong to this line.
        while (cut < units.size() && units[cut].startsWith(QStringLiteral("</")))
            ++cut;
        return cut;
    }
    return int(units.size());
}

// Measures the shaped text, since presentation forms can differ in width from the logical letters.
// The field's content is replaced by the trial.
bool Unicode::fitsOneLine(UnicodeTextField& field, const QString& html, double lineHeight)
{
    field.setHtmlText(HTMLUnicode(html));
    return field.textHeight() <= lineHeight;
}

QString Unicode::justifiedWithTatweel(UnicodeTextField& field, const QString& line, double lineHeight)
{
    QList<QString> units = unitsOf(line);
    QString fitted = line;
    for (int added = 0; added < maximumTatweels; ++added) {
        // Places between two letters that join, outside tags, not before a tatweel.
        QList<int> places;
        // Index i stands for the gap before units[i]. Both neighbours must be characters, so
        // letters with a tag between them offer no place.
        for (int i = 1; i < units.size(); ++i)
            if (!isTag(units[i - 1]) && !isTag(units[i]) && units[i].at(0) != QChar(tatweel)
                && lettersJoin(units[i - 1].at(0).unicode(), units[i].at(0).unicode()))
                places.append(i);
        if (places.isEmpty())
            break;
        units.insert(places[int(QRandomGenerator::global()->bounded(qsizetype(places.size())))], QString(tatweel));
        const QString longer = joined(units, 0, int(units.size()));
        // The tatweel that overflows is dropped with its trial, so the result is the last text
        // that fitted, or the line unchanged if the first one was too much.
        if (!fitsOneLine(field, longer, lineHeight))
            break;
        fitted = longer;
    }
    return fitted;
}

// Leaves word wrap as it stands, unlike UnicodeSet, which turns it on.
void Unicode::justHTML(UnicodeTextField& field_txt, const QString& tex, bool autoSize_F)
{
    field_txt.setHtmlText(tex);
    if (autoSize_F)
        field_txt.autoSizeAboutCentre();
}

std::optional<QString> Unicode::getPorp(const QString& htm, bool color, bool size, bool align, bool lending)
{
    const QString name = attributeName(color, size, align, lending);
    if (name.isEmpty())
        return std::nullopt;
    // Because the whole HTML is upper-cased, the value is too: color="#ff00aa" yields #FF00AA.
    const QRegularExpressionMatch found = attributePattern(name).match(htm.toUpper());
    if (!found.hasMatch())
        return std::nullopt;
    // A group that took no part in the match starts at -1, while an empty quoted value has a real
    // position. SIZE="" therefore returns an empty string, not none.
    for (int group : {3, 4, 5})
        if (found.capturedStart(group) >= 0)
            return found.captured(group);
    return std::nullopt;
}

QString Unicode::setPorp(const QString& htm, const QString& variable, bool color, bool size, bool align, bool lending)
{
    const QString name = attributeName(color, size, align, lending);
    if (name.isEmpty())
        return htm;
    QString result = htm;
    // The name keeps its own case through group 1, and the new value is put in double quotes
    // whatever the old quoting: size='12' set to 20 becomes size="20".
    result.replace(attributePattern(name), QStringLiteral("\\1=\"") + QString(variable).replace(u'\\', QStringLiteral("\\\\")) + u'"');
    return result;
}
