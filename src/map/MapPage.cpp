#include "map/MapPage.h"

#include "platform/data/Json.h"

namespace map {

MapPage::MapPage(const QString& text) : pieces_(text.split(placeholder)), length_(text.size()) {}

QString MapPage::with(const QString& optionsJson) const
{
    if (pieces_.isEmpty())
        return QString();
    QString page;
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
    qsizetype first = 0;
    while (first < json.size() && !unsafe(json.at(first)))
        ++first;
    if (first == json.size())
        return json;
    QString safe;
    safe.reserve(json.size() + 64);
    safe += QStringView(json).left(first);
    for (qsizetype i = first; i < json.size(); ++i) {
        const QChar c = json.at(i);
        if (!unsafe(c)) {
            safe += c;
            continue;
        }
        // Outside texts JSON has none of these, so each one is inside a text.
        static const char* const hex = "0123456789abcdef";
        const char16_t u = c.unicode();
        safe += QLatin1String("\\u");
        for (int shift = 12; shift >= 0; shift -= 4)
            safe += QLatin1Char(hex[(u >> shift) & 0xF]);
    }
    return safe;
}

} // namespace map
