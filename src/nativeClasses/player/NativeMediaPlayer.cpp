/*
 * Plays videos in a native view laid over a box of the display tree and picks among several
 * addresses of one video by measured bandwidth. playVideo() opens the view and either loads an
 * address or first starts a test; qualityTested() then chooses, loads and plans the next test, so
 * the two take turns while the view is open. Notices of the extension come in through PlayerViews,
 * which finds the player by view id and hands them to viewEvent(). Full screen is entered by hand
 * or by turning the device, and close() undoes all of it.
 */
#include "nativeClasses/player/NativeMediaPlayer.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "nativeClasses/ExtensionCalls.h"
#include "nativeClasses/ScreenFit.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/system/KeepAwake.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace nativeClasses::player {

using platform::data::Value;
using platform::events::Callback;
using platform::events::Event;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;
using platform::system::Orientation;
using platform::system::Orientations;

namespace {

// These names are looked up as constants of the event class, and viewEvent() compares against the
// same spelling, so a name has to change in both places.
const QStringList eventNames = {QStringLiteral("LOADING"),
                                QStringLiteral("READY"),
                                QStringLiteral("COMPLETE"),
                                QStringLiteral("TAP"),
                                QStringLiteral("FULL_SCREEN_ENTERED"),
                                QStringLiteral("FULL_SCREEN_LEFT")};

// The stage on the screen, measured again when the screen's width changes.
struct ScreenScale {
    ScreenFit fit;
    double measuredWidth = 0;
};

ScreenScale& screenScale()
{
    static ScreenScale scale;
    return scale;
}

// Relies on appStageWidth and appStageHeight, which addedToStage() fills in, so a player has to
// have been on the stage before this is called. A scale of 0 means that nothing has been measured
// yet.
const ScreenFit& measuredFit(const platform::display::Stage& stage)
{
    ScreenScale& s = screenScale();
    if (s.fit.scale == 0 || stage.fullScreenWidth() != s.measuredWidth) {
        s.fit = ScreenFit::of(QSizeF(stage.fullScreenWidth(), stage.fullScreenHeight()),
                              QSizeF(NativeMediaPlayer::appStageWidth, NativeMediaPlayer::appStageHeight));
        s.measuredWidth = stage.fullScreenWidth();
    }
    return s.fit;
}

// Whatever is not RotatedLeft gives RotatedLeft, portrait values included.
Orientation oppositeLandscape(Orientation orientation)
{
    return orientation == Orientation::RotatedLeft ? Orientation::RotatedRight : Orientation::RotatedLeft;
}

platform::runtime::Application* application()
{
    auto* runtime = platform::runtime::Runtime::current();
    return runtime ? &runtime->application() : nullptr;
}

} // namespace

// The extension's classes and the players whose views it shows, so that its
// notices reach the player of their view.
class PlayerViews {
public:
    std::shared_ptr<NativeExtension> service;
    std::shared_ptr<NativeExtension> options;
    QHash<QString, QString> codes; // event name -> the extension's status code
    // The guarded pointer turns null when a player is destroyed, so a late notice for its view
    // finds nobody instead of a dangling address.
    QHash<qint64, QPointer<NativeMediaPlayer>> players;

    static PlayerViews& get()
    {
        static PlayerViews views;
        return views;
    }

    Value ask(const QString& function, const Value::Array& arguments = {}) const
    {
        return service ? callSafely(*service, function, arguments) : Value();
    }

    // The level carries the view id as text and the code tells what happened. The code is
    // translated back into its event name by searching the values, as the table is keyed by name.
    void notice(const QString& code, const QString& level)
    {
        const QPointer<NativeMediaPlayer> player = players.value(level.toLongLong());
        if (player.isNull())
            return;
        for (auto named = codes.cbegin(); named != codes.cend(); ++named)
            if (named.value() == code)
                player->viewEvent(named.key());
    }
};

void NativeMediaPlayer::setUp()
{
    PlayerViews& views = PlayerViews::get();
    const auto service = NativeExtensions::find(serviceClass);
    const auto options = NativeExtensions::find(optionsClass);
    const auto events = NativeExtensions::find(eventClass);
    if (!service || !options || !events) {
        TamriskLogger::log("The native media player extension is not part of this application");
        isSupports = false;
        return;
    }
    // Without the constants no notice could be told from another, so their absence makes the
    // player unsupported just as a negative answer of the service does.
    auto codes = constantsOf(*events, eventNames);
    isSupports = codes && callSafely(*service, QStringLiteral("isSupported")).toBoolean();
    if (!isSupports)
        return;
    views.service = service;
    views.options = options;
    views.codes = std::move(*codes);
    // One handler serves all players and captures none of them; the player is looked up anew for
    // each notice.
    service->onStatus = [](const QString& code, const QString& level) { PlayerViews::get().notice(code, level); };
}

void NativeMediaPlayer::forgetRun()
{
    PlayerViews& views = PlayerViews::get();
    // The service may outlive this registry if someone else holds it, so its handler is taken off
    // before the reference is dropped.
    if (views.service)
        views.service->onStatus = nullptr;
    views = PlayerViews{};
    screenScale() = ScreenScale{};
    isSupports = false;
    checkBandWidth = true;
    appStageWidth = appStageHeight = 0;
}

NativeMediaPlayer::NativeMediaPlayer(double Width, double Height)
{
    if (!isSupports)
        TamriskLogger::log("The native media player is not supported on this device");
    // The fill is fully transparent, but it gives the box the bounds from which viewPort() works
    // out the native view's place.
    graphics().beginFill(boxColor, 0);
    graphics().drawRect(0, 0, Width, Height);
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &NativeMediaPlayer::addedToStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &NativeMediaPlayer::removedFromStage));
    if (stage() != nullptr)
        addedToStage();
}

NativeMediaPlayer::~NativeMediaPlayer()
{
    // Closes a view that is still open and stops the poll and the application's events, which
    // would otherwise call into a destroyed player.
    removedFromStage();
}

void NativeMediaPlayer::addedToStage()
{
    const platform::display::Stage* onStage = stage();
    if (onStage == nullptr)
        return;
    appStageWidth = onStage->stageWidth();
    appStageHeight = onStage->stageHeight();
    // Only a portrait application watches the device's turning. The test for 0 keeps a second call
    // from starting another timer whose id would replace the first.
    if (DevicePrefrence::isPortrait() && orientationPoll_ == 0)
        orientationPoll_ = platform::runtime::setInterval(Callback::bind(this, &NativeMediaPlayer::pollOrientation),
                                                          orientationPollMs);
    if (auto* app = application()) {
        app->addEventListener(Event::DEACTIVATE, Callback::bind(this, &NativeMediaPlayer::paused));
        app->addEventListener(Event::ACTIVATE, Callback::bind(this, &NativeMediaPlayer::resumed));
    }
}

void NativeMediaPlayer::removedFromStage()
{
    // The native view is not part of the display tree and would stay on the screen after its box
    // has gone.
    if (viewOpen_)
        close();
    if (orientationPoll_ != 0)
        platform::runtime::clearInterval(orientationPoll_);
    orientationPoll_ = 0;
    if (auto* app = application()) {
        app->removeEventListener(Event::DEACTIVATE, Callback::bind(this, &NativeMediaPlayer::paused));
        app->removeEventListener(Event::ACTIVATE, Callback::bind(this, &NativeMediaPlayer::resumed));
    }
}

void NativeMediaPlayer::playVideo(const QString& videoURL, bool autoPlay, bool showControlls, bool manualControl,
                                  unsigned backGroundColor)
{
    videoURL_ = videoURL;
    // One string may carry several variants of the video, best first: "a|b|c" gives the indices 0,
    // 1 and 2. An address without the separator gives a list of one, and then no bandwidth test is
    // made.
    videoQualities_ = videoURL.split(QLatin1Char('|'));
    if (stage() == nullptr)
        throw QString("Add the player to the stage first");
    const QRect port = viewPort();
    if (viewOpen_)
        close();
    platform::system::KeepAwake::set(true);
    viewOpen_ = true;
    manualControl_ = manualControl;
    firstLoad_ = true;
    indexChanged_ = true;
    automaticQuality_ = true;
    position_ = 0;
    // The view is created with this rectangle, so it counts as already sent. It is stored after
    // close(), which clears it.
    lastRect_ = port;

    PlayerViews& views = PlayerViews::get();
    const Value options = views.options ? callSafely(*views.options, QStringLiteral("build"),
                                                     {Value::Object{{"viewport", Value::Array{port.x(), port.y(),
                                                                                              port.width(),
                                                                                              port.height()}},
                                                                    {"autoPlay", autoPlay},
                                                                    {"controls", showControlls},
                                                                    {"backgroundAudio", false},
                                                                    {"backgroundColor", qint64(backGroundColor)}}})
                                        : Value();
    view_ = views.ask(QStringLiteral("createView"), {options}).toInteger();
    // Registered before anything is loaded, so that the notices of the loading find their player.
    views.players.insert(view_, this);

    // With a choice to make, nothing is loaded yet: the first load comes from qualityTested(), or
    // from testOpenedInTime() if the file cannot be reached.
    if (checkBandWidth && videoQualities_.size() > 1) {
        startTest();
    } else {
        // Without a test, a phone starts with the second variant, while a tablet or a single
        // address takes the first.
        const bool phoneWithChoices = !DevicePrefrence::isTablet() && videoQualities_.size() > 1;
        chooseQuality(phoneWithChoices ? 1 : 0);
        loadCurrent();
    }
    // Under manual control the view does not follow the box; its rectangle changes in
    // changeFullScreen().
    if (!manualControl)
        addEventListener(Event::ENTER_FRAME, Callback::bind(this, &NativeMediaPlayer::placeOnFrame));
}

// Degrees count from 1, so 2 picks the variant with index 1; 0 or less hands the choice back to
// the bandwidth test.
void NativeMediaPlayer::loadVideoWithQuality(int degree)
{
    if (!viewOpen_)
        return;
    // Read while the old video is still loaded. The READY notice of the new one leads to a seek to
    // this position.
    rememberPosition();
    cancelTimer(nextTest_);
    if (degree <= 0) {
        automaticQuality_ = true;
        startTest();
        return;
    }
    // A quality chosen by hand stays until the automatic choice is asked for again.
    automaticQuality_ = false;
    chooseQuality(degree - 1);
    loadCurrent();
}

void NativeMediaPlayer::startTest()
{
    cancelTimer(testLimit_);
    // The test downloads the variant chosen last. Replacing the tester also ends one that is still
    // running.
    tester_ = std::make_unique<BandwidthTester>(0, videoQualities_.value(index_));
    tester_->addEventListener(BandwidthTester::BAND_TESTED, Callback::bind(this, &NativeMediaPlayer::qualityTested));
    tester_->start();
    testLimit_ = platform::runtime::setTimeout(Callback::bind(this, &NativeMediaPlayer::testOpenedInTime),
                                               testOpenLimitMs);
}

// A test that cannot reach its file gives no result: a player that shows
// nothing yet plays its default address, and the next test comes as usual.
void NativeMediaPlayer::testOpenedInTime()
{
    // The timer has fired, so its id is dropped before anything else.
    testLimit_ = 0;
    if (!tester_ || tester_->connectionOpened())
        return;
    TamriskLogger::log("The bandwidth test could not reach the video");
    tester_->stop();
    tester_.reset();
    if (firstLoad_) {
        chooseQuality(!DevicePrefrence::isTablet() && videoQualities_.size() > 1 ? 1 : 0);
        loadCurrent();
    } else {
        nextTest_ = platform::runtime::setTimeout(Callback::bind(this, &NativeMediaPlayer::startTest), nextTestMs);
    }
}

void NativeMediaPlayer::qualityTested()
{
    // The test has ended by itself, so the limit on its opening no longer matters.
    cancelTimer(testLimit_);
    // The tester that is telling its result stays until the next test.
    const int speed = tester_ ? tester_->getBandwidth() : 0;
    chooseQuality(speed > bestQualityAbove ? 0 : speed > middleQualityAbove ? 1 : 2);
    // When the same variant wins again the video plays on without a reload, and only the next test
    // is planned. The position is not asked for before the first load, as nothing has played yet.
    if (firstLoad_ || indexChanged_) {
        if (!firstLoad_)
            rememberPosition();
        loadCurrent();
        // loadCurrent() has planned the next test itself; going on would plan a second one.
        return;
    }
    nextTest_ = platform::runtime::setTimeout(Callback::bind(this, &NativeMediaPlayer::startTest), nextTestMs);
}

// An index beyond the list takes its last address, so that a fast enough
// connection with fewer variants still plays something.
void NativeMediaPlayer::chooseQuality(int index)
{
    // With two addresses, index 2 becomes 1. The upper bound cannot fall below 0 here, because
    // playVideo() fills the list before a choice is made and a split gives at least one entry.
    const int chosen = std::clamp(index, 0, int(videoQualities_.size()) - 1);
    indexChanged_ = chosen != index_;
    index_ = chosen;
    currentAddress_ = videoQualities_.value(index_);
}

// Goes on testing only while the choice is automatic, so a variant picked by hand plans no further
// test.
void NativeMediaPlayer::loadCurrent()
{
    firstLoad_ = false;
    loadAddress(currentAddress_);
    if (automaticQuality_ && checkBandWidth && videoQualities_.size() > 1)
        nextTest_ = platform::runtime::setTimeout(Callback::bind(this, &NativeMediaPlayer::startTest), nextTestMs);
}

void NativeMediaPlayer::loadAddress(const QString& address)
{
    // The prefix covers https as well. Anything else is taken as a file address and handed over as
    // a path of the system.
    const QString target = address.startsWith(QLatin1String("http"))
        ? address
        : platform::files::File::fromUrl(QUrl(address)).nativePath();
    if (!PlayerViews::get().ask(QStringLiteral("load"), {Value(view_), Value(target)}).toBoolean())
        TamriskLogger::log("Could not find video.");
}

void NativeMediaPlayer::rememberPosition()
{
    position_ = PlayerViews::get().ask(QStringLiteral("position"), {Value(view_)}).toNumber();
    // An answer that is not a number would spoil the later seek, so the video then starts from its
    // beginning.
    if (std::isnan(position_))
        position_ = 0;
}

void NativeMediaPlayer::seekLater()
{
    // Several READY notices in a row end in one seek, counted from the last of them. close()
    // cancels it too, so a destroyed view is not addressed.
    cancelTimer(seekTimer_);
    seekTimer_ = platform::runtime::setTimeout(Callback([this] {
        seekTimer_ = 0;
        PlayerViews::get().ask(QStringLiteral("seek"), {Value(view_), Value(position_)});
    }), seekDelayMs);
}

// Zero stands for no timer. The id is taken by reference so that the caller's field is cleared
// along with the timer.
void NativeMediaPlayer::cancelTimer(platform::runtime::Clock::TimerId& timer)
{
    if (timer != 0)
        platform::runtime::clearTimeout(timer);
    timer = 0;
}

void NativeMediaPlayer::viewEvent(const QString& name)
{
    if (name == QLatin1String("LOADING")) {
        TamriskLogger::log("The native player is loading the video");
    } else if (name == QLatin1String("READY")) {
        seekLater();
    } else if (name == QLatin1String("COMPLETE")) {
        dispatchEvent(Event(COMPLETE, true));
    } else if (name == QLatin1String("TAP")) {
        // A tap switches full screen only under manual control. Otherwise the view switches by
        // itself and reports it, which is why the two full-screen notices below are heeded in that
        // mode alone.
        if (manualControl_)
            changeFullScreen();
    } else if (!manualControl_ && name == QLatin1String("FULL_SCREEN_ENTERED")) {
        fullScreenEntered();
    } else if (!manualControl_ && name == QLatin1String("FULL_SCREEN_LEFT")) {
        fullScreenLeft();
    }
}

QRect NativeMediaPlayer::viewPort()
{
    const platform::display::Stage* onStage = stage();
    if (onStage == nullptr)
        return {};
    return measuredFit(*onStage).toScreen(getBounds(onStage));
}

void NativeMediaPlayer::placeOnFrame()
{
    // In full screen the view no longer follows the box; a frame's update would shrink it back.
    if (!viewOpen_ || isFullScreen)
        return;
    // A native view lies above the display tree, so while the box is covered the view gets an
    // empty rectangle to clear the way.
    resizeView(Obj::isAccesibleByMouse(this) ? viewPort() : QRect(0, 0, 0, 0));
}

// The view is told only of a new rectangle.
void NativeMediaPlayer::resizeView(const QRect& rect)
{
    if (lastRect_ == rect)
        return;
    lastRect_ = rect;
    PlayerViews::get().ask(QStringLiteral("resize"),
                           {Value(view_), Value(rect.x()), Value(rect.y()), Value(rect.width()), Value(rect.height())});
}

// Full screen by hand is a matter of size here: the extension is not asked to switch, and the view
// is stretched over the page or put back on its box. The listeners get an event each way.
void NativeMediaPlayer::changeFullScreen()
{
    if (!viewOpen_)
        return;
    if (isFullScreen) {
        isFullScreen = false;
        fullScreenByHand_ = false;
        resizeView(viewPort());
        dispatchEvent(Event(VIDEO_FRAME, true));
        return;
    }
    const platform::display::Stage* onStage = stage();
    if (onStage == nullptr)
        return;
    isFullScreen = true;
    fullScreenByHand_ = true;
    dispatchEvent(Event(FULL_SCREEN, true));
    const QRectF page = contents::Contents::config().stageRect();
    const double scale = measuredFit(*onStage).scale;
    // Page units become pixels through the stage's scale: a page of 1024 by 768 at a scale of 2
    // fills 2048 by 1536.
    resizeView(QRect(0, 0, int(std::round(page.width() * scale)), int(std::round(page.height() * scale))));
}

void NativeMediaPlayer::fullScreenEntered()
{
    // Has to run before isFullScreen is set below, as it turns the stage only on the way in, not
    // on a repeated notice.
    if (DevicePrefrence::isPortrait() && !isFullScreen && !DevicePrefrence::isIOS())
        Orientations::setStage(oppositeLandscape(lastLandscape_));
    // pollOrientation() sets the rotation flag before it asks for full screen. If it is not set,
    // the user pressed the button, and turning the device upright will not end full screen.
    if (!fullScreenByRotation_)
        fullScreenByHand_ = true;
    isFullScreen = true;
}

void NativeMediaPlayer::fullScreenLeft()
{
    fullScreenByHand_ = false;
    fullScreenByRotation_ = false;
    // Puts the stage back to the last upright position the poll has seen.
    if (DevicePrefrence::isPortrait())
        Orientations::setStage(lastPortrait_);
    isFullScreen = false;
    // The view was resized without resizeView(). Forgetting the rectangle makes the next frame
    // send it even if the box has not moved.
    lastRect_.reset();
}

void NativeMediaPlayer::pollOrientation()
{
    const Orientation device = Orientations::device();
    const Orientation onStage = Orientations::stage();
    if (device == Orientation::Unknown)
        return;
    // Unchanged readings end the poll while device and stage disagree about landscape. If they
    // agree, it goes on, so that a stage turned the same way can still be corrected.
    if (device == lastDevice_ && onStage == lastStage_
        && platform::system::isLandscape(device) != platform::system::isLandscape(onStage))
        return;
    // Other positions of the device, neither upright, upside down nor landscape, leave both
    // memories as they are.
    if (device == Orientation::Default || device == Orientation::UpsideDown)
        lastPortrait_ = device;
    else if (platform::system::isLandscape(device))
        lastLandscape_ = device;

    if (viewOpen_) {
        if (isFullScreen) {
            // Turning the device upright ends the full screen that turning it began, but not one
            // entered by hand.
            if (device == Orientation::Default && !fullScreenByHand_)
                PlayerViews::get().ask(QStringLiteral("setFullScreen"), {Value(view_), Value(false)});
            // Device and stage name their landscape sides the opposite way here: a device at
            // RotatedLeft puts the stage at RotatedRight.
            if (platform::system::isLandscape(onStage) && platform::system::isLandscape(device))
                Orientations::setStage(oppositeLandscape(device));
        } else if (platform::system::isLandscape(device)) {
            // Set before the request, so that fullScreenEntered() does not take the answer for a
            // press of the button.
            fullScreenByRotation_ = true;
            PlayerViews::get().ask(QStringLiteral("setFullScreen"), {Value(view_), Value(true)});
        }
    }
    lastDevice_ = device;
    // Read again instead of reusing onStage, since the stage may have been turned just above.
    lastStage_ = Orientations::stage();
}

// Serves both the application's going to the background and PlayPauseVideo(); without an open view
// it does nothing.
void NativeMediaPlayer::paused()
{
    if (viewOpen_)
        PlayerViews::get().ask(QStringLiteral("pause"), {Value(view_)});
}

void NativeMediaPlayer::resumed()
{
    if (viewOpen_)
        PlayerViews::get().ask(QStringLiteral("play"), {Value(view_)});
}

void NativeMediaPlayer::PlayPauseVideo(bool pause)
{
    if (pause)
        paused();
    else
        resumed();
}

void NativeMediaPlayer::close()
{
    platform::system::KeepAwake::set(false);
    // The timers go before the view does, since their callbacks would ask for a view that no
    // longer exists or start a test for it.
    cancelTimer(seekTimer_);
    cancelTimer(nextTest_);
    cancelTimer(testLimit_);
    tester_.reset();
    PlayerViews& views = PlayerViews::get();
    if (viewOpen_) {
        // Full screen is left while the view still exists, and the view's id is taken out of the
        // registry only after its destruction.
        if (isFullScreen)
            views.ask(QStringLiteral("setFullScreen"), {Value(view_), Value(false)});
        views.ask(QStringLiteral("destroy"), {Value(view_)});
        views.players.remove(view_);
    }
    isFullScreen = false;
    fullScreenByHand_ = fullScreenByRotation_ = false;
    viewOpen_ = false;
    // Forgotten so that no rectangle of the old view is compared with that of the next one.
    lastRect_.reset();
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &NativeMediaPlayer::placeOnFrame));
    TamriskLogger::log("Hide the player");
}

} // namespace nativeClasses::player
