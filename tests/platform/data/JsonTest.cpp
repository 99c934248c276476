/*
 * Checks the JSON reader and writer against exact texts and against each other: kinds of values,
 * number limits, escapes, malformed input, nesting depth, and the hooks that may replace values on
 * the way in or out. A failed parse gives an empty optional and an error message, so tests assert
 * has_value before they use a result. Several tests move the interesting character or digit count
 * through many positions, since a fast way through the text can go wrong at one length and work at
 * the next.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <limits>

using platform::data::Json;
using platform::data::Value;

TEST(Json, ReadsEveryKindAndWritesItBack)
{
    const QString text = QStringLiteral(
        "{\"a\":[1,-2,9223372036854775807,-9223372036854775808,0.1,1e21,-0,true,false,null],"
        "\"b\":{\"c\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0000\\ud800x\\udfff\\ud83d\\ude00\"},\"\":\"\"}");
    Json::Error error;
    const auto v = Json::parse(text, {}, &error);
    ASSERT_TRUE(v.has_value()) << error.message.toStdString();
    const Value a = (*v)[QStringLiteral("a")];
    // Both limits must be read as integers throughout: a double has 53 bits of precision and would
    // round 2^63 - 1 up to 2^63.
    EXPECT_EQ(a[2].toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(a[3].toInteger(), std::numeric_limits<qint64>::min());
    EXPECT_TRUE(a[0].isInteger());
    EXPECT_TRUE(a[4].isReal());
    EXPECT_TRUE(a[6].isReal() && std::signbit(a[6].toNumber()));
    EXPECT_TRUE(a[9].isNull());
    const QString c = (*v)[QStringLiteral("b")][QStringLiteral("c")].toText();
    // Eight simple escapes take the places 0 to 7, then come the zero character, a lone high
    // surrogate, x, a lone low surrogate and a pair of two units: 8 + 4 + 2 = 14.
    EXPECT_EQ(c.size(), 14);
    EXPECT_EQ(c[8], QChar(0));
    EXPECT_EQ(c[9], QChar(0xD800));
    EXPECT_EQ(c[11], QChar(0xDFFF));

    // Keys come out sorted, so the empty one moves to the front. The slash needs no escape, lone
    // surrogates stay escaped because they are no valid characters, the pair is written as its
    // character, and -0 becomes 0.
    EXPECT_EQ(Json::write(*v),
              QStringLiteral("{\"\":\"\",\"a\":[1,-2,9223372036854775807,-9223372036854775808,0.1,1e+21,0,true,false,"
                             "null],\"b\":{\"c\":\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0000\\ud800x\\udfff\U0001F600\"}}"));
    // Compares two written texts rather than the two values, because the first writing has already
    // turned -0 into 0.
    EXPECT_EQ(Json::write(*Json::parse(Json::write(*v))), Json::write(*v));
}

// A raw control character makes the text no JSON at all: every one of them
// up to U+001F goes out escaped (in whichever form) and reads back as it was.
TEST(Json, EveryControlCharacterIsWrittenEscaped)
{
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    // U+007F lies outside the range JSON requires to be escaped; it is added to see that it too
    // comes back unchanged.
    const QString written = Json::write(Value(controls + QStringLiteral("\u007f")));
    for (const QChar c : written)
        EXPECT_GE(c.unicode(), 0x20) << "U+" << std::hex << int(c.unicode());
    const auto back = Json::parse(written);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toText(), controls + QStringLiteral("\u007f"));
}

TEST(Json, RefusesWhatIsNotJson)
{
    // The tab in the tenth text is a raw control character inside quotes, not an escape, and [1] x
    // is a whole value with something left after it.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru", "01", "1.", ".5", "\"a", "\"\t\"", "[1] x",
                            "{'a':1}", "NaN", "\"\\x\"", "\"\\u12\""}) {
        Json::Error error;
        EXPECT_FALSE(Json::parse(QString::fromUtf8(bad), {}, &error).has_value()) << bad;
        EXPECT_FALSE(error.message.isEmpty());
    }
    // The brackets balance, so only the depth limit can refuse this text.
    const QString deep = QString(Json::maxDepth + 2, u'[') + QString(Json::maxDepth + 2, u']');
    EXPECT_FALSE(Json::parse(deep).has_value());
    const QString fine = QString(100, u'[') + QString(100, u']');
    EXPECT_TRUE(Json::parse(fine).has_value());
}

TEST(Json, ReadingHookSeesEveryValueInnermostFirst)
{
    QStringList seen;
    // Five calls are expected: the date text, x, 2, the list that holds them and last the outer
    // object. Keys are not passed to the hook.
    const auto v = Json::parse(QStringLiteral("{\"d\":\"/Date(1500000000000)/\",\"l\":[\"x\",2]}"), [&](Value& value) {
        // Recorded before the replacement below, so the first entry is still the text and not the
        // date.
        seen << Json::write(value);
        // The hook may assign a value of another kind, and the tree keeps it: d ends up as a date.
        if (value.isText() && value.toText().startsWith(QStringLiteral("/Date(")))
            value = QDateTime::fromMSecsSinceEpoch(1500000000000, Qt::UTC);
    });
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(seen.size(), 5);
    EXPECT_EQ(seen.first(), QStringLiteral("\"/Date(1500000000000)/\""));
    EXPECT_EQ(seen[1], QStringLiteral("\"x\""));
    EXPECT_EQ(seen.last().left(5), QStringLiteral("{\"d\":"));
    EXPECT_TRUE((*v)[QStringLiteral("d")].isDate());
    EXPECT_EQ((*v)[QStringLiteral("d")].toDate().toMSecsSinceEpoch(), 1500000000000);
}

TEST(Json, WritingHookReplacesValuesBeforeTheyAreWritten)
{
    // Infinity has no form in JSON and is written as null.
    const Value::Object record{{QStringLiteral("when"), QStringLiteral("mark")},
                               {QStringLiteral("n"), 2},
                               {QStringLiteral("inf"), std::numeric_limits<double>::infinity()}};
    const QString text = Json::write(record, [](Value& v) {
        if (v.isText() && v.toText() == QLatin1String("mark"))
            v = QStringLiteral("2019-05-01T12:30:45+03:30");
    });
    EXPECT_EQ(text, QStringLiteral("{\"inf\":null,\"n\":2,\"when\":\"2019-05-01T12:30:45+03:30\"}"));
}

// Texts are scanned several units at a time: whatever ends a plain run (a
// quote, an escape, a control character) is found wherever it stands in the
// text, and units above 0x7FFF are plain.
TEST(Json, TextsAreReadWhereverTheirEscapesAndEndsStand)
{
    // As signed 16-bit numbers the first three units are negative, so a signed comparison with
    // 0x20 would take them for control characters.
    const QString high = QString(QChar(0xFEFC)) + QChar(0x8000) + QChar(0xFFFF) + QChar(0x0633);
    // Lengths from 0 to 17 put the end of the run before, at and after the 8th and 16th unit.
    for (int before = 0; before <= 17; ++before) {
        for (int after : {0, 1, 7, 8, 9}) {
            // The head is always as long as before says: for 2 it is the first two high units, for
            // 6 all four of them and then two letters.
            const QString head = QString(before, QChar(u'a')).replace(0, std::min(before, 4), high.left(before));
            const QString tail(after, QChar(u'b'));
            SCOPED_TRACE(testing::Message() << before << " before, " << after << " after");
            const auto plain = Json::parse(u'"' + head + tail + u'"');
            ASSERT_TRUE(plain.has_value());
            EXPECT_EQ(plain->toText(), head + tail);
            const auto escaped = Json::parse(u'"' + head + QStringLiteral("\\n\\\"") + tail + u'"');
            ASSERT_TRUE(escaped.has_value());
            EXPECT_EQ(escaped->toText(), head + QStringLiteral("\n\"") + tail);
            // 0x1F is the last character refused raw; the space right after it, 0x20, must be
            // accepted below.
            for (const QChar control : {QChar(0x01), QChar(0x1F), QChar(u'\n')})
                EXPECT_FALSE(Json::parse(u'"' + head + control + tail + u'"').has_value()) << int(control.unicode());
            EXPECT_TRUE(Json::parse(u'"' + head + QChar(0x20) + tail + u'"').has_value());
            // A text that never ends.
            EXPECT_FALSE(Json::parse(u'"' + head + tail).has_value());
        }
    }
}

// Short integers are summed up as their digits are read; every length up to
// the 64-bit limits, and what lies past them, must read as before.
TEST(Json, IntegersOfEveryLengthReadWhole)
{
    // Eighteen digits always fit in 64 bits, nineteen only up to the limits: 9223372036854775807
    // stays an integer, and one more makes it a real. A fraction or an exponent makes a real too,
    // even when the value is whole.
    const struct {
        const char* text;
        Value value;
    } cases[] = {
        {"0", Value(qint64(0))},
        {"-1", Value(qint64(-1))},
        {"999999999999999999", Value(qint64(999999999999999999))},
        {"-999999999999999999", Value(qint64(-999999999999999999))},
        {"1000000000000000000", Value(qint64(1000000000000000000))},
        {"9223372036854775807", Value(std::numeric_limits<qint64>::max())},
        {"9223372036854775808", Value(9223372036854775808.0)},
        {"-9223372036854775809", Value(-9223372036854775808.0)},
        {"18446744073709551616", Value(18446744073709551616.0)},
        {"12.5", Value(12.5)},
        {"12e1", Value(120.0)},
        {"7E-1", Value(0.7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Json::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(read.has_value());
        // Checked besides the value, so that 12e1 has to come out as the real 120 and not as an
        // integer.
        EXPECT_EQ(read->kind(), c.value.kind());
        EXPECT_EQ(*read, c.value);
    }
    // With its single digit this would suit the integer way, but an integer has no minus zero and
    // the sign would be lost.
    const auto minusZero = Json::parse(u"-0");
    ASSERT_TRUE(minusZero.has_value());
    EXPECT_TRUE(minusZero->isReal() && std::signbit(minusZero->toNumber()));
    for (const char* bad : {"-", "-x", "01", "1.", "1e", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Json::parse(QString::fromLatin1(bad)).has_value());
    }
}
