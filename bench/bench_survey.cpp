// Answering the survey page: a reply of 40 questions, stars, texts and
// choices of three options in turn, from the reply step to the first frame
// drawn, with the rows the list builds for the visible area. The page's own
// call is left hanging on the stand-in, so only the given reply arrives.
// The goal: within two frames of 16.7 ms.
//
// Counters: "frames" stepped until a row stood (one when the rows come with
// the first frame), "rows_built" by then, and "questions".

#include "support/StandInBenchMain.h"
#include "support/FirstFrame.h"

#include "Obj.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "contents/PageData.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "post/core/Manager.h"
#include "post/ui/linkItem/SurveyLinkItem.h"
#include "post/ui/pages/SurvayPage.h"


namespace {

using post::ui::linkItem::SurveyLinkItem;
using post::ui::pages::SurvayPage;
using post::webservice::type::AdminQuestionListRespond;

platform::runtime::Runtime* runtime = nullptr;

AdminQuestionListRespond questions(int count)
{
    AdminQuestionListRespond reply;
    reply.ErrorId = 0;
    for (int i = 0; i < count; ++i) {
        SurvayPage::Question question;
        question.Id = 500 + i;
        question.Type = 1 + i % 3;
        question.Title = QStringLiteral("از خدمات پست در این سفارش چقدر راضی بودید؟ %1").arg(i + 1);
        if (question.Type == 3)
            for (int option = 1; option <= 3; ++option)
                question.QusetionOptions.append({option, QStringLiteral("گزینه شماره %1").arg(option)});
        reply.Result.append(question);
    }
    return reply;
}

std::size_t rowsOn(const SurvayPage& page)
{
    return Obj::findAllClass(&SurveyLinkItem::staticMetaObject, &page).size();
}

platform::display::Ref<SurvayPage> openOrderSurvey()
{
    auto page = std::static_pointer_cast<SurvayPage>(platform::screens::Library::shared().create("SurvayPage"));
    runtime->stage().addChild(page);
    contents::PageData order;
    order.content = QStringLiteral("1");
    page->setUp(order);
    runtime->clock().stepFrame();
    return page;
}

void BM_SurveyAnswerToFirstFrame(benchmark::State& state)
{
    const AdminQuestionListRespond reply = questions(int(state.range(0)));
    // Fonts and shaping caches once, so that no iteration pays a first time.
    {
        auto warm = openOrderSurvey();
        warm->answerQuestions(reply);
        runtime->clock().stepFrame();
        runtime->stage().removeChild(warm.get());
    }
    const benchsupport::FirstFrame shown = benchsupport::timeToFirstFrame<SurvayPage>(
        state, *runtime, openOrderSurvey, [&reply](SurvayPage& page) { page.answerQuestions(reply); }, rowsOn);
    if (shown.rows == 0)
        state.SkipWithError("no row was built from the reply");
    state.counters["questions"] = double(state.range(0));
    state.counters["frames"] = shown.frames;
    state.counters["rows_built"] = double(shown.rows);
}

BENCHMARK(BM_SurveyAnswerToFirstFrame)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runAgainstStandIn(argc, argv, [](StandIn& standIn) {
        runtime = platform::runtime::Runtime::current();
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        post::core::Manager::setup();
        StandIn::Behaviour hang;
        hang.mode = "hang";
        standIn.setBehaviour(QStringLiteral("/Api/MainApi/AdminQuestionList"), hang);
    });
}
