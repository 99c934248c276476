#include "FribidiReference.h"
#include "UnicodeFixture.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

QStringList corpus()
{
    QFile file(QStringLiteral(POST_TEST_DATA "/persian-words.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    return lines;
}

// The forms our table gives on purpose where the standard forms differ, as
// far as Persian words meet them, and the zero-width non-joiner, which breaks
// the join and is then dropped.
QString withOurDepartures(const QString& reference)
{
    static const QHash<char16_t, char16_t> forms = {
        {0xFEE9, 0x0647}, // heh alone is the bare letter
        {0xFBFF, 0xFEF4}, // medial yeh is the Arabic yeh's
        {0xFE89, 0x0621}, // yeh with hamza alone is the hamza
    };
    QString result;
    for (QChar ch : reference)
        if (ch.unicode() != 0x200C)
            result.append(QChar(forms.value(ch.unicode(), ch.unicode())));
    return result;
}

class UnicodeFribidiTest : public UnicodeFixture
{
protected:
    FribidiReference fribidi;
};

TEST_F(UnicodeFribidiTest, PersianWordsAndSentencesShapeAsFribidiDoes)
{
    const QStringList lines = corpus();
    ASSERT_GT(lines.size(), 250) << "word list missing or cut";
    for (const QString& line : lines)
        EXPECT_EQ(hex(engine->toUnicode(line)), hex(withOurDepartures(fribidi.visual(line))))
            << line.toStdString();
}

// A space between Persian and a number or Latin run belongs to the Persian
// side, so it stays between the two on screen instead of going to the far end
// of the run and letting the run touch the word.
TEST_F(UnicodeFribidiTest, SpacesBetweenPersianAndALeftToRightRunStayBetweenThem)
{
    const QString lines[] = {
        QString::fromUtf16(u"\u0645\u0631\u0633\u0648\u0644\u0647 \u0634\u0645\u0627\u0631\u0647 \u06F5\u06F0\u06F1"),
        QString::fromUtf16(u"\u0635\u0641\u062D\u0647 12"),
        QString::fromUtf16(u"\u0622\u0628 abc"),
        QString::fromUtf16(u"\u06A9\u062F  123  \u067E\u0633\u062A\u06CC"),
        QString::fromUtf16(u"\u0646\u0627\u0645\u0647 abc def \u0628\u0647"),
    };
    for (const QString& line : lines)
        EXPECT_EQ(hex(engine->toUnicode(line)), hex(withOurDepartures(fribidi.visual(line)))) << line.toStdString();
}

TEST_F(UnicodeFribidiTest, DeliberateDifferencesFromFribidi)
{
    const struct
    {
        const char* why;
        QString logical;
        QString ours;
    } cases[] = {
        {"a lone Persian digit becomes ASCII", QString::fromUtf16(u"\u06F5"), QStringLiteral("5")},
        {"the full stop splits a number", QStringLiteral("3.5"), QStringLiteral("5.3")},
        {"the comma is the Arabic comma and splits", QStringLiteral("1,000"),
         QString::fromUtf16(u"000\u060C1")},
        {"the hyphen is right-to-left", QStringLiteral("ab-cd"), QStringLiteral("cd-ab")},
        {"kaf takes the keheh forms", QString::fromUtf16(u"\u0643\u0628"), QString::fromUtf16(u"\uFE90\uFB90")},
        {"teh marbuta joins on both sides", QString::fromUtf16(u"\u0628\u0629\u0628"),
         QString::fromUtf16(u"\uFE90\uFEEC\uFE91")},
        {"dammatan has a glyph of its own", QString::fromUtf16(u"\u0628\u064C"), QString::fromUtf16(u"\uE824\uFE8F")},
        {"a letter without a row joins nothing", QString::fromUtf16(u"\u0628\u06BE\u0628"),
         QString::fromUtf16(u"\uFE8F\u06BE\uFE8F")},
    };
    for (const auto& c : cases) {
        const QString ours = engine->toUnicode(c.logical);
        EXPECT_EQ(hex(ours), hex(c.ours)) << c.why;
        EXPECT_NE(hex(ours), hex(withOurDepartures(fribidi.visual(c.logical)))) << c.why;
    }
}

} // namespace
