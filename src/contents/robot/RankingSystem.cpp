/*
 * Adds up the time the application spends in the foreground and asks for a rating when the total
 * reaches requiredDurationTime. start loads the stored total and schedules tick; going to the
 * background stops the timer and stores the total, and coming back starts it again. The question
 * stops the count, and answer then either saves a flag that ends counting for good or begins again
 * from zero. All functions share one static Counting, whose timer is non-zero while the count
 * runs.
 */
#include "contents/robot/RankingSystem.h"

#include "DevicePrefrence.h"
#include "PopMenu1.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"

namespace contents::robot {

using platform::events::Callback;
using platform::events::Event;
using platform::runtime::Runtime;

namespace {

struct Counting {
    qint32 duration = 0;
    platform::runtime::Clock::TimerId timer = 0;
};

Counting& counting()
{
    static Counting state;
    return state;
}

platform::events::EventDispatcher& application()
{
    return Runtime::current()->application();
}

void startCounting();
void stopCounting();

const Callback& onForeground()
{
    // One listener object for the whole run, so the one removed is the one that was added.
    static const Callback listener([] { startCounting(); });
    return listener;
}

// Time in the background does not count; the next return to the
// foreground counts on.
const Callback& onBackground()
{
    static const Callback listener([] {
        stopCounting();
        application().addEventListener(Event::ACTIVATE, onForeground());
    });
    return listener;
}

// Written out at once: the store's own write-out at the background notice
// may already have run.
void storeDuration()
{
    GlobalStorage::save(RankingSystem::durationKey, counting().duration);
    GlobalStorage::writeOut();
}

// Either flag is enough: rankedKey is saved after the rating, dontOpenKey when the user wants no
// more questions.
bool isDoneForGood()
{
    return GlobalStorage::load(RankingSystem::rankedKey).toBool()
        || GlobalStorage::load(RankingSystem::dontOpenKey).toBool();
}

void tick()
{
    counting().duration += RankingSystem::stepMs;
    // In steps of 1000 the limit of 2400000 is reached at the 2400th tick from zero.
    // showRankQuestion cancels the timer, so the ticks end there.
    if (counting().duration >= RankingSystem::requiredDurationTime)
        RankingSystem::showRankQuestion();
}

void startCounting()
{
    // Ends a running count first, so a second start does not leave two timers adding to the same
    // total.
    stopCounting();
    application().removeEventListener(Event::ACTIVATE, onForeground());
    // Checked after the stop and the removal, so neither timer nor listener is left once the user
    // has decided for good.
    if (isDoneForGood())
        return;
    application().addEventListener(Event::DEACTIVATE, onBackground());
    counting().timer = Runtime::current()->clock().schedule(RankingSystem::stepMs, 0, tick);
}

// Keeps what was counted and lets go of the timer and both listeners.
void stopCounting()
{
    Counting& state = counting();
    // A stop while nothing runs writes nothing, so the stored total stays as it was.
    if (state.timer != 0) {
        storeDuration();
        Runtime::current()->clock().cancel(state.timer);
        state.timer = 0;
    }
    application().removeEventListener(Event::DEACTIVATE, onBackground());
}

void restartFromZero()
{
    counting().duration = 0;
    storeDuration();
    startCounting();
}

QString text(const QString& key)
{
    return Contents::langEnabled() ? Contents::lang().t().text(key) : QString("");
}

void checkTexts()
{
    if (text("yes").isEmpty())
        throw QString("Add the main languages tags to the language.xml\n<yes><fa>بله</fa></yes>");
    if (text("do_you_whant_to_rank").isEmpty() || text("later").isEmpty() || text("dont_remind_me_again").isEmpty())
        throw QString("Add the RankinhSystem languages tags to the language.xml\n"
                      "<do_you_whant_to_rank><fa>برای کمک به بهبود، آیا به نرم افزار امتیاز می دهی؟</fa>"
                      "</do_you_whant_to_rank>\n"
                      "<dont_remind_me_again><fa>یاداوری نکن</fa></dont_remind_me_again>\n"
                      "<later><fa>بعداً</fa></later>");
}

} // namespace

void RankingSystem::start(Event*)
{
    counting().duration = GlobalStorage::load(durationKey).toInt();
    startCounting();
    checkTexts();
}

void RankingSystem::showRankQuestion()
{
    // This also stores the full total. If the run ends before an answer, the next one loads it and
    // asks again at its first tick.
    stopCounting();
    // Frame 0 is a placeholder the dialog does not draw: three buttons show.
    const auto button = [](const QString& key, unsigned frame, bool sideBySide) {
        return popForm::PopButtonEntry(
            std::make_shared<popForm::PopButtonData>(text(key), frame, QVariant(), true, sideBySide));
    };
    std::vector<popForm::PopButtonEntry> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(button("yes", 0, false));
    buttons.push_back(button("yes", 1, true));
    buttons.push_back(button("later", 1, true));
    for (int i = 0; i < 3; ++i)
        buttons.push_back(button("yes", 0, false));
    buttons.push_back(button("dont_remind_me_again", 1, true));
    PopMenu1::popUp(QString(""), std::nullopt,
                    std::make_shared<popForm::PopMenuContent>(text("do_you_whant_to_rank"), nullptr, buttons), 0,
                    [](Event* event) {
                        // An event of another kind is passed on as an empty caption, which matches
                        // neither compared text as long as both are set, and so counts like later.
                        auto* pressed = dynamic_cast<popForm::PopMenuEvent*>(event);
                        answer(pressed != nullptr ? pressed->buttonTitle : QString(""));
                    });
}

// Buttons are told apart by caption alone, so the two texts compared here must differ, and the
// language must still be the one the question was shown in.
void RankingSystem::answer(const QString& caption)
{
    if (caption == text("yes")) {
        // Zero is stored before the user is sent to rate, so a run that ends there does not ask
        // again at once. The first function counts anew from zero; the second saves the flag that
        // ends counting.
        counting().duration = 0;
        storeDuration();
        DevicePrefrence::rankThisApp([] { restartFromZero(); },
                                     [] { GlobalStorage::save(RankingSystem::rankedKey, true); });
    } else if (caption == text("dont_remind_me_again")) {
        // showRankQuestion has already stopped the count and nothing starts it here; the flag
        // keeps later starts from counting.
        GlobalStorage::save(dontOpenKey, true);
    } else {
        restartFromZero();
    }
}

qint32 RankingSystem::watchedDuration()
{
    return counting().duration;
}

bool RankingSystem::isCounting()
{
    return counting().timer != 0;
}

void RankingSystem::forgetRun()
{
    // As a killed process: what was counted since the last save is not stored.
    if (counting().timer != 0)
        Runtime::current()->clock().cancel(counting().timer);
    application().removeEventListener(Event::DEACTIVATE, onBackground());
    application().removeEventListener(Event::ACTIVATE, onForeground());
    counting() = Counting{};
}

} // namespace contents::robot
