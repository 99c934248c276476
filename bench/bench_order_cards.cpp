// Opening one order card in the my-orders list of 50 cards, in the shipped
// look at 60 frames a second: each frame of the opening (the card's new
// height, the cards below moved, the two clips driven to the percentage, the
// frame drawn) against a frame of the same list at rest, alternately in the
// same run.
//
// Counters: the medians of both in the main thread's processor time, their
// ratio (goal: under 2) and the opening frame as a share of a 16.7 ms frame
// (goal: under 0.25). The cards are outlined, not shadowed: a drop shadow
// under each card made every frame, at rest as well, some 40 ms to draw.

#include "Obj.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/ui/linkItem/UserRequestLinkItem.h"
#include "post/ui/pages/PreLoader.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using contents::displayPages::DynamicLinks;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using post::ui::linkItem::UserRequestLinkItem;

constexpr int CARDS = 50;
constexpr int ROUNDS = 8;
constexpr double frameMs = 1000.0 / 60;

contents::PageData orders()
{
    contents::PageData page;
    for (int i = 0; i < CARDS; ++i) {
        UserRequestLinkItem::Order order;
        order.Id = 5000 + i;
        order.Title = QStringLiteral("سفارش ") + QString::number(i);
        order.DateTime = QDateTime(QDate(2026, 5, 1), QTime(9, 5));
        order.Status = i % 8;
        order.StatusValue = QStringLiteral("در حال ارسال");
        order.Weight = QStringLiteral("1200");
        order.Code = QStringLiteral("C-") + QString::number(i);
        order.BarCode = QStringLiteral("RR00000000") + QString::number(i) + QStringLiteral("IR");
        order.ParcelTypeVal = QStringLiteral("بسته");
        order.ParcelServiceTypeVal = QStringLiteral("پیشتاز");
        order.InsuranceTypeVal = QStringLiteral("بیمه پایه");
        order.InsuranceType = 2;
        order.InsurSayAmount = QStringLiteral("1250000");
        order.PriceSum = QStringLiteral("141000");
        order.Description = QStringLiteral("کتاب درسی و دفتر");
        order.FirstName = QStringLiteral("علی");
        order.LastName = QStringLiteral("رضایی");
        order.Origin = QStringLiteral("تهران، خیابان آزادی، پلاک ۱۰");
        order.RecieverFirstName = QStringLiteral("مریم");
        order.RecieverLastName = QStringLiteral("احمدی");
        order.Destination = QStringLiteral("اصفهان، خیابان حافظ، پلاک ۲");
        contents::LinkData link;
        link.dynamicData = QVariant::fromValue(order);
        page.links1.append(link);
    }
    return page;
}

double frame(Runtime& runtime)
{
    const double start = bench::threadCpuMs();
    runtime.clock().runFrames(1);
    benchmark::DoNotOptimize(platform::render::Renderer::renderToImage(runtime.stage()));
    return bench::threadCpuMs() - start;
}

UserRequestLinkItem* firstCard(const DynamicLinks& list)
{
    for (auto* found : Obj::findAllClass(&UserRequestLinkItem::staticMetaObject, &list)) {
        auto* card = static_cast<UserRequestLinkItem*>(found);
        if (card->order().Id == 5000)
            return card;
    }
    return nullptr;
}

void BM_OpenOneOrderCard(benchmark::State& state)
{
    std::vector<double> opening;
    std::vector<double> idle;
    for (auto _ : state) {
        Runtime runtime(ClockMode::Manual);
        runtime.stage().setFrameRate(60);
        auto list = std::dynamic_pointer_cast<DynamicLinks>(platform::screens::Library::shared().create("UserRequestList"));
        runtime.stage().addChild(list);
        list->setUp(orders());
        runtime.clock().runFrames(120);
        UserRequestLinkItem* card = firstCard(*list);
        if (card == nullptr) {
            state.SkipWithError("the first card was not built");
            return;
        }
        for (int round = 0; round < ROUNDS; ++round) {
            for (int i = 0; i < 20; ++i)
                idle.push_back(frame(runtime));
            runtime.stage().pressAndTap(*card->openButton());
            // The frames of the motion, up to the one that shows it open.
            for (int i = 0; i < 60 && card->openButton()->currentFrame() < 101; ++i)
                opening.push_back(frame(runtime));
            runtime.clock().runFrames(30);
            runtime.stage().pressAndTap(*card->openButton());
            runtime.clock().runFrames(60);
        }
        runtime.stage().removeChildren();
    }
    const double open = bench::median(opening);
    const double rest = bench::median(idle);
    state.counters["opening_frame_cpu_ms"] = open;
    state.counters["idle_frame_cpu_ms"] = rest;
    state.counters["ratio"] = open / rest;
    state.counters["share_of_frame"] = open / frameMs;

}

} // namespace

BENCHMARK(BM_OpenOneOrderCard)->Unit(benchmark::kMillisecond)->Iterations(1);
