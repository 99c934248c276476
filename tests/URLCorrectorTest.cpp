/*
 * Checks that a path loses its outer spaces, though not its tabs, and gets forward slashes.
 */
#include "URLCorrector.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(URLCorrectorTest, TrimsBlanksAndTurnsBackSlashes)
{
    EXPECT_EQ(URLCorrector::correct("  Data\\sounds\\a.mp3  "), "Data/sounds/a.mp3");
    EXPECT_EQ(URLCorrector::correct("\tData/a.mp3\t"), "\tData/a.mp3\t");
    EXPECT_EQ(URLCorrector::correct("   "), "");
}
