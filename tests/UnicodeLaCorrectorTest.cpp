/*
 * Checks the step that replaces an alef form and the lam form after it with a single ligature. The
 * text is already in visual order, so the alef stands to the left of the lam that is read before
 * it. Inputs and results are built from code units, since the forms are hard to tell apart as
 * glyphs.
 */
#include "UnicodeLaCorrector.h"

#include <gtest/gtest.h>

namespace {

QString codes(std::initializer_list<char16_t> units)
{
    return QString::fromUtf16(units.begin(), qsizetype(units.size()));
}

TEST(UnicodeLaCorrector, FormsEveryLamAlefLigature)
{
    const struct
    {
        char16_t alef, lam, ligature;
    } pairs[] = {
        {0xFE8E, 0xFEDF, 0xFEFB}, {0xFE84, 0xFEE0, 0xFEF8}, {0xFE88, 0xFEE0, 0xFEFA},
        {0xFE82, 0xFEE0, 0xFEF6}, {0xFE8E, 0xFEE0, 0xFEFC}, {0xFE84, 0xFEDF, 0xFEF7},
        {0xFE82, 0xFEDF, 0xFEF5}, {0xFE88, 0xFEDF, 0xFEF9},
    };
    // The Latin letters on both sides show that the pair alone is replaced and its neighbours
    // stay.
    for (const auto& pair : pairs)
        EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({u'a', pair.alef, pair.lam, u'b'})),
                  codes({u'a', pair.ligature, u'b'}))
            << std::hex << int(pair.ligature);
}

TEST(UnicodeLaCorrector, RemovesNoBreakSpacesAfterTheIsolatedLigature)
{
    // The other ligatures are formed once the no-break space is gone; the
    // isolated one was formed before.
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({0xFE8E, 0x00A0, 0xFEE0})), codes({0xFEFC}));
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({0xFE8E, 0x00A0, 0xFEDF})), codes({0xFE8E, 0xFEDF}));
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({0x00A0, 0x00A0})), QString(""));
    // Lam before alef is not the visual order of the pair, so nothing is joined.
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({0xFEDF, 0xFE8E})), codes({0xFEDF, 0xFE8E}));
    // Only the alef next to the lam goes into the ligature; the one before it stays.
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes({0xFE8E, 0xFE8E, 0xFEE0})), codes({0xFE8E, 0xFEFC}));
}

} // namespace
