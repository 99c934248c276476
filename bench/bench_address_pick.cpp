// The sender and receiver page's address book with 200 saved addresses, served
// by the local stand-in: from the tap on the page's button to the open pick
// list (the caller's mapping of the rows, a caption by StringFunctions::short_
// for each, 200 entries and the general dialog built with them), against
// building the same 200-button pick list from ready captions, in the same run.
// CPU time is the application thread's own. "page_share" is the part of the
// tap's time that the direct build does not spend: the request, the mapping
// of the 200 rows by the caller, and the page's own captions and row ids,
// which BM_PagesCaptionsAndRowIds times alone (goal for the page's own part:
// under 0.1 of the whole); the whole should stay within one frame (16.7 ms).

#include "DevicePrefrence.h"
#include "Obj.h"
#include "PopMenu1.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/Contents.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "post/core/Manager.h"
#include "post/ui/pages/SubmitRequest5.h"
#include "restPymService/RestPymService.h"
#include "support/StandInBenchMain.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using post::ui::pages::SubmitRequest5;
using restPymService::RestPymEvent;

constexpr int ADDRESSES = 200;

StandIn* server = nullptr;
platform::runtime::Runtime* runtime = nullptr;

// Longer than a caption, with spaces on both sides of the cut.
QString address(int i)
{
    return QStringLiteral("تهران، خیابان آزادی، کوچه شماره %1، پلاک %2، واحد %3، طبقه دوم").arg(i).arg(i + 7).arg(i % 9);
}

QByteArray book()
{
    QByteArray body = R"({"ErrorId":0,"ErrorTitle":"","Result":[)";
    for (int i = 0; i < ADDRESSES; ++i)
        body += (i ? "," : "")
                + QStringLiteral(R"({"Address":"%1","Id":%2,"Latitude":"35.7","Longitiude":"51.4","StateId":8,)"
                                 R"("TownId":301,"State":"تهران","Town":"تهران","PostalCode":"1111612345"})")
                      .arg(address(i))
                      .arg(100000 + i)
                      .toUtf8();
    return body + "]}";
}

// The same pick list that the page opens, from captions made beforehand.
void openPickListDirectly(const QStringList& captions)
{
    std::vector<popForm::PopButtonEntry> entries;
    entries.reserve(std::size_t(captions.size()));
    for (qsizetype i = 0; i < captions.size(); ++i)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(captions[i], 3, int(i)));
    popForm::Hints::selector(QString(""), QString(""), entries, [] {}, {}, 1, 2, [] {});
}

// Both roads in every iteration, so that the machine's load falls on both alike.
void BM_AddressBookAgainstTheSamePickListDirectly(benchmark::State& state)
{
    // The hub and the general dialog live for this run only, and go before the runtime does.
    post::core::Manager::eventDispacher = platform::display::make<post::core::Manager>();
    runtime->stage().addChild(platform::screens::Library::active().create(QStringLiteral("PopMenu1")));
    StandIn::Behaviour behaviour;
    behaviour.body = book();
    behaviour.contentType = "application/json";
    server->setBehaviour(QStringLiteral("/api/mainapi/UserAddressList"), behaviour);
    QStringList captions;
    for (int i = 0; i < ADDRESSES; ++i)
        captions << com::velqorapp::StringFunctions::short_(address(i), 45, QString(""));

    // A cached profile: the page fetches none.
    post::ui::pages::UserProfileUi::Profile profile;
    profile.FirstName = QStringLiteral("سارا");
    profile.LastName = QStringLiteral("رضایی");
    post::ui::pages::UserProfileUi::data = profile;
    const auto clip = platform::screens::Library::active().create(QStringLiteral("SubmitRequest5"));
    runtime->stage().addChild(clip);
    auto* page = qobject_cast<SubmitRequest5*>(clip.get());
    platform::display::DisplayObject* button = page->addressBookButton(true);
    // The place boxes' own first requests are answered before the timing starts.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QEventLoop loop;
    // The shared dispatcher repeats a reply after the caller's own event, which the page has handled.
    const platform::events::Callback answered([&loop] { loop.quit(); });
    const QStringList types{RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_RESULT_UPDATE,
                            RestPymEvent::SERVER_WAS_UPDATED, RestPymEvent::SERVER_ERROR,
                            RestPymEvent::CONNECTION_ERROR};
    for (const QString& type : types)
        restPymService::RestPymService::eventDispatcher().addEventListener(type, answered);
    double pageMs = 0;
    double directMs = 0;
    for (auto _ : state) {
        double start = bench::threadCpuMs();
        platform::events::MouseEvent tap(platform::events::MouseEvent::CLICK, {}, {}, false);
        button->dispatchEvent(tap);
        for (int replies = 0; replies < 10 && !popForm::Hints::isOpen(); ++replies)
            loop.exec();
        pageMs += bench::threadCpuMs() - start;
        if (!popForm::Hints::isOpen())
            state.SkipWithError("the pick list did not open");
        popForm::Hints::hide();

        start = bench::threadCpuMs();
        openPickListDirectly(captions);
        directMs += bench::threadCpuMs() - start;
        popForm::Hints::hide();
    }
    for (const QString& type : types)
        restPymService::RestPymService::eventDispatcher().removeEventListener(type, answered);
    runtime->stage().removeChildren();
    post::core::Manager::eventDispacher.reset();

    const double runs = double(state.iterations());
    state.counters["page_cpu_ms"] = pageMs / runs;
    state.counters["direct_cpu_ms"] = directMs / runs;
    state.counters["page_share"] = (pageMs - directMs) / pageMs;
}

BENCHMARK(BM_AddressBookAgainstTheSamePickListDirectly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// What the page itself adds to the direct build: a caption by short_ and the
// row carried as the entry's id, for each of the 200 addresses.
void BM_PagesCaptionsAndRowIds(benchmark::State& state)
{
    std::vector<SubmitRequest5::Address> rows(ADDRESSES);
    for (int i = 0; i < ADDRESSES; ++i)
        rows[std::size_t(i)].Address = address(i);
    for (auto _ : state) {
        for (const SubmitRequest5::Address& row : rows) {
            benchmark::DoNotOptimize(com::velqorapp::StringFunctions::short_(row.Address, 45, QString("")));
            benchmark::DoNotOptimize(QVariant::fromValue(row));
        }
    }
}

BENCHMARK(BM_PagesCaptionsAndRowIds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        server = &standIn;
        DevicePrefrence::forgetRun();
        contents::Contents::setUp({}, false, false, false);
    });
}
