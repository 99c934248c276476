#pragma once

#include "platform/data/XmlElement.h"
#include "platform/system/Platform.h"

#include <QString>

#include <functional>

namespace platform::events {
class Event;
}

// What every part asks about the device and the application: the platform,
// the screen, the foreground state, the descriptor's facts, a stable device
// id, the first-run flag of each version, and the links to the application's
// pages in four app stores. Answers are computed once per run and kept.
class DevicePrefrence
{
public:
    DevicePrefrence() = delete;

    // Platform. The build kind decides the desktop build; the texts of the
    // operating system decide on devices: Android when it holds "lin" and iOS
    // when it holds "iph" (either case), Windows and Mac by those words.
    static bool isAndroid();
    static bool isIOS();
    static bool isItPC();
    static bool isPC() { return isItPC(); }
    static bool isWindows();
    static bool isMac();
    static void itIsNotIOS();
    static bool isDebuggingMode();

    // Screen: a tablet's is at least tabletMinimomWidth by tabletMinimomHeight
    // inches (thresholds read at the first test).
    static inline double tabletMinimomWidth = 5;
    static inline double tabletMinimomHeight = 4;
    static bool isTablet();
    static bool isTabletScreen(double widthPixels, double heightPixels, double dotsPerInch);
    // The screen's pixels and dots per inch, from whoever shows the stage.
    struct Screen {
        double widthPixels = 0;
        double heightPixels = 0;
        double dotsPerInch = 0;
    };
    static void setScreen(const Screen& screen);

    // False while the application is in the background.
    static bool isApplicationActive();
    // True keeps the screen awake, false returns it to the system's idle rules.
    static void systemIdleMode(bool KeepAwake);

    // Start-up step: keeps the first-run state of this version and marks it run.
    static void setUp();

    // The desktop window in developer runs: fitted to the screen at the next
    // activation, placed and sized on demand (-1 leaves a value as it is),
    // and its size now against its size before the last fitting (1 before
    // any fitting and on devices).
    static void DetectApplicationSizes(platform::events::Event* event = nullptr);
    static void setNativeWindowSizeAndPositino(int x = -1, int y = -1, int width = -1, int height = -1);
    static double StageScaleFactor();
    static constexpr int windowFittingPriority = 100000;
    static bool isFirstRun();
    static bool isRankedBefor();

    // The descriptor with its root's attributes cut out, so that the elements
    // read by their plain names.
    static const platform::data::XmlElement& appDescriptor();
    static QString appDescriptorText();
    static QString appID();
    static QString appName();
    static QString appVersion();
    static QString copyright();
    static QString appIDName();
    static bool isLandScape();
    static bool isPortrait();
    static bool isFullScreen();

    // The device's own id when its device-facts extension gives one, else a
    // random id kept for good in the local store "DevicePrefrence".
    static QString DeviceUniqueId();
    static QString getDeviceModel();
    static QString getDeviceName();
    // The device-facts extension's systemVersion; without it the platform's
    // version text ("LNX 6,4,2,0").
    static QString getDeviceVersion();
    // The first number of the platform's version text after its first blank;
    // infinity (logged) when the text cannot be read.
    static double platformMajorVersion();
    static inline const QString deviceFactsExtension = QStringLiteral("com.velqorapp.DeviceFacts");

    // Store ids and links.
    static inline const QString androidPackagePrefix = QString("");
    static QString androidStoreId();
    static QString appCorrectedID();
    static QString correctedStoreId(const QString& applicationId);
    static QString downloadLink_Android();
    static QString downloadLink_iOS();
    static QString downloadLink_playStore();
    static QString downloadLink_cafeBazar();
    static QString downloadLink_myketStore();
    static void createDownloadLink();
    static void rankThisApp(std::function<void()> onCanceled = {}, std::function<void()> onRedirected = {});
    static void isApplicationOnline(std::function<void()> yes, std::function<void()> no);
    static void openDeveloperPageForIOS();

    // Answers as if on that platform from now on (tests, previews of a device
    // on the desktop); forgets every kept answer.
    static void assumePlatform(platform::system::BuildKind kind, const QString& osText,
                               const QString& versionText = QString());
    // Reads this descriptor in place of the shipped one (tests of the
    // descriptor cautions); forgetRun goes back to the shipped file.
    static void assumeDescriptor(const QString& text);
    // Forgets every kept answer, as a new run would.
    static void forgetRun();
};
