/*
 * Turns logical text into shaped, visual text, either returned as a string or written straight
 * into a field, and normalises letters and digits. Cached calls look twice: first by a question
 * that carries the text whole, then by a string key built from sums and a digest; the engine runs
 * when both miss. Engine and cache sit in one shared state, opened on first use under tempID and
 * replaced by setID. The flags deactiveConvertor and detectArabicScript decide together whether a
 * text is shaped at all.
 */
#include "UnicodeStatic.h"

#include "ShapedTextCache.h"
#include "TamriskLogger.h"
#include "TextFieldAdapter.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/data/EcmaNumber.h"
#include "platform/storage/NamedStore.h"
#include "platform/text/TextEngine.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using com::velqorapp::StringFunctions;
using platform::data::EcmaNumber;
using platform::text::Align;
using platform::text::FormatChange;
using platform::text::TextEngine;
using platform::text::TextFormat;

QString UnicodeStatic::tempID = QStringLiteral("unicodTextTemp");
bool UnicodeStatic::deactiveConvertor = false;
bool UnicodeStatic::detectArabicScript = false;

namespace {

// A single line is keyed as if it stood in a new, blank field.
constexpr double lineFieldWidth = 100;
// Raised whenever what is stored changes (the shaping of a line, or the
// fields' rich-text read-back), so that results stored in an older form miss.
constexpr int storedFormVersion = 2;
// A field that grows with its text never needs to scroll: its lines are not
// counted beyond this.
constexpr qsizetype maxCountedLines = 1000;
const QString placeholder = QStringLiteral("TamriskPlaceholder");

struct Front
{
    std::unique_ptr<Unicode> engine;
    std::unique_ptr<ShapedTextCache> cache;
};

// Never destroyed: the cache's frame listener and store must not be torn
// down after the runtime and the stores at exit.
Front& front()
{
    static Front* state = new Front;
    return *state;
}

// Field sizes are nearly always whole: those skip the general conversion.
QString numberText(double value)
{
    // Below 1e15 a whole double fits qint64 exactly, so 300.0 gives "300" while 12.5 takes the
    // general path. NaN fails the first test and infinity the second, so neither reaches the cast.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return EcmaNumber::toText(value);
}

QString digest(const QString& text)
{
    static QCryptographicHash hash(QCryptographicHash::Blake2s_128);
    hash.reset();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t))));
    return QString::fromLatin1(hash.resultView().toByteArray().toBase64(QByteArray::Base64UrlEncoding |
                                                                         QByteArray::OmitTrailingEquals));
}

QString replaced(QString text, std::initializer_list<std::pair<char16_t, char16_t>> pairs)
{
    for (const auto& [from, to] : pairs)
        text.replace(QChar(from), QChar(to));
    return text;
}

QString withAngleBrackets(QString text)
{
    return text.replace(QStringLiteral("[["), QStringLiteral("<")).replace(QStringLiteral("]]"), QStringLiteral(">"));
}

} // namespace

// Order matters: pending results are written while the old cache still exists, and that cache is
// gone before the new one opens, so two never hold a store at once. References obtained earlier
// from engine() or cache() are dead afterwards.
void UnicodeStatic::setID(const QString& newID)
{
    Front& state = front();
    if (state.cache)
        state.cache->writePending();
    tempID = newID;
    state.cache.reset();
    state.engine = std::make_unique<Unicode>();
    state.cache = std::make_unique<ShapedTextCache>(tempID);
}

Unicode& UnicodeStatic::engine()
{
    if (!front().engine)
        setID(tempID);
    return *front().engine;
}

ShapedTextCache& UnicodeStatic::cache()
{
    // engine() comes first because on first use it runs setID, which makes the cache as well. The
    // check after it covers the time after clearMyTemp, when the engine lives on but the cache is
    // closed.
    engine();
    Front& state = front();
    if (!state.cache)
        state.cache = std::make_unique<ShapedTextCache>(tempID);
    return *state.cache;
}

QString UnicodeStatic::convert(const QString& str, bool useCash, bool arabicNumber)
{
    // With shaping off, a line is still shaped if detection is on and finds Persian in it. With
    // shaping on, detection is not asked, so Latin lines go to the engine too.
    if (deactiveConvertor && !(detectArabicScript && StringFunctions::isPersian(str)))
        return str;
    if (str.isEmpty())
        return QString("");
    ShapedTextCache::Question question;
    QString id;
    if (useCash) {
        question = lineQuestion(str, arabicNumber);
        if (const std::optional<QString> hit = cache().find(question))
            return *hit;
        // Sums and digest are worked out only once the question has missed. A hit here is tied to
        // the question, so that the next call can be answered at the first look.
        id = lineKey(str, arabicNumber);
        if (const std::optional<QString> hit = cache().find(id)) {
            cache().remember(question, id);
            return *hit;
        }
    }
    QString result = engine().toUnicode(str);
    // Digits are changed before saving, so the stored text depends on arabicNumber; that is why
    // the flag is part of both question and key.
    if (arabicNumber)
        result = Unicode::NumberChange(result);
    if (useCash) {
        cache().save(id, result);
        cache().remember(question, id);
    }
    return result;
}

void UnicodeStatic::htmlText(TextEngine& target, const QString& tx, bool useCash, bool autoSize, bool justify,
                             bool splitIfToLong, unsigned maxLines)
{
    target.setMultiline(true);
    const bool arabicScript = countsAsArabicScript(tx);
    // Measuring overwrites the field's text, so it has to come before the real text is put in; the
    // result replaces any maxLines passed by the caller.
    if (splitIfToLong)
        maxLines = visibleLines(target);
    const QString text = withAngleBrackets(tx);
    TextFieldAdapter field(target);
    if (useCash && !deactiveConvertor && arabicScript) {
        // Question and key are taken before the engine touches the field, since both read its
        // width and default format.
        const ShapedTextCache::Question question = richQuestion(target, tx, maxLines, justify);
        std::optional<QString> hit = cache().find(question);
        QString id;
        if (!hit) {
            id = richKey(target, tx, maxLines, justify);
            hit = cache().find(id);
        }
        if (hit) {
            // Broken into lines already, as a miss leaves it.
            target.setWordWrap(false);
            target.setHtml(*hit);
        } else {
            engine().HTMLfastUnicodeOnLines(field, text, justify, maxLines);
            cache().save(id, target.html());
        }
        // id is null only when the question itself hit; after a key hit or a fresh save the pair
        // is remembered.
        if (!id.isNull())
            cache().remember(question, id);
    } else if ((deactiveConvertor || !arabicScript) && !(detectArabicScript && arabicScript)) {
        // Reached when detection is on and finds no Persian, or when detection and shaping are
        // both off. Detected Persian is shaped even with shaping off, but by the last branch,
        // without the cache.
        putUnshaped(target, text, justify);
    } else {
        engine().HTMLfastUnicodeOnLines(field, text, justify, maxLines);
    }
    if (autoSize)
        target.setSize(target.width(), target.textHeight() + 10);
}

void UnicodeStatic::fastUnicodeOnLines(TextEngine& target, const QString& tx, bool autoSize)
{
    if (autoSize)
        target.setSize(target.width(), 50);
    target.setMultiline(true);
    target.setWordWrap(true);
    const bool persian = StringFunctions::isPersian(tx);
    if ((deactiveConvertor && (!detectArabicScript || !persian)) || (detectArabicScript && !persian)) {
        target.setText(tx);
    } else {
        TextFieldAdapter field(target);
        engine().fastUnicodeOnLines(field, tx);
    }
    if (autoSize) {
        target.setSize(target.width(), target.textHeight() + 10);
        target.setMouseWheelEnabled(false);
    }
}

bool UnicodeStatic::countsAsArabicScript(const QString& tx)
{
    if (!detectArabicScript)
        return true;
    const bool verdict = StringFunctions::isPersian(tx);
    TamriskLogger::log(QStringLiteral("+++++++++++++++ detectedArabicScript : ") + TamriskLogger::text(verdict));
    TamriskLogger::log(QStringLiteral("+++++++++++++++ tx : ") + TamriskLogger::text(tx));
    return verdict;
}

unsigned UnicodeStatic::visibleLines(TextEngine& field)
{
    // The lines of one character that the field shows from its top: those
    // before the first that would make it scroll. A field that grows with
    // its text shows every one of them, so their number is bounded.
    field.setText(QStringList(maxCountedLines, QStringLiteral("-")).join(u'\n'));
    // The last visible line depends on the scroll position, so the field goes to the top first;
    // with room for 7 lines it then gives 7, and a field that grows gives 1000.
    field.setScrollV(1);
    return unsigned(field.bottomScrollV());
}

void UnicodeStatic::putUnshaped(TextEngine& target, const QString& html, bool justify)
{
    // The field writes its own markup around the placeholder, and the swap puts html inside it, so
    // the text takes on the field's format.
    target.setText(placeholder);
    target.setHtml(target.html().replace(placeholder, html));
    const Align align = target.defaultFormat().paragraph.align;
    std::optional<Align> changed;
    if (justify && align != Align::Center)
        changed = Align::Justify;
    else if (align == Align::Right)
        changed = Align::Left;
    if (!changed)
        return;
    FormatChange change;
    change.align = changed;
    target.setFormat(change, 0, target.length());
    TextFormat format = target.defaultFormat();
    format.paragraph.align = *changed;
    target.setDefaultFormat(format);
}

QString UnicodeStatic::arabicNumber(const QString& myText)
{
    return Unicode::NumberChange(myText);
}

QString UnicodeStatic::numberCorrection(const QString& str)
{
    QString result = str;
    for (QChar& ch : result) {
        const char16_t code = ch.unicode();
        // Extended Arabic-Indic digits start at U+06F0 and Arabic-Indic ones at U+0660, so U+06F5
        // and U+0665 both become "5"; the length stays the same.
        if (code >= 0x06F0 && code <= 0x06F9)
            ch = QChar(char16_t(u'0' + (code - 0x06F0)));
        else if (code >= 0x0660 && code <= 0x0669)
            ch = QChar(char16_t(u'0' + (code - 0x0660)));
    }
    return result;
}

QString UnicodeStatic::KaafYe(const QString& str)
{
    return replaced(str, {{0x06CC, 0x064A}, {0x06A9, 0x0643}, {0x0649, 0x064A}});
}

QString UnicodeStatic::KaafYeReveted(const QString& str)
{
    return Unicode::KaafYeReveted(str);
}

QString UnicodeStatic::clearArabicStyles(const QString& str)
{
    // Yeh and kaf go to their Persian forms, the reverse of KaafYe. Teh marbuta becomes heh, and
    // the right-to-left mark becomes a space instead of vanishing, so the length is kept.
    return replaced(str, {{0x064A, 0x06CC}, {0x0629, 0x0647}, {0x200F, u' '}, {0x0643, 0x06A9}});
}

bool UnicodeStatic::isArabic(const QString& str)
{
    return std::any_of(str.cbegin(), str.cend(), [](QChar ch) { return ch.unicode() > 1000; });
}

QString UnicodeStatic::revertConvert(const QString& unicodeText)
{
    return engine().revertConvert(unicodeText);
}

QString UnicodeStatic::textID(const TextEngine& yourTextField, const QString& tex, unsigned textMaxLine)
{
    return key(yourTextField.width(), yourTextField.defaultFormat(), tex, textMaxLine);
}

QString UnicodeStatic::key(double width, const TextFormat& format, const QString& tex, unsigned textMaxLine)
{
    // With an odd length the middle character falls in the second half: "abc" sums to 97 and 197.
    // The sums are unsigned and wrap on very long texts; the digest still tells such texts apart.
    const qsizetype half = tex.size() / 2;
    quint32 firstHalf = 0;
    quint32 secondHalf = 0;
    for (qsizetype i = 0; i < tex.size(); ++i)
        (i < half ? firstHalf : secondHalf) += tex.at(i).unicode();
    // Made for every cached text shown: built in place, in one allocation.
    const QStringView text(tex);
    QString joined;
    joined.reserve(120);
    joined.append(numberText(width)).append(u',');
    joined.append(QString::number(tex.size())).append(u',');
    joined.append(text.left(20)).append(u',');
    joined.append(text.right(5)).append(u',');
    joined.append(QString::number(secondHalf)).append(u',');
    joined.append(QString::number(firstHalf)).append(u',');
    joined.append(numberText(format.character.size)).append(u',');
    joined.append(format.character.font).append(TamriskLogger::text(format.character.bold)).append(u',');
    joined.append(QString::number(textMaxLine)).append(u',');
    joined.append(digest(tex));
    return joined;
}

// The questions hold what the keys below hold, the text whole instead of
// its ends, sums and digest.
ShapedTextCache::Question UnicodeStatic::question(double width, const TextFormat& format, const QString& tex,
                                                  unsigned textMaxLine)
{
    return {tex, format.character.font,
            {width, format.character.size, double(format.character.bold), double(textMaxLine)}};
}

ShapedTextCache::Question UnicodeStatic::lineQuestion(const QString& str, bool arabicNumber)
{
    ShapedTextCache::Question asked = question(lineFieldWidth, TextFormat(), str, 0);
    // question fills slots 0 to 3. Slot 4 tells lines from rich text, which matters because slot 5
    // means arabicNumber here and justify there.
    asked.fields[4] = 1;  // a line
    asked.fields[5] = arabicNumber;
    asked.fields[9] = storedFormVersion;
    return asked;
}

ShapedTextCache::Question UnicodeStatic::richQuestion(const TextEngine& field, const QString& tex, unsigned maxLines,
                                                      bool justify)
{
    const TextFormat& format = field.defaultFormat();
    ShapedTextCache::Question asked = question(field.width(), format, tex, maxLines);
    asked.fields[4] = 2;  // rich text
    asked.fields[5] = justify;
    asked.fields[6] = format.character.color;
    asked.fields[7] = int(format.paragraph.align);
    asked.fields[8] = format.paragraph.leading;
    asked.fields[9] = storedFormVersion;
    return asked;
}

QString UnicodeStatic::lineKey(const QString& str, bool arabicNumber)
{
    return key(lineFieldWidth, TextFormat(), str, 0) + QStringLiteral(",arabicNumber=")
           + TamriskLogger::text(arabicNumber) + QStringLiteral(",v") + QString::number(storedFormVersion);
}

QString UnicodeStatic::richKey(const TextEngine& field, const QString& tex, unsigned maxLines, bool justify)
{
    const TextFormat& format = field.defaultFormat();
    // arg works on the literal alone, before it is joined to textID, so a "%1" inside the text
    // stays untouched.
    return textID(field, tex, maxLines)
           + QStringLiteral(",justify=%1,color=%2,align=%3,leading=%4,html=%5")
                 .arg(TamriskLogger::text(justify), QString::number(format.character.color, 16),
                      QString::number(int(format.paragraph.align)), numberText(format.paragraph.leading),
                      QString::number(storedFormVersion));
}

void UnicodeStatic::resetTemp()
{
    cache().clear();
}

void UnicodeStatic::clearMyTemp(const QString& cashID)
{
    const QString name = cashID.isNull() ? tempID : cashID;
    Front& state = front();
    if (state.cache)
        state.cache->writePending();
    // Pending results are written and the cache closed before the store is emptied, so that no
    // late write can refill it. The cache opens again on next use.
    state.cache.reset();
    platform::storage::NamedStore& store = platform::storage::NamedStore::shared(name);
    store.clear();
    store.flush();
}
