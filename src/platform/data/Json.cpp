/*
 * Writing walks the value tree recursively and appends to one string handed down the calls; texts,
 * dates and member names share the same quoting routine. Reading is left to a JsonCursor in two
 * steps, first the value and then a check of what follows it, and a failure in either gives no
 * value. The hook is passed down by reference in both directions.
 */
#include "platform/data/Json.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/JsonCursor.h"
#include "platform/system/DateText.h"

#include <algorithm>
#include <cmath>

namespace platform::data {

void Json::writeText(QStringView s, QString& out)
{
    static const char16_t hex[] = u"0123456789abcdef";
    out.append(u'"');
    const qsizetype n = s.size();
    // Units that need no escape are appended a run at a time.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c))
            continue;
        const bool lead = QChar::isHighSurrogate(c), trail = QChar::isLowSurrogate(c);
        // A surrogate counts as paired only with its direct neighbour: in high, high, low the
        // first is escaped and the other two stay together as plain units.
        const bool paired = (lead && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
                         || (trail && i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
        const auto escape = std::find_if(std::begin(jsonShortEscapes), std::end(jsonShortEscapes),
                                         [c](const auto& e) { return e.second == c; });
        const bool hexEscaped = c < 0x20 || ((lead || trail) && !paired);
        // Paired surrogates fail the quick test at the top of the loop but still belong to the
        // plain run, so plainFrom must not move for them.
        if (escape == std::end(jsonShortEscapes) && !hexEscaped)
            continue;
        out.append(s.sliced(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        if (escape != std::end(jsonShortEscapes)) {
            out.append(u'\\');
            out.append(QChar(escape->first));
        } else {
            const char16_t hexEscape[] = {u'\\', u'u', hex[c >> 12], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
            out.append(QStringView(hexEscape, 6));
        }
    }
    // The last run is empty when the final unit was escaped, or when the text itself is empty.
    out.append(s.sliced(plainFrom));
    out.append(u'"');
}

namespace {

void writeValue(const Value& given, const Json::Hook& hook, QString& out)
{
    // The hook needs something it may change, and `given` is const, so it gets a copy. That copy
    // must live until the switch is done, since v points to it and the children written are the
    // replaced value's.
    Value replaced;
    const Value* v = &given;
    if (hook) {
        replaced = given;
        hook(replaced);
        v = &replaced;
    }
    switch (v->kind()) {
    case Value::Kind::Null: out.append(u"null"); break;
    case Value::Kind::Boolean: out.append(v->toBoolean() ? u"true" : u"false"); break;
    case Value::Kind::Integer: out.append(QString::number(v->toInteger())); break;
    case Value::Kind::Real: {
        const double d = v->toNumber();
        out.append(std::isfinite(d) ? EcmaNumber::toText(d) : QStringLiteral("null"));
        break;
    }
    case Value::Kind::Text: Json::writeText(v->toText(), out); break;
    case Value::Kind::Date: Json::writeText(system::DateText::format(v->toDate()), out); break;
    case Value::Kind::Array: {
        out.append(u'[');
        bool first = true;
        for (const Value& item : v->toArray()) {
            if (!first)
                out.append(u',');
            first = false;
            writeValue(item, hook, out);
        }
        out.append(u']');
        break;
    }
    case Value::Kind::Object: {
        out.append(u'{');
        bool first = true;
        // Held in a local so that both iterators come from the same object.
        const Value::Object members = v->toObject();
        for (auto it = members.cbegin(); it != members.cend(); ++it) {
            if (!first)
                out.append(u',');
            first = false;
            Json::writeText(it.key(), out);
            out.append(u':');
            writeValue(it.value(), hook, out);
        }
        out.append(u'}');
        break;
    }
    }
}

} // namespace

// The hook runs while the text is still being read, so it may have seen values of a text that is
// refused in the end: for "[1] x" it gets 1 and the array, then finish() fails at offset 4.
// `error` is written only on failure.
std::optional<Value> Json::parse(QStringView text, const Hook& hook, Error* error)
{
    JsonCursor cursor(text);
    Value root;
    if (cursor.readValue(root, hook) && cursor.finish())
        return root;
    if (error)
        *error = cursor.error();
    return std::nullopt;
}

QString Json::write(const Value& value, const Hook& hook)
{
    QString out;
    writeValue(value, hook, out);
    return out;
}

} // namespace platform::data
