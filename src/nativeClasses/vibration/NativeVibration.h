#pragma once

#include <QList>
#include <QString>

namespace nativeClasses::vibration {

// Vibration through the optional native vibration extension, and the short
// haptic pulse of taps. Callers test isSupported() first; without the
// extension the vibrating operations do nothing.
class NativeVibration {
public:
    NativeVibration() = delete;

    static inline const QString vibrationExtension = QStringLiteral("com.velqorapp.vibration.Vibration");
    static inline const QString feedbackExtension = QStringLiteral("com.velqorapp.vibration.FeedbackGenerator");
    static inline const QString feedbackKindsExtension = QStringLiteral("com.velqorapp.vibration.FeedbackType");

    static constexpr int defaultDuration = 4000;
    static constexpr int androidPulse = 40;

    static bool isSupported();
    // On Android for the duration; elsewhere for the system's fixed time.
    static void vibrate(int durationMs = defaultDuration);
    static void vibrateDynamic(const QList<int>& patternMs);
    // On Android a short vibration; elsewhere the impact feedback generator fires.
    static void puls();

    // Forgets the extensions found so far, as a new run would.
    static void forgetRun();
};

} // namespace nativeClasses::vibration
