// Mapping a server answer of order rows onto typed models and back, against a
// plain parse of the same text into the value tree, and against Qt's own
// QJsonDocument reading the same bytes (UTF-8, as they come off the wire)
// and writing the same data compactly.
#include "com/velqorapp/JSONParser.h"
#include "platform/data/Json.h"
#include "platform/data/ModelClass.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QStringList>

#include <map>

namespace {

// The property names here and in the two classes below match the keys that addressJson and
// answerJson write, letter for letter, so a key renamed on one side must be renamed on the other.
// Q_GADGET gives a static meta-object without QObject, which leaves the models copyable values
// that fit in a QList.
class BenchAddress
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString mobile MEMBER mobile)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(int cityId MEMBER cityId)
    Q_PROPERTY(double lat MEMBER lat)
    Q_PROPERTY(double lng MEMBER lng)
public:
    QString name, mobile, address, postalCode;
    // Without these initializers the numbers of a default-constructed model would be
    // indeterminate.
    int cityId = 0;
    double lat = 0, lng = 0;
    // The setter moc generates for a MEMBER property compares the old value with the new one, so a
    // type held in a property needs this operator. BenchOrder needs it too, as the element type of
    // Result; BenchAnswer is not held in a property and has none.
    friend bool operator==(const BenchAddress&, const BenchAddress&) = default;
};

class BenchOrder
{
    Q_GADGET
    Q_PROPERTY(QVariant id MEMBER id)
    Q_PROPERTY(QString trackingCode MEMBER trackingCode)
    Q_PROPERTY(QDateTime created MEMBER created)
    Q_PROPERTY(QDateTime updated MEMBER updated)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double weight MEMBER weight)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(BenchAddress sender MEMBER sender)
    Q_PROPERTY(BenchAddress receiver MEMBER receiver)
public:
    // The ids in answerJson begin at 9,000,000,000,000, past the range of a 32-bit int; a QVariant
    // leaves the number's type open.
    QVariant id;
    QString trackingCode;
    // The two dates arrive in different forms: created as \/Date(milliseconds)\/, updated as ISO
    // 8601 text with an offset.
    QDateTime created, updated;
    double price = 0, weight = 0;
    int count = 0, status = 0;
    bool paid = false;
    QString description;
    BenchAddress sender, receiver;
    friend bool operator==(const BenchOrder&, const BenchOrder&) = default;
};

class BenchAnswer
{
    Q_GADGET
    Q_PROPERTY(int ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<BenchOrder> Result MEMBER Result)
public:
    int ErrorId = 0;
    QString ErrorTitle;
    QList<BenchOrder> Result;
};

// The benchmark library may call a benchmark function several times while it settles the iteration
// count. The static local runs the registrations on the first call only, and both callers come
// here before their timed loops.
void registerModels()
{
    static const bool registered = [] {
        platform::data::ModelClass::registerModel<BenchAddress>("bench.BenchAddress");
        platform::data::ModelClass::registerModel<BenchOrder>("bench.BenchOrder");
        platform::data::ModelClass::registerModel<BenchAnswer>("bench.BenchAnswer");
        return true;
    }();
    (void)registered;
}

// Row 100 gives mobile 09121000100, alley 100, no. 3 (100 % 97), postal code 1000000700, city 7
// (100 % 31) and latitude 35.700100.
QString addressJson(int row, const char* who)
{
    return QStringLiteral(R"({"name":"%1 %2","mobile":"0912%3","address":"Tehran, Valiasr street, alley %2, no. %4",)"
                          R"("postalCode":"%5","cityId":%6,"lat":35.%7,"lng":51.%8})")
        .arg(QLatin1String(who)).arg(row).arg(1000000 + row, 7, 10, QChar(u'0')).arg(row % 97)
        .arg(1000000000 + row * 7).arg(row % 31).arg(700000 + row).arg(400000 + row);
}

// The moment each order was updated: the same for every row, or (for the
// answers whose dates all differ) a moment of its own for each of 3,600 rows.
QString updatedText(int row, bool distinct)
{
    if (!distinct)
        return QStringLiteral("2024-03-05T14:07:09+03:30");
    // Row 125 gives day 14 (1 + 125 % 28), minute 2 and second 5: 2024-03-14T14:02:05+03:30. The
    // zero padding keeps each part at two digits, as ISO 8601 needs.
    return QStringLiteral("2024-03-%1T14:%2:%3+03:30")
        .arg(1 + row % 28, 2, 10, QChar(u'0'))
        .arg(row / 60 % 60, 2, 10, QChar(u'0'))
        .arg(row % 60, 2, 10, QChar(u'0'));
}

// A list answer of `rows` orders, about 500 bytes a row.
QString answerJson(int rows, bool distinctDates)
{
    // Each arg() fills the lowest-numbered marker left, so the calls follow the numbers and not
    // the places in the text: %11 stands early but is filled last. The inserted texts must hold no
    // % followed by a digit, or a later arg() would fill that instead. The created dates lie a
    // minute apart in both kinds of answer; distinctDates changes only updated.
    QStringList items;
    for (int row = 0; row < rows; ++row)
        items += QStringLiteral(R"({"id":%1,"trackingCode":"PT%2IR","created":"\/Date(%3)\/",)"
                                R"("updated":"%11","price":%4.5,"weight":%5,"count":%6,)"
                                R"("status":%7,"paid":%8,"description":"Parcel pick-up order number %2 with fragile contents",)"
                                R"("sender":%9,"receiver":%10})")
                     .arg(9000000000000LL + row).arg(100000000 + row).arg(1700000000000LL + row * 60000LL)
                     .arg(120000 + row).arg(row % 20 + 1).arg(row % 5 + 1).arg(row % 7)
                     .arg(row % 2 ? "true" : "false").arg(addressJson(row, "sender"))
                     .arg(addressJson(row, "receiver"))
                     .arg(updatedText(row, distinctDates));
    return QStringLiteral(R"({"ErrorId":0,"ErrorTitle":"","Result":[)") + items.join(u',') + QStringLiteral("]}");
}

// Builds each answer once and keeps it until the program ends. Adding to a std::map does not move
// its elements, so a reference returned earlier stays valid when another size is built.
const QString& answerOf(int rows, bool distinctDates = false)
{
    static std::map<std::pair<int, bool>, QString> answers;
    const std::pair key(rows, distinctDates);
    auto it = answers.find(key);
    if (it == answers.end())
        it = answers.emplace(key, answerJson(rows, distinctDates)).first;
    return it->second;
}

// Call it after the timed loop, since it converts the whole text to count its UTF-8 bytes. The
// writing benchmarks also pass the answer's text, so their rate is per byte of that text and not
// of the output they produce.
void setBytes(benchmark::State& state, const QString& text)
{
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    state.counters["rows"] = double(state.range(0));
}

// Reads the same cached QString as mapOntoModels, so the two times compare directly.
void plainParse(benchmark::State& state)
{
    const QString& text = answerOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::data::Json::parse(text));
    setBytes(state, text);
}

// The conversion to UTF-8 is done before the loop and stays out of the time.
void qtParseAnswer(benchmark::State& state, bool distinctDates)
{
    const QString& text = answerOf(int(state.range(0)), distinctDates);
    const QByteArray bytes = text.toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    setBytes(state, text);
}

// BENCHMARK registers a function taking only the state, under that function's name, hence a thin
// wrapper for each kind of dates.
void qtParse(benchmark::State& state) { qtParseAnswer(state, false); }
void qtParseDistinctDates(benchmark::State& state) { qtParseAnswer(state, true); }

void qtWrite(benchmark::State& state)
{
    const QJsonDocument document = QJsonDocument::fromJson(answerOf(int(state.range(0))).toUtf8());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Compact));
    setBytes(state, answerOf(int(state.range(0))));
}

// A fresh BenchAnswer each round means that no round starts with the orders of the one before;
// making and destroying it is part of the measured time.
void mapAnswer(benchmark::State& state, bool distinctDates)
{
    registerModels();
    const QString& text = answerOf(int(state.range(0)), distinctDates);
    for (auto _ : state) {
        BenchAnswer answer;
        benchmark::DoNotOptimize(com::velqorapp::JSONParser::parse(text, answer));
    }
    setBytes(state, text);
}

void mapOntoModels(benchmark::State& state) { mapAnswer(state, false); }
// Every date of the answer is read in full: none repeats.
void mapOntoModelsDistinctDates(benchmark::State& state) { mapAnswer(state, true); }

// The models are filled once, before the loop, so only stringify is timed.
void writeModels(benchmark::State& state)
{
    registerModels();
    const QString& text = answerOf(int(state.range(0)));
    BenchAnswer answer;
    com::velqorapp::JSONParser::parse(text, answer);
    for (auto _ : state)
        benchmark::DoNotOptimize(com::velqorapp::JSONParser::stringify(answer));
    setBytes(state, text);
}

} // namespace

// Each Arg is a number of rows, read back through range(0). The sizes double, so a time that grows
// linearly doubles with them and leaves the byte rate level.
BENCHMARK(plainParse)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(qtParse)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(qtWrite)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(mapOntoModels)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeModels)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(qtParseDistinctDates)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
// Even 2,000 rows stay below the 3,600 for which updatedText promises distinct moments.
BENCHMARK(mapOntoModelsDistinctDates)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include "bench_json_mapper.moc"
