#pragma once

#include "UnicodeTextField.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

// The shaping engine: turns logical Persian and Arabic text into a string of
// presentation forms in visual order, which text fields show left to right,
// and breaks rich text into lines itself because a field must not wrap it.
class Unicode
{
public:
    // Characters below U+0589 that never count as left-to-right.
    static QString estesna;
    // Characters that always count as left-to-right.
    static QString adad;
    static QString forceToEnglish;
    static constexpr char16_t halfSpace1 = 0x200C;
    static constexpr char16_t halfSpace2 = 0x00AC;
    static constexpr char16_t halfSpace3 = 0x200F;
    static bool convertToArabicNumber;
    static bool newFontMode;
    static bool smartTextAlign;
    static QString floatingChars;
    static QString notSureChars;
    // The last classification made (true: left-to-right).
    static bool lastRtlStatus;

    static constexpr unsigned noLineLimit = std::numeric_limits<std::uint32_t>::max();

    explicit Unicode(bool numCorrection = true);
    ~Unicode();
    Unicode(const Unicode&) = delete;
    Unicode& operator=(const Unicode&) = delete;

    // One line of logical text into its visual form. Style 1 joins the first
    // character as if a letter stood before it, 2 the last as if one followed,
    // 3 both.
    QString toUnicode(const QString& ch, int style = 0);
    QString revertConvert(const QString& str) const;

    static QString farsiCorrection(const QString& str);
    static QString NumberChange(const QString& str, QChar zero = QChar(0x06F0));
    static QString KaafYeReveted(const QString& str);

    // Rich text: server HTML into the fields' tag set, one shaped paragraph,
    // and whole texts broken into the lines of a field.
    static QString htmlCorrect(const QString& htm, int linkColor = -1,
                               bool replacePwithEnter = false, double fontSizeIs = 20);
    QString HTMLUnicode(const QString& tex);
    static QString entersCorrection(const QString& str);
    void HTMLfastUnicodeOnLines(UnicodeTextField& yourTextField, const QString& tex,
                                bool justify = true, unsigned maxLines = noLineLimit);
    void fastUnicodeOnLines(UnicodeTextField& yourTextField, const QString& tex,
                            bool detectLanguage = true);

    // Where the older line breaker may cut a line.
    static const QStringList splitters;
    // The older line breaker, kept for fields laid out by it: it lets the
    // field wrap and grows each line a character at a time until the field's
    // text grows taller, then cuts at the last splitter outside tags (a FONT
    // element cut in two is closed and opened again across the cut). With
    // justifyFlag each cut line is lengthened with tatweels between joining
    // letters as long as it still fits. Each line is a paragraph in the
    // field's own alignment; with autoSize_F the field sizes itself about its
    // centre. The last four arguments change nothing.
    void UnicodeSet(UnicodeTextField& field_txt, const QString& tex, bool justifyFlag = false, bool autoSize_F = true,
                    bool shoHTML_f = false, const QString& myID = QString(""), const QString& ezafe = QString(""),
                    const QString& ezafe2 = QString(""));
    // The text as the field's rich text, unshaped.
    static void justHTML(UnicodeTextField& field_txt, const QString& tex, bool autoSize_F = true);
    // The value of the first COLOR, SIZE, ALIGN or LEADING attribute (the
    // first flag that is on chooses) in the upper-cased HTML; none when no
    // flag is on or the HTML has no such attribute.
    static std::optional<QString> getPorp(const QString& htm, bool color = false, bool size = false,
                                          bool align = false, bool lending = false);
    // Every attribute of that name (chosen as for getPorp) gets the value.
    static QString setPorp(const QString& htm, const QString& variable, bool color = false, bool size = false,
                           bool align = false, bool lending = false);

private:
    class LineBreaker;

    int ZULfindeType(char16_t ch);
    int learnType(char16_t ch);
    // The glyph of a character in a form (0 isolated, 1 final, 2 initial,
    // 3 medial); without a form, the replacement of a one-character run.
    char16_t ZULbekesh(char16_t character, int no = -1) const;
    const QString* rowOf(char16_t ch) const;

    // The ordinary classification of one character (true: left-to-right),
    // and the one of a character in its line, which floating characters need.
    bool classifyOrdinary(char16_t ch, bool lookAhead);
    bool learnClassification(char16_t ch);
    bool ZULisEnglish(const QString& text, int index, int length, bool lookAhead = false);
    bool mirrorsParenthesis(const QString& text, int index);

    static int joiningForm(int type, int before, int after);
    // Writes the visual form of the line leftwards, ending just before front.
    void placeLine(const QString& text, int style, char16_t*& front);

    static void insertSpaceInXML(UnicodeTextField::Fragment& xmlText, int numSpaces = 0,
                                 bool removeExtraSpaces = true);
    static int randGen(int seed, int length);
    static void putEllipsis(UnicodeTextField::Fragment& line);

    // Whether a letter joins the letter after it in logical order.
    bool lettersJoin(char16_t before, char16_t after);
    int oldLineEnd(UnicodeTextField& field, const QList<QString>& units, int start, const QStringList& carried,
                   double lineHeight);
    bool fitsOneLine(UnicodeTextField& field, const QString& html, double lineHeight);
    QString justifiedWithTatweel(UnicodeTextField& field, const QString& line, double lineHeight);

    void fillTable(bool numCorrection);

    // Keys are below U+0700, so the table is indexed by the key itself; an
    // empty row means the character is not a key.
    static constexpr int tableSpan = 0x0700;
    std::array<QString, tableSpan> ZULlistChr;
    // Per-character caches for the life of the engine; -1 means not yet known.
    std::unique_ptr<std::array<std::int8_t, 0x10000>> typeHirostic;
    std::unique_ptr<std::array<std::int8_t, 0x10000>> classification;
    // The class-wide sets the classifications were learnt under: the entry
    // class changes `estesna` after the start-up has shaped its first texts,
    // and a verdict kept from before would split "11:30" around its colon.
    QString classifiedEstesna, classifiedAdad, classifiedForceToEnglish;
    void forgetOutdatedClassifications();
};
