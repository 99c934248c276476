/*
 * Turns stored Arabic and Persian text into a string in screen order with presentation forms, and
 * can turn such a string back. toUnicode() normalises a line and hands it to placeLine(), which
 * sorts characters by direction with ZULisEnglish(), picks letter forms with joiningForm() and
 * ZULbekesh(), and fills a buffer from its end. The forms come from a table filled in the
 * constructor; joining type and direction are learnt at first use and cached. lastRtlStatus is
 * static and changes as a line is read, so characters must be classified from first to last.
 */
#include "Unicode.h"

#include "UnicodeLaCorrector.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

// Punctuation that doesn't count as left-to-right although it lies below U+0589; adad and
// forceToEnglish take precedence.
QString Unicode::estesna = QStringLiteral(u"-[]\u00BB\u00AB)(\"/\\:");
QString Unicode::adad = QStringLiteral(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
                                       u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"
                                       u"\u066A0123456789");
QString Unicode::forceToEnglish;
bool Unicode::convertToArabicNumber = false;
bool Unicode::newFontMode = false;
bool Unicode::smartTextAlign = false;
QString Unicode::floatingChars = QStringLiteral("-/\\+=.():");
QString Unicode::notSureChars = QStringLiteral("0123456789");
// True stands for left-to-right, despite the name: it holds the direction last classified, ASCII
// digits and look-ahead aside.
bool Unicode::lastRtlStatus = true;

namespace {

// The values are bits: 1 joins to the letter before, 2 to the letter after, 3 to both. transparent
// has neither bit, so joiningForm() can test neighbours with & directly.
enum JoiningType : std::int8_t { nonJoining = 0, rightJoining = 1, leftJoining = 2, dualJoining = 3, transparent = 4 };
// Also bits: 1 when joined to the letter before, 2 when joined to the one after. The value indexes
// formPosition.
enum Form { isolated = 0, final = 1, initial = 2, medial = 3 };

// A letter whose four presentation forms are consecutive in the standard, in
// the order isolated, final, initial, medial (right-joining: the first two).
struct StandardLetter
{
    char16_t key;
    char16_t firstForm;
};

constexpr StandardLetter dualJoiningLetters[] = {
    {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D}, {0x062D, 0xFEA1},
    {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9}, {0x0636, 0xFEBD},
    {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD}, {0x0641, 0xFED1},
    {0x0642, 0xFED5}, {0x0644, 0xFEDD}, {0x0645, 0xFEE1}, {0x0646, 0xFEE5}, {0x067E, 0xFB56},
    {0x0686, 0xFB7A}, {0x06A9, 0xFB8E}, {0x06AF, 0xFB92},
};

constexpr StandardLetter rightJoiningLetters[] = {
    {0x0622, 0xFE81}, {0x0623, 0xFE83}, {0x0624, 0xFE85}, {0x0625, 0xFE87},
    {0x0627, 0xFE8D}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB}, {0x0631, 0xFEAD},
    {0x0632, 0xFEAF}, {0x0648, 0xFEED}, {0x0698, 0xFB8A},
};

// Letters drawn with forms of our own choosing: the Persian yeh and kaf
// shapes for their Arabic twins, dotless yeh forms, heh alone as the bare
// letter, and teh marbuta joining on both sides like heh.
struct OwnLetter
{
    char16_t key;
    char16_t isolatedForm;
    char16_t finalForm;
    char16_t medialForm;
    char16_t initialForm;
    char16_t filler;
};

constexpr char16_t dualFiller = 0xFE98;
constexpr char16_t rightFiller = 0xFE97;

constexpr OwnLetter ownLetters[] = {
    {0x0647, 0x0647, 0xFEEA, 0xFEEC, 0xFEEB, dualFiller},
    {0x0626, 0x0621, 0xFE8A, 0xFE8C, 0xFE8B, dualFiller},
    {0x06CC, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE, dualFiller},
    {0x064A, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE, dualFiller},
    {0x0649, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE, dualFiller},
    {0x06CE, 0x06CE, 0xFBFD, 0xFEF4, 0xFBFE, dualFiller},
    {0x0643, 0xFB8E, 0xFB8F, 0xFB91, 0xFB90, dualFiller},
    {0x06B5, 0x06B5, 0xFEDE, 0xFEE0, 0xFEDF, dualFiller},
    {0x0629, 0xFE93, 0xFE94, 0xFEEC, 0xFEEB, dualFiller},
    {0x0695, 0x0695, 0xFEAE, 0xFEAE, 0xFEAD, rightFiller},
    {0x06C6, 0x06C6, 0xFEEE, 0xFEEE, 0x06C6, rightFiller},
    {0x06C0, 0xFBA4, 0xFBA5, 0xFBA5, 0xFEEB, u' '},
};

constexpr char16_t tatweel = 0x0640;
constexpr char16_t dammatan = 0x064C;
// A private-use code point: it shows as intended only in a font that defines it.
constexpr char16_t dammatanGlyph = 0xE824;

// Brackets swap because the line is turned round: an opening bracket ends up at the right of its
// text and must face left.
constexpr std::pair<char16_t, char16_t> signs[] = {
    {0x061F, 0x061F}, {0x00AB, 0x00BB}, {0x00BB, 0x00AB}, {u'[', u']'}, {u']', u'['},
    {u'(', u')'},     {u')', u'('},     {0x066A, u'%'},   {u',', 0x060C},
};

// Where each form stands in a letter row.
constexpr int formPosition[] = {0, 2, 6, 4};

QChar rowAt(const QString& row, int position)
{
    return position < row.size() ? row.at(position) : QChar();
}

bool isAsciiDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

QString letterRow(char16_t isolatedForm, char16_t finalForm, char16_t medialForm,
                  char16_t initialForm, char16_t filler)
{
    // Forms stand at the even places with fillers between them, matching formPosition. The length
    // of 7 tells letters from signs (1), marks (2) and tatweel (6).
    const char16_t row[] = {isolatedForm, u' ', finalForm, filler, medialForm, filler, initialForm};
    return QString::fromUtf16(row, 7);
}

} // namespace

Unicode::Unicode(bool numCorrection)
    : typeHirostic(std::make_unique<std::array<std::int8_t, 0x10000>>()),
      classification(std::make_unique<std::array<std::int8_t, 0x10000>>())
{
    // -1 marks an entry not learnt yet. Both arrays cover all 65536 values of char16_t, so lookups
    // need no range check.
    typeHirostic->fill(-1);
    classification->fill(-1);
    classifiedEstesna = estesna;
    classifiedAdad = adad;
    classifiedForceToEnglish = forceToEnglish;
    fillTable(numCorrection);
}

void Unicode::forgetOutdatedClassifications()
{
    // The three strings can change between lines, and a direction cached under the old ones could
    // then be wrong. Joining types depend on the table alone, so typeHirostic is kept.
    if (estesna == classifiedEstesna && adad == classifiedAdad && forceToEnglish == classifiedForceToEnglish)
        return;
    classification->fill(-1);
    classifiedEstesna = estesna;
    classifiedAdad = adad;
    classifiedForceToEnglish = forceToEnglish;
}

Unicode::~Unicode() = default;

void Unicode::fillTable(bool numCorrection)
{
    for (const StandardLetter& letter : dualJoiningLetters) {
        const char16_t f = letter.firstForm;
        // letterRow() wants medial before initial, hence f + 3 before f + 2: for U+0628 the forms
        // go in as FE8F, FE90, FE92, FE91.
        ZULlistChr[letter.key] = letterRow(f, f + 1, f + 3, f + 2, dualFiller);
    }
    for (const StandardLetter& letter : rightJoiningLetters) {
        const char16_t f = letter.firstForm;
        // The final form doubles as medial and the isolated one as initial; the repeated final
        // form is how learnType() recognises a right-joining letter.
        ZULlistChr[letter.key] = letterRow(f, f + 1, f + 1, f, rightFiller);
    }
    for (const OwnLetter& letter : ownLetters)
        ZULlistChr[letter.key] = letterRow(letter.isolatedForm, letter.finalForm, letter.medialForm,
                                           letter.initialForm, letter.filler);
    // Six equal characters, so whichever form is asked for, the result is a tatweel, and the size
    // marks it as joining on both sides.
    ZULlistChr[tatweel] = QString(6, QChar(tatweel));
    for (char16_t mark = 0x064B; mark <= 0x0652; ++mark)
        ZULlistChr[mark] = QString(2, QChar(mark == dammatan ? dammatanGlyph : mark));
    for (const auto& [key, output] : signs)
        ZULlistChr[key] = QString(QChar(output));
    if (!numCorrection)
        return;
    for (char16_t digit = 0; digit < 10; ++digit) {
        ZULlistChr[0x06F0 + digit] = QString(QChar(u'0' + digit));
        ZULlistChr[0x0660 + digit] = QString(QChar(u'0' + digit));
    }
}

inline const QString* Unicode::rowOf(char16_t ch) const
{
    if (ch >= tableSpan || ZULlistChr[ch].isEmpty())
        return nullptr;
    return &ZULlistChr[ch];
}

inline int Unicode::ZULfindeType(char16_t ch)
{
    const std::int8_t cached = (*typeHirostic)[ch];
    return cached >= 0 ? cached : learnType(ch);
}

bool Unicode::lettersJoin(char16_t before, char16_t after)
{
    const int joinsNext = ZULfindeType(before);
    const int joinsPrevious = ZULfindeType(after);
    return (joinsNext == leftJoining || joinsNext == dualJoining)
           && (joinsPrevious == rightJoining || joinsPrevious == dualJoining);
}

int Unicode::learnType(char16_t ch)
{
    std::int8_t& type = (*typeHirostic)[ch];
    const QString* row = rowOf(ch);
    // The size tests come before the comparisons of forms: tatweel's equal characters would
    // otherwise pass for a right-joining letter.
    if (!row)
        type = nonJoining;
    else if (row->size() == 6 && row->at(1) == row->at(2))
        type = dualJoining;
    else if (row->size() == 1)
        type = nonJoining;
    else if (row->size() == 2)
        type = transparent;
    else if (rowAt(*row, 4) == rowAt(*row, 2))
        type = rightJoining;
    else if (rowAt(*row, 4) == rowAt(*row, 6))
        type = leftJoining;
    else if (rowAt(*row, 0) == rowAt(*row, 4))
        type = nonJoining;
    else
        type = dualJoining;
    return type;
}

inline char16_t Unicode::ZULbekesh(char16_t character, int no) const
{
    const QString* row = rowOf(character);
    if (!row)
        return character;
    // Without a form, as for a lone character of a left-to-right run, signs are exchanged, such as
    // U+066A for "%", and letters stay as they are.
    if (no < 0)
        return row->size() == 1 ? row->at(0).unicode() : character;
    if (newFontMode && no == isolated)
        return KaafYeReveted(QString(QChar(character))).at(0).unicode();
    const int position = std::min(formPosition[no], int(row->size()) - 1);
    return row->at(position).unicode();
}

QString Unicode::KaafYeReveted(const QString& str)
{
    QString result = str;
    result.replace(QChar(0x064A), QChar(0x06CC));
    result.replace(QChar(0x0643), QChar(0x06A9));
    return result;
}

QString Unicode::farsiCorrection(const QString& str)
{
    QString result(str.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(str.constData());
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const qsizetype length = str.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t ch = in[i];
        if (ch == 0x0627 && i + 1 < length && in[i + 1] == 0x0653) {
            out[written++] = 0x0622;
            ++i;
        } else {
            out[written++] = ch == 0x06CC ? char16_t(0x064A) : ch;
        }
    }
    result.truncate(written);
    return result;
}

QString Unicode::NumberChange(const QString& str, QChar)
{
    QString result = str;
    for (QChar& ch : result)
        if (isAsciiDigit(ch.unicode()))
            ch = QChar(char16_t(0x06F0 + (ch.unicode() - u'0')));
    return result;
}

inline bool Unicode::classifyOrdinary(char16_t ch, bool lookAhead)
{
    std::int8_t cached = (*classification)[ch];
    if (cached < 0)
        cached = learnClassification(ch);
    // ASCII digits and look-ahead leave the last direction alone, so a number doesn't decide which
    // way a later floating character leans.
    if (!lookAhead && !isAsciiDigit(ch))
        lastRtlStatus = cached;
    return cached;
}

bool Unicode::learnClassification(char16_t ch)
{
    const QChar c(ch);
    // With the default strings, "a" has no row and lies below U+0589, so it is left-to-right; "("
    // has a row and "-" is in estesna, so neither is; U+06F5 is left-to-right through adad.
    const bool leftToRight = forceToEnglish.contains(c) ||
                             (!rowOf(ch) && ch < 0x0589 && !estesna.contains(c)) || adad.contains(c);
    (*classification)[ch] = leftToRight;
    return leftToRight;
}

inline bool Unicode::ZULisEnglish(const QString& text, int index, int length, bool lookAhead)
{
    const QChar ch = text.at(index);
    if (!smartTextAlign)
        return classifyOrdinary(ch.unicode(), lookAhead);
    if (floatingChars.contains(ch) || (lookAhead && ch == u' ')) {
        // A floating character leans towards what follows it; looking past a
        // chain of them is done in a loop so long chains cost no stack.
        int next = index + 1;
        while (next < length && (floatingChars.contains(text.at(next)) || text.at(next) == u' '))
            ++next;
        // The recursion is one level deep, because the character at next is neither floating nor a
        // space. At the end of the text the last direction carries on.
        const bool leftToRight = next < length ? ZULisEnglish(text, next, length, true) : lastRtlStatus;
        if (!lookAhead)
            lastRtlStatus = leftToRight;
        return leftToRight;
    }
    if (forceToEnglish.contains(ch) || adad.contains(ch)) {
        if (!lookAhead && !isAsciiDigit(ch.unicode()))
            lastRtlStatus = true;
        return true;
    }
    if (lookAhead && notSureChars.contains(ch))
        return lastRtlStatus;
    return classifyOrdinary(ch.unicode(), lookAhead);
}

bool Unicode::mirrorsParenthesis(const QString& text, int index)
{
    // In "f(x)" each parenthesis touches a letter and stays as it is; a space or the end of the
    // text doesn't count as such a neighbour. Looking at a neighbour can also update
    // lastRtlStatus, which later floating characters may read.
    const auto leftToRightNeighbour = [&](int at) {
        return at >= 0 && at < text.size() && text.at(at) != u' ' &&
               classifyOrdinary(text.at(at).unicode(), false);
    };
    return !leftToRightNeighbour(index - 1) && !leftToRightNeighbour(index + 1);
}

QString Unicode::toUnicode(const QString& ch, int style)
{
    if (ch.isEmpty())
        return QString("");
    QString text = ch;
    // Done before the buffer is sized, because three spaces take more room than one tab.
    text.replace(u'\t', QStringLiteral("   "));
    lastRtlStatus = true;
    forgetOutdatedClassifications();
    text = farsiCorrection(text);

    // Every segment goes in front of the ones before it, so the line is
    // written from the end of a buffer towards its start.
    QString buffer(text.size(), Qt::Uninitialized);
    // placeLine() writes at most one unit for each unit read, so front can't pass the start of the
    // buffer; what stays unused there is left out of the view below.
    char16_t* end = reinterpret_cast<char16_t*>(buffer.data()) + buffer.size();
    char16_t* front = end;
    placeLine(text, style, front);
    QString visual = UnicodeLaCorrector::laCorrection(QStringView(front, end - front));
    return convertToArabicNumber ? NumberChange(visual) : visual;
}

inline int Unicode::joiningForm(int type, int before, int after)
{
    if (type == transparent)
        return (before & 1) + 2 * ((after & 2) ? 1 : 0);
    // Beh (3) between beh (3) and alef (1) joins on both sides and gives 3, medial; the alef after
    // it, with nothing behind, gives 1, final.
    const int joinsAfter = (after & 1) && (type & 2);
    const int joinsBefore = (type & 1) && (before & 2);
    return 2 * joinsAfter + joinsBefore;
}

void Unicode::placeLine(const QString& text, int style, char16_t*& front)
{
    const int length = int(text.size());
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    std::u16string run;
    bool afterRightToLeft = false;
    const auto put = [&](std::u16string_view segment) {
        // Moving front first and copying forwards keeps the segment's own order: beh followed by
        // "12" reads, from left to right, "12" and then beh.
        front -= segment.size();
        std::copy(segment.begin(), segment.end(), front);
    };
    // Spaces between a left-to-right run and right-to-left text belong to the
    // right-to-left text, so they stay between the two on screen; inside the
    // run they would end up at its far side and the run would touch the word.
    const auto flushRun = [&](bool rightToLeftFollows) {
        if (run.empty())
            return;
        if (run.size() == 1)
            run[0] = ZULbekesh(run[0]);
        const std::u16string_view whole(run);
        std::size_t first = 0;
        std::size_t last = whole.size();
        if (afterRightToLeft)
            while (first < last && whole[first] == u' ')
                ++first;
        if (rightToLeftFollows)
            while (last > first && whole[last - 1] == u' ')
                --last;
        // Each piece lands to the left of the one before, so leading spaces go first and end up
        // beside the right-to-left word on the right. For a run of spaces between two such words
        // the middle piece is empty.
        put(whole.substr(0, first));
        put(whole.substr(first, last - first));
        put(whole.substr(last));
        run.clear();
    };

    // Bit 1 of style treats the line as if a joining letter stood before it, bit 2 as if one
    // followed.
    int before = (style & 1) ? dualJoining : nonJoining;
    int nextIndex = -1;
    for (int i = 0; i < length; ++i) {
        const char16_t c = chars[i];
        if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(chars[i + 1])) {
            // A character beyond the 16-bit range stays whole, as one
            // right-to-left character that joins nothing.
            flushRun(true);
            front -= 2;
            front[0] = c;
            front[1] = chars[++i];
            before = nonJoining;
            afterRightToLeft = true;
            continue;
        }
        const int type = ZULfindeType(c);
        if (ZULisEnglish(text, i, length)) {
            const bool parenthesis = c == u'(' || c == u')';
            run.push_back(parenthesis && mirrorsParenthesis(text, i) ? (c == u'(' ? u')' : u'(') : c);
        } else {
            flushRun(true);
            afterRightToLeft = true;
            // The next character that isn't a mark is remembered until i reaches it, so a long row
            // of marks is scanned once instead of once per mark.
            if (nextIndex <= i) {
                nextIndex = i + 1;
                while (nextIndex < length && ZULfindeType(chars[nextIndex]) == transparent)
                    ++nextIndex;
            }
            const int after = nextIndex < length ? ZULfindeType(chars[nextIndex])
                                                 : ((style & 2) ? dualJoining : nonJoining);
            // Half spaces are not drawn, but before can still take their type below, so they count
            // when the next letter picks its form.
            if (c != halfSpace1 && c != halfSpace2 && c != halfSpace3)
                *--front = ZULbekesh(c, joiningForm(type, before, after));
        }
        // Marks are passed over: in beh, fatha, alef the alef still joins to the beh.
        if (type != transparent)
            before = type;
    }
    flushRun(false);
}

QString Unicode::revertConvert(const QString& str) const
{
    QStringList lines = str.split(u'\r');
    // The text is read backwards below, which would reverse the lines as well, so they are
    // reversed beforehand: "ba\rdc" becomes "dc\rba" and comes out as "ab\rcd".
    std::reverse(lines.begin(), lines.end());
    const QString joined = lines.join(u'\r');

    // A form shared by several rows goes back to the letter that stored text
    // uses: the Arabic yeh and kaf, and heh.
    const std::initializer_list<char16_t> preferred = {0x064A, 0x0643, 0x0647};
    // Only the forms a row can give count; its fillers are never output.
    const auto gives = [&](char16_t key, QChar glyph) {
        const QString& row = ZULlistChr[key];
        if (row.size() != 7)
            return row.contains(glyph);
        return std::any_of(std::begin(formPosition), std::end(formPosition),
                           [&](int position) { return row.at(position) == glyph; });
    };
    const auto keyOf = [&](QChar glyph) -> QChar {
        for (char16_t key : preferred)
            if (gives(key, glyph))
                return QChar(key);
        // The lowest key wins; a glyph that no row gives is returned unchanged.
        for (int key = 0; key < tableSpan; ++key)
            if (gives(char16_t(key), glyph))
                return QChar(char16_t(key));
        return glyph;
    };

    QString logical;
    logical.reserve(joined.size());
    for (qsizetype i = joined.size() - 1; i >= 0; --i) {
        const QChar glyph = joined.at(i);
        // Low codes skip the search, so line breaks survive and brackets aren't swapped by the
        // sign rows.
        logical.append(glyph.unicode() < 150 ? glyph : keyOf(glyph));
    }
    return logical;
}
