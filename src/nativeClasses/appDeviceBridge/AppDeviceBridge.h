#pragma once

#include <QString>

#include <optional>

namespace nativeClasses::appDeviceBridge {

// The optional application-and-device extension: support test, device facts,
// the black-screen and back-button workarounds and the status-bar colour.
// Without the extension every operation does nothing and queries answer none.
class AppDeviceBridge {
public:
    AppDeviceBridge() = delete;

    static inline const QString extensionName = QStringLiteral("com.velqorapp.AppDeviceBridge");
    static constexpr double statusBarAlpha = 0.8;
    // At most one status-bar change reaches the extension per this many ms.
    static constexpr qint64 statusBarThrottleMs = 60;

    static bool isSupported();
    static std::optional<QString> NativeUniqueDeviceId();
    static std::optional<QString> phoneNumber();
    static void solveBlackScreenProblem();
    static void solveBackButton();
    // 0xRRGGBB; a call within the throttle is deferred and the last colour wins.
    static void setStatusBarColor(unsigned color);

    // Forgets the looked-up extension and the throttle, as a new run would.
    static void forgetRun();
};

} // namespace nativeClasses::appDeviceBridge
