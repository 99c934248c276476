#pragma once

#include "nativeClasses/player/BandwidthTester.h"
#include "platform/display/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/system/Orientation.h"

#include <QRect>
#include <QStringList>

#include <memory>

namespace nativeClasses::player {

// Plays a video in the native player view of the optional media-player
// extension, laid over this element's rectangle on the screen. Given several
// addresses separated by "|" (best quality first) it picks one by a
// bandwidth test, and picks again every ten seconds while it plays. The view
// follows the element every frame and shrinks to nothing while something
// covers the element's centre. In a portrait application turning the device
// sideways enters full screen and turning it upright leaves it.
//
// Nothing is built without the extension: callers test isSupports, which only
// setUp() can make true.
//
// The extension:
//   serviceClass: isSupported(); createView(options) -> a view id;
//     load(view, address) -> false when the video cannot be found; play(view);
//     pause(view); seek(view, position); position(view); resize(view, x, y,
//     width, height) in screen pixels, a zero rectangle hiding the view;
//     setFullScreen(view, on); destroy(view). Its status notices name the
//     view in their level.
//   optionsClass: build({viewport: [x, y, width, height], autoPlay, controls,
//     backgroundAudio, backgroundColor}) -> the options of createView.
//   eventClass: constants() -> the codes of LOADING, READY, COMPLETE, TAP,
//     FULL_SCREEN_ENTERED and FULL_SCREEN_LEFT.
class NativeMediaPlayer : public platform::display::Container {
    Q_OBJECT
public:
    static inline const QString serviceClass = QStringLiteral("com.velqorapp.player.MediaPlayer");
    static inline const QString optionsClass = QStringLiteral("com.velqorapp.player.MediaPlayerOptions");
    static inline const QString eventClass = QStringLiteral("com.velqorapp.player.MediaPlayerEvent");

    // Dispatched by the element, bubbling: the end of the video, and full
    // screen entered and left by hand.
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString FULL_SCREEN = QStringLiteral("fullScreen");
    static inline const QString VIDEO_FRAME = QStringLiteral("videoFrame");

    static constexpr unsigned boxColor = 0x222222;
    static constexpr unsigned defaultBackground = 0xFF000000;
    static constexpr int orientationPollMs = 500;
    static constexpr int seekDelayMs = 1000;
    static constexpr int nextTestMs = 10000;
    // A test whose connection has not opened by then gives up; an empty
    // player then loads its default address.
    static constexpr int testOpenLimitMs = 5000;
    // Above this many kbit/s the first address, above the lower one the second.
    static constexpr int bestQualityAbove = 400;
    static constexpr int middleQualityAbove = 128;

    static inline bool isSupports = false;
    // With several addresses, choose by a bandwidth test.
    static inline bool checkBandWidth = true;
    static inline double appStageWidth = 0;
    static inline double appStageHeight = 0;

    // Looks the extension up; isSupports becomes its support flag.
    static void setUp();

    NativeMediaPlayer(double Width, double Height);
    ~NativeMediaPlayer() override;

    bool isFullScreen = false;

    // Throws "Add the player to the stage first" off the display.
    void playVideo(const QString& videoURL, bool autoPlay = true, bool showControlls = true,
                   bool manualControl = false, unsigned backGroundColor = defaultBackground);
    // 0: a new bandwidth test picks the quality; n: the n-th address now,
    // going on from the position it had.
    void loadVideoWithQuality(int degree);
    void changeFullScreen();
    void PlayPauseVideo(bool pause);
    void close();

    bool isOpen() const { return viewOpen_; }
    int qualityIndex() const { return index_; }
    QString currentAddress() const { return currentAddress_; }
    // The test under way or the last one, if any.
    BandwidthTester* bandwidthTester() const { return tester_.get(); }
    // The element's rectangle on the screen, in pixels.
    QRect viewPort();

    // Forgets the extension and the measured scale, as a new run would.
    static void forgetRun();

private:
    friend class PlayerViews;

    void addedToStage();
    void removedFromStage();
    void viewEvent(const QString& name);

    void startTest();
    void testOpenedInTime();
    void qualityTested();
    void chooseQuality(int index);
    void loadCurrent();
    void loadAddress(const QString& address);
    void rememberPosition();
    void seekLater();
    void cancelTimer(platform::runtime::Clock::TimerId& timer);

    void placeOnFrame();
    void resizeView(const QRect& rect);
    void fullScreenEntered();
    void fullScreenLeft();
    void pollOrientation();

    void paused();
    void resumed();

    QStringList videoQualities_;
    QString videoURL_;
    QString currentAddress_;
    qint64 view_ = 0;
    bool viewOpen_ = false;
    bool manualControl_ = false;
    int index_ = 0;
    bool indexChanged_ = true;
    bool firstLoad_ = true;
    bool automaticQuality_ = true;
    double position_ = 0;
    std::unique_ptr<BandwidthTester> tester_;
    std::optional<QRect> lastRect_;

    platform::system::Orientation lastPortrait_ = platform::system::Orientation::Default;
    platform::system::Orientation lastLandscape_ = platform::system::Orientation::RotatedRight;
    platform::system::Orientation lastDevice_ = platform::system::Orientation::Unknown;
    platform::system::Orientation lastStage_ = platform::system::Orientation::Unknown;
    bool fullScreenByHand_ = false;
    bool fullScreenByRotation_ = false;

    platform::runtime::Clock::TimerId orientationPoll_ = 0;
    platform::runtime::Clock::TimerId seekTimer_ = 0;
    platform::runtime::Clock::TimerId nextTest_ = 0;
    platform::runtime::Clock::TimerId testLimit_ = 0;
};

} // namespace nativeClasses::player
