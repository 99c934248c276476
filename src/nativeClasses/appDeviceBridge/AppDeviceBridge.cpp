/*
 * Passes requests to one optional extension, looked up on first use and kept in static state. Each
 * operation first goes through the support test; the status-bar colour also passes a throttle that
 * applies it at once or leaves it to a timer.
 */
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"

#include "platform/runtime/Timer.h"
#include "platform/system/NativeExtensions.h"

#include <memory>

namespace nativeClasses::appDeviceBridge {

using platform::data::Value;
using platform::system::NativeExtension;

namespace {

struct Bridge {
    bool lookedUp = false;
    std::shared_ptr<NativeExtension> extension;
    qint64 lastImmediateChange = 0;
    platform::runtime::Clock::TimerId deferredChange = 0;
};

Bridge& bridge()
{
    static Bridge state;
    // A failed lookup is remembered as well, so an absent extension is not searched for again
    // until forgetRun.
    if (!state.lookedUp) {
        state.extension = platform::system::NativeExtensions::find(AppDeviceBridge::extensionName);
        state.lookedUp = true;
    }
    return state;
}

// The extension when it is present and reports support, else none.
NativeExtension* supported()
{
    NativeExtension* extension = bridge().extension.get();
    if (extension == nullptr || !extension->call(QStringLiteral("isSupported"), {}).toBoolean())
        return nullptr;
    return extension;
}

std::optional<QString> query(const QString& function)
{
    NativeExtension* extension = supported();
    if (extension == nullptr)
        return std::nullopt;
    const Value answer = extension->call(function, {});
    return answer.isText() ? std::optional<QString>(answer.toText()) : std::nullopt;
}

void run(const QString& function)
{
    if (NativeExtension* extension = supported())
        extension->call(function, {});
}

void applyColor(unsigned color)
{
    // The mask keeps the low 24 bits: 0xFF336699 is passed on as 0x336699.
    if (NativeExtension* extension = supported())
        extension->call(QStringLiteral("setStatusBarColor"),
                        {Value(qint64(color & 0xFFFFFF)), Value(AppDeviceBridge::statusBarAlpha)});
}

} // namespace

bool AppDeviceBridge::isSupported()
{
    return supported() != nullptr;
}

std::optional<QString> AppDeviceBridge::NativeUniqueDeviceId()
{
    return query(QStringLiteral("uniqueDeviceId"));
}

std::optional<QString> AppDeviceBridge::phoneNumber()
{
    return query(QStringLiteral("phoneNumber"));
}

void AppDeviceBridge::solveBlackScreenProblem()
{
    run(QStringLiteral("solveBlackScreenProblem"));
}

void AppDeviceBridge::solveBackButton()
{
    run(QStringLiteral("solveBackButton"));
}

void AppDeviceBridge::setStatusBarColor(unsigned color)
{
    if (!isSupported())
        return;
    Bridge& state = bridge();
    // This call overtakes a pending colour, whichever branch follows.
    if (state.deferredChange != 0) {
        platform::runtime::clearTimeout(state.deferredChange);
        state.deferredChange = 0;
    }
    const qint64 now = platform::runtime::getTimer();
    const qint64 sinceLast = now - state.lastImmediateChange;
    // With the last immediate change at 1000, a call at 1020 comes after 20 ms and waits another
    // 60 - 20 = 40 ms, while a call at 1061 is applied at once.
    if (sinceLast > statusBarThrottleMs) {
        applyColor(color);
        state.lastImmediateChange = now;
        return;
    }
    state.deferredChange = platform::runtime::setTimeout(platform::events::Callback([color] {
        // The timer has fired, so its id is cleared and a later call does not try to cancel it.
        bridge().deferredChange = 0;
        applyColor(color);
    }), statusBarThrottleMs - sinceLast);
}

void AppDeviceBridge::forgetRun()
{
    Bridge& state = bridge();
    // Resetting the state loses the timer's id, so the timer is cancelled first; otherwise the old
    // colour would still be applied.
    if (state.deferredChange != 0)
        platform::runtime::clearTimeout(state.deferredChange);
    state = Bridge{};
}

} // namespace nativeClasses::appDeviceBridge
