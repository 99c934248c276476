/*
 * Cuts the page text once at its placeholders and joins the pieces around a new options text for
 * each load. The options are escaped beforehand by scriptJson; with inserts its argument as it is.
 */
#include "map/MapPage.h"

#include "platform/data/Json.h"

#include <algorithm>

namespace map {

MapPage::MapPage(const QString& text) : pieces_(text.split(placeholder)), length_(text.size()) {}

QString MapPage::with(const QString& optionsJson) const
{
    // Only a default-made page has no pieces; a text without the placeholder is one piece and
    // comes back unchanged.
    if (pieces_.isEmpty())
        return QString();
    QString page;
    // The exact final size: 1000 characters with two placeholders of 31 and options of 531 give
    // 1000 + 2 * 500 = 2000.
    page.reserve(length_ + (pieces_.size() - 1) * (optionsJson.size() - placeholder.size()));
    page += pieces_.first();
    for (qsizetype i = 1; i < pieces_.size(); ++i) {
        page += optionsJson;
        page += pieces_.at(i);
    }
    return page;
}

QString MapPage::scriptJson(const platform::data::Value& value)
{
    const QString json = platform::data::Json::write(value);
    const auto unsafe = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029;
    };
    const QChar* const begin = json.constData();
    const QChar* const end = begin + json.size();
    const QChar* run = std::find_if(begin, end, unsafe);
    if (run == end)
        return json;
    QString safe;
    safe.reserve(json.size() + 64);
    safe.append(begin, run - begin);
    while (run != end) {
        // Outside texts JSON has none of these, so each one is inside a text.
        static const char* const hex = "0123456789abcdef";
        const char16_t u = run->unicode();
        const char16_t escape[] = {u'\\', u'u', char16_t(hex[(u >> 12) & 0xF]), char16_t(hex[(u >> 8) & 0xF]),
                                   char16_t(hex[(u >> 4) & 0xF]), char16_t(hex[u & 0xF])};
        safe.append(reinterpret_cast<const QChar*>(escape), 6);
        const QChar* const next = std::find_if(run + 1, end, unsafe);
        safe.append(run + 1, next - run - 1);
        run = next;
    }
    return safe;
}

} // namespace map
