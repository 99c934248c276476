#include "platform/data/Json.h"

#include "platform/data/EcmaNumber.h"
#include "platform/system/DateText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform::data {

namespace {

// The escapes that stand for one unit: the letter after the backslash and
// the unit it stands for ("\/" is read too but never written).
constexpr std::pair<char16_t, char16_t> shortEscapes[] = {
    {u'"', u'"'}, {u'\\', u'\\'}, {u'b', u'\b'}, {u'f', u'\f'}, {u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}};

class Reader {
public:
    Reader(QStringView text, const Json::Hook& hook) : text_(text), hook_(hook) {}

    std::optional<Value> document(Json::Error* error)
    {
        skipSpace();
        Value root;
        if (value(root, 0)) {
            skipSpace();
            if (at_ == text_.size())
                return root;
            fail(u"unexpected text after the value");
        }
        if (error)
            *error = {at_, message_};
        return std::nullopt;
    }

private:
    bool fail(const char16_t* message)
    {
        message_ = QString::fromUtf16(message);
        return false;
    }
    bool atEnd() const { return at_ >= text_.size(); }
    char16_t peek() const { return atEnd() ? 0 : text_[at_].unicode(); }

    void skipSpace()
    {
        while (!atEnd()) {
            const char16_t c = peek();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            ++at_;
        }
    }

    bool literal(QStringView word)
    {
        if (text_.sliced(at_).startsWith(word)) {
            at_ += word.size();
            return true;
        }
        return fail(u"unknown literal");
    }

    bool value(Value& out, int depth)
    {
        if (depth > Json::maxDepth)
            return fail(u"nesting too deep");
        bool ok = false;
        switch (peek()) {
        case u'{': ok = object(out, depth); break;
        case u'[': ok = array(out, depth); break;
        case u'"': {
            QString s;
            ok = string(s);
            out = s;
            break;
        }
        case u't': ok = literal(u"true"); out = true; break;
        case u'f': ok = literal(u"false"); out = false; break;
        case u'n': ok = literal(u"null"); out = Value(); break;
        default: ok = number(out); break;
        }
        if (ok && hook_)
            hook_(out);
        return ok;
    }

    // The members of an object or the items of an array, each read by
    // readOne, up to the closing bracket.
    template <class ReadOne>
    bool sequence(char16_t close, const char16_t* expected, ReadOne readOne)
    {
        ++at_;
        skipSpace();
        if (peek() == close) {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!readOne())
                return false;
            skipSpace();
            if (peek() == u',') {
                ++at_;
                continue;
            }
            if (peek() == close) {
                ++at_;
                return true;
            }
            return fail(expected);
        }
    }

    bool object(Value& out, int depth)
    {
        Value::Object& members = out.object();
        return sequence(u'}', u"expected ',' or '}'", [&] {
            if (peek() != u'"')
                return fail(u"expected a member name");
            QString key;
            if (!string(key))
                return false;
            skipSpace();
            if (peek() != u':')
                return fail(u"expected ':'");
            ++at_;
            skipSpace();
            Value member;
            if (!value(member, depth + 1))
                return false;
            members.insert(key, std::move(member));
            return true;
        });
    }

    bool array(Value& out, int depth)
    {
        Value::Array& items = out.array();
        return sequence(u']', u"expected ',' or ']'", [&] {
            Value item;
            if (!value(item, depth + 1))
                return false;
            items.append(std::move(item));
            return true;
        });
    }

    bool hexUnit(char16_t& unit)
    {
        if (at_ + 4 > text_.size())
            return fail(u"short \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char16_t c = text_[at_++].unicode();
            const int d = (c >= u'0' && c <= u'9') ? c - u'0'
                        : (c >= u'a' && c <= u'f') ? c - u'a' + 10
                        : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                                                   : -1;
            if (d < 0)
                return fail(u"bad \\u escape");
            unit = char16_t(unit * 16 + d);
        }
        return true;
    }

    bool string(QString& out)
    {
        ++at_;
        const qsizetype start = at_;
        // The common case, a text without escapes, is copied in one piece.
        while (!atEnd() && peek() != u'"' && peek() != u'\\' && peek() >= 0x20)
            ++at_;
        out = text_.sliced(start, at_ - start).toString();
        while (!atEnd()) {
            const char16_t c = text_[at_++].unicode();
            if (c == u'"')
                return true;
            if (c < 0x20)
                return fail(u"control character in a text");
            if (c != u'\\') {
                out.append(QChar(c));
                continue;
            }
            if (atEnd())
                break;
            const char16_t e = text_[at_++].unicode();
            char16_t unit = e == u'/' ? e : 0;
            for (const auto& [letter, stands] : shortEscapes)
                if (e == letter)
                    unit = stands;
            if (e == u'u' && !hexUnit(unit))
                return false;
            if (e != u'u' && !unit)
                return fail(u"unknown escape");
            out.append(QChar(unit));
        }
        return fail(u"unterminated text");
    }

    bool number(Value& out)
    {
        const qsizetype start = at_;
        bool integral = true;
        auto digits = [&] {
            const qsizetype from = at_;
            while (peek() >= u'0' && peek() <= u'9')
                ++at_;
            return at_ - from;
        };
        if (peek() == u'-')
            ++at_;
        if (peek() == u'0')
            ++at_;
        else if (digits() == 0)
            return fail(u"expected a value");
        if (peek() == u'.') {
            ++at_;
            integral = false;
            if (digits() == 0)
                return fail(u"expected digits after '.'");
        }
        if (peek() == u'e' || peek() == u'E') {
            ++at_;
            integral = false;
            if (peek() == u'+' || peek() == u'-')
                ++at_;
            if (digits() == 0)
                return fail(u"expected exponent digits");
        }
        // A number is all ASCII, so its units are copied as they are: a short
        // one then needs no allocation at all.
        std::string ascii;
        for (const QChar c : text_.sliced(start, at_ - start))
            ascii += char(c.unicode());
        const char* first = ascii.data();
        const char* last = first + ascii.size();
        if (integral && ascii != "-0") {
            qint64 i = 0;
            if (std::from_chars(first, last, i).ec == std::errc())
                return out = i, true;
        }
        double d = 0;
        const auto result = std::from_chars(first, last, d);
        if (result.ec == std::errc::result_out_of_range)
            d = EcmaNumber::fromText(text_.sliced(start, at_ - start));
        out = d;
        return true;
    }

    QStringView text_;
    const Json::Hook& hook_;
    qsizetype at_ = 0;
    QString message_;
};

void writeText(const QString& s, QString& out)
{
    static const char16_t hex[] = u"0123456789abcdef";
    out.append(u'"');
    const qsizetype n = s.size();
    // Units that need no escape are appended a run at a time.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        const bool lead = QChar::isHighSurrogate(c), trail = QChar::isLowSurrogate(c);
        const bool paired = (lead && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
                         || (trail && i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
        const auto escape = std::find_if(std::begin(shortEscapes), std::end(shortEscapes),
                                         [c](const auto& e) { return e.second == c; });
        const bool hexEscaped = c < 0x20 || ((lead || trail) && !paired);
        if (escape == std::end(shortEscapes) && !hexEscaped)
            continue;
        out.append(QStringView(s).sliced(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        if (escape != std::end(shortEscapes)) {
            out.append(u'\\');
            out.append(QChar(escape->first));
        } else {
            const char16_t hexEscape[] = {u'\\', u'u', hex[c >> 12], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
            out.append(QStringView(hexEscape, 6));
        }
    }
    out.append(QStringView(s).sliced(plainFrom));
    out.append(u'"');
}

void writeValue(const Value& given, const Json::Hook& hook, QString& out)
{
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
    case Value::Kind::Text: writeText(v->toText(), out); break;
    case Value::Kind::Date: writeText(system::DateText::format(v->toDate()), out); break;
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
        const Value::Object members = v->toObject();
        for (auto it = members.cbegin(); it != members.cend(); ++it) {
            if (!first)
                out.append(u',');
            first = false;
            writeText(it.key(), out);
            out.append(u':');
            writeValue(it.value(), hook, out);
        }
        out.append(u'}');
        break;
    }
    }
}

} // namespace

std::optional<Value> Json::parse(QStringView text, const Hook& hook, Error* error)
{
    return Reader(text, hook).document(error);
}

QString Json::write(const Value& value, const Hook& hook)
{
    QString out;
    writeValue(value, hook, out);
    return out;
}

} // namespace platform::data
