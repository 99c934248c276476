/*
 * Checks the front of the shaper: it normalises typed text, shapes single lines, lays out rich
 * text in a field and keeps results in a store that outlives a restart. A cached text gets a key
 * made from its content, its options and, for rich text, its field; a known key gives back the
 * stored result, and an unknown one leads to shaping and a new entry. Setting the default folder
 * and then the ID again plays the part of a restart. The tests read results through storedMap,
 * from the file and not from the running cache, so the frame tests must step a frame before they
 * look.
 */
#include "ShapedTextCache.h"
#include "UnicodeStaticFixture.h"
#include "support/ManualRuntime.h"

#include <QFileInfo>

#include <algorithm>
#include <QStringList>

using platform::data::Value;
using platform::storage::NamedStore;
using platform::text::Align;
using platform::text::TextEngine;

namespace {

const QString salam = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u062F\u0648\u0633\u062A");
const QString paragraph = QString::fromUtf16(
    u"\u0627\u06CC\u0646 \u06CC\u06A9 \u0645\u062A\u0646 \u0628\u0644\u0646\u062F \u0627\u0633\u062A \u06A9\u0647 "
    u"\u0628\u0627\u06CC\u062F \u062F\u0631 \u0686\u0646\u062F \u062E\u0637 \u0634\u06A9\u0633\u062A\u0647 "
    u"\u0648 \u062A\u0631\u0627\u0632 \u0634\u0648\u062F \u062A\u0627 \u062E\u0648\u0627\u0646\u0627 \u0628\u0627\u0634\u062F");

// Makes text long enough to overrun a line limit. The copies are joined by spaces, so the breaker
// can cut between them.
QString repeated(const QString& text, int times)
{
    QStringList copies;
    for (int i = 0; i < times; ++i)
        copies << text;
    return copies.join(u' ');
}

// The key without its digest: what a key made of sums and ends alone would be.
QString nineFields(const QString& key)
{
    // Drops the part after the last comma, which is the digest, and keeps the rest with its
    // commas.
    return key.section(u',', 0, -2);
}

using UnicodeStaticTest = UnicodeStaticFixture<>;
using UnicodeStaticFrameTest = UnicodeStaticFixture<ManualRuntimeTest>;

} // namespace

TEST_F(UnicodeStaticTest, NormalisersTurnTypedTextIntoItsStoredForm)
{
    struct Case
    {
        // A plain function pointer, so one table can drive all the static normalisers.
        QString (*normaliser)(const QString&);
        const char16_t* given;
        const char16_t* expected;
    };
    // KaafYe goes from the Persian to the Arabic letters and KaafYeReveted back, but the round
    // trip is not exact: U+0649 becomes U+064A and would return as U+06CC. Digits of both the
    // Persian and the Arabic block end as ASCII, and clearArabicStyles turns the mark U+200F into
    // a space.
    const Case cases[] = {
        {&UnicodeStatic::KaafYe, u"\u06CC\u06A9\u0649", u"\u064A\u0643\u064A"},
        {&UnicodeStatic::KaafYe, u"a\u0627\u06F1", u"a\u0627\u06F1"},
        {&UnicodeStatic::numberCorrection, u"\u06F1\u0662", u"12"},
        {&UnicodeStatic::numberCorrection, u"\u06F0\u06F9\u0660\u0669x5", u"0909x5"},
        {&UnicodeStatic::KaafYeReveted, u"\u064A\u0643", u"\u06CC\u06A9"},
        {&UnicodeStatic::clearArabicStyles, u"\u064A\u0629\u200F\u0643", u"\u06CC\u0647 \u06A9"},
        {&UnicodeStatic::arabicNumber, u"a19", u"a\u06F1\u06F9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.normaliser(QString::fromUtf16(c.given)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.given).toStdString();
    EXPECT_TRUE(UnicodeStatic::isArabic(salam));
    EXPECT_FALSE(UnicodeStatic::isArabic(QStringLiteral("abc")));
}

TEST_F(UnicodeStaticTest, ConvertShapesOneLineAndFollowsTheLanguageSwitch)
{
    EXPECT_EQ(UnicodeStatic::convert(QString()), QString(""));
    // QString compares null and empty as equal, so the line above cannot tell them apart. A null
    // text comes out empty but not null here, while with the converter off it stays null.
    EXPECT_FALSE(UnicodeStatic::convert(QString()).isNull());
    EXPECT_EQ(UnicodeStatic::convert(QString("")), QString(""));
    const QString shaped = UnicodeStatic::convert(salam);
    EXPECT_NE(shaped, salam);
    // Latin text passes through the shaper unchanged, so the digit option is the one thing that
    // shows.
    EXPECT_EQ(UnicodeStatic::convert(QStringLiteral("no 12"), false, true), UnicodeStatic::arabicNumber("no 12"));

    UnicodeStatic::deactiveConvertor = true;
    EXPECT_EQ(UnicodeStatic::convert(salam, true), salam);
    EXPECT_TRUE(UnicodeStatic::convert(QString()).isNull());
    // Detection wins over the switched-off converter, but only for text in Arabic script; English
    // still comes back as it was given.
    UnicodeStatic::detectArabicScript = true;
    EXPECT_EQ(UnicodeStatic::convert(salam), shaped);
    EXPECT_EQ(UnicodeStatic::convert(QStringLiteral("english")), QStringLiteral("english"));
    // The call that asked for caching ran with the converter off, and text that is not shaped
    // makes no entry.
    EXPECT_TRUE(storedMap().isEmpty());
}

TEST_F(UnicodeStaticTest, CachedLineIsStoredAndReadAfterARestart)
{
    const QString shaped = UnicodeStatic::convert(salam, true);
    const Value::Object stored = storedMap();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().toText(), shaped);
    EXPECT_TRUE(stored.firstKey().startsWith(QStringLiteral("100,9,")));

    // A later run takes the text from the store without shaping it again.
    const QString key = stored.firstKey();
    // The stored result is replaced by a marker that shaping could not produce, under the same
    // key. If the marker comes back after the restart, the text was read and not shaped again.
    NamedStore& store = NamedStore::shared(QStringLiteral("newId"));
    store.setValue(ShapedTextCache::mapKey, Value::Object{{key, Value("from the store")}});
    // The flush puts the marker in the file before the folder is set again.
    ASSERT_TRUE(store.flush());
    NamedStore::setDefaultFolder(folder.path());
    UnicodeStatic::setID(QStringLiteral("newId"));
    EXPECT_EQ(UnicodeStatic::convert(salam, true), QStringLiteral("from the store"));
    // The digit option is part of the key.
    EXPECT_EQ(UnicodeStatic::convert(salam, true, true), Unicode::NumberChange(shaped));

    // An empty result or the word "undefined" counts as no result. The text is shaped again and
    // the entry is overwritten, so a damaged entry mends itself on its next use.
    for (const QString& broken : {QString(""), QStringLiteral("undefined")}) {
        NamedStore::shared(QStringLiteral("newId")).setValue(ShapedTextCache::mapKey, Value::Object{{key, broken}});
        UnicodeStatic::setID(QStringLiteral("newId"));
        EXPECT_EQ(UnicodeStatic::convert(salam, true), shaped) << broken.toStdString();
        EXPECT_EQ(storedMap().value(key).toText(), shaped);
    }

    // A store that holds something else under the cache's names is read as empty.
    NamedStore::shared(QStringLiteral("newId")).setValue(ShapedTextCache::mapKey, Value(42));
    NamedStore::shared(QStringLiteral("newId")).setValue(ShapedTextCache::orderKey, Value("junk"));
    UnicodeStatic::setID(QStringLiteral("newId"));
    EXPECT_EQ(UnicodeStatic::convert(salam, true), shaped);
    // The cache works on from empty, and its first entry replaces the value that was no map.
    EXPECT_EQ(storedMap().size(), 1);
}

TEST_F(UnicodeStaticTest, TextsThatDifferOnlyInTheirMiddleKeepTheirOwnEntries)
{
    // Two tracking numbers with the same digits in another order: same
    // length, same ends, same sums of both halves.
    const QString sentence = QString::fromUtf16(
        u"\u0645\u0631\u0633\u0648\u0644\u0647 \u0628\u0627 \u0634\u0645\u0627\u0631\u0647 "
        u"\u0631\u0647\u06AF\u06CC\u0631\u06CC 123456789012345678901234 \u062F\u0631 \u0631\u0627\u0647 \u0627\u0633\u062A "
        u"\u0648 \u0628\u0647 \u0632\u0648\u062F\u06CC \u0645\u06CC\u200C\u0631\u0633\u062F");
    QString other = sentence;
    // Two places into the digits is the "3", which changes places with the "4" after it.
    const qsizetype first = sentence.indexOf(QStringLiteral("12345")) + 2;
    // Both swapped characters must lie in the first half, or the sums of the halves would differ
    // and the digest would not be put to the test.
    ASSERT_LT(first + 1, sentence.size() / 2);
    // They must also be well away from the start, since the key holds the ends of the text. Here
    // the digits begin at index 23, so the swap is at 25 and 26.
    ASSERT_GE(first, 20);
    std::swap(other[first], other[first + 1]);

    TextEngine field;
    // All fields but the last agree, so the digest alone keeps the two texts apart.
    EXPECT_EQ(nineFields(UnicodeStatic::textID(field, sentence)), nineFields(UnicodeStatic::textID(field, other)));
    EXPECT_NE(UnicodeStatic::textID(field, sentence), UnicodeStatic::textID(field, other));

    const QString one = UnicodeStatic::convert(sentence, true);
    const QString two = UnicodeStatic::convert(other, true);
    EXPECT_EQ(storedMap().size(), 2);
    EXPECT_EQ(UnicodeStatic::convert(sentence, true), one);
    EXPECT_EQ(UnicodeStatic::convert(other, true), two);
    // The cached result has to equal a fresh shaping without the cache, which shows that neither
    // text was given the other's entry.
    EXPECT_EQ(two, UnicodeStatic::convert(other));
    EXPECT_NE(one, two);
}

TEST_F(UnicodeStaticTest, RichTextIsCachedPerFieldAndLayout)
{
    // Two fields of equal width should share an entry; the third differs in width, and so in where
    // its lines break.
    TextEngine narrow;
    TextEngine narrowAgain;
    TextEngine wide;
    setUpField(narrow, 200);
    setUpField(narrowAgain, 200);
    setUpField(wide, 400);

    UnicodeStatic::htmlText(narrow, paragraph);
    EXPECT_GT(narrow.numLines(), 2);
    EXPECT_TRUE(narrow.multiline());
    UnicodeStatic::htmlText(narrowAgain, paragraph);
    // Still one entry: the second field was filled from the first one's result.
    EXPECT_EQ(storedMap().size(), 1);
    EXPECT_EQ(narrowAgain.document(), narrow.document());
    UnicodeStatic::htmlText(wide, paragraph);
    EXPECT_EQ(storedMap().size(), 2);
    EXPECT_LT(wide.numLines(), narrow.numLines());

    // What the stored result carries is part of its key.
    UnicodeStatic::htmlText(narrowAgain, paragraph, true, false, false);
    EXPECT_EQ(storedMap().size(), 3);
    // Colour does not move a line break, but the stored rich text carries it. Without it in the
    // key, the red field would be given the text in the old colour.
    platform::text::TextFormat red = narrowAgain.defaultFormat();
    red.character.color = 0xFF0000;
    narrowAgain.setDefaultFormat(red);
    UnicodeStatic::htmlText(narrowAgain, paragraph);
    EXPECT_EQ(storedMap().size(), 4);
    EXPECT_EQ(narrowAgain.document().formatAt(0).character.color, 0xFF0000u);

    // A hit puts the stored rich text in as it is.
    const Value::Object stored = storedMap();
    // Keys cannot be read back to a field, so the narrow field's entry is found by its result. The
    // map written holds that key alone, with a text the shaper would not give for this paragraph.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (it.value().toText() == narrow.html())
            NamedStore::shared(QStringLiteral("newId")).setValue(
                ShapedTextCache::mapKey, Value::Object{{it.key(), Value(QStringLiteral("<P ALIGN=\"RIGHT\">kept</P>"))}});
    UnicodeStatic::setID(QStringLiteral("newId"));
    UnicodeStatic::htmlText(narrow, paragraph);
    EXPECT_EQ(narrow.text(), QStringLiteral("kept"));
}

TEST_F(UnicodeStaticTest, UnshapedHtmlTakesTheFieldsFormatAndAlignment)
{
    UnicodeStatic::deactiveConvertor = true;
    struct Case
    {
        Align fieldAlign;
        bool justify;
        Align expected;
    };
    // Justifying replaces left and right but leaves centred text centred. Without it, right
    // becomes left, as the text is put in unshaped.
    const Case cases[] = {
        {Align::Right, true, Align::Justify},
        {Align::Left, true, Align::Justify},
        {Align::Center, true, Align::Center},
        {Align::Right, false, Align::Left},
        {Align::Center, false, Align::Center},
    };
    for (const Case& c : cases) {
        TextEngine field;
        setUpField(field, 300);
        platform::text::TextFormat format = field.defaultFormat();
        format.paragraph.align = c.fieldAlign;
        field.setDefaultFormat(format);
        UnicodeStatic::htmlText(field, QStringLiteral("plain [[b]]bold[[/b]] text"), true, true, c.justify);
        EXPECT_EQ(field.text(), QStringLiteral("plain bold text"));
        // Index 6 is the "b" of "bold", after the six characters of "plain ".
        EXPECT_TRUE(field.document().formatAt(6).character.bold);
        EXPECT_EQ(field.document().formatAt(0).character.size, 20);
        EXPECT_EQ(field.document().formatAt(0).paragraph.align, c.expected);
        // The field's default format changes along with the text, so text set later is aligned the
        // same way.
        EXPECT_EQ(field.defaultFormat().paragraph.align, c.expected);
        // The field started 100 high and ends at the height of its text plus 10.
        EXPECT_DOUBLE_EQ(field.height(), field.textHeight() + 10);
    }
    // Caching was asked for in each call, but unshaped text is not stored.
    EXPECT_TRUE(storedMap().isEmpty());

    // Square brackets stand for angle brackets in rich text only.
    TextEngine field;
    setUpField(field, 300);
    UnicodeStatic::fastUnicodeOnLines(field, QStringLiteral("[[b]]x[[/b]]"), true);
    EXPECT_EQ(field.text(), QStringLiteral("[[b]]x[[/b]]"));
    EXPECT_TRUE(field.wordWrap());
    EXPECT_FALSE(field.mouseWheelEnabled());
}

TEST_F(UnicodeStaticTest, FastLinesShapeAndBreakWithoutTheCache)
{
    TextEngine field;
    setUpField(field, 200);
    UnicodeStatic::fastUnicodeOnLines(field, paragraph);
    EXPECT_GT(field.numLines(), 2);
    // The bare alef occurs in the paragraph as typed, so its absence shows that the text was
    // shaped.
    EXPECT_FALSE(field.text().contains(QChar(0x0627))); // every letter in a presentation form
    EXPECT_TRUE(storedMap().isEmpty());
}

TEST_F(UnicodeStaticTest, SplitIfToLongLimitsTheTextToTheLinesTheFieldShows)
{
    TextEngine probe;
    setUpField(probe, 200);
    // Four short lines measure the height that four lines need in this font. The 5 added below is
    // slack, too little for a fifth line.
    probe.setText(QStringLiteral("-\n-\n-\n-"));
    TextEngine field;
    setUpField(field, 200, probe.textHeight() + 5);
    UnicodeStatic::htmlText(field, repeated(paragraph, 3), false, false, true, true);
    // The field's text separates its lines with a carriage return, not a line feed.
    const QStringList lines = field.text().split(u'\r');
    ASSERT_EQ(lines.size(), 4);
    // The ellipsis on the last line shows that text was left out, not merely that it ended there.
    EXPECT_TRUE(lines.last().contains(QStringLiteral("...")));

    // A field that grows with its text never scrolls: the count still ends.
    TextEngine growing;
    setUpField(growing, 200);
    growing.setAutoSize(platform::text::AutoSize::Left);
    UnicodeStatic::htmlText(growing, paragraph, false, false, true, true);
    EXPECT_GT(growing.numLines(), 2);
    EXPECT_FALSE(growing.text().contains(QStringLiteral("...")));
}

// The same text in fields alike but for how many lines they may show: each
// keeps an entry of its own, never the other's cut.
TEST_F(UnicodeStaticTest, FieldsThatDifferOnlyInTheirLineLimitKeepTheirOwnEntries)
{
    // Counts the lines in the text itself, which the breaker has already cut, and not those the
    // field wraps.
    const auto linesOf = [](const TextEngine& field) { return field.text().split(u'\r').size(); };
    TextEngine two, three;
    setUpField(two, 200);
    setUpField(three, 200);
    UnicodeStatic::htmlText(two, repeated(paragraph, 3), true, false, true, false, 2);
    UnicodeStatic::htmlText(three, repeated(paragraph, 3), true, false, true, false, 3);
    // Width, text and format are the same, so without the limit in the key the second field would
    // show two lines instead of three.
    EXPECT_EQ(storedMap().size(), 2);
    EXPECT_EQ(linesOf(two), 2);
    EXPECT_EQ(linesOf(three), 3);

    // Split to fit, the field's height sets the limit: two lines' height
    // shares the entry of the two-line limit, four lines' makes its own.
    const auto heightOf = [&](int lines) {
        // Measured in a field set up like the ones under test, so the height follows the font and
        // no pixel count is fixed here.
        TextEngine probe;
        setUpField(probe, 200);
        probe.setText(QStringList(lines, QStringLiteral("-")).join(u'\n'));
        return probe.textHeight() + 5;
    };
    TextEngine low, high;
    setUpField(low, 200, heightOf(2));
    setUpField(high, 200, heightOf(4));
    UnicodeStatic::htmlText(low, repeated(paragraph, 3), true, false, true, true);
    UnicodeStatic::htmlText(high, repeated(paragraph, 3), true, false, true, true);
    // Three and not four: the low field comes to a limit of two and finds the entry made for the
    // first field above.
    EXPECT_EQ(storedMap().size(), 3);
    // The hit must also show the right cut, which the number of entries alone would not prove.
    EXPECT_EQ(linesOf(low), 2);
    EXPECT_EQ(linesOf(high), 4);
}

TEST_F(UnicodeStaticTest, ResetAndClearForgetTheCachedTexts)
{
    UnicodeStatic::convert(salam, true);
    // The reset reaches the file as well as memory, as the map read from disk is empty.
    UnicodeStatic::resetTemp();
    EXPECT_TRUE(storedMap().isEmpty());
    UnicodeStatic::convert(salam, true);
    UnicodeStatic::clearMyTemp();
    // The folder is set again before the store is asked for, as in a restart, so the keys checked
    // are those left after the clearing.
    NamedStore::setDefaultFolder(folder.path());
    EXPECT_TRUE(NamedStore::shared(QStringLiteral("newId")).keys().isEmpty());
    // The next use opens the store again.
    UnicodeStatic::convert(salam, true);
    EXPECT_EQ(storedMap().size(), 1);
}

TEST_F(UnicodeStaticFrameTest, WritesOfOneFrameAreOneAndTheOldestEntriesGo)
{
    // The path is taken before anything is cached, so the test can watch for the file to appear.
    const QString file = NamedStore::shared(QStringLiteral("newId")).filePath();
    // Five more than the cache holds, so the texts numbered 0 to 4 are pushed out and 5 is the
    // oldest left.
    const qsizetype total = ShapedTextCache::maxEntries + 5;
    for (qsizetype i = 0; i < total; ++i)
        UnicodeStatic::convert(salam + QString::number(i), true);
    // Nothing is on disk while the frame lasts, however many texts were added; the step below
    // writes them together.
    EXPECT_FALSE(QFileInfo::exists(file));
    stepFrames();
    ASSERT_TRUE(QFileInfo::exists(file));
    const Value::Object stored = storedMap();
    EXPECT_EQ(stored.size(), ShapedTextCache::maxEntries);

    // The newest stay, across a restart too.
    NamedStore::setDefaultFolder(folder.path());
    UnicodeStatic::setID(QStringLiteral("newId"));
    // One more text on a full cache pushes out one entry, number 5. That it is 5 and not some
    // other shows that the order was stored too.
    UnicodeStatic::convert(QStringLiteral("x"), true);
    stepFrames();
    QStringList results;
    for (const Value& result : storedMap())
        results << result.toText();
    // Converting without the cache flag gives the result to look for and adds no entry of its own.
    EXPECT_FALSE(results.contains(UnicodeStatic::convert(salam + QStringLiteral("5"))));
    EXPECT_TRUE(results.contains(UnicodeStatic::convert(salam + QStringLiteral("6"))));
    EXPECT_TRUE(results.contains(UnicodeStatic::convert(salam + QString::number(total - 1))));
    EXPECT_TRUE(results.contains(QStringLiteral("x")));
    EXPECT_EQ(results.size(), ShapedTextCache::maxEntries);
}

// Texts asked again are found without their stored key; one whose entry has
// gone since is shaped and kept again.
TEST_F(UnicodeStaticFrameTest, ATextWhoseEntryWentIsShapedAndKeptAgain)
{
    // This text is the oldest entry, so it is the first to go once the cache is full.
    const QString first = salam + QStringLiteral("0");
    const QString shaped = UnicodeStatic::convert(first, true);
    // The second call must match the first, and it makes the text one that has been asked for
    // before.
    EXPECT_EQ(UnicodeStatic::convert(first, true), shaped);
    // From 1 up to and including the maximum, which is a full cache without the first text.
    for (qsizetype i = 1; i <= ShapedTextCache::maxEntries; ++i)
        UnicodeStatic::convert(salam + QString::number(i), true);
    stepFrames();
    // Entries are looked up by result, since the test has the shaped text but not the key.
    auto holds = [](const Value::Object& stored, const QString& result) {
        return std::any_of(stored.cbegin(), stored.cend(), [&](const Value& v) { return v.toText() == result; });
    };
    // An assertion, because the rest proves nothing if the entry is still there.
    ASSERT_FALSE(holds(storedMap(), shaped));
    // A remembered key whose entry is gone must not yield an empty text; the result is the same as
    // at first.
    EXPECT_EQ(UnicodeStatic::convert(first, true), shaped);
    stepFrames();
    EXPECT_TRUE(holds(storedMap(), shaped));
    // Keeping the text again pushes out another, so the size stays at the limit.
    EXPECT_EQ(storedMap().size(), ShapedTextCache::maxEntries);
}

// A frame that shows a text new to a full cache writes that entry and the
// one it pushes out, not the store; after a restart the cache is as it was.
TEST_F(UnicodeStaticFrameTest, ANewTextOnAFullCacheIsWrittenAsAChangeOfTwoEntries)
{
    // Exactly as many texts as fit: nothing has been pushed out yet, and number 0 is next to go.
    for (qsizetype i = 0; i < ShapedTextCache::maxEntries; ++i)
        UnicodeStatic::convert(salam + QString::number(i), true);
    stepFrames();
    const NamedStore& store = NamedStore::shared(QStringLiteral("newId"));
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the full store, kept to show that the next change leaves this file alone.
    const QByteArray written = file.readAll();
    file.close();

    const QString shaped = UnicodeStatic::convert(QStringLiteral("new ") + salam, true);
    stepFrames();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The main file is the same byte for byte; the change went to the log beside it.
    EXPECT_EQ(file.readAll(), written);
    file.close();
    // The bound shows that the log holds the change and not a copy of all the entries.
    EXPECT_LT(QFileInfo(store.logPath()).size(), 1024);

    QStringList results;
    for (const Value& result : storedMap())
        results << result.toText();
    // Reading the store combines file and log: the new text is in, number 0 is out, and the count
    // is unchanged.
    EXPECT_EQ(results.size(), ShapedTextCache::maxEntries);
    EXPECT_TRUE(results.contains(shaped));
    EXPECT_FALSE(results.contains(UnicodeStatic::convert(salam + QStringLiteral("0"))));

    // The order came back too: the next new text pushes out the oldest.
    NamedStore::setDefaultFolder(folder.path());
    UnicodeStatic::setID(QStringLiteral("newId"));
    UnicodeStatic::convert(QStringLiteral("x"), true);
    stepFrames();
    results.clear();
    for (const Value& result : storedMap())
        results << result.toText();
    EXPECT_EQ(results.size(), ShapedTextCache::maxEntries);
    EXPECT_TRUE(results.contains(shaped));
    EXPECT_TRUE(results.contains(QStringLiteral("x")));
    // Number 0 went before the restart, so number 1 is the oldest now and makes room for "x",
    // while number 2 stays.
    EXPECT_FALSE(results.contains(UnicodeStatic::convert(salam + QStringLiteral("1"))));
    EXPECT_TRUE(results.contains(UnicodeStatic::convert(salam + QStringLiteral("2"))));

    // A sign-out leaves no log of what the user saw.
    UnicodeStatic::resetTemp();
    // The reset is carried out on disk with the frame, so the log is looked for only after the
    // step.
    stepFrames();
    EXPECT_FALSE(QFileInfo::exists(NamedStore::shared(QStringLiteral("newId")).logPath()));
}
