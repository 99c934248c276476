#include "post/utility/PostalCodeValidator.h"

#include <gtest/gtest.h>

using post::utility::PostalCodeValidator;

TEST(PostalCodeValidatorTest, TenCharactersThatReadAsANumberPassAndNothingGivesTheFlag)
{
    struct Case {
        QString code;
        bool valid;
    };
    const Case cases[] = {
        {QStringLiteral("1345678901"), true}, {QStringLiteral("0012345678"), true},
        {QStringLiteral("134567890"), false}, {QStringLiteral("13456789012"), false},
        {QStringLiteral("13456a8901"), false}, {QStringLiteral("۱۳۴۵۶۷۸۹۰۱"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PostalCodeValidator::validatorCheker(c.code), c.valid) << c.code.toStdString();
    for (const QString& nothing : {QString(), QString("")}) {
        EXPECT_FALSE(PostalCodeValidator::validatorCheker(nothing));
        EXPECT_TRUE(PostalCodeValidator::validatorCheker(nothing, true));
    }
}
