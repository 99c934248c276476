/*
 * Checks how JSON text is mapped onto Qt gadget models and back, using two small Q_GADGET classes
 * whose members cover texts, numbers, dates, variants, lists and nested models. Many tests go
 * through a helper that parses a text over a given starting model and returns the result, so a
 * test can see both what was written and what was left alone. Messages are read from a log capture
 * that lives as long as the test. The last two tests send the same text through JSONParser::parse
 * and through a value tree with parsParams, and require the same models and the same log.
 */
#include "com/velqorapp/JSONParser.h"

#include "LogCapture.h"
#include "ZoneScope.h"
#include "com/velqorapp/MappingRules.h"
#include "platform/data/Json.h"
#include "platform/data/ModelClass.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <limits>

using com::velqorapp::JSONParser;

namespace {

// The nested model, used both as a single member and as the element of a list. Its `id` is a
// QVariant, so there is no declared kind to convert to and the value shows what the reader itself
// made of the text.
class MapperAddress
{
    Q_GADGET
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QVariant id MEMBER id)
public:
    QString city;
    QVariant id;
    // The defaulted comparison of MapperOrder needs this one; without it that operator would be
    // deleted.
    friend bool operator==(const MapperAddress&, const MapperAddress&) = default;
};

// One property for each kind of member the mapper has to treat in its own way. `fixed` has a READ
// function and nothing to write with, so it stands for the readonly case.
class MapperOrder
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(uint flags MEMBER flags)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QDateTime created MEMBER created)
    Q_PROPERTY(QVariant extra MEMBER extra)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(QList<MapperAddress> addresses MEMBER addresses)
    Q_PROPERTY(MapperAddress home MEMBER home)
    Q_PROPERTY(qint64 orderId MEMBER orderId)
    Q_PROPERTY(QString fixed READ fixed)
public:
    QString name;
    // Starts empty but not null, while `name` starts null. The mapper writes differently into the
    // two, so changing this start value changes what the tests below expect.
    QString note = QString("");
    // NaN keeps an unwritten price apart from a price of 0. It also makes two default orders
    // unequal, since NaN differs from itself, so compare single members or the written texts
    // instead of whole orders.
    double price = std::numeric_limits<double>::quiet_NaN();
    int count = 0;
    uint flags = 0;
    bool active = false;
    QDateTime created;
    QVariant extra;
    QVariantList tags;
    QList<MapperAddress> addresses;
    MapperAddress home;
    qint64 orderId = 0;
    QString fixed() const { return QStringLiteral("fixed"); }
    friend bool operator==(const MapperOrder&, const MapperOrder&) = default;
};

class JSONParserTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so both models are registered before anything
    // is mapped into them.
    static void SetUpTestSuite()
    {
        platform::data::ModelClass::registerModel<MapperAddress>("test.MapperAddress");
        platform::data::ModelClass::registerModel<MapperOrder>("test.MapperOrder");
    }

    // Takes the starting model by value, so the caller's own copy is unchanged. Assign the result
    // back to see how a second text acts on a model that is already filled.
    static MapperOrder parsed(const QString& json, MapperOrder order = {})
    {
        return JSONParser::parse(json, order);
    }

    // Built anew with the fixture for each test. Within one test the messages add up, so a later
    // check also sees those of earlier parses.
    LogCapture log;
};

// Builds the expected instants. QDateTime equality compares the instant, so a value held in
// another zone still matches.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

} // namespace

// A name without a property is passed over silently, while a property that cannot be written is
// logged. A member the text does not name keeps its value, as `note` does through the second text.
TEST_F(JSONParserTest, FillsDeclaredMembersAndLeavesTheOthers)
{
    MapperOrder order;
    order.name = "kept";
    order.count = 3;
    order = parsed(R"({"note":"n","unknown":1,"fixed":"x"})", order);
    EXPECT_EQ(order.name, "kept");
    EXPECT_EQ(order.count, 3);
    EXPECT_EQ(order.note, "n");
    EXPECT_TRUE(log.contains("The parameter is readonly : String"));
    EXPECT_FALSE(log.captured().join('\n').contains("unknown"));

    order = parsed(R"({"count":5})", order);
    EXPECT_EQ(order.note, "n");
    EXPECT_EQ(order.count, 5);
}

// The results are those of ECMAScript's conversions, not of QVariant's own.
TEST_F(JSONParserTest, ConvertsIntoTheDeclaredKind)
{
    // The text "false" is not empty and therefore true. -1 wraps in 32 unsigned bits to 4294967296
    // - 1 = 4294967295, and an empty text counts as the number 0.
    MapperOrder order = parsed(R"({"active":"false","count":"42","flags":-1,"price":""})");
    EXPECT_TRUE(order.active);
    EXPECT_EQ(order.count, 42);
    EXPECT_EQ(order.flags, 4294967295u);
    EXPECT_EQ(order.price, 0);

    order = parsed(R"({"active":0,"count":4.9,"price":"abc"})");
    EXPECT_FALSE(order.active);
    EXPECT_EQ(order.count, 4);
    EXPECT_TRUE(std::isnan(order.price));

    // An int takes the low 32 bits: 4294967297 is 2^32 + 1, which leaves 1. Fractions are cut
    // toward zero, so -2.5 gives -2 and not -3, and a list of one element counts as that element.
    EXPECT_EQ(parsed(R"({"count":4294967297})").count, 1);
    EXPECT_EQ(parsed(R"({"count":-2.5})").count, -2);
    EXPECT_EQ(parsed(R"({"price":[7]})").price, 7);
}

// What the member held before the parse decides the form: a null text and an empty one take the
// same null or object differently.
TEST_F(JSONParserTest, TextMembersTellNothingFromEmpty)
{
    MapperOrder order = parsed(R"({"name":12,"note":12})");
    EXPECT_EQ(order.name, "12");
    EXPECT_EQ(order.note, "12");

    // The null `name` stays null, while the empty `note` receives the four letters of the word.
    order = parsed(R"({"name":null,"note":null})");
    EXPECT_TRUE(order.name.isNull());
    EXPECT_EQ(order.note, "null");

    // An object goes into a non-null text as its JSON, but into a null text as the plain
    // object-to-string form.
    EXPECT_EQ(parsed(R"({"note":{"a":[1,true]}})").note, R"({"a":[1,true]})");
    EXPECT_EQ(parsed(R"({"name":{"a":1}})").name, "[object Object]");
}

// 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Any step through a
// double would give ...992, for the typed member as well as for the untyped one.
TEST_F(JSONParserTest, ServerIdsKeepAll64Bits)
{
    const MapperOrder order = parsed(R"({"orderId":9007199254740993,"home":{"id":9007199254740993}})");
    EXPECT_EQ(order.orderId, 9007199254740993LL);
    EXPECT_EQ(order.home.id.toLongLong(), 9007199254740993LL);
    EXPECT_EQ(JSONParser::stringify(order.home), R"({"city":null,"id":9007199254740993})");
}

TEST_F(JSONParserTest, ReadsTheServersDateForms)
{
    // The escaped slashes are plain slashes after reading. The number already counts milliseconds
    // from 1970 in UTC, so the offset +0330 does not move the instant.
    const MapperOrder plain = parsed(R"({"created":"\/Date(1500000000000)\/"})");
    const MapperOrder zoned = parsed(R"({"created":"\/Date(1500000000000+0330)\/"})");
    EXPECT_EQ(plain.created.toMSecsSinceEpoch(), 1500000000000);
    EXPECT_EQ(zoned.created, plain.created);

    // Here the offset does count: 12:30 less 4:30 is 08:00 UTC.
    const MapperOrder wire = parsed(R"({"created":"2019-05-01T12:30:00+04:30"})");
    EXPECT_EQ(wire.created, utc(2019, 5, 1, 8, 0, 0));

    // Texts that are no date form stay texts in an untyped member.
    const auto extraOf = [](const QString& json) { return parsed(json).extra; };
    EXPECT_EQ(extraOf(R"({"extra":"2019-05-01"})").toString(), "2019-05-01");
    EXPECT_EQ(extraOf(R"({"extra":"2019-05-01T12:30"})").toString(), "2019-05-01T12:30");
    // A complete date of 25 characters followed by 10 more. A valid beginning does not make the
    // whole text a date.
    const QString long35 = "2019-05-01T12:30:00+04:30 and more.";
    EXPECT_EQ(extraOf(R"({"extra":")" + long35 + "\"}").toString(), long35);
    EXPECT_EQ(extraOf(R"({"extra":"2019-05-01T12:30:00+04:30"})").toDateTime(), utc(2019, 5, 1, 8, 0, 0));

    // Before 1970 the milliseconds are negative; 19 characters without a zone
    // are the device's local time; 18 are too few for a date.
    EXPECT_EQ(parsed(R"({"created":"\/Date(-86400000)\/"})").created, utc(1969, 12, 31, 0, 0, 0));
    // Minus 10^9 seconds from 1970 is 22:13:20 on 24 April 1938 in UTC; again the offset changes
    // nothing.
    EXPECT_EQ(parsed(R"({"created":"\/Date(-1000000000000+0330)\/"})").created, utc(1938, 4, 24, 22, 13, 20));
    // Set only now because the next text has no zone of its own. Tehran was at +04:30 on that day,
    // so 12:30 local is 08:00 UTC.
    ZoneScope zone("Asia/Tehran");
    EXPECT_EQ(extraOf(R"({"extra":"2019-05-01T12:30:00"})").toDateTime(), utc(2019, 5, 1, 8, 0, 0));
    EXPECT_EQ(extraOf(R"({"extra":"2019-05-01T12:30:0"})").toString(), "2019-05-01T12:30:0");
}

// Beyond the platform's dates a millisecond form is a date without a time,
// never a wrapped year, and a text member given one holds no garbage.
TEST_F(JSONParserTest, MillisecondDatesBeyondThePlatformsRange)
{
    ZoneScope zone("Asia/Tehran");
    MapperOrder order;
    // A valid start date, so that an invalid result proves the member was written and not merely
    // left.
    order.created = utc(2020, 1, 1, 0, 0, 0);
    // The last number is 2^63, one more than the largest 64-bit millisecond count; the other two
    // lie far beyond it on either side.
    for (const char* number : {"1e300", "-1e300", "9223372036854775808"}) {
        const MapperOrder read = parsed(QStringLiteral(R"({"created":"\/Date(%1)\/"})").arg(number), order);
        EXPECT_FALSE(read.created.isValid()) << number << " " << read.created.toString().toStdString();
    }
    // The last instant has no local time east of UTC.
    const MapperOrder last = parsed(R"({"name":"\/Date(9223372036854775000)\/","note":"\/Date(9223372036854775000)\/"})");
    // 9223372036854775000 is only 807 below the largest count, so adding Tehran's offset of some
    // hours overflows. The null text takes the bare words, the non-null one takes them in quotes.
    EXPECT_EQ(last.name, QStringLiteral("Invalid Date"));
    EXPECT_EQ(last.note, QStringLiteral("\"Invalid Date\""));
}

// A text that is no date never changes the member, but the message depends on whether a valid date
// was there before.
TEST_F(JSONParserTest, DateMembersTakeOnlyDates)
{
    MapperOrder order;
    order.created = utc(2020, 1, 1, 0, 0, 0);
    order = parsed(R"({"created":"soon"})", order);
    EXPECT_EQ(order.created, utc(2020, 1, 1, 0, 0, 0));
    EXPECT_TRUE(log.contains("Date value is wrong : soon"));

    order = parsed(R"({"created":"soon"})");
    EXPECT_FALSE(order.created.isValid());
    EXPECT_TRUE(log.contains("The parameter is readonly : null"));
}

TEST_F(JSONParserTest, NestedModelsAndListsAreFilledInPlace)
{
    MapperOrder order;
    order.addresses = {{"a", {}}, {"b", {}}, {"c", {}}};
    order.tags = {1, 2, 3, 4, 5};
    order.home.city = "old";
    // A model list takes the length of the text, three entries becoming two, and a null element
    // ends as a blank model instead of keeping "b". An untyped list is overwritten by position, so
    // 3, 4 and 5 stay. A nested model keeps the members the text does not name.
    order = parsed(R"({"addresses":[{"city":"x"},null],"tags":[9,8],"home":{"id":7}})", order);
    ASSERT_EQ(order.addresses.size(), 2);
    EXPECT_EQ(order.addresses[0].city, "x");
    EXPECT_TRUE(order.addresses[1].city.isNull());
    EXPECT_EQ(order.tags, (QVariantList{9, 8, 3, 4, 5}));
    EXPECT_EQ(order.home.city, "old");
    EXPECT_EQ(order.home.id.toLongLong(), 7);

    // An empty array empties the model list, whereas null leaves the untyped list as it was.
    order = parsed(R"({"addresses":[],"tags":null})", order);
    EXPECT_TRUE(order.addresses.isEmpty());
    EXPECT_EQ(order.tags.size(), 5);

    order = parsed(R"({"addresses":5,"tags":5})", order);
    EXPECT_TRUE(log.contains("The parameter addresses cannot pars on Vector"));
    EXPECT_TRUE(log.contains("The parameter tags cannot pars on Array"));

    // Null for a nested model is not ignored: the old city is gone afterwards, and a message is
    // logged.
    order = parsed(R"({"home":null})", order);
    EXPECT_TRUE(order.home.city.isNull());
    EXPECT_TRUE(log.contains("But the value is null"));
}

TEST_F(JSONParserTest, TheTargetItselfIsFilledFirst)
{
    MapperOrder order;
    order.name = "kept";
    QVariant held = QVariant::fromValue(order);
    // At the top level null leaves the model alone, unlike null for a nested member.
    JSONParser::parse("null", held);
    EXPECT_EQ(held.value<MapperOrder>().name, "kept");
    EXPECT_TRUE(log.contains("But the value is null"));
    // A list does not fit a single model, so its first element is not taken in its place.
    JSONParser::parse(R"([{"name":"x"}])", held);
    EXPECT_EQ(held.value<MapperOrder>().name, "kept");

    QList<MapperAddress> list{{"a", {}}, {"b", {}}};
    JSONParser::parse(R"([{"city":"z"}])", list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].city, "z");
}

// The broken text holds a complete `name` pair, yet the target is unchanged. Nothing may reach the
// target before the whole text has proved to be JSON.
TEST_F(JSONParserTest, TextThatIsNotJSONThrowsAndLeavesTheTarget)
{
    MapperOrder order;
    order.name = "kept";
    EXPECT_THROW(JSONParser::parse(R"({"name":"x")", order), JSONParser::NotJSON);
    EXPECT_EQ(order.name, "kept");
    EXPECT_THROW(JSONParser::parse("<html>", order), JSONParser::NotJSON);
}

TEST_F(JSONParserTest, WritesDatesInLocalTimeWithTheDevicesOffset)
{
    ZoneScope zone("Asia/Tehran");
    MapperOrder order;
    // The 678 milliseconds are not part of the written form, so the copy below has none: makeCopy
    // is exact only to the second for dates.
    order.created = QDateTime(QDate(2019, 5, 1), QTime(12, 30, 45, 678));
    const QString text = JSONParser::stringify(order);
    EXPECT_TRUE(text.contains(R"("created":"2019-05-01T12:30:45+04:30")")) << text.toStdString();

    const MapperOrder copy = JSONParser::makeCopy(order);
    EXPECT_EQ(copy.created, QDateTime(QDate(2019, 5, 1), QTime(12, 30, 45)));
    EXPECT_TRUE(log.contains("Clone created by JSONParser"));
}

TEST_F(JSONParserTest, OnlyWholeDateTextsAreRewrittenOnTheWay)
{
    ZoneScope zone("UTC");
    MapperOrder order;
    // 05:27 at +03:30 is 01:57 UTC, the device's zone here. The note differs only in its last
    // word, which is no year, so it stays as it is.
    order.name = "Wed Dec 27 05:27:00 GMT+0330 2023";
    order.note = "Wed Dec 27 05:27:00 GMT+0330 soon";
    const QString text = JSONParser::stringify(order);
    EXPECT_TRUE(text.contains(R"("name":"2023-12-27T01:57:00-00:00")")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("note":"Wed Dec 27 05:27:00 GMT+0330 soon")")) << text.toStdString();
}

TEST_F(JSONParserTest, MakeCopyRoundTripsAModel)
{
    MapperOrder order;
    order.name = "n";
    order.price = 12.5;
    order.count = -3;
    order.active = true;
    order.extra = QVariantMap{{"k", "v"}};
    order.tags = {1, "two"};
    order.addresses = {{"a", 1}};
    order.home = {"h", 9007199254740993LL};
    order.orderId = 9007199254740993LL;

    const MapperOrder copy = JSONParser::makeCopy(order);
    EXPECT_EQ(copy.name, "n");
    EXPECT_EQ(copy.price, 12.5);
    EXPECT_EQ(copy.count, -3);
    EXPECT_TRUE(copy.active);
    EXPECT_EQ(copy.extra.toMap().value("k").toString(), "v");
    EXPECT_EQ(copy.tags, (QVariantList{1, "two"}));
    ASSERT_EQ(copy.addresses.size(), 1);
    EXPECT_EQ(copy.addresses[0].city, "a");
    EXPECT_EQ(copy.home.id.toLongLong(), 9007199254740993LL);
    EXPECT_EQ(copy.orderId, 9007199254740993LL);
    // The written texts also cover the members not checked singly above, such as `flags` and
    // `note`.
    EXPECT_EQ(JSONParser::stringify(copy), JSONParser::stringify(order));
}

// The mapper reads the text once; what it writes must not depend on that.
TEST_F(JSONParserTest, AMemberNamedTwiceTakesTheLastAsAWholeValue)
{
    MapperOrder order;
    order.home.city = "old";
    // The second `home` stands in for the first entirely. Merging the two would leave "first" as
    // the city; instead the old city survives and only `id` is written.
    order = parsed(R"({"home":{"city":"first"},"count":1,"home":{"id":2},"count":2})", order);
    EXPECT_EQ(order.home.city, "old");
    EXPECT_EQ(order.home.id.toInt(), 2);
    EXPECT_EQ(order.count, 2);
    // The escapes stand for m and i. Names are matched after unescaping, in the outer object and
    // in nested ones.
    EXPECT_EQ(parsed(R"({"na\u006de":"escaped","addresses":[{"c\u0069ty":"x"}]})").addresses.value(0).city, "x");
    EXPECT_EQ(parsed(R"({"na\u006de":"escaped"})").name, "escaped");
}

// Messages come in the order of the member names, not of the text, and a text that turns out not
// to be JSON leaves none at all.
TEST_F(JSONParserTest, NotesFollowTheMemberNamesAndOnlyForJSON)
{
    MapperOrder order;
    EXPECT_THROW(JSONParser::parse(R"({"tags":5,"addresses":5,"home":null)", order), JSONParser::NotJSON);
    EXPECT_TRUE(log.captured().isEmpty());
    // Only `tags` is reported here: a stray 5 inside a model list and names that merely begin like
    // a member give no message. The next text adds three, sorted as addresses, created, tags.
    JSONParser::parse(R"({"tags":5,"home":{"id":1},"addresses":[{"city":1},5],"home2":1,"addresses2":[]})", order);
    JSONParser::parse(R"({"tags":5,"created":"soon","addresses":5})", order);
    EXPECT_EQ(log.captured(), (QStringList{"The parameter tags cannot pars on Array",
                                           "The parameter addresses cannot pars on Vector",
                                           "The parameter is readonly : null",
                                           "The parameter tags cannot pars on Array"}));
}

// The one-pass reader and the value-tree way (a whole tree read first, then
// mapped) must leave a model and the log alike, whatever the text gives each
// kind of member.
TEST_F(JSONParserTest, ReadingInOnePassEndsAsTheValueTreeWay)
{
    ZoneScope zone("Asia/Tehran");
    // Members start filled so that keeping, replacing and merging lead to different results.
    MapperOrder start;
    start.name = "kept";
    start.created = utc(2020, 1, 1, 0, 0, 0);
    start.tags = {1, 2, 3};
    start.addresses = {{"a", 1}, {"b", 2}};
    start.home = {"old", 5};
    // The texts mix fitting and unfitting kinds with edge values: 1e400 is beyond a double,
    // -2147483649 is one below the smallest int, and -9223372036854775808 is the smallest 64-bit
    // number.
    const char* const texts[] = {
        R"({})",
        R"({"name":"n","note":"m","price":1.5,"count":7,"flags":8,"active":true,"orderId":-12})",
        R"({"name":1e400,"note":-0,"price":"12e-1","count":"0x10","flags":"-1","active":"","orderId":"9007199254740993"})",
        R"({"name":true,"note":false,"price":null,"count":null,"flags":true,"active":null,"orderId":null})",
        R"({"name":[1,[2,null],{"a":1}],"note":[1,"x"],"price":{"a":1},"count":[],"active":[],"orderId":[3]})",
        R"({"created":"\/Date(1500000000000)\/","extra":"2019-05-01T12:30:00+04:30","name":"\/Date(0)\/"})",
        R"({"created":"2019-05-01T12:30:00","note":"2019-05-01T12:30:00Z","extra":"\/Date(-1e300)\/"})",
        R"({"created":null,"extra":null,"tags":null,"addresses":null,"home":null})",
        R"({"created":5,"extra":[{"d":"\/Date(1)\/"},null,1.25],"tags":[{"a":[]},"\/Date(2)\/"],"home":5})",
        R"({"addresses":[null,{"city":"x","id":"y","zip":1},{"id":{"deep":[1,2]}}],"home":{"city":null}})",
        R"({"addresses":{"0":{"city":"x"}},"tags":"text","home":[{"city":"x"}],"extra":{"k":{"v":[true]}}})",
        R"({"unknown":{"deep":[{"x":"\/Date(1)\/"},[[[]]]]},"fixed":"x","name":"\u0633\u0644\u0627\u0645\n\t\""})",
        R"({"na\u006de":"escaped","home":{"c\u0069ty":"\ud83d\ude00"},"count":-2147483649,"flags":4294967296.5})",
        R"({"price":123456789012345678901234567890,"count":1.7976931348623157e308,"orderId":-9223372036854775808})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Each run has its own capture and its own copy of the start model, so neither way sees
        // what the other left.
        const auto run = [&](bool onePass) {
            LogCapture notes;
            QVariant target = QVariant::fromValue(start);
            if (onePass) {
                JSONParser::parse(QString::fromUtf8(text), target);
            } else {
                // Dates are recognised while the tree is read, through the callback and with the
                // device's zone, so parsParams already finds dates in it.
                const QTimeZone device = QTimeZone::systemTimeZone();
                const auto tree = platform::data::Json::parse(
                    QString::fromUtf8(text),
                    [&device](platform::data::Value& value) { com::velqorapp::mapping::readDates(value, device); });
                // ASSERT_TRUE cannot be used in a lambda that returns a value, hence the separate
                // test before the tree is used.
                EXPECT_TRUE(tree.has_value());
                if (tree)
                    JSONParser::parsParams(*tree, target);
            }
            return std::pair(JSONParser::stringify(target), notes.captured());
        };
        const auto [onePass, onePassNotes] = run(true);
        const auto [treeWay, treeWayNotes] = run(false);
        EXPECT_EQ(onePass, treeWay);
        EXPECT_EQ(onePassNotes, treeWayNotes);
    }
}

// A date text read once in an answer is found again for the rows that repeat
// it: every row must still hold what the value-tree way gives it, in a zone
// with clock changes, and a text that is no date is reported every time.
TEST_F(JSONParserTest, DatesRepeatedInAListReadAsEachAlone)
{
    // The clock changes of 2019 make two of the texts special in this zone: 00:30 on 22 March was
    // skipped, and 23:30 on 21 September came twice.
    ZoneScope zone("Asia/Tehran");
    const QString row = QStringLiteral(R"({"created":"%1","name":"%1","note":"%2"})");
    // More texts than are kept, each row after its twin and the list twice,
    // so that texts are found, put out and read again.
    const char* const dates[] = {"2019-05-01T12:30:00+04:30", "2019-09-21T23:30:00", "2019-03-22T00:30:00",
                                 "2019-02-30T12:00:00",       "2019-09-21T23:30:00Z", "2019-09-21T23:30:00-01:00",
                                 "2020-01-01T00:00:00",       "2020-01-01T00:00:01",  "2020-01-01T00:00:02",
                                 "2020-01-01T00:00:03",       "2020-01-01T00:00:04"};
    // 11 dates, each twice in a row, in 2 rounds give the 44 rows asserted below.
    QStringList rows;
    for (int round = 0; round < 2; ++round)
        for (const char* date : dates)
            for (int twin = 0; twin < 2; ++twin)
                rows += row.arg(QLatin1String(date), QStringLiteral("2019-05-01T12:30:00"));
    const QString text = u'[' + rows.join(u',') + u']';
    // Two blank models for 44 rows, so both ways must also grow the list.
    const QList<MapperOrder> start(2);

    LogCapture onePassNotes;
    QVariant onePass = QVariant::fromValue(start);
    JSONParser::parse(text, onePass);
    const QStringList onePassLog = onePassNotes.captured();

    LogCapture treeWayNotes;
    QVariant treeWay = QVariant::fromValue(start);
    const QTimeZone device = QTimeZone::systemTimeZone();
    const auto tree = platform::data::Json::parse(
        text, [&device](platform::data::Value& value) { com::velqorapp::mapping::readDates(value, device); });
    ASSERT_TRUE(tree.has_value());
    JSONParser::parsParams(*tree, treeWay);

    const auto mapped = onePass.value<QList<MapperOrder>>();
    const auto expected = treeWay.value<QList<MapperOrder>>();
    ASSERT_EQ(mapped.size(), 44);
    ASSERT_EQ(expected.size(), 44);
    for (qsizetype i = 0; i < mapped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mapped[i].created, expected[i].created);
        // Checked apart because QDateTime equality ignores the zone when the instants agree.
        EXPECT_EQ(mapped[i].created.timeZone(), expected[i].created.timeZone());
        EXPECT_EQ(mapped[i].name, expected[i].name);
        EXPECT_EQ(mapped[i].note, expected[i].note);
    }
    EXPECT_EQ(JSONParser::stringify(onePass), JSONParser::stringify(treeWay));
    EXPECT_EQ(onePassLog, treeWayNotes.captured());
}

#include "JSONParserTest.moc"
