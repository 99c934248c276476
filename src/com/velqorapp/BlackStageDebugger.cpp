/*
 * Works around a black screen after the app becomes active again, in two separate ways. setUp
 * records the stage and root and, on Android with the bridge supported, calls the bridge at each
 * activation once the app has been deactivated. activateRotateAndRestore adds a listener that
 * hides the root, turns the stage away and back by timers and then shows the root again; it relies
 * on the stage and root from setUp. The listeners capture nothing and reach their state through
 * departed() and turning().
 */
#include "com/velqorapp/BlackStageDebugger.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/system/Platform.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace com::velqorapp {

using nativeClasses::appDeviceBridge::AppDeviceBridge;
using platform::events::Callback;
using platform::events::Event;

using platform::display::StageOrientation;

namespace {

// Goes true at the first deactivation and stays so; an activation before that does not reach the
// bridge.
bool& departed()
{
    static bool flag = false;
    return flag;
}

// The stage and root of the turning workaround, what it keeps of the stage
// while the root is hidden, and its steps still to come.
struct Turning {
    QPointer<platform::display::Stage> stage;
    QPointer<platform::display::DisplayObject> root;
    StageOrientation kept = StageOrientation::Default;
    unsigned keptColor = 0xFFFFFF;
    std::vector<platform::runtime::Clock::TimerId> pending;
    bool armed = false;
};

Turning& turning()
{
    static Turning t;
    return t;
}

} // namespace

void BlackStageDebugger::setUp(platform::display::Stage* stage, platform::display::DisplayObject* root)
{
    // Stored ahead of the platform check, so the turning steps have their stage even where the
    // bridge is not used.
    turning().stage = stage;
    turning().root = root;
    TamriskLogger::log(QStringLiteral("Black screen problem didn't see on Android 5+. The device OS is : ") +
                       platform::system::Platform::osText());
    auto* runtime = platform::runtime::Runtime::current();
    if (runtime == nullptr || !DevicePrefrence::isAndroid() || !AppDeviceBridge::isSupported())
        return;
    auto& application = runtime->application();
    application.addEventListener(Event::DEACTIVATE, Callback([] { departed() = true; }));
    application.addEventListener(Event::ACTIVATE, Callback([] {
        if (departed())
            AppDeviceBridge::solveBlackScreenProblem();
    }));
}

// The answer differs from the given orientation in every case, so setting it is a real change.
StageOrientation BlackStageDebugger::turnedAway(StageOrientation from, bool portrait)
{
    switch (from) {
    case StageOrientation::Unknown:
        return portrait ? StageOrientation::RotatedRight : StageOrientation::UpsideDown;
    case StageOrientation::UpsideDown:
        return StageOrientation::RotatedLeft;
    case StageOrientation::RotatedLeft:
    case StageOrientation::RotatedRight:
        return StageOrientation::UpsideDown;
    case StageOrientation::Default:
        return portrait ? StageOrientation::RotatedLeft : StageOrientation::UpsideDown;
    }
    return StageOrientation::RotatedLeft;
}

StageOrientation BlackStageDebugger::turnedBack(StageOrientation from, bool portrait)
{
    // A landscape app reporting Default goes UpsideDown first and then to RotatedRight, not back
    // to Default.
    if (from == StageOrientation::Default && !portrait)
        return StageOrientation::RotatedRight;
    // A stage that reported no orientation goes back upright.
    return from == StageOrientation::Unknown ? StageOrientation::Default : from;
}

void BlackStageDebugger::activateRotateAndRestore()
{
    Turning& t = turning();
    auto* runtime = platform::runtime::Runtime::current();
    // The armed flag holds the listener to one, however often this is called; without a runtime it
    // stays unset, so a later call can still arm.
    if (t.armed || runtime == nullptr)
        return;
    t.armed = true;
    runtime->application().addEventListener(Event::ACTIVATE, Callback([] { rotateAndRestore(); }));
}

void BlackStageDebugger::rotateAndRestore()
{
    Turning& t = turning();
    if (!t.stage)
        return;
    // Steps of an earlier turn still to come: it kept the real colour and
    // orientation, which the stage no longer shows.
    const bool alreadyTurning = !t.pending.empty();
    // The steps are planned anew from zero, so an old one must not show the root in the middle of
    // the new turn.
    for (const auto id : t.pending)
        platform::runtime::clearTimeout(id);
    t.pending.clear();
    if (!alreadyTurning) {
        t.kept = t.stage->orientation();
        t.keptColor = t.stage->color();
    }
    const bool portrait = DevicePrefrence::isPortrait();
    if (t.root)
        t.root->setVisible(false);
    t.stage->setColor(0x000000);
    const auto later = [&t](qint64 ms, std::function<void(platform::display::Stage&)> step) {
        t.pending.push_back(platform::runtime::setTimeout(Callback([step] {
            if (turning().stage)
                step(*turning().stage);
        }), ms));
    };
    // A portrait stage at Default turns to RotatedLeft after 100 ms, returns to Default after 300
    // and has its root shown after 800, all counted from this call.
    later(100, [away = turnedAway(t.kept, portrait)](platform::display::Stage& stage) { stage.setOrientation(away); });
    later(300, [back = turnedBack(t.kept, portrait)](platform::display::Stage& stage) { stage.setOrientation(back); });
    later(800, [](platform::display::Stage& stage) {
        Turning& done = turning();
        // The list holds its ids until this last step, those of steps already run included, and so
        // marks a turn in progress. A second activation at 200 ms finds it filled and keeps the
        // colour saved first, not black.
        done.pending.clear();
        if (done.root)
            done.root->setVisible(true);
        stage.setColor(done.keptColor);
    });
}

} // namespace com::velqorapp
