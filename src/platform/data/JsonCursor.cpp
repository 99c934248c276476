/*
 * Reads JSON by moving one offset forward through a text view, without going back. Each reader
 * expects the cursor at the first unit of its value, so whoever steps over a bracket, comma or
 * colon also skips the blanks behind it. Opening a container sets flags that the following
 * nextItem() or nextMember() consumes, which is why an opened container has to be walked with
 * those calls. Errors are sticky: the first one stops the offset, which is then reported as its
 * position. Building a tree and skipping a value use the same steps, so both check the same
 * grammar.
 */
#include "platform/data/JsonCursor.h"

#include "platform/data/EcmaNumber.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <charconv>
#include <string>

namespace platform::data {

// Only the view is stored, so the text must outlive the cursor. Leading blanks go here because
// startValue() does not skip any.
JsonCursor::JsonCursor(QStringView text) : text_(text)
{
    skipSpace();
}

// Returns false so that callers can fail and return in one statement. The error's offset is
// wherever the cursor stands: at the offending unit for a missing comma, but just past the letter
// for an unknown escape.
bool JsonCursor::fail(const char16_t* message)
{
    if (!failed_)
        message_ = QString::fromUtf16(message);
    failed_ = true;
    return false;
}

void JsonCursor::skipBlanks()
{
    const char16_t* units = text_.utf16();
    const qsizetype size = text_.size();
    while (at_ < size) {
        const char16_t c = units[at_];
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            break;
        ++at_;
    }
}

// Every value starts here, the blanks before it already passed.
bool JsonCursor::startValue()
{
    if (failed_)
        return false;
    // depth_ counts the containers now open, so a value inside 512 of them is still read and one
    // inside 513 is refused. This also bounds the recursion of readValue() and skipValue().
    if (depth_ > Json::maxDepth)
        return fail(u"nesting too deep");
    return true;
}

// Looks without moving the cursor. At the end of the text peek() gives 0, which lands in Number,
// and the number reader then reports the missing value.
bool JsonCursor::kindAhead(Kind& kind)
{
    if (!startValue())
        return false;
    switch (peek()) {
    case u'{': kind = Kind::Object; break;
    case u'[': kind = Kind::Array; break;
    case u'"': kind = Kind::Text; break;
    case u't':
    case u'f':
    case u'n': kind = Kind::Literal; break;
    default: kind = Kind::Number; break;
    }
    return true;
}

// A different character at the cursor returns false without recording an error and without moving,
// so failed() stays false in that case.
bool JsonCursor::open(char16_t bracket)
{
    if (!startValue() || peek() != bracket)
        return false;
    ++at_;
    skipSpace();
    ++depth_;
    const char16_t close = bracket == u'{' ? u'}' : u']';
    // An empty container has its closing bracket consumed here, but depth_ stays raised until
    // next() sees closed_. One pair of flags is enough for all depths, because next() clears them
    // before a nested container can be opened.
    closed_ = peek() == close;
    first_ = !closed_;
    if (closed_)
        ++at_;
    return true;
}

// The separator or the end after an item; the first item needs neither.
bool JsonCursor::next(char16_t close, const char16_t* expected)
{
    if (failed_)
        return false;
    // Tested before any blanks are skipped or units compared, as the cursor is already past this
    // container's bracket and what follows belongs to the parent.
    if (closed_) {
        closed_ = false;
        --depth_;
        return false;
    }
    skipSpace();
    // No closing bracket is looked for here, since open() has ruled it out. A stray comma as in
    // "[,1]" is left to the value reader, which fails on it.
    if (first_) {
        first_ = false;
        return true;
    }
    if (peek() == close) {
        ++at_;
        --depth_;
        return false;
    }
    if (peek() != u',')
        return fail(expected);
    // After a comma an item must follow: "[1,]" returns true here and then fails with "expected a
    // value", and an object fails at its missing name.
    ++at_;
    skipSpace();
    return true;
}

bool JsonCursor::openObject()
{
    return open(u'{');
}

bool JsonCursor::nextMember(QStringView& name)
{
    if (!next(u'}', u"expected ',' or '}'"))
        return false;
    if (peek() != u'"')
        return fail(u"expected a member name");
    // A name with escapes is unescaped into name_, which the next such name overwrites, also one
    // in a nested object. Copy the name before reading the value if it is needed afterwards.
    if (!text(name, name_))
        return false;
    skipSpace();
    if (peek() != u':')
        return fail(u"expected ':'");
    ++at_;
    skipSpace();
    return true;
}

bool JsonCursor::openArray()
{
    return open(u'[');
}

bool JsonCursor::nextItem()
{
    return next(u']', u"expected ',' or ']'");
}

// Compares only the word's own length. In "truex" the word is accepted and the x is refused by the
// next separator or end check.
bool JsonCursor::literal(QStringView word)
{
    if (text_.sliced(at_).startsWith(word)) {
        at_ += word.size();
        return true;
    }
    return fail(u"unknown literal");
}

bool JsonCursor::hexUnit(char16_t& unit)
{
    // Checked once for all four digits, so the loop can index without testing for the end. For
    // "00e9" the unit grows 0, 0, 14, 233.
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

namespace {

// Where the plain units from `at` end: at a quote, a backslash, a control
// character or the end. Texts make up most of an answer, so eight units are
// looked at in one step where the processor allows.
qsizetype plainRunEnd(const char16_t* units, qsizetype at, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    // The saturating subtraction gives 0 for units from 0x20 up and, say, 1 for 0x1f. A signed
    // compare would take units from 0x8000 up as negative and stop at them.
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i zero = _mm_setzero_si128();
    for (; at + 8 <= size; at += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        // Below 0x20 exactly where the unsigned difference 0x20 - unit is not zero.
        const __m128i plain = _mm_cmpeq_epi16(_mm_subs_epu16(space, chunk), zero);
        const __m128i stop = _mm_or_si128(_mm_cmpeq_epi16(chunk, quote), _mm_cmpeq_epi16(chunk, backslash));
        // The mask has two bits per unit, hence the halving: a quote at index 2 of the chunk sets
        // bits 4 and 5, and 4 / 2 gives 2.
        const int mask = _mm_movemask_epi8(_mm_andnot_si128(plain, _mm_set1_epi16(-1))) | _mm_movemask_epi8(stop);
        if (mask != 0)
            return at + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    // Finishes the last units, fewer than eight, or does the whole search where SSE2 is absent.
    while (at < size && units[at] != u'"' && units[at] != u'\\' && units[at] >= 0x20)
        ++at;
    return at;
}

} // namespace

// The cursor must be at the opening quote, which is stepped over untested. When `out` is a view of
// `scratch`, the caller has to keep `scratch` alive and unchanged while using it.
bool JsonCursor::text(QStringView& out, QString& scratch)
{
    ++at_;
    const qsizetype start = at_;
    // The common case, a text without escapes, is the text itself.
    const char16_t* units = text_.utf16();
    const qsizetype size = text_.size();
    at_ = plainRunEnd(units, at_, size);
    if (peek() == u'"' && !atEnd()) {
        out = text_.sliced(start, at_ - start);
        ++at_;
        return true;
    }
    // Reached at a backslash, a control character or the end of the text. What was passed so far
    // starts the unescaped copy.
    scratch = text_.sliced(start, at_ - start).toString();
    while (!atEnd()) {
        // Plain units up to the next escape or end go on in one piece.
        const qsizetype run = at_;
        at_ = plainRunEnd(units, at_, size);
        scratch.append(text_.sliced(run, at_ - run));
        if (atEnd())
            break;
        const char16_t c = text_[at_++].unicode();
        if (c == u'"') {
            out = scratch;
            return true;
        }
        if (c < 0x20)
            return fail(u"control character in a text");
        if (atEnd())
            break;
        const char16_t e = text_[at_++].unicode();
        // Zero marks a letter with no known meaning; the slash is set here because the table
        // leaves it out.
        char16_t unit = e == u'/' ? e : 0;
        for (const auto& [letter, stands] : jsonShortEscapes)
            if (e == letter)
                unit = stands;
        if (e == u'u' && !hexUnit(unit))
            return false;
        if (e != u'u' && !unit)
            return fail(u"unknown escape");
        scratch.append(QChar(unit));
    }
    return fail(u"unterminated text");
}

bool JsonCursor::readText(QString& out)
{
    if (!startValue())
        return false;
    QStringView view;
    QString scratch;
    if (!text(view, scratch))
        return false;
    // Equal data pointers mean the text had escapes and already sits in `scratch`, so it is moved;
    // otherwise the view points into the source and is copied.
    out = view.data() == scratch.data() ? std::move(scratch) : view.toString();
    return true;
}

bool JsonCursor::number(Value& out)
{
    const qsizetype start = at_;
    bool integral = true;
    auto digits = [&] {
        const qsizetype from = at_;
        while (peek() >= u'0' && peek() <= u'9')
            ++at_;
        return at_ - from;
    };
    const bool negative = peek() == u'-';
    if (negative)
        ++at_;
    // Most numbers of an answer are short integers: they are summed up as
    // their digits pass. Eighteen digits cannot overflow; longer ones, and
    // "-0", which is a double, go the general way below.
    const qsizetype firstDigit = at_;
    // May wrap on a long run of digits, which is defined for an unsigned type; the sum is used
    // only up to eighteen digits.
    quint64 whole = 0;
    // Nothing is read after a leading zero, so "012" gives 0 here and the leftover "12" is refused
    // by the next separator or end check.
    if (peek() == u'0') {
        ++at_;
    } else {
        for (char16_t c = peek(); c >= u'0' && c <= u'9'; c = peek()) {
            whole = whole * 10 + (c - u'0');
            ++at_;
        }
        if (at_ == firstDigit)
            return fail(u"expected a value");
    }
    if (const char16_t c = peek(); c != u'.' && c != u'e' && c != u'E' && at_ - firstDigit <= 18
        && !(negative && whole == 0)) {
        out = negative ? -qint64(whole) : qint64(whole);
        return true;
    }
    if (peek() == u'.') {
        ++at_;
        // A fraction or an exponent makes the number a double even when its value is whole: 1e2 is
        // the double 100.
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
    // A number is all ASCII, so its units are copied as they are; a short
    // one, as nearly all are, on the stack.
    const QStringView units = text_.sliced(start, at_ - start);
    char shortOne[32];
    std::string longOne;
    char* first = shortOne;
    if (units.size() > qsizetype(sizeof shortOne)) {
        longOne.resize(std::size_t(units.size()));
        first = longOne.data();
    }
    for (qsizetype i = 0; i < units.size(); ++i)
        first[i] = char(units[i].unicode());
    const char* last = first + units.size();
    // Takes integers of nineteen digits and more while they fit: 9223372036854775807 stays an
    // integer, 9223372036854775808 is out of range and goes on as a double.
    if (integral && units != u"-0") {
        qint64 i = 0;
        if (std::from_chars(first, last, i).ec == std::errc())
            return out = i, true;
    }
    double d = 0;
    const auto result = std::from_chars(first, last, d);
    // On a range error from_chars leaves d at 0, for 1e999 and for 1e-999 alike, so the text is
    // converted again by EcmaNumber to tell the two apart.
    if (result.ec == std::errc::result_out_of_range)
        d = EcmaNumber::fromText(text_.sliced(start, at_ - start));
    out = d;
    return true;
}

bool JsonCursor::readScalar(Value& out)
{
    if (!startValue())
        return false;
    switch (peek()) {
    // `out` is assigned only after the word matched; the comma operator then makes the expression
    // true.
    case u't': return literal(u"true") && (out = true, true);
    case u'f': return literal(u"false") && (out = false, true);
    case u'n': return literal(u"null") && (out = Value(), true);
    default: return number(out);
    }
}

bool JsonCursor::readValue(Value& out, const Json::Hook& hook)
{
    Kind kind;
    if (!kindAhead(kind))
        return false;
    bool ok = true;
    switch (kind) {
    case Kind::Object: {
        Value::Object& members = out.object();
        ok = openObject();
        QStringView name;
        while (ok && nextMember(name)) {
            // The name has to be copied before the member's value is read, since a nested object
            // may reuse name_.
            const QString key = name.toString();
            Value member;
            ok = readValue(member, hook);
            if (ok)
                members.insert(key, std::move(member));
        }
        // nextMember() returns false both at the closing bracket and on an error; failed_
        // separates the two.
        ok = ok && !failed_;
        break;
    }
    case Kind::Array: {
        Value::Array& items = out.array();
        ok = openArray();
        while (ok && nextItem()) {
            Value item;
            ok = readValue(item, hook);
            if (ok)
                items.append(std::move(item));
        }
        ok = ok && !failed_;
        break;
    }
    case Kind::Text: {
        QString s;
        ok = readText(s);
        out = s;
        break;
    }
    default: ok = readScalar(out); break;
    }
    // Runs after the children and before the caller stores this value, so a parent receives the
    // replacement. A value that failed to read is not shown to the hook.
    if (ok && hook)
        hook(out);
    return ok;
}

// Walks the value with the same calls as reading, so a malformed part is an error even when nobody
// wants it. No hook is involved and nothing is kept.
bool JsonCursor::skipValue()
{
    Kind kind;
    if (!kindAhead(kind))
        return false;
    switch (kind) {
    case Kind::Object: {
        QStringView name;
        if (!openObject())
            return false;
        while (nextMember(name))
            if (!skipValue())
                return false;
        return !failed_;
    }
    case Kind::Array:
        if (!openArray())
            return false;
        while (nextItem())
            if (!skipValue())
                return false;
        return !failed_;
    case Kind::Text: {
        // Not into the name's scratch: the reader may still hold the name.
        QStringView view;
        QString scratch;
        return text(view, scratch);
    }
    default: {
        Value scalar;
        return readScalar(scalar);
    }
    }
}

// Looks only at what is left, so call it after the value has been read: on a blank text it would
// succeed by itself. On failure the offset is that of the first extra unit.
bool JsonCursor::finish()
{
    if (failed_)
        return false;
    skipSpace();
    if (at_ == text_.size())
        return true;
    return fail(u"unexpected text after the value");
}

}  // namespace platform::data
