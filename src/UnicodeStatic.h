#pragma once

#include "ShapedTextCache.h"
#include "Unicode.h"

#include <QString>

namespace platform::text {
class TextEngine;
struct TextFormat;
}

// The front through which the whole system shapes text: the one shaping
// engine, the persistent cache of shaped and measured texts, and the
// normalisers that give typed and searched text the form in which it is
// stored and sent (Arabic yeh and kaf, ASCII digits).
class UnicodeStatic
{
public:
    UnicodeStatic() = delete;

    // Name of the cache's local store.
    static QString tempID;
    // Shaping off, while the language is not written in Arabic script.
    static bool deactiveConvertor;
    // Decide per text whether it is Arabic script.
    static bool detectArabicScript;

    // Names the cache's store, makes a new engine and opens the store.
    static void setID(const QString& newID);

    // One line of logical text in its shaped, visual form.
    static QString convert(const QString& str, bool useCash = false, bool arabicNumber = false);
    // Rich text into a multi-line field: shaped, broken into lines and
    // justified, through the cache. "[[" and "]]" stand for "<" and ">".
    static void htmlText(platform::text::TextEngine& target, const QString& tx, bool useCash = true,
                         bool autoSize = false, bool justify = true, bool splitIfToLong = false,
                         unsigned maxLines = Unicode::noLineLimit);
    // Text into a multi-line field, shaped and broken, without justification,
    // line limit or cache.
    static void fastUnicodeOnLines(platform::text::TextEngine& target, const QString& tx, bool autoSize = false);

    // Normalisers.
    static QString arabicNumber(const QString& myText);
    static QString numberCorrection(const QString& str);
    static QString KaafYe(const QString& str);
    static QString KaafYeReveted(const QString& str);
    static QString clearArabicStyles(const QString& str);
    static bool isArabic(const QString& str);
    static QString revertConvert(const QString& unicodeText);

    // The cache key of a text in a field: width, length, first 20 and last 5
    // characters, the code sums of both halves, font size, font and bold, the
    // line limit, and a digest of the whole text, so that only the same text
    // shares a key.
    static QString textID(const platform::text::TextEngine& yourTextField, const QString& tex,
                          unsigned textMaxLine = 0);

    // Forgets every cached text (at sign-out: the cache holds personal data).
    static void resetTemp();
    // Empties the store of that name (default: the cache's) and closes the cache.
    static void clearMyTemp(const QString& cashID = QString());

private:
    static Unicode& engine();
    static ShapedTextCache& cache();
    static QString key(double width, const platform::text::TextFormat& format, const QString& tex,
                       unsigned textMaxLine);
    static QString lineKey(const QString& str, bool arabicNumber);
    static ShapedTextCache::Question question(double width, const platform::text::TextFormat& format,
                                              const QString& tex, unsigned textMaxLine);
    static ShapedTextCache::Question lineQuestion(const QString& str, bool arabicNumber);
    static ShapedTextCache::Question richQuestion(const platform::text::TextEngine& field, const QString& tex,
                                                  unsigned maxLines, bool justify);
    static QString richKey(const platform::text::TextEngine& field, const QString& tex, unsigned maxLines,
                           bool justify);
    static bool countsAsArabicScript(const QString& tx);
    static unsigned visibleLines(platform::text::TextEngine& field);
    static void putUnshaped(platform::text::TextEngine& target, const QString& html, bool justify);
};
