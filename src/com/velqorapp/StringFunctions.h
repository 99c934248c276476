#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <limits>

namespace com::velqorapp {

// Text tests and text forms used by every layer: the form pages' field tests,
// the shaper's single-line fitting and links, two-digit fields of dates and
// file names, random boundaries. Null texts (QString()) are told from empty.
class StringFunctions
{
public:
    StringFunctions() = delete;

    // Field tests.
    static bool isNullOrEmpty(const QString& text, bool ignoreSpaces = false);
    static bool isNotEmptyString(const QString& text);
    static bool isPersian(const QString& text, double count = std::numeric_limits<double>::quiet_NaN());
    static bool isArabic(const QString& text);
    static bool isEmail(const QString& text, bool canBeEmpty_p = false);
    static bool isURL(const QString& text);
    static bool isMobileNumber(const QString& text);
    static bool IsValidNationalCode(const QString& text);
    static bool isPhoneNumber(const QString& text);
    static bool isLocation(const QString& text);
    // Whether the whole text converts to a number the way the script runtime
    // converts one: white space around, a sign, a fraction and an exponent
    // are fine, the empty text is 0, non-ASCII digits are not numbers.
    static bool readsAsNumber(const QString& text);

    // Numbers as text.
    static QString numToString(qint64 value, int numberLenght = 2);
    static QString numToString(const QString& value, int numberLenght = 2);
    static QString currancyPrint(double value);
    static QString currancyPrint(const QString& value);
    static QString removeCurrancyPrint(const QString& value);
    static QString timeInString(double seconds);
    static QString fileSizeInString(double bytes);
    static quint32 returnLasNumberPartInInteger(const QString& text);
    static QString randomString(int length);
    static quint32 stringToColor(const QString& text);
    static quint32 stringToColor2(const QString& name, double dynamicColor = 16);

    // Trimming and cleaning. `short` is a C++ keyword, hence the underscore.
    static QString short_(const QString& text, int len = 10, const QString& removeEntersWith = QString(""));
    static QString clearSpacesAndTabs(const QString& text);
    static QString clearSpacesAndTabsAndArrows(const QString& text);
    static QString trim(const QString& text);
    static QString removeSpacesFromTwoSides(const QString& text);
    static QString clearExtraSpaces(const QString& text);
    static QString removeHTML(const QString& text);
    static QString clearHTMLTags(const QString& text);
    static QString removeReservedChar(const QString& text, const QString& joinChar = QStringLiteral("_"));
    static QString removeNumberFromBegining(const QString& text);
    static QString htmlCharacterEncoder(const QString& text);
    static QString jsonCorrector(const QString& text);
    static QString clearDoubleQuartmarksOnJSON(const QString& text);
    static QString utfToUnicode(const QString& text);

    // Rich text and addresses.
    static QString generateLinks(const QString& text, qint64 linkColors = -1);
    static QString makeHTMLWithSize(const QString& html, int size);
    static QString htmlCorrect(const QString& html, int linkColor = -1, bool replacePwithEnter = false,
                               double fontSizeIs = 20);
    static QString findMainDomain(const QString& url, bool removeHTTPPart = true);
    static int findPortOfURL(const QString& url);

    // (start, end) pairs, end exclusive. With `arabic` the word's letters and
    // digits match their Persian and Arabic variants and marks may stand between.
    static QList<QPair<int, int>> search(const QString& text, const QString& word, bool fineAll = true,
                                         bool arabic = false, bool arabic2 = false);
    // -1, 0 or 1 by the Persian alphabet order of the first characters.
    static int compairFarsiString(const QString& text1, const QString& text2);
};

} // namespace com::velqorapp
