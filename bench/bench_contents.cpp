// Start-up reads the settings, the texts and the page list synchronously;
// these benchmarks time that reading for the shipped files and for page lists
// up to ten times longer, to show that the cost grows linearly with the list,
// and the XML reading alone of those lists.
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "contents/TextFile.h"
#include "platform/data/XmlElement.h"
#include "platform/files/Folders.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The shipped page list with its pages repeated `times` times under new ids.
QString longerPageList(int times)
{
    const QString shipped =
        contents::TextFile::load(contents::TextFile::applicationFile("Data/data.xml")).value_or("<app></app>");
    const qsizetype first = shipped.indexOf("<page ");
    const qsizetype end = shipped.lastIndexOf("</app>");
    const QString pages = shipped.mid(first, end - first);
    QString list = shipped.left(first);
    for (int copy = 0; copy < times; ++copy)
        list += QString(pages).replace(QRegularExpression("<page id=\"([^\"]*)\""),
                                       QString("<page id=\"\\1_%1\"").arg(copy));
    return list + "</app>\n";
}

class Files
{
public:
    Files() : folder_(platform::files::Folders::application() + "/bench-contents-XXXXXX")
    {
        platform::storage::NamedStore::setDefaultFolder(stores_.path());
    }
    QString write(const QString& name, const QString& text)
    {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
    }

private:
    QTemporaryDir folder_;
    QTemporaryDir stores_;
};

void BM_ShippedStartUp(benchmark::State& state)
{
    Files files;
    contents::Contents::dataFile = "Data/data.xml";
    for (auto _ : state)
        contents::Contents::setUp({}, true, false, true);
    benchmark::DoNotOptimize(contents::Contents::getPage("home"));
}
BENCHMARK(BM_ShippedStartUp)->Unit(benchmark::kMillisecond);

void BM_PageList(benchmark::State& state)
{
    Files files;
    contents::Contents::dataFile = files.write("data.xml", longerPageList(int(state.range(0))));
    for (auto _ : state)
        contents::Contents::setUp();
    state.SetComplexityN(state.range(0));
    contents::Contents::dataFile = "Data/data.xml";
}
BENCHMARK(BM_PageList)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_ReadXml(benchmark::State& state)
{
    const QByteArray document = longerPageList(int(state.range(0))).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::data::XmlElement::parse(document));
    state.SetBytesProcessed(state.iterations() * document.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadXml)->Arg(1)->Arg(10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The logger's console would drown the figures.
    TamriskLogger::deactiveTraces();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
