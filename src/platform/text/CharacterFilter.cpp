/*
 * Compiles a pattern of characters and ranges into an ordered list, then tests each character of a
 * text against it.
 */
#include "platform/text/CharacterFilter.h"

namespace platform::text {

CharacterFilter::CharacterFilter(const std::optional<QString>& pattern) : pattern_(pattern)
{
    if (!pattern)
        return;
    const QString& p = *pattern;
    allowsByDefault_ = p.startsWith(u'^');
    bool allowed = true;
    for (qsizetype i = 0; i < p.size(); ++i) {
        // Each "^" switches between allowing and refusing what follows: "A-Z^Q" allows A to Z
        // without Q. A leading one also allows by default, so "^0-9" refuses only digits.
        if (p[i] == u'^') {
            allowed = !allowed;
            continue;
        }
        // An escaped character is taken literally; a lone backslash at the end stands for itself.
        if (p[i] == u'\\' && i + 1 < p.size())
            ++i;
        char16_t first = p[i].unicode();
        char16_t last = first;
        if (i + 2 < p.size() && p[i + 1] == u'-') {
            i += 2;
            if (p[i] == u'\\' && i + 1 < p.size())
                ++i;
            last = p[i].unicode();
        }
        ranges_.push_back({first, last, allowed});
    }
}

bool CharacterFilter::allows(QChar c) const
{
    bool result = allowsByDefault_;
    // No early exit: the last matching range decides, which lets Q be refused after A-Z.
    for (const Range& r : ranges_)
        if (c.unicode() >= r.first && c.unicode() <= r.last)
            result = r.allowed;
    return result;
}

QString CharacterFilter::filtered(const QString& text) const
{
    if (!pattern_)
        return text;
    QString result;
    for (QChar c : text)
        if (allows(c))
            result += c;
    return result;
}

}  // namespace platform::text
