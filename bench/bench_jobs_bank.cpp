// One level of the jobs bank answering with 500 activities, half of them
// with parentheses in their titles (which the rows exchange before shaping),
// in the shipped look: from the answer's delivery to the end of the first
// frame drawn with rows on it, against the 16.7 ms of a frame at 60 per
// second. The answer comes the way the page's stored answers come, parsed on
// the next frame after the page asks, so neither the network nor the server
// is in the time; the fresh request that goes out as well is never answered.
//
// Counters: frames from the answer to the first frame with rows, and the rows
// built in it.

#include "support/StandInBenchMain.h"
#include "support/FirstFrame.h"

#include "Obj.h"
#include "contents/PageData.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/core/Manager.h"
#include "post/ui/linkItem/WorkBankLinkItem.h"
#include "post/ui/pages/WorkBankPage.h"

#include <QEventLoop>
#include <QTimer>

namespace {

using post::ui::linkItem::WorkBankLinkItem;
using post::ui::pages::WorkBankPage;

platform::runtime::Runtime* runtime = nullptr;
StandIn* server = nullptr;

QByteArray levelOf(int rows)
{
    QByteArray body = R"({"ErrorId":0,"ErrorTitle":"","Result":[)";
    for (int i = 0; i < rows; ++i) {
        const QByteArray code = "A" + QByteArray::number(1000 + i);
        const QByteArray title = i % 2 == 0 ? QByteArray("کشت و پرورش محصولات کشاورزی ") + QByteArray::number(i)
                                            : QByteArray(") آبی و دیم ( کشت غلات ") + QByteArray::number(i);
        body += (i ? "," : "") + QByteArray(R"({"Code":")") + code + R"(","Title":")" + title + R"(","Level":)"
                + QByteArray::number(i % 4 + 1) + "}";
    }
    return body + "]}";
}

void serve(const QByteArray& body, const QByteArray& mode)
{
    StandIn::Behaviour behaviour;
    behaviour.body = body;
    behaviour.contentType = "application/json";
    behaviour.mode = mode;
    server->setBehaviour(QStringLiteral("/api/mainapi/WorkBank"), behaviour);
}

platform::display::Ref<WorkBankPage> openLevel()
{
    auto page = std::static_pointer_cast<WorkBankPage>(platform::screens::Library::shared().create("WorkBankPage"));
    runtime->stage().addChild(page);
    page->setUp(contents::PageData());
    return page;
}

std::size_t rowsOn(const WorkBankPage& page)
{
    return Obj::findAllClass(&WorkBankLinkItem::staticMetaObject, &page).size();
}

// Runs the event loop until the page has stored the fresh answer once.
bool storeTheLevel()
{
    auto page = openLevel();
    QEventLoop loop;
    QTimer poll;
    int waited = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        runtime->clock().stepFrame();
        if (rowsOn(*page) > 0 || ++waited > 5000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    // The store writes on a later turn.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        runtime->clock().stepFrame();
    }
    runtime->stage().removeChild(page.get());
    return rowsOn(*page) > 0;
}

void BM_WorkBankAnswerToFirstFrame(benchmark::State& state)
{
    const QByteArray body = levelOf(int(state.range(0)));
    serve(body, "normal");
    if (!storeTheLevel()) {
        state.SkipWithError("the level was never shown");
        return;
    }
    serve(body, "hang");
    const benchsupport::FirstFrame shown =
        benchsupport::timeToFirstFrame<WorkBankPage>(state, *runtime, openLevel, {}, rowsOn);
    if (shown.rows == 0)
        state.SkipWithError("no rows were built from the stored answer");
    state.counters["activities"] = double(state.range(0));
    state.counters["frames"] = shown.frames;
    state.counters["rows_built"] = double(shown.rows);
}

BENCHMARK(BM_WorkBankAnswerToFirstFrame)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        server = &standIn;
        post::core::Manager::setup();
    });
}
