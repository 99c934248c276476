#include "com/velqorapp/BlackStageDebugger.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/Platform.h"

namespace com::velqorapp {

using nativeClasses::appDeviceBridge::AppDeviceBridge;
using platform::events::Callback;
using platform::events::Event;

namespace {

bool& departed()
{
    static bool flag = false;
    return flag;
}

} // namespace

void BlackStageDebugger::setUp(platform::display::Stage*, platform::display::DisplayObject*)
{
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

} // namespace com::velqorapp
