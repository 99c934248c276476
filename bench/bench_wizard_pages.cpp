// The order wizard's six pages, walked forward and back on one order: each
// page's shipped screen built with its class (and set up, on the stage)
// against the same screen built without its class in the same run, and one
// change on each page (a tab, a typed text, a tick) with the two frames that
// follow it. Animations are skipped: the dialogs a change opens are drawn,
// their slide is not waited for. Goals: each build under 1.5 times its plain
// screen, each change within two 16.7 ms frames.
//
// Counters: "<page>_ms" and "<page>_plain_ms" (medians of the builds, off
// the stage), "<page>_ratio", "<page>_shown_ms" (the build and putting it on
// the stage, where its fields make their input views) and "change_max_ms",
// the slowest change of the walk.
#include "post/core/Manager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SubmitRequest2.h"
#include "post/ui/pages/SubmitRequest3.h"
#include "post/ui/pages/SubmitRequest7.h"
#include "post/ui/pages/SubmitRequest8.h"

#include "Obj.h"
#include "PopMenu1.h"
#include "PopMenu2.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "dataManager/GlobalStorage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"
#include "popForm/PopMenu.h"
#include "restPymService/RestPymService.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"
#include "support/ThreadClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using platform::display::DisplayObject;

constexpr int RUNS = 30;

const QStringList pages = {"SubmitRequest1", "SubmitRequest2", "SubmitRequest3",
                           "SubmitRequest6", "SubmitRequest7", "SubmitRequest8"};

// Each page's symbol again under another name and without its class.
QByteArray plainCopies(const QString& dataFolder)
{
    QString copies;
    for (const QString& page : pages) {
        QFile file(dataFolder + QStringLiteral("/screens/post/ui/pages/") + page + QStringLiteral(".xml"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression symbol(QStringLiteral(R"(<symbol name="%1" class="[^"]+">(.*?)</symbol>)").arg(page),
                                        QRegularExpression::DotMatchesEverythingOption);
        copies += QStringLiteral("<symbol name=\"%1Plain\">%2</symbol>").arg(page, symbol.match(text).captured(1));
    }
    return (QStringLiteral("<screens>") + copies + QStringLiteral("</screens>")).toUtf8();
}

void tap(DisplayObject* part)
{
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
    part->dispatchEvent(click);
}

void select(const QString& group, const QString& name)
{
    tabMenu::TabMenuManager::event().dispatchEvent(tabMenu::TabMenuEvent(tabMenu::TabMenuEvent::SELECT, group, name));
}

// One change a user makes on the page.
void change(const QString& page, DisplayObject& shown)
{
    using namespace post::ui::pages;
    if (page == u"SubmitRequest1")
        select(QStringLiteral("PARICEL"), QStringLiteral("B2"));
    else if (page == u"SubmitRequest2")
        static_cast<SubmitRequest2&>(shown).weightField()->setText(QStringLiteral("1500"));
    else if (page == u"SubmitRequest3")
        tap(Obj::get(QStringLiteral("tick_mc"), static_cast<SubmitRequest3&>(shown).prohibited()));
    else if (page == u"SubmitRequest6")
        select(QStringLiteral("TabItemParcelService"), QStringLiteral("T2"));
    else if (page == u"SubmitRequest7")
        tap(Obj::get(QStringLiteral("tick_mc"), static_cast<SubmitRequest7&>(shown).breakable()));
    else
        select(QStringLiteral("TabItemInsuranceType"), QStringLiteral("R1"));
}

class Walk {
public:
    Walk()
    {
        platform::storage::NamedStore::setDefaultFolder(stores.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        const QString data = QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
        library = std::make_unique<platform::screens::Library>(data);
        ok = library->add(plainCopies(data), QStringLiteral("wizard-plain.xml"));
        previous = platform::screens::Library::setActive(library.get());
        contents::Contents::setUp({}, true, false, false);
        restPymService::RestPymService::setUp(QStringLiteral("http://127.0.0.1:9/"));
        post::core::Manager::setup();
        tabMenu::TabMenuManager::setup();
        popForm::PopMenu::backEnable(QStringLiteral("بازگشت"));
        for (const char* dialog : {"PopMenu2", "PopMenu1"})
            runtime.stage().addChild(library->create(QString::fromLatin1(dialog)));
        post::core::SubmitRequestManager::clearOfflineData();
        auto& order = *post::core::SubmitRequestManager::DataSubmitRequest;
        order.Description = QStringLiteral("کتاب و دفتر");
        order.Weight = QStringLiteral("1200");
    }
    ~Walk()
    {
        runtime.stage().removeChildren();
        popForm::PopMenu::backDisable();
        post::core::SubmitRequestManager::DataSubmitRequest.reset();
        post::core::Manager::userManager.reset();
        post::core::Manager::eventDispacher.reset();
        GlobalStorage::close();
        platform::screens::Library::setActive(previous);
    }

    struct Times {
        double build = 0;
        double onStage = 0;
    };
    // Builds the page and sets it up, then puts it on the stage, where the
    // fields make their input views; the two times in ms.
    Times build(const QString& symbol, platform::display::Ref<DisplayObject>& page)
    {
        Times times;
        double start = bench::threadCpuMs();
        page = library->create(symbol);
        if (auto* shown = dynamic_cast<appManager::DisplayPageInterface*>(page.get()))
            shown->setUp(contents::PageData());
        times.build = bench::threadCpuMs() - start;
        start = bench::threadCpuMs();
        runtime.stage().addChildAt(page, 0);
        times.onStage = bench::threadCpuMs() - start;
        return times;
    }
    double changeOn(const QString& symbol, DisplayObject& page)
    {
        const double start = bench::threadCpuMs();
        change(symbol, page);
        runtime.clock().runFrames(2);
        return bench::threadCpuMs() - start;
    }
    void leave(platform::display::Ref<DisplayObject>& page)
    {
        runtime.stage().removeChild(page.get());
        page.reset();
        PopMenu1::closeInstance();
        post::ui::pages::Hints::hide();
        runtime.clock().runFrames(1);
    }

    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    bool ok = false;

private:
    QTemporaryDir stores;
    std::unique_ptr<platform::screens::Library> library;
    platform::screens::Library* previous = nullptr;
};

void BM_WizardWalk(benchmark::State& state)
{
    Walk walk;
    if (!walk.ok) {
        state.SkipWithError("the pages' screens could not be copied");
        return;
    }
    std::vector<std::vector<double>> built(pages.size()), plain(pages.size()), shown(pages.size());
    double slowestChange = 0;
    for (auto _ : state) {
        for (int run = 0; run < RUNS; ++run) {
            // Forward, then back: the back key rebuilds each page from the order.
            for (int step = 0; step < 2 * pages.size(); ++step) {
                const int at = step < pages.size() ? step : 2 * pages.size() - 1 - step;
                platform::display::Ref<DisplayObject> page;
                const Walk::Times times = walk.build(pages[at], page);
                built[at].push_back(times.build);
                shown[at].push_back(times.build + times.onStage);
                slowestChange = std::max(slowestChange, walk.changeOn(pages[at], *page));
                walk.leave(page);
                plain[at].push_back(walk.build(pages[at] + QStringLiteral("Plain"), page).build);
                walk.leave(page);
            }
        }
    }
    for (int i = 0; i < pages.size(); ++i) {
        const std::string name = pages[i].toStdString();
        state.counters[name + "_ms"] = bench::median(built[i]);
        state.counters[name + "_plain_ms"] = bench::median(plain[i]);
        state.counters[name + "_ratio"] = bench::median(built[i]) / bench::median(plain[i]);
        state.counters[name + "_shown_ms"] = bench::median(shown[i]);
    }
    state.counters["change_max_ms"] = slowestChange;
}

} // namespace

BENCHMARK(BM_WizardWalk)->Unit(benchmark::kMillisecond)->Iterations(1);
