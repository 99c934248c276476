#include "platform/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::data::Value;

// Readers of answers ask a value for the kind they expect; a value of another
// kind must give that kind's empty value, never throw.
TEST(Value, AccessorsOfAnotherKindGiveTheEmptyValue)
{
    const Value text("abc");
    EXPECT_FALSE(text.toBoolean());
    EXPECT_EQ(text.toInteger(), 0);
    EXPECT_TRUE(std::isnan(text.toNumber()));
    EXPECT_TRUE(text.toArray().isEmpty());
    EXPECT_TRUE(text.toObject().isEmpty());
    EXPECT_FALSE(text.toDate().isValid());
    EXPECT_TRUE(Value(qint64(7)).toText().isNull());
    EXPECT_EQ(Value(qint64(7)).toInteger(), 7);
    EXPECT_EQ(text.toText(), "abc");
}
