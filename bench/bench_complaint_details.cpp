// Opening the complaint details page: the page made from its screen, with
// both pick-list files read and parsed, the kind and the service looked up,
// set up and shown for one frame, against the same page fed the same lists
// already read, in the same run. The goal: under twice the page without
// files, and within one frame of 16.7 ms.
//
// Counters: the median processor time of each (ms) and "ratio", the page
// with files over the page without.

#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "platform/display/Clip.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"
#include "post/ui/pages/QvrTree.h"
#include "post/ui/pages/ShowQVR.h"
#include "post/webservice/type/ListQvrRespond.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

using post::ui::pages::QvrTree;

// The lists as the details page reads them, read once before measuring.
const QvrTree& readKinds()
{
    static const QvrTree kinds(QvrTree::kindFile);
    return kinds;
}
const QvrTree& readServices()
{
    static const QvrTree services(QvrTree::serviceFile);
    return services;
}

// The details page given the lists it would read.
class FilelessShowQVR : public post::ui::pages::ShowQVR
{
    Q_OBJECT
public:
    Q_INVOKABLE FilelessShowQVR() : ShowQVR(readKinds(), readServices()) {}
};

} // namespace bench

PLATFORM_REGISTER_CLASS(bench::FilelessShowQVR)

namespace {

using platform::display::Clip;
using platform::display::make;

// The shipped look of the details page, as one more look of the fileless class.
void addFilelessLook()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/screens/post/ui/pages/ShowQVR.xml"));
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression page(QStringLiteral(R"(<symbol name="ShowQVR" class="post.ui.pages.ShowQVR">(.*?)</symbol>)"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QString parts = page.match(text).captured(1);
    platform::screens::Library::shared().add(
        (R"(<screens><symbol name="FilelessShowQVR" base="bench.FilelessShowQVR">)" + parts + "</symbol></screens>")
            .toUtf8(),
        QStringLiteral("bench-details.xml"));
}

contents::PageData complaint()
{
    post::webservice::type::ListQvrRespondResultModel row;
    row.key = 98123456;
    row.adate = QStringLiteral("1405/09/01");
    row.title = QStringLiteral("مرسوله من پس از دو هفته هنوز نرسیده است و باجه پاسخی نداده است. لطفا پیگیری کنید.");
    row.typid = 84;
    row.svcid = 70;
    row.srial = QStringLiteral("118500123456789012345678");
    row.stat = 6;
    contents::PageData page;
    page.dynamicData = QVariant::fromValue(row);
    return page;
}

struct Opening {
    Opening()
    {
        platform::storage::NamedStore::setDefaultFolder(folder.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        holder = make<Clip>();
        runtime.stage().addChild(holder);
    }
    // One opening, made, set up and shown, and taken down again (not timed).
    double open(const QString& symbol)
    {
        const double start = bench::threadCpuMs();
        const auto page = platform::screens::Library::shared().create(symbol);
        holder->addChild(page);
        dynamic_cast<post::ui::pages::ShowQVR&>(*page).setUp(data);
        runtime.clock().stepFrame();
        const double took = bench::threadCpuMs() - start;
        holder->removeChild(page.get());
        runtime.clock().stepFrame();
        return took;
    }

    QTemporaryDir folder;
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    platform::display::Ref<Clip> holder;
    contents::PageData data = complaint();
};

void BM_OpenComplaintDetails(benchmark::State& state)
{
    Opening opening;
    addFilelessLook();
    // Fonts, shaping caches and the lists read once, so neither side pays a first time.
    opening.open(QStringLiteral("ShowQVR"));
    opening.open(QStringLiteral("FilelessShowQVR"));
    std::vector<double> withFiles;
    std::vector<double> withoutFiles;
    for (auto _ : state) {
        withFiles.push_back(opening.open(QStringLiteral("ShowQVR")));
        withoutFiles.push_back(opening.open(QStringLiteral("FilelessShowQVR")));
    }
    state.counters["files_cpu_ms"] = bench::median(withFiles);
    state.counters["fileless_cpu_ms"] = bench::median(withoutFiles);
    state.counters["ratio"] = bench::median(withFiles) / bench::median(withoutFiles);
}

} // namespace

BENCHMARK(BM_OpenComplaintDetails)->Unit(benchmark::kMillisecond)->Iterations(200);

#include "bench_complaint_details.moc"
