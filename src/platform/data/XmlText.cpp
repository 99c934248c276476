/*
 * Cuts the root's attributes out by searching the text, without parsing it.
 */
#include "platform/data/XmlText.h"

#include <QRegularExpression>

namespace platform::data {

QString withoutRootAttributes(const QString& text)
{
    qsizetype start = text.indexOf(QLatin1Char('<'));
    // Steps over each "<" that opens a declaration or comment.
    while (start >= 0 && start + 1 < text.size()
           && (text[start + 1] == QLatin1Char('?') || text[start + 1] == QLatin1Char('!')))
        start = text.indexOf(QLatin1Char('<'), start + 1);
    if (start < 0)
        return text;
    const qsizetype end = text.indexOf(QLatin1Char('>'), start);
    static const QRegularExpression blank(QStringLiteral("\\s"));
    const qsizetype firstBlank = text.indexOf(blank, start);
    if (end < 0 || firstBlank < 0 || firstBlank > end)
        return text;
    // For <r a="1"><c/></r> this joins "<r" and "><c/></r>".
    return text.left(firstBlank) + text.mid(end);
}

} // namespace platform::data
