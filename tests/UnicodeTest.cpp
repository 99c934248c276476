/*
 * Feeds text in reading order to the shaping engine and compares the result with the glyphs
 * expected from left to right on screen. Tables of Line rows go through expectLines, while later
 * tests call the engine directly and change static options of Unicode. Those options belong to the
 * class and not to one engine, so an option has to be set back before a check that expects the
 * default. The corrections at the end are static functions and need no engine.
 */
#include "UnicodeFixture.h"

#include <QStringList>

namespace {

struct Line
{
    const char* what;
    // Characters in the order they are read, so the first letter of a word comes first.
    QString logical;
    // Glyphs from left to right, so a right-to-left word starts here with its last letter.
    QString visual;
};

class UnicodeLineTest : public UnicodeFixture
{
protected:
    void expectLines(const std::vector<Line>& lines)
    {
        // EXPECT lets the loop go on after a mismatch, so one run reports each row that fails,
        // told apart by its label.
        for (const Line& line : lines)
            EXPECT_EQ(hex(engine->toUnicode(line.logical)), hex(line.visual)) << line.what;
    }
};

TEST_F(UnicodeLineTest, ShapesAndOrdersPersianLines)
{
    // In the first row four letters give three glyphs: lam and alef merge into FEFC, the form
    // joined to the seen before it. Seen takes its initial form FEB3, and meem stays isolated as
    // FEE1 because alef does not join onwards. The result is then written last letter first.
    // Digits keep their own order inside such a line, so "12" after a word comes out in front of
    // it, still as "12".
    expectLines({
        {"lam-alef inside a word", codes({0x0633, 0x0644, 0x0627, 0x0645}), codes({0xFEE1, 0xFEFC, 0xFEB3})},
        {"lam-alef alone", codes({0x0644, 0x0627}), codes({0xFEFB})},
        {"joined lam-alef", codes({0x0628, 0x0644, 0x0627}), codes({0xFEFC, 0xFE91})},
        {"brackets stay in place", codes({u'(', 0x0633, 0x0644, 0x0627, 0x0645, u')'}),
         codes({u'(', 0xFEE1, 0xFEFC, 0xFEB3, u')'})},
        {"space between a word and its number", codes({0x0635, 0x0641, 0x062D, 0x0647, u' ', u'1', u'2'}),
         codes({u'1', u'2', u' ', 0xFEEA, 0xFEA4, 0xFED4, 0xFEBB})},
        {"spaces at the text's edges stay with the run", codes({u' ', u'1', u'2', u' '}), codes({u' ', u'1', u'2', u' '})},
        {"zero-width non-joiner breaks and vanishes",
         codes({0x0645, 0x06CC, 0x200C, 0x062E, 0x0648, 0x0627, 0x0647, 0x0645}),
         codes({0xFEE2, 0xFEEB, 0xFE8D, 0xFEEE, 0xFEA7, 0xFBFD, 0xFEE3})},
        {"alef and madda become one letter", codes({0x0627, 0x0653}), codes({0xFE81})},
        {"heh alone is the bare letter", codes({0x0647}), codes({0x0647})},
        {"yeh with hamza alone is the hamza", codes({0x0626}), codes({0x0621})},
        {"teh marbuta joins on both sides", codes({0x0628, 0x0629, 0x0628}), codes({0xFE90, 0xFEEC, 0xFE91})},
        {"alef joins only the letter before it", codes({0x0628, 0x0627, 0x0628}), codes({0xFE8F, 0xFE8E, 0xFE91})},
        {"dammatan has its own glyph", codes({0x0628, 0x064C}), codes({0xE824, 0xFE8F})},
        {"marks do not break the join", codes({0x0628, 0x064E, 0x0628}), codes({0xFE90, 0x064E, 0xFE91})},
        {"a letter without a row separates", codes({0x0628, 0x06BE, 0x0628}), codes({0xFE8F, 0x06BE, 0xFE8F})},
        {"zero-width joiner separates too", codes({0x0628, 0x200D, 0x0628}), codes({0xFE8F, 0x200D, 0xFE8F})},
    });
}

TEST_F(UnicodeLineTest, SignsDigitsAndLeftToRightRuns)
{
    // A splitting sign cuts the text into runs that are laid out from right to left: "3.5" becomes
    // 5, full stop, 3. Colon and slash do not split, so times and dates keep their order. Some
    // characters are also replaced: each tab gives three spaces, a comma becomes 060C, and a
    // Persian digit turns into a plain one when it is alone but not in a longer number.
    expectLines({
        {"empty", QString(""), QString("")},
        {"tabs", QStringLiteral("\t\t"), QStringLiteral("      ")},
        {"lone Persian digit", codes({0x06F5}), QStringLiteral("5")},
        {"Persian number stays", codes({0x06F1, 0x06F2}), codes({0x06F1, 0x06F2})},
        {"full stop splits a number", QStringLiteral("3.5"), QStringLiteral("5.3")},
        {"comma splits a number", QStringLiteral("1,000"), QStringLiteral("000") + codes({0x060C}) + QStringLiteral("1")},
        {"clock time stays whole", QStringLiteral("12:30"), QStringLiteral("12:30")},
        {"date stays whole", QStringLiteral("1399/01/02"), QStringLiteral("1399/01/02")},
        {"Latin words stay", QStringLiteral("abc def"), QStringLiteral("abc def")},
        {"right-to-left mark splits and vanishes", QStringLiteral("abc") + codes({0x200F}) + QStringLiteral("def"),
         QStringLiteral("defabc")},
        {"hyphen splits", QStringLiteral("ab-cd"), QStringLiteral("cd-ab")},
        {"not sign is left-to-right", QStringLiteral("a") + codes({0x00AC}) + QStringLiteral("b"),
         QStringLiteral("a") + codes({0x00AC}) + QStringLiteral("b")},
        {"no-break space is removed", QStringLiteral("x") + codes({0x00A0}) + QStringLiteral("y"), QStringLiteral("xy")},
        {"comma alone", QStringLiteral(","), codes({0x060C})},
        {"Arabic percent sign", codes({0x066A}), QStringLiteral("%")},
        {"guillemets swap", codes({0x00AB, 0x0628, 0x00BB}), codes({0x00AB, 0xFE8F, 0x00BB})},
        {"a character beyond 16 bits stays whole", codes({0x0628, 0xD83D, 0xDE00}), codes({0xD83D, 0xDE00, 0xFE8F})},
    });
}

TEST_F(UnicodeLineTest, YehAndKafTwinsLookAlikeInEveryForm)
{
    // Collects the four positions of a letter: alone, after beh, before beh and between two behs.
    // The glyph of beh is part of each result, so a twin that joined its neighbour differently
    // would show up as well.
    const auto forms = [&](char16_t letter) {
        const char16_t beh = 0x0628;
        return QStringList{engine->toUnicode(codes({letter})), engine->toUnicode(codes({beh, letter})),
                           engine->toUnicode(codes({letter, beh})), engine->toUnicode(codes({beh, letter, beh}))};
    };
    EXPECT_EQ(forms(0x064A), forms(0x06CC));
    EXPECT_EQ(forms(0x0649), forms(0x06CC));
    EXPECT_EQ(forms(0x0643), forms(0x06A9));
    // The bars separate the four positions. Between two behs the glyph is FEF4, from the Arabic
    // yeh's forms, while the other three positions use the Farsi yeh's FBFC, FBFD and FBFE.
    EXPECT_EQ(hex(forms(0x06CC).join(u'|')), hex(codes({0xFBFC, u'|', 0xFBFD, 0xFE91, u'|', 0xFE90, 0xFBFE, u'|',
                                                         0xFE90, 0xFEF4, 0xFE91})));
}

TEST_F(UnicodeLineTest, StylesJoinTheEdgesToLettersOutside)
{
    const QString beh = codes({0x0628});
    // The second argument tells which edges join a letter outside the text: 0 neither, 1 the one
    // before, 2 the one after, and 3 both. Beh gives its isolated, final, initial and medial forms
    // in that order.
    EXPECT_EQ(hex(engine->toUnicode(beh, 0)), hex(codes({0xFE8F})));
    EXPECT_EQ(hex(engine->toUnicode(beh, 1)), hex(codes({0xFE90})));
    EXPECT_EQ(hex(engine->toUnicode(beh, 2)), hex(codes({0xFE91})));
    EXPECT_EQ(hex(engine->toUnicode(beh, 3)), hex(codes({0xFE92})));
}

TEST_F(UnicodeLineTest, OptionsOfTheWholeClass)
{
    Unicode::convertToArabicNumber = true;
    EXPECT_EQ(hex(engine->toUnicode(QStringLiteral("12"))), hex(codes({0x06F1, 0x06F2})));
    Unicode::convertToArabicNumber = false;

    Unicode::newFontMode = true;
    // In this mode a lone yeh comes out as the plain letter 06CC; without it the same input gives
    // the presentation form FBFC.
    EXPECT_EQ(hex(engine->toUnicode(codes({0x064A}))), hex(codes({0x06CC})));
    EXPECT_EQ(hex(engine->toUnicode(codes({0x0643}))), hex(codes({0x06A9})));
    Unicode::newFontMode = false;

    // Floating characters lean towards what follows them, or at the end
    // towards what came before.
    Unicode::smartTextAlign = true;
    // Without this option a hyphen splits its neighbours and turns them round, as in the "hyphen
    // splits" row above.
    EXPECT_EQ(engine->toUnicode(QStringLiteral("a-b")), QStringLiteral("a-b"));
    EXPECT_EQ(engine->toUnicode(QStringLiteral("abc.")), QStringLiteral("abc."));
    EXPECT_EQ(hex(engine->toUnicode(codes({0x0628, u'.'}))), hex(codes({u'.', 0xFE8F})));
    Unicode::smartTextAlign = false;
    EXPECT_EQ(engine->toUnicode(QStringLiteral("abc.")), QStringLiteral(".abc"));

    // A parenthesis forced left-to-right is mirrored only when no neighbour
    // is left-to-right (spaces count as neither).
    Unicode::forceToEnglish = QStringLiteral("()");
    Unicode fresh;
    // Past the spaces both neighbours are beh, so the opening bracket is mirrored. In the next
    // check each bracket touches a Latin letter and stays as typed.
    EXPECT_EQ(hex(fresh.toUnicode(codes({0x0628, u' ', u'(', u' ', 0x0628}))),
              hex(codes({0xFE8F, u' ', u')', u' ', 0xFE8F})));
    EXPECT_EQ(hex(fresh.toUnicode(QStringLiteral("(ab)"))), hex(QStringLiteral("(ab)")));
}

// The engine is made before the entry class changes the set, and texts are
// shaped in between: the set in force when a text is shaped decides.
TEST_F(UnicodeLineTest, AChangedSetReachesCharactersClassifiedBefore)
{
    // Shapes a colon once before the sets change, so the later calls prove that this first answer
    // is not kept.
    EXPECT_EQ(engine->toUnicode(QStringLiteral("a:b")), QStringLiteral("a:b"));
    Unicode::estesna += u':';
    EXPECT_EQ(engine->toUnicode(QStringLiteral("a:b")), QStringLiteral("b:a"));
    // The colon is now in both sets, and forceToEnglish wins over estesna: the text is one
    // left-to-right run again.
    Unicode::forceToEnglish = QStringLiteral(":");
    EXPECT_EQ(engine->toUnicode(QStringLiteral("a:b")), QStringLiteral("a:b"));
    Unicode::forceToEnglish.clear();
    // Removes just the colon, which works because it was appended last. With both sets back as
    // they were, the first result returns.
    Unicode::estesna.chop(1);
    EXPECT_EQ(engine->toUnicode(QStringLiteral("a:b")), QStringLiteral("a:b"));
}

TEST_F(UnicodeLineTest, WithoutDigitRowsPersianDigitsStay)
{
    Unicode withoutDigits(false);
    // The engine built with the default arguments of the fixture turns this lone digit into a
    // plain 5.
    EXPECT_EQ(hex(withoutDigits.toUnicode(codes({0x06F5}))), hex(codes({0x06F5})));
}

TEST_F(UnicodeLineTest, ShapingTwiceReversesTwice)
{
    const QString once = engine->toUnicode(codes({0x0633, 0x0644, 0x0627, 0x0645}));
    QString reversed = once;
    std::reverse(reversed.begin(), reversed.end());
    // Glyphs that are already shaped keep their form and only change order: FEE1 FEFC FEB3 comes
    // back as FEB3 FEFC FEE1. Shaping is therefore not repeatable, and a text must pass through it
    // once.
    EXPECT_EQ(hex(engine->toUnicode(once)), hex(reversed));
}

TEST_F(UnicodeLineTest, RevertConvertGoesBackToStoredLetters)
{
    const QString shaped = engine->toUnicode(codes({0x06A9, 0x062A, 0x0627, 0x0628}));
    // The way back is not exact: the word went in with 06A9 and returns with 0643.
    EXPECT_EQ(hex(engine->revertConvert(shaped)), hex(codes({0x0643, 0x062A, 0x0627, 0x0628})));
    // A carriage return ends a line, and each line is turned round by itself.
    EXPECT_EQ(engine->revertConvert(QStringLiteral("ab\rcd")), QStringLiteral("ba\rdc"));
}

TEST(UnicodeText, CorrectionsOfLettersAndDigits)
{
    // Alef and madda merge into 0622, so three characters become two. Yeh goes from 06CC to 064A
    // here, the opposite of what KaafYeReveted does below.
    EXPECT_EQ(Unicode::farsiCorrection(QString::fromUtf16(u"\u0627\u0653\u06CC")), QString::fromUtf16(u"\u0622\u064A"));
    EXPECT_EQ(Unicode::NumberChange(QStringLiteral("a09")), QString::fromUtf16(u"a\u06F0\u06F9"));
    EXPECT_EQ(Unicode::KaafYeReveted(QString::fromUtf16(u"\u064A\u0643")), QString::fromUtf16(u"\u06CC\u06A9"));
}

} // namespace
