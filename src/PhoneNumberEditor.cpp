/*
 * Brings typed numbers to one dialling form by their leading characters, cuts them back to the
 * local mobile form, and passes them to the dialler. Cleaning and the length check come before the
 * prefix tests, which therefore can count on at least ten characters. A refusal is the text
 * "false", not an empty string, so callers must compare with it.
 */
#include "PhoneNumberEditor.h"

#include "TamriskLogger.h"
#include "UnicodeStatic.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>

namespace {

const QString refused = QStringLiteral("false");
constexpr qsizetype nationalLength = 10;
constexpr qsizetype internationalLength = 14;

// The number by its first characters; `refused` for a local prefix other
// than a mobile one, or a malformed international form.
QString withCountryCode(const QString& number)
{
    // Longer prefixes go before the shorter ones they begin with: tested after "00", the "0098"
    // case and its length check would never be reached.
    if (number.startsWith(u"000"))
        return refused;
    if (number.startsWith(u"0098"))
        return number.size() < internationalLength ? refused : number;
    if (number.startsWith(u"00"))
        return number;
    if (number.startsWith(u"098"))
        return number[3] == u'9' ? u'0' + number : refused;
    if (number.startsWith(u"09"))
        return QStringLiteral("0098") + number.mid(1);
    if (number.startsWith(u'0'))
        return refused;
    if (number.startsWith(u"98"))
        return QStringLiteral("00") + number;
    if (number.startsWith(u'9'))
        return QStringLiteral("0098") + number;
    return refused;
}

} // namespace

QString PhoneNumberEditor::clearPhoneNumber(const QString& typed)
{
    if (typed.isNull())
        return refused;
    QString number = typed;
    number.remove(u' ').remove(u'-');
    number = UnicodeStatic::numberCorrection(number);
    if (number.size() < nationalLength) {
        TamriskLogger::log(QStringLiteral("The number is to short"));
        return refused;
    }
    if (number.startsWith(u'+'))
        number.replace(0, 1, QStringLiteral("00"));
    if (!com::velqorapp::StringFunctions::readsAsNumber(number)) {
        TamriskLogger::log(QStringLiteral("this is not a number"));
        return refused;
    }
    const QString result = withCountryCode(number);
    // Only a foreign number beginning "00" can still have ten characters here; the other accepted
    // forms come out longer.
    if (result.size() == nationalLength) {
        TamriskLogger::log(QStringLiteral("number is to short"));
        return refused;
    }
    return result;
}

QString PhoneNumberEditor::IranMobile(const QString& number)
{
    if (number.size() < 9)
        return QString("");
    // For example, 00989123456789 gives 09123456789.
    return QStringLiteral("09") + number.right(9);
}

void PhoneNumberEditor::call(const QString& number)
{
    platform::system::UrlOpener::open(QUrl(QStringLiteral("tel:") + number));
}
