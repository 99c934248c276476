/*
 * Reads the prefix table from JSON text and looks up the province for a postal code. load fetches
 * the file's text and hands it to read, which quotes bare keys, parses the text and checks each
 * row before keeping it. The result is either the whole table or an empty one, and provinceOf
 * relies on the row order of the file.
 */
#include "post/utility/PostalCodePrefixes.h"

#include "TamriskLogger.h"
#include "contents/TextFile.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"

#include <QRegularExpression>

namespace post::utility {

namespace {

constexpr qsizetype prefixLength = 5;

// Quotes the bare keys of an object ({id: 11116, title: "..."}), which the
// operator's own file writes that way; quoted keys stay as they are.
QString withQuotedKeys(const QString& text)
{
    // A name counts as a key only after a brace or comma and before a colon: {id: 7} becomes
    // {"id": 7}. A quoted key does not match, as its quote stands where the name should begin.
    static const QRegularExpression bareKey(QStringLiteral("([{,]\\s*)([A-Za-z_][A-Za-z0-9_]*)\\s*:"));
    QString quoted = text;
    quoted.replace(bareKey, QStringLiteral("\\1\"\\2\":"));
    return quoted;
}

} // namespace

PostalCodePrefixes PostalCodePrefixes::load(const QString& relativePath)
{
    const std::optional<QString> text = contents::TextFile::load(contents::TextFile::applicationFile(relativePath));
    if (!text) {
        TamriskLogger::log(QStringLiteral("The postal-code prefix table is missing: ") + relativePath);
        return {};
    }
    return read(*text, relativePath);
}

PostalCodePrefixes PostalCodePrefixes::read(const QString& text, const QString& source)
{
    platform::data::Json::Error error;
    const std::optional<platform::data::Value> parsed = platform::data::Json::parse(withQuotedKeys(text), {}, &error);
    PostalCodePrefixes table;
    if (!parsed || !parsed->isArray()) {
        TamriskLogger::log(QStringLiteral("The postal-code prefix table %1 does not read (%2 at %3); every code is refused")
                               .arg(source, parsed ? QStringLiteral("not a list") : error.message)
                               .arg(error.offset));
        return table;
    }
    const platform::data::Value::Array items = parsed->toArray();
    table.rows_.reserve(std::size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const platform::data::Value& item = items[i];
        // One bad row empties the whole table. Were it just skipped, codes with its prefix would
        // fall through to the last row's title and get a wrong province.
        if (!item["id"].isInteger() || !item["title"].isText()) {
            TamriskLogger::log(QStringLiteral("The postal-code prefix table %1 has an unreadable row %2; every code is refused")
                                   .arg(source)
                                   .arg(i));
            return {};
        }
        table.rows_.push_back({int(item["id"].toInteger()), item["title"].toText()});
    }
    return table;
}

QString PostalCodePrefixes::provinceOf(const QString& code) const
{
    if (rows_.empty())
        return {};
    // A text that is no number, or one with leading zeros, names no row.
    const double prefix = platform::data::EcmaNumber::fromText(QStringView(code).left(prefixLength));
    // "1111698765" gives 11116 and matches a row with that id. Text that is no number reads as
    // NaN, which equals no id, so the loop runs through to the last row's title.
    for (const Row& row : rows_) {
        if (row.id == prefix)
            return row.title;
    }
    return rows_.back().title;
}

} // namespace post::utility
