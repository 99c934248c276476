/*
 * Tests, cleans, formats, searches and compares texts through functions that keep no state of
 * their own between calls but constant tables and compiled patterns, so they can be called in any
 * order. Small helpers at the top decide what counts as white space, an Arabic mark or an
 * equivalent letter, and the public functions build on them and on each other, as trim does on
 * removeSpacesFromTwoSides. Number reading, time texts and parts of the Arabic and HTML handling
 * are passed on to EcmaNumber, TimeToString, Unicode and UnicodeStatic. Results are new texts; the
 * arguments are never changed.
 */
#include "com/velqorapp/StringFunctions.h"

#include "TamriskLogger.h"
#include "TimeToString.h"
#include "Unicode.h"
#include "UnicodeStatic.h"
#include "platform/data/EcmaNumber.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace com::velqorapp {

namespace {

// Blank, tab, line feed, carriage return, form feed and vertical tab.
bool isWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// Holds the same set of characters that arabicMarkClass spells out for regular expressions, so a
// change to one needs the same change in the other.
bool isArabicMark(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x064B && u <= 0x065E) || u == 0x0670 || (u >= 0x0610 && u <= 0x0615)
        || (u >= 0x06D6 && u <= 0x06DC) || u == 0x06E2 || u == 0x06E3 || u == 0x200C || u == 0x0640
        || u == u'?';
}

// A null text comes back as an empty one, so callers can chain on the result without testing for
// null again.
QString withoutCharacters(const QString& text, QStringView removed)
{
    if (text.isNull())
        return QString("");
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (!removed.contains(c))
            result += c;
    return result;
}

// A character class that names each character by its code, so that no
// character of the groups needs escaping.
QString characterClass(QStringView characters)
{
    // Each character is written as its hexadecimal code, so "ab" gives [\x{61}\x{62}].
    QString result = QStringLiteral("[");
    for (QChar c : characters)
        result += QStringLiteral("\\x{%1}").arg(c.unicode(), 0, 16);
    return result + u']';
}

// The closing bracket is added last so that the extra letters, when asked for, still fall inside
// the class. With them a search also passes over waw, alef, lam and yeh standing between two
// letters of the word.
QString arabicMarkClass(bool withExtraLetters)
{
    QString marks = QStringLiteral("[\\x{064B}-\\x{065E}\\x{0670}\\x{0610}-\\x{0615}\\x{06D6}-\\x{06DC}"
                                   "\\x{06E2}\\x{06E3}\\x{200C}\\x{0640}?");
    if (withExtraLetters)
        marks += QStringLiteral("\\x{0648}\\x{0627}\\x{0644}\\x{064A}");
    return marks + u']';
}

// A character of a searched word stands for the first group that holds it,
// so an ASCII digit only matches itself while the other digit forms match all three.
const QStringList& equivalenceGroups()
{
    static const QStringList groups = {
        QStringLiteral(u"ؤو"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral(u"0٠۰"),
        QStringLiteral(u"1١۱"), QStringLiteral(u"9٩۹"), QStringLiteral(u"8٨۸"), QStringLiteral(u"7٧۷"),
        QStringLiteral(u"6٦۶"), QStringLiteral(u"5٥۵"), QStringLiteral(u"4٤۴"), QStringLiteral(u"3٣۳"),
        QStringLiteral(u"2٢۲"), QStringLiteral(u"\u064A\u06CC\u0649\u0626"), QStringLiteral(u"اإأآ?"),
        QStringLiteral(u"\u06A9\u0643"),
    };
    return groups;
}

QString equivalentCharacters(QChar c)
{
    // The first group that holds the character wins, so the order of the groups matters. A
    // character in no group stands only for itself.
    for (const QString& group : equivalenceGroups())
        if (group.contains(c))
            return group;
    return QString(c);
}

QString arabicSearchPattern(const QString& word, bool withExtraLetters)
{
    // The star lets any number of marks, or none, stand between two letters, so a word typed
    // without vowel signs finds the same word written with them. The marks are joined only between
    // letters: a word of three letters gets two such gaps and none at its ends.
    const QString between = arabicMarkClass(withExtraLetters) + u'*';
    QStringList parts;
    for (QChar c : word)
        parts += characterClass(equivalentCharacters(c));
    return parts.join(between);
}

// The first position of a character in the Persian alphabet order, -1 outside it.
int alphabetPosition(QChar c)
{
    // Code order is not alphabet order, which is why a table is needed: U+067E has a higher code
    // than U+062A, yet stands at place 2 here, before U+062A at place 3.
    static const QString order = QStringLiteral(u"\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u0647\u062E\u062F"
                                                u"\u0630\u0631\u0632\u0698\u0633\u0634\u0635\u0636\u0637\u0638"
                                                u"\u0639\u063A\u0641\u0642\u0643\u06AF\u0644\u0645\u0646\u0648"
                                                u"\u0647\u06CC\u064A");
    return int(order.indexOf(c));
}

int sign(int comparison)
{
    return comparison < 0 ? -1 : (comparison > 0 ? 1 : 0);
}

// A colour of -1 means that the link gets no font tag. The link may still carry group references
// such as \2; they pass through here unchanged and are filled in by the replacement that uses the
// result.
QString colouredLink(const QString& link, qint64 linkColors)
{
    if (linkColors == -1)
        return link;
    return QStringLiteral("<font color=\"#%1\">%2</font>").arg(QString::number(linkColors, 16), link);
}

} // namespace

// With ignoreSpaces only the blank is ignored; a text holding just a tab or a line break still
// counts as not empty.
bool StringFunctions::isNullOrEmpty(const QString& text, bool ignoreSpaces)
{
    if (text.isEmpty())
        return true;
    return ignoreSpaces && withoutCharacters(text, u" ").isEmpty();
}

// Blanks, tabs and line breaks alone do not make a text count as filled. A form feed or vertical
// tab does, since clearSpacesAndTabs leaves those in place.
bool StringFunctions::isNotEmptyString(const QString& text)
{
    return !text.isNull() && !clearSpacesAndTabs(text).isEmpty();
}

bool StringFunctions::isPersian(const QString& text, double count)
{
    if (text.isNull())
        return false;
    // A count that is NaN stands for no limit given, and then at most the first 200 characters are
    // tested. A count of zero or less tests nothing, so the answer is false.
    qsizetype tested = std::min<qsizetype>(text.size(), 200);
    if (!std::isnan(count))
        tested = count <= 0 ? 0 : std::min<qsizetype>(text.size(), qsizetype(count));
    // One character with a code above 1000 is enough, whatever its script; the Arabic block starts
    // at 1536. The right single quote U+2019 is left out because it also serves as an apostrophe
    // in Latin text.
    for (qsizetype i = 0; i < tested; ++i)
        if (text[i].unicode() > 1000 && text[i] != QChar(0x2019))
            return true;
    return false;
}

bool StringFunctions::isArabic(const QString& text)
{
    // Only the start of the text is looked at, so the cost stays the same for long texts.
    const qsizetype length = std::min<qsizetype>(50, text.size());
    int marks = 0;
    for (qsizetype i = 0; i < length - 1; ++i)
        if (isArabicMark(text[i]))
            ++marks;
    // More than a quarter must be marks: 10 characters need at least 3. An empty text gives 0 > 0
    // and so is not Arabic.
    return marks > length / 4.0;
}

bool StringFunctions::isEmail(const QString& text, bool canBeEmpty_p)
{
    // A null text is empty too, so this test has to come before the one for null, or canBeEmpty_p
    // would not let null pass.
    if (canBeEmpty_p && text.isEmpty())
        return true;
    if (text.isNull() || isPersian(text))
        return false;
    static const QRegularExpression email(
        QStringLiteral("^[a-z0-9_.\\-]+@[a-z0-9_][a-z0-9_.\\-]+\\.[a-z0-9_.\\-]*[a-z]{2}$"),
        QRegularExpression::CaseInsensitiveOption);
    return email.match(text).hasMatch();
}

bool StringFunctions::isURL(const QString& text)
{
    static const QRegularExpression url(
        QStringLiteral("^(http|ftp|https)://[a-z0-9_\\-]+(\\.[a-z0-9_\\-]+)+"
                       "([a-z0-9_.,@?^=%&:/~+#\\-]*[a-z0-9_@?^=%&/~+#\\-])?$"),
        QRegularExpression::CaseInsensitiveOption);
    return url.match(text).hasMatch();
}

bool StringFunctions::isMobileNumber(const QString& text)
{
    return !text.isEmpty() && readsAsNumber(text) && text.size() == 11 && text.startsWith(u"09");
}

bool StringFunctions::IsValidNationalCode(const QString& text)
{
    if (text.size() != 10 || !readsAsNumber(text))
        return false;
    // Ten equal digits have to be refused here because they would pass the check below: for ten
    // ones the sum is 54, the remainder 10, and 11 - 10 is again 1.
    if (text == QString(10, text[0]))
        return false;
    int sum = 0;
    // The first nine digits are weighted 10 down to 2. For 012345678 the sum is 156 and 156 % 11
    // is 2, so the tenth digit must be 11 - 2 = 9. A character that is no ASCII digit adds 0.
    for (int i = 0; i < 9; ++i) {
        const int digit = text[i].isDigit() && text[i].unicode() < 128 ? text[i].digitValue() : 0;
        sum += digit * (10 - i);
    }
    const int remainder = sum % 11;
    // A last character that is no digit gives -1 here, which equals none of the values compared
    // with it, so the code is refused.
    const int check = text[9].digitValue();
    return remainder < 2 ? check == remainder : check == 11 - remainder;
}

bool StringFunctions::isPhoneNumber(const QString& text)
{
    static const QRegularExpression phone(QStringLiteral("(\\+98|0098|098|0)[0-9]{8,12}"));
    return phone.match(text).hasMatch();
}

bool StringFunctions::isLocation(const QString& text)
{
    static const QRegularExpression location(QStringLiteral("^[0-9]+\\.[0-9]+,[0-9]+\\.[0-9]+$"));
    return location.match(text).hasMatch();
}

bool StringFunctions::readsAsNumber(const QString& text)
{
    return !std::isnan(platform::data::EcmaNumber::fromText(text));
}

QString StringFunctions::numToString(qint64 value, int numberLenght)
{
    return TimeToString::numToString(double(value), numberLenght);
}

QString StringFunctions::numToString(const QString& value, int numberLenght)
{
    return TimeToString::numToString(value.isNull() ? QString("") : value, numberLenght);
}

QString StringFunctions::currancyPrint(double value)
{
    return currancyPrint(platform::data::EcmaNumber::toText(value));
}

QString StringFunctions::currancyPrint(const QString& value)
{
    const QStringList parts = value.split(u'.');
    QString integer = parts.first();
    const QString fraction = parts.size() > 1 ? u'.' + parts[1] : QString("");
    QString grouped;
    // Groups of three are taken from the right and put in front of those already taken: 1234567.5
    // first gives ",567", then ",234,567", and ends as 1,234,567.5. Stopping at three digits keeps
    // a comma from leading the number.
    while (integer.size() > 3) {
        grouped.prepend(u',' + integer.right(3));
        integer.chop(3);
    }
    return integer + grouped + fraction;
}

QString StringFunctions::removeCurrancyPrint(const QString& value)
{
    QString result;
    // A single comma is dropped, while of two in a row one is kept, so "1,234,,5" becomes
    // "1234,5".
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u',')
            result += value[i];
        else if (i + 1 < value.size() && value[i + 1] == u',')
            result += value[++i];
    }
    return result;
}

QString StringFunctions::timeInString(double seconds)
{
    return TimeToString::timeInString(seconds);
}

QString StringFunctions::fileSizeInString(double bytes)
{
    // NaN has to leave early, since it is below no limit and cannot be converted to an integer.
    if (std::isnan(bytes))
        return QString("");
    struct Unit { double size; const char* name; };
    static constexpr std::array<Unit, 3> units{{{1e3, " B"}, {1e6, " K"}, {1e9, " M"}}};
    double scale = 1;
    for (const Unit& unit : units) {
        // The scale still holds the limit of the previous unit here: 1500 is not below 1e3, is
        // then divided by 1e3 and rounds to "2 K". The unit is chosen before rounding, so 999999
        // gives "1000 K".
        if (bytes < unit.size)
            return QString::number(qint64(std::floor(bytes / scale + 0.5))) + QLatin1String(unit.name);
        scale = unit.size;
    }
    return QString::number(qint64(std::floor(bytes / scale + 0.5))) + QLatin1String(" G");
}

quint32 StringFunctions::returnLasNumberPartInInteger(const QString& text)
{
    // Walks back over the ASCII digits at the end, so "item42" gives 42, and a text that does not
    // end in a digit gives 0.
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9')
        --start;
    quint32 value = 0;
    // The value wraps at 32 bits: 4294967296 reads as 0.
    for (qsizetype i = start; i < text.size(); ++i)
        value = value * 10 + quint32(text[i].unicode() - u'0');
    return value;
}

QString StringFunctions::randomString(int length)
{
    static const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
    QString result;
    result.reserve(length);
    // The upper bound is exclusive, so each index drawn lies inside the alphabet. A length of zero
    // or less gives an empty text.
    for (int i = 0; i < length; ++i)
        result += alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
    return result;
}

quint32 StringFunctions::stringToColor(const QString& text)
{
    quint32 sum = 0;
    // The fraction is dropped after each character: "a" has the code 97, which gives 1722.62 and
    // leaves 1722.
    for (QChar c : text)
        sum = quint32(double(sum) + c.unicode() * 17.7589894);
    // Only the last decimal digit of the sum goes into the colour, so there are at most ten
    // results, and the same text always gets the same one.
    const quint32 d = sum % 10;
    const double redLimit = d <= 3 ? 2752 : 10;
    const double greenLimit = d > 3 && d <= 6 ? 192 : 10;
    const double blueLimit = d > 6 ? 192 : 10;
    const quint32 red = quint32(std::fmod(d * 87789.15484848, redLimit) + 64);
    const quint32 green = quint32(std::fmod(d * 55.15641498, greenLimit) + 64);
    const quint32 blue = quint32(std::fmod(d * 99.3894516, blueLimit) + 64);
    return red * 65536 + green * 256 + blue;
}

quint32 StringFunctions::stringToColor2(const QString& name, double dynamicColor)
{
    qint64 sum = 0;
    for (QChar c : name)
        sum += c.unicode();
    // Turns the sum into a whole step from 0 up to, but below, dynamicColor; the three different
    // moduli make the channels vary apart from each other.
    const auto share = [&](int modulus) {
        return std::floor(double(sum % modulus) / modulus * dynamicColor);
    };
    // Each channel starts at 0xF0, so a dynamicColor from 0 to 16 adds at most 15 and stays within
    // its byte; a larger one can carry into the next channel. For "a" and 16 the steps are 11, 3
    // and 1, which gives 0xF1F3FB.
    return quint32(0xF0F0F0 + share(135) + share(456) * 256 + share(984) * 65536);
}

QString StringFunctions::short_(const QString& text, int len, const QString& removeEntersWith)
{
    if (text.isNull())
        return QString("");
    QString result = text;
    if (!removeEntersWith.isEmpty()) {
        // Carriage returns become line feeds first and pairs are then halved, so that a CR LF pair
        // yields one removeEntersWith and not two.
        result.replace(u'\r', u'\n');
        result.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
        result.replace(QStringLiteral("\n"), removeEntersWith);
    }
    // The cut falls on the first blank at or after len - 3, so that no word is split: "one two
    // three four" with 10 becomes "one two...". That blank may lie beyond len, and the result is
    // then longer than len. The lower bound of 0 matters because a negative start would count from
    // the end.
    const qsizetype blank = result.indexOf(u' ', std::max(len - 3, 0));
    if (blank >= 0)
        return result.left(blank) + QStringLiteral("...");
    if (result.size() > len)
        return result.left(std::max(len - 3, 0)) + QStringLiteral("...");
    return result;
}

QString StringFunctions::clearSpacesAndTabs(const QString& text)
{
    return withoutCharacters(text, u"\n\r\t ");
}

QString StringFunctions::clearSpacesAndTabsAndArrows(const QString& text)
{
    return withoutCharacters(text, u"\n\r\t <>");
}

QString StringFunctions::trim(const QString& text)
{
    return removeSpacesFromTwoSides(text);
}

QString StringFunctions::removeSpacesFromTwoSides(const QString& text)
{
    // Null stays null here, unlike in the clearing functions, which turn it into an empty text.
    if (text.isNull())
        return text;
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isWhite(text[start]))
        ++start;
    while (end > start && isWhite(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString StringFunctions::clearExtraSpaces(const QString& text)
{
    static const QRegularExpression runs(QStringLiteral("[ \\t\\n\\r\\f\\v]{2,}"));
    QString result = QString(text).replace(runs, QStringLiteral(" "));
    // Every run of two or more is one blank by now, so at most one white character is left at each
    // end and removing one is enough. A single tab or line break between words stays as it is.
    if (!result.isEmpty() && isWhite(result.back()))
        result.chop(1);
    if (!result.isEmpty() && isWhite(result.front()))
        result.remove(0, 1);
    return result;
}

QString StringFunctions::removeHTML(const QString& text)
{
    if (text.isNull())
        return QString("");
    // A tag runs from "<" to the next ">", also across line breaks; a "<" that is never closed
    // stays in the text.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(text).replace(tag, QString());
}

QString StringFunctions::clearHTMLTags(const QString& text)
{
    return removeHTML(text);
}

QString StringFunctions::removeReservedChar(const QString& text, const QString& joinChar)
{
    static const QRegularExpression reserved(QStringLiteral("[?\"|:*<>/]"));
    return QString(text).replace(reserved, joinChar);
}

// Cuts through the first dash when only blanks and ASCII digits stand before it: "12 - name" gives
// " name", with its blank kept. Otherwise the text comes back unchanged and the miss is logged.
QString StringFunctions::removeNumberFromBegining(const QString& text)
{
    const qsizetype dash = text.indexOf(u'-');
    bool numbersFirst = dash >= 0;
    for (qsizetype i = 0; numbersFirst && i < dash; ++i)
        numbersFirst = text[i] == u' ' || (text[i] >= u'0' && text[i] <= u'9');
    if (numbersFirst)
        return text.mid(dash + 1);
    TamriskLogger::log(QStringLiteral("---there is no number befor - sign in : ") + text);
    return text;
}

// Turns entities into characters, not the other way round. The entities are replaced one after
// another over the whole text, so a later one also sees what earlier ones put in. A quote entity
// comes out as a backslash and a quote.
QString StringFunctions::htmlCharacterEncoder(const QString& text)
{
    static const std::array<std::pair<const char*, const char16_t*>, 15> entities{{
        {"&laquo;", u"«"}, {"&raquo;", u"»"}, {"&nbsp;", u" "}, {"&lt;", u"<"}, {"&gt;", u">"},
        {"&amp;", u"&"}, {"&quot;", u"\\\""}, {"&apos;", u"'"}, {"&cent;", u"¢"}, {"&pound;", u"£"},
        {"&yen;", u"¥"}, {"&euro;", u"€"}, {"&copy;", u"\u00A9"}, {"&reg;", u"\u00AE"}, {"&zwnj;", u" "},
    }};
    QString result = text;
    for (const auto& [entity, character] : entities) {
        const QString replacement = QString::fromUtf16(character);
        TamriskLogger::log(QString::fromLatin1(entity), replacement);
        result.replace(QLatin1String(entity), replacement);
    }
    return result;
}

QString StringFunctions::jsonCorrector(const QString& text)
{
    QString result = text;
    // JSON allows no bare control characters inside a text value, so each becomes its
    // two-character escape. Line feeds and carriage returns also get a blank in front, tabs do
    // not.
    result.replace(u'\n', QStringLiteral(" \\n"));
    result.replace(u'\r', QStringLiteral(" \\r"));
    result.replace(u'\t', QStringLiteral("\\t"));
    return result;
}

QString StringFunctions::clearDoubleQuartmarksOnJSON(const QString& text)
{
    // A text value starts after quote, colon, quote and ends at the first quote
    // that is followed by "}", by a comma and a quote, or by the end; every
    // other bare quote in between belongs to the value and gets escaped.
    const QString valueStart = QStringLiteral("\":\"");
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = text.indexOf(valueStart, i);
        if (start < 0) {
            result += text.mid(i);
            break;
        }
        // Copies everything up to and including the opening quote. After an earlier value this
        // also brings over its closing quote, at which the inner loop stopped without copying it.
        result += text.mid(i, start + valueStart.size() - i);
        i = start + valueStart.size();
        for (; i < text.size(); ++i) {
            // Looking back one character is within the text, because i is already past the three
            // characters of the value start. A quote after a backslash is taken as escaped and
            // copied as it is.
            const bool bareQuote = text[i] == u'"' && text[i - 1] != u'\\';
            if (!bareQuote) {
                result += text[i];
                continue;
            }
            const QStringView after = QStringView(text).mid(i + 1);
            // In {"a":"x"y"} the quote after x is followed by y and gets a backslash, while the
            // one after y is followed by "}" and ends the value.
            if (after.isEmpty() || after.startsWith(u'}') || after.startsWith(u",\""))
                break;
            result += QStringLiteral("\\\"");
        }
    }
    return result;
}

QString StringFunctions::utfToUnicode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("[uU]([0-9a-fA-F]{4})"));
    QString result;
    qsizetype last = 0;
    // Match positions refer to the original text, so the result is built beside it from the pieces
    // in between. Each code gives one UTF-16 unit, and a character beyond U+FFFF is put together
    // from two codes in a row.
    for (const QRegularExpressionMatch& match : code.globalMatch(text)) {
        result += QStringView(text).mid(last, match.capturedStart() - last);
        result += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

QString StringFunctions::generateLinks(const QString& text, qint64 linkColors)
{
    // The text may come from a server answer, so only its length is logged.
    TamriskLogger::log(QStringLiteral("Find the phone : ") + QString::number(text.size()) + QStringLiteral(" characters"));
    static const QRegularExpression phone(QStringLiteral("([\\s,^])([0-9+\\-]{7,})"));
    static const QRegularExpression wwwAfterScheme(QStringLiteral("(https?://)www\\."),
                                                   QRegularExpression::CaseInsensitiveOption);
    // The character before an address must not be a quote, so that an address already standing in
    // an attribute such as href is not linked again.
    static const QRegularExpression web(
        QStringLiteral("(^|[^\"])((?:www|http://|https://)[^\\s^<>\\[\\]\"']+)"));
    static const QRegularExpression email(QStringLiteral("([A-Za-z0-9.\\-_]*@[A-Za-z.\\-_]*)"));
    static const QRegularExpression doubledScheme(QStringLiteral("http:// *http://"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    // The passes build on each other's result, so their order counts.
    result.replace(phone, QStringLiteral("\\1") + colouredLink(QStringLiteral("<a href=\"tel:\\2\">\\2</a>"), linkColors));
    result.replace(wwwAfterScheme, QStringLiteral("\\1"));
    result.replace(web, QStringLiteral("\\1<a href=\"\\2\">\\2</a>"));
    result.replace(email, colouredLink(QStringLiteral("<a href=\"mailto:\\1\">\\1</a>"), linkColors));
    result.replace(doubledScheme, QStringLiteral("http://"));
    return result;
}

QString StringFunctions::makeHTMLWithSize(const QString& html, int size)
{
    // The size goes in first and the HTML last, so a "%1" inside the HTML is not taken for a
    // placeholder.
    return QStringLiteral("<FONT SIZE=\"%1\">%2</FONT>").arg(size).arg(html);
}

QString StringFunctions::htmlCorrect(const QString& html, int linkColor, bool replacePwithEnter, double fontSizeIs)
{
    return Unicode::htmlCorrect(html, linkColor, replacePwithEnter, fontSizeIs);
}

QString StringFunctions::findMainDomain(const QString& url, bool removeHTTPPart)
{
    // Takes an optional scheme and then everything up to the first slash, colon or line break, so
    // port and path are left out.
    static const QRegularExpression domain(QStringLiteral("^(?:https?://)?[^/:\\r\\n^]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = domain.match(url);
    if (!match.hasMatch())
        return QString("");
    // Lower case first, because the removals below match case.
    QString result = match.captured(0).toLower();
    if (removeHTTPPart) {
        result.remove(QStringLiteral("https://"));
        result.remove(QStringLiteral("http://"));
        result.remove(QStringLiteral("www."));
    }
    return result;
}

int StringFunctions::findPortOfURL(const QString& url)
{
    static const QRegularExpression port(QStringLiteral(":([0-9]+)/"));
    const QRegularExpressionMatch match = port.match(url);
    // The digits count only when a slash follows them. A number too large for an int reads as 0
    // and, like port 0 itself, is reported as -1.
    const int value = match.hasMatch() ? match.captured(1).toInt() : 0;
    return value == 0 ? -1 : value;
}

QList<QPair<int, int>> StringFunctions::search(const QString& text, const QString& word, bool fineAll,
                                               bool arabic, bool arabic2)
{
    QList<QPair<int, int>> found;
    // An empty word has to be turned away, as it would be found at every position.
    if (text.isEmpty() || text == u" " || word.isEmpty())
        return found;
    if (!arabic) {
        // Moving on by one character also finds overlapping places: "aa" in "aaa" gives 0 to 2 and
        // 1 to 3, where the pattern search below goes on after the end of each match.
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            found.append({int(at), int(at + word.size())});
            if (!fineAll)
                break;
        }
        return found;
    }
    const QRegularExpression pattern(arabicSearchPattern(word, arabic2));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        // The end is exclusive, and the range includes marks between the letters, so it can be
        // longer than the word.
        found.append({int(match.capturedStart()), int(match.capturedEnd())});
        if (!fineAll)
            break;
    }
    return found;
}

int StringFunctions::compairFarsiString(const QString& text1, const QString& text2)
{
    // Empty and null texts are equal to each other and come before all others. They are settled
    // first because the code below reads a first character.
    if (text1.isEmpty() && text2.isEmpty())
        return 0;
    if (text1.isEmpty())
        return -1;
    if (text2.isEmpty())
        return 1;
    const QString first = UnicodeStatic::KaafYe(text1.toLower());
    const QString second = UnicodeStatic::KaafYe(text2.toLower());
    const int firstPosition = alphabetPosition(first[0]);
    const int secondPosition = alphabetPosition(second[0]);
    // Letters outside the alphabet table have no place to compare, so then the whole texts are
    // compared by code; otherwise the places of the first letters decide.
    if (firstPosition < 0 || secondPosition < 0)
        return sign(first.compare(second));
    return sign(firstPosition - secondPosition);
}

} // namespace com::velqorapp
