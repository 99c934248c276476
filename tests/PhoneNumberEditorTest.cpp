/*
 * Checks how typed phone numbers are brought to one international form, cut to the local mobile
 * form and handed to the system's dialler.
 */
#include "PhoneNumberEditor.h"

#include "platform/system/UrlOpener.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QUrl>

TEST(PhoneNumberEditorTest, IranianFormsBecomeTheInternationalForm)
{
    // Every form here comes down to 0098 and ten digits starting with 9: 0900-000 0000 loses its
    // separators and its leading 0, which leaves 9000000000.
    for (const char* typed : {"09000000000", "+989000000000", "00989000000000", "9000000000", "989000000000",
                              "0989000000000", "0900-000 0000"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(typed), "00989000000000") << typed;
}

TEST(PhoneNumberEditorTest, PersianAndArabicIndicDigitsReadAsAsciiDigits)
{
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(u"۰۹۰۰۰۰۰۰۰۰۰"_qs), "00989000000000");
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(u"٠٩٠٠-٠٠٠ ٠٠٠٠"_qs), "00989000000000");
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(u"+۹۸۹۱۲۳۴۵۶۷۸۹"_qs), "00989123456789");
}

TEST(PhoneNumberEditorTest, ForeignInternationalNumbersStayAsTyped)
{
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber("0044000000000"), "0044000000000");
}

TEST(PhoneNumberEditorTest, NumbersItCannotAcceptGiveFalse)
{
    // Failure is the text false, not a bool. 0980000000000 fails as the digits after 98 do not
    // begin with 9, and 00980000000 has just seven digits after 0098.
    for (const char* typed : {"02100000000", "0980000000000", "00980000000", "0000000000", "123456789",
                              "12345678901", "09ab0000000", "0012345678"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(typed), "false") << typed;
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(QString()), "false");
}

TEST(PhoneNumberEditorTest, IranMobileKeepsTheLastNineCharacters)
{
    // 09 is put before the last nine characters, so 000000000 becomes 09000000000. Eight
    // characters are too few and give an empty text.
    EXPECT_EQ(PhoneNumberEditor::IranMobile("00989000000000"), "09000000000");
    EXPECT_EQ(PhoneNumberEditor::IranMobile("12345678"), "");
    EXPECT_EQ(PhoneNumberEditor::IranMobile(QString()), "");
}

TEST(PhoneNumberEditorTest, CallOpensTheDialler)
{
    QList<QUrl> opened;
    platform::system::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened += url;
        return true;
    });
    PhoneNumberEditor::call("09121234567");
    // The handler refers to the local list, so it is taken out before that list goes out of scope.
    platform::system::UrlOpener::setHandler({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl("tel:09121234567")});
}
