// Screens. "Load" reads every screen file of Data/ and builds each symbol
// once (as a plain clip: the entry class's own start-up is not screen work):
// "/hook" the shipped files, whose Persian is written in logical order and
// shaped by the text hook as each field is built, "/preshaped" the same files
// with every such text shaped beforehand, as the files held it before. The
// shaped-text cache serves the texts that repeat. "read_only" is the reading
// alone.
//
// "Flat" builds one symbol of N rectangles; "Nested" a symbol of N levels,
// each holding two instances of the one below (3 * 2^N - 2 parts): past the
// most parts one build may make, the build stops with a layout fault.

#include "UnicodeStatic.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::display::Clip;
using platform::display::make;
using platform::screens::Library;

namespace {

QString shippedData()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
}

// Each text of a <text> element that is in logical order, as the shaping
// front shapes one line (the shipped texts of that kind are all one line),
// written as character references.
QByteArray preShaped(const QByteArray& file)
{
    static const QRegularExpression text(QStringLiteral("(<text\\b[^>]*>)([^<]+)"));
    QString out = QString::fromUtf8(file);
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : text.globalMatch(out)) {
        result += out.mid(from, m.capturedStart(2) - from);
        const QString content = m.captured(2);
        if (Library::holdsLogicalArabic(content)) {
            for (const QChar c : UnicodeStatic::convert(content.trimmed(), true))
                result += QStringLiteral("&#x%1;").arg(c.unicode(), 0, 16);
        } else {
            result += content;
        }
        from = m.capturedEnd(2);
    }
    return (result + out.mid(from)).toUtf8();
}

// The screens, the fonts' name map and the pictures of Data/, the screen
// files with their texts shaped beforehand.
void copyPreShaped(const QString& to)
{
    const QDir from(shippedData());
    QDirIterator files(from.filePath(QStringLiteral("screens")), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        QFile in(file);
        QFile out(target);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            std::abort();
        const QByteArray content = in.readAll();
        out.write(file.endsWith(QLatin1String(".xml")) ? preShaped(content) : content);
    }
}

// A runtime and the shaping front with its cache in a store folder of its own.
struct Setting {
    Setting()
    {
        platform::storage::NamedStore::setDefaultFolder(stores.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
    }
    ~Setting() { UnicodeStatic::clearMyTemp(); }
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    QTemporaryDir stores;
};

void buildEvery(const Library& library)
{
    for (const QString& name : library.symbolNames()) {
        auto clip = make<Clip>();
        library.build(*clip, *library.symbol(name));
        benchmark::DoNotOptimize(clip.get());
    }
}

QString dataFor(bool hook, const QTemporaryDir& copy)
{
    if (hook)
        return shippedData();
    copyPreShaped(copy.path());
    return copy.path();
}

void BM_Load(benchmark::State& state, bool hook, bool build)
{
    const Setting setting;
    const QTemporaryDir copy;
    const QString data = dataFor(hook, copy);
    for (auto _ : state) {
        const Library library(data);
        if (build)
            buildEvery(library);
        benchmark::DoNotOptimize(&library);
    }
}

// Builds the named symbol of the document once per round; a build stopped by
// a layout fault counts as done.
void buildRounds(benchmark::State& state, const QByteArray& document, const QString& symbol)
{
    const platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    Library library;
    if (!library.add(document, QStringLiteral("bench.xml")))
        std::abort();
    bool stopped = false;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(library.create(symbol).get());
        } catch (const QString&) {
            stopped = true;
        }
    }
    state.counters["stopped"] = stopped ? 1 : 0;
}

void BM_Flat(benchmark::State& state)
{
    QByteArray document = "<screens><symbol name=\"Flat\">";
    for (int i = 0; i < state.range(0); ++i)
        document += "<rect width=\"4\" height=\"4\" fill=\"#336699\"/>";
    buildRounds(state, document + "</symbol></screens>", QStringLiteral("Flat"));
}

void BM_Nested(benchmark::State& state)
{
    const int levels = int(state.range(0));
    QByteArray document = "<screens><symbol name=\"L0\"><rect width=\"4\" height=\"4\"/></symbol>";
    for (int i = 1; i <= levels; ++i)
        document += QStringLiteral("<symbol name=\"L%1\"><instance symbol=\"L%2\"/><instance symbol=\"L%2\"/></symbol>")
                        .arg(i)
                        .arg(i - 1)
                        .toUtf8();
    buildRounds(state, document + "</screens>", QStringLiteral("L%1").arg(levels));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Load, hook, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, preshaped, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, read_only_hook, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, read_only_preshaped, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flat)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nested)->Arg(14)->Arg(16)->Arg(18)->Arg(20)->Unit(benchmark::kMillisecond);
