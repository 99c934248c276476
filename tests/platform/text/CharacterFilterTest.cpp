/*
 * Runs one typed string through a table of patterns and compares what each lets through.
 */
#include "platform/text/CharacterFilter.h"

#include <gtest/gtest.h>

using platform::text::CharacterFilter;

TEST(CharacterFilter, PatternsKeepWhatTheyAllow)
{
    const QString typed = QStringLiteral("aQz-09^\\");
    // No pattern keeps everything, while an empty one keeps nothing. In "A-Za-z^Q" the caret takes
    // Q out of the letters again, leaving "az".
    const struct {
        std::optional<QString> pattern;
        const char* kept;
    } cases[] = {
        {std::nullopt, "aQz-09^\\"},
        {QString(), ""},
        {QStringLiteral("0-9"), "09"},
        {QStringLiteral("^0-9"), "aQz-^\\"},
        {QStringLiteral("A-Za-z^Q"), "az"},
        {QStringLiteral("\\-0-9"), "-09"},
        {QStringLiteral("a\\^\\\\"), "a^\\"},
        {QStringLiteral("z-"), "z-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterFilter(c.pattern).filtered(typed), QLatin1String(c.kept))
            << c.pattern.value_or(QStringLiteral("(none)")).toStdString();
}
