// Start-up reads the settings, the texts and the page list synchronously;
// these benchmarks time that reading for the shipped files and for page lists
// up to ten times longer, to show that the cost grows linearly with the list,
// and the XML reading alone of those lists.
// The language's walk over the display (manageAll) is timed against a plain
// depth-first walk of the same stage that only counts its nodes.
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "contents/TextFile.h"
#include "contents/multiLanguage/Language.h"
#include "platform/data/XmlElement.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/files/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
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

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::make;
using platform::display::Ref;
using platform::display::Shape;
using platform::display::TextField;

Ref<TextField> field(const QString& font)
{
    auto made = make<TextField>();
    platform::text::TextFormat format;
    format.character.font = font;
    format.paragraph.align = platform::text::Align::Right;
    made->engine().setDefaultFormat(format);
    made->setText(QStringLiteral("ردیف"));
    return made;
}

// A list page of 200 rows of ten nodes: the row clip, its background and
// icon, a title and a subtitle, and a badge holding a shape, a caption and a
// clip with a count.
void buildRows(Container& stage)
{
    for (int row = 0; row < 200; ++row) {
        auto clip = make<Clip>();
        clip->addChild(make<Shape>());
        clip->addChild(make<Shape>());
        clip->addChild(field(QStringLiteral("B Yekan Bold")));
        clip->addChild(field(QStringLiteral("B Yekan")));
        auto badge = make<Container>();
        badge->addChild(make<Shape>());
        badge->addChild(field(QStringLiteral("B Yekan")));
        auto count = make<Clip>();
        count->addChild(field(QStringLiteral("B Yekan")));
        badge->addChild(count);
        clip->addChild(badge);
        stage.addChild(clip);
    }
}

int countNodes(const Container& container)
{
    int count = 0;
    for (const Ref<DisplayObject>& child : container.children()) {
        ++count;
        if (const auto* inner = qobject_cast<const Container*>(child.get()))
            count += countNodes(*inner);
    }
    return count;
}

// The shipped language file with the stage converted to English once.
struct ConvertedStage
{
    ConvertedStage()
    {
        language.setUp(contents::Contents::langFile, &runtime.stage());
        buildRows(runtime.stage());
        language.changeLanguage(QStringLiteral("en"));
    }
    Files files;
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    contents::multiLanguage::Language language;
};

void BM_PlainWalk(benchmark::State& state)
{
    ConvertedStage converted;
    int nodes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nodes = countNodes(converted.runtime.stage()));
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMicrosecond);

void BM_ManageAll(benchmark::State& state)
{
    ConvertedStage converted;
    for (auto _ : state)
        converted.language.manageAll(converted.runtime.stage());
}
BENCHMARK(BM_ManageAll)->Unit(benchmark::kMicrosecond);

// With another listener of "added" on the stage (the stage manager has one),
// every notice travels through the display tree.
void BM_ManageAllHeardByOthers(benchmark::State& state)
{
    ConvertedStage converted;
    int heard = 0;
    converted.runtime.stage().addEventListener(platform::events::Event::ADDED, [&heard] { ++heard; });
    for (auto _ : state)
        converted.language.manageAll(converted.runtime.stage());
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ManageAllHeardByOthers)->Unit(benchmark::kMicrosecond);

// A change of language: every field converted to the other language's fonts.
void BM_ChangeLanguage(benchmark::State& state)
{
    ConvertedStage converted;
    bool english = true;
    for (auto _ : state) {
        english = !english;
        converted.language.changeLanguage(english ? QStringLiteral("en") : QStringLiteral("fa"));
    }
}
BENCHMARK(BM_ChangeLanguage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The logger's console would drown the figures.
    TamriskLogger::deactiveTraces();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
