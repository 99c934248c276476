#include "nativeClasses/vibration/NativeVibration.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "platform/system/NativeExtensions.h"

#include <memory>

namespace nativeClasses::vibration {

using platform::data::Value;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;

namespace {

struct Classes {
    std::shared_ptr<NativeExtension> vibration;
    std::shared_ptr<NativeExtension> feedback;
    std::shared_ptr<NativeExtension> feedbackKinds;
    bool generatorMade = false;
};

Classes& kept()
{
    static Classes classes;
    return classes;
}

// Looked up again at every operation until the feedback generator is found,
// so that an extension that arrives late is still used.
Classes& classes()
{
    Classes& found = kept();
    if (!found.feedback) {
        found.vibration = NativeExtensions::find(NativeVibration::vibrationExtension);
        found.feedback = NativeExtensions::find(NativeVibration::feedbackExtension);
        found.feedbackKinds = NativeExtensions::find(NativeVibration::feedbackKindsExtension);
    }
    return found;
}

void callVibration(const QString& function, const Value::Array& arguments)
{
    if (const auto& vibration = classes().vibration)
        vibration->call(function, arguments);
}

} // namespace

bool NativeVibration::isSupported()
{
    const auto& vibration = classes().vibration;
    const bool supported = vibration && vibration->call(QStringLiteral("isSupported"), {}).toBoolean();
    TamriskLogger::log("NativeVibration supported:", supported);
    return supported;
}

void NativeVibration::vibrate(int durationMs)
{
    if (DevicePrefrence::isAndroid())
        callVibration(QStringLiteral("vibrate"), {Value(durationMs)});
    else
        callVibration(QStringLiteral("vibrate"), {});
}

void NativeVibration::vibrateDynamic(const QList<int>& patternMs)
{
    Value::Array pattern;
    for (int ms : patternMs)
        pattern.append(Value(ms));
    callVibration(QStringLiteral("vibratePattern"), {Value(pattern), Value(0)});
}

void NativeVibration::puls()
{
    if (DevicePrefrence::isAndroid()) {
        vibrate(androidPulse);
        return;
    }
    Classes& found = classes();
    if (!found.feedback)
        return;
    if (!found.generatorMade) {
        const Value impact = found.feedbackKinds ? found.feedbackKinds->call(QStringLiteral("impact"), {}) : Value();
        found.feedback->call(QStringLiteral("create"), {impact});
        found.generatorMade = true;
    }
    found.feedback->call(QStringLiteral("fire"), {});
    found.feedback->call(QStringLiteral("prepare"), {});
}

void NativeVibration::forgetRun()
{
    kept() = Classes{};
}

} // namespace nativeClasses::vibration
