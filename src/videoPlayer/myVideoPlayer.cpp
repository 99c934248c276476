/*
 * Plays one video at a time through a single stream shared by all players, fitted into the area of
 * back_mc. A request enters at playeMyVideo(), which resolves the address and hands it to the
 * player in ME; setup() then replaces the stream, and onMetaData() reveals picture and controls
 * once the size is known. From then on everyFrame() either moves the knob with the playing time or
 * seeks to the pointer. The frames of the buttons hold the state: play_mc is on 1 when paused and
 * 2 when playing, sound_mc on 1 when audible and 2 when muted.
 */
#include "videoPlayer/myVideoPlayer.h"

#include "TamriskLogger.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/files/Folders.h"
#include "platform/net/WebAddress.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "platform/system/KeepAwake.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::system::KeepAwake;

namespace videoPlayer {

PLATFORM_REGISTER_CLASS(videoPlayer::myVideoPlayer)

namespace {
std::unique_ptr<platform::media::VideoStream>& sharedStream()
{
    static std::unique_ptr<platform::media::VideoStream> stream;
    return stream;
}

// Expects a canonical path and resolves the folder the same way, so links do not upset the
// comparison. The added slash keeps "/apps/player2/a.mp4" from counting as inside "/apps/player".
// A folder that does not exist gives an empty root, which is refused because a lone slash would
// match every absolute path on systems where paths start with one.
bool isInside(const QString& canonicalPath, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && canonicalPath.startsWith(root + QLatin1Char('/'));
}
} // namespace

platform::media::VideoStream* myVideoPlayer::stream() { return sharedStream().get(); }

myVideoPlayer::myVideoPlayer()
    : back_mc(&platform::screens::part<DisplayObject>(*this, "back_mc")),
      play_mc(&platform::screens::part<Clip>(*this, "play_mc")),
      sound_mc(&platform::screens::part<Clip>(*this, "sound_mc")),
      seek_line_mc(&platform::screens::part<DisplayObject>(*this, "seek_line_mc")),
      seek_mc(&platform::screens::part<DisplayObject>(*this, "seek_mc"))
{
    ME = this;
    play_mc->gotoAndStop(1);
    sound_mc->gotoAndStop(1);
    backGround = back_mc;

    // Both callbacks are kept in members so that removedFromStage() can hand back the very ones
    // that were added.
    onPointer_ = Callback::bind(this, &myVideoPlayer::pointerAt);
    onRelease_ = Callback([this] { seeking = false; });
    if (stage() != nullptr)
        addedToStage();
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &myVideoPlayer::addedToStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &myVideoPlayer::removedFromStage));

    addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &myVideoPlayer::pressed));
    showControls(false);
}

myVideoPlayer::~myVideoPlayer()
{
    removedFromStage();
    // The stream's notices come to this player: they end with it.
    if (drivesTheStream())
        dropStream();
}

// The surface was given a plain pointer to the stream, so it is detached before the stream is
// destroyed.
void myVideoPlayer::dropStream()
{
    if (vid)
        vid->attach(nullptr);
    sharedStream().reset();
}

// Reached from the constructor and from the stage event; listenedStage_ keeps a second call from
// registering again. Move and release are heard on the stage, so a drag goes on when the pointer
// leaves the player.
void myVideoPlayer::addedToStage()
{
    if (listenedStage_ || stage() == nullptr)
        return;
    listenedStage_ = stage();
    listenedStage_->addEventListener(MouseEvent::MOUSE_MOVE, onPointer_);
    listenedStage_->addEventListener(MouseEvent::MOUSE_UP, onRelease_);
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &myVideoPlayer::everyFrame));
}

void myVideoPlayer::removedFromStage()
{
    // The stream is closed but not destroyed here, so stream() still returns it until dropStream()
    // runs.
    if (drivesTheStream() && sharedStream()) {
        KeepAwake::set(false);
        sharedStream()->close();
    }
    if (listenedStage_) {
        listenedStage_->removeEventListener(MouseEvent::MOUSE_MOVE, onPointer_);
        listenedStage_->removeEventListener(MouseEvent::MOUSE_UP, onRelease_);
    }
    listenedStage_.clear();
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &myVideoPlayer::everyFrame));
}

// Gives web addresses back unchanged and turns anything else into the canonical path of an
// existing file, or an empty string. A relative "clips/a.mp4" is looked up under the application's
// folder. Links and ".." are resolved before the folder test, so a path that climbs out of the
// permitted folders is judged by where it ends.
QString myVideoPlayer::resolve(const QString& target)
{
    if (platform::net::isWebAddress(target))
        return target;
    const QUrl url(target);
    const QString path = url.isLocalFile() ? url.toLocalFile() : target;
    const QString application = platform::files::Folders::application();
    const QFileInfo file(QDir(application).absoluteFilePath(path));
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return {};
    // The data folder may be a link out of the application's folder (a build tree).
    if (isInside(canonical, application) || isInside(canonical, platform::files::Folders::data()) ||
        isInside(canonical, platform::files::Folders::storage()))
        return canonical;
    return {};
}

void myVideoPlayer::playeMyVideo(const QString& target)
{
    TamriskLogger::log("play this video : ", target);
    // Only the part before the first bar is played: "a.mp4|b" asks for "a.mp4". When nothing
    // usable is found, the method returns before setup(), so a running video is left alone.
    const QString address = resolve(target.split(QLatin1Char('|')).first());
    if (address.isEmpty()) {
        TamriskLogger::log("VIDEO IS NOT EXISTED!!");
        return;
    }
    if (!ME) {
        TamriskLogger::log("There is no video player to play in");
        return;
    }
    vid_target = address;
    ME->setup();
}

void myVideoPlayer::close()
{
    if (sharedStream())
        sharedStream()->close();
}

// Starts again from nothing for each video. The old stream goes first, then the notices and the
// surface are connected to the new one, and play() comes last so that everything is in place when
// it reports. The notices capture this player, so the stream must not outlive it.
void myVideoPlayer::setup()
{
    ME = this;
    backGround = back_mc;
    dropStream();
    KeepAwake::set(false);
    showControls(false);

    auto& stream = sharedStream();
    stream = platform::media::VideoStreams::create();
    stream->onMetaData = [this](const platform::media::VideoDescription& d) {
        onMetaData(platform::data::Value::Object{{"width", d.width}, {"height", d.height}, {"duration", d.duration}});
    };
    stream->onComplete = [this] { onPlayStatus(platform::data::Value::Object{{"code", "complete"}}); };
    stream->onError = [this](const QString& error) { streamFailed(error); };

    if (vid && vid->parent() != nullptr)
        vid->parent()->removeChild(vid.get());
    vid = platform::display::make<platform::display::VideoSurface>();
    vid->setVisible(false);
    vid->attach(stream.get());
    // One place above back_mc puts the picture over the background and below the parts that were
    // already in front of it.
    addChildAt(vid, getChildIndex(back_mc) + 1);

    if (!vid_target.isEmpty()) {
        KeepAwake::set(true);
        stream->play(vid_target);
    }
}

void myVideoPlayer::onMetaData(const platform::data::Value& info)
{
    const double width = info["width"].toNumber();
    const double height = info["height"].toNumber();
    // Written as a negation so that a size that is not a number is refused along with zero and
    // negative ones.
    if (!(width > 0) || !(height > 0))
        return;
    const double areaWidth = backGround->width();
    const double areaHeight = backGround->height();
    // The smaller ratio keeps the whole picture inside the area. A 1920 by 1080 video in a 400 by
    // 300 area gets min(0.208, 0.278), which makes it 400 by 225 with 37.5 left free above and
    // below. Small videos are enlarged by the same rule.
    const double s = std::min(areaWidth / width, areaHeight / height);
    vid_width = width * s;
    vid_height = height * s;
    vid_x = backGround->x() + (areaWidth - vid_width) / 2;
    vid_y = backGround->y() + (areaHeight - vid_height) / 2;
    vid->setWidth(vid_width);
    vid->setHeight(vid_height);
    vid->setX(vid_x);
    vid->setY(vid_y);
    vid->setVisible(true);

    vid_duration = info["duration"].toNumber();
    showControls(true);
    play_mc->gotoAndStop(2);
    sound_mc->gotoAndStop(1);
    placeKnob();
}

void myVideoPlayer::onPlayStatus(const platform::data::Value&)
{
    // At the end a playing video is toggled to paused, which also lets the screen sleep again.
    // Without the test, a notice that arrives while paused would start it again.
    if (play_mc->currentFrame() == 2)
        togglePlay();
}

void myVideoPlayer::streamFailed(const QString& error)
{
    TamriskLogger::log("The video cannot be played : ", vid_target, error);
    KeepAwake::set(false);
    showControls(false);
}

void myVideoPlayer::showControls(bool shown)
{
    for (DisplayObject* control : {seek_line_mc, seek_mc, static_cast<DisplayObject*>(play_mc),
                                   static_cast<DisplayObject*>(sound_mc)})
        control->setVisible(shown);
}

void myVideoPlayer::togglePlay()
{
    auto* stream = sharedStream().get();
    if (stream == nullptr)
        return;
    if (play_mc->currentFrame() == 1) {
        // Resuming within the last two seconds starts from the beginning: with a duration of 60,
        // time 59 rewinds and time 58 continues.
        if (stream->time() > vid_duration - 2)
            stream->seek(0);
        KeepAwake::set(true);
        stream->resume();
        play_mc->gotoAndStop(2);
    } else {
        KeepAwake::set(false);
        stream->pause();
        play_mc->gotoAndStop(1);
    }
}

void myVideoPlayer::toggleSound()
{
    auto* stream = sharedStream().get();
    if (stream == nullptr)
        return;
    if (sound_mc->currentFrame() == 1) {
        // Muting changes only the volume, so the video keeps running.
        stream->setVolume(0);
        sound_mc->gotoAndStop(2);
    } else {
        stream->setVolume(1);
        sound_mc->gotoAndStop(1);
    }
}

// The parts are drawn shapes as often as clips: a press goes to the topmost
// control under it.
void myVideoPlayer::pressed(Event* event)
{
    const auto* mouse = dynamic_cast<MouseEvent*>(event);
    if (mouse == nullptr)
        return;
    const QPointF at = mouse->stagePoint();
    // Hidden controls do not take presses. back_mc is not among the parts showControls() hides.
    const auto hits = [at](const DisplayObject* part) { return part->visible() && part->hitTestPoint(at, true); };
    if (hits(seek_mc) || hits(seek_line_mc)) {
        seeking = true;
        // Taking the press point at once lets the next frame seek there even if the pointer does
        // not move.
        pointer_ = at;
    } else if (hits(play_mc) || hits(back_mc)) {
        togglePlay();
    } else if (hits(sound_mc)) {
        toggleSound();
    }
}

// Only records the position; everyFrame() does the seeking, so several moves within one frame
// cause at most one seek.
void myVideoPlayer::pointerAt(Event* event)
{
    if (const auto* mouse = dynamic_cast<MouseEvent*>(event))
        pointer_ = mouse->stagePoint();
}

void myVideoPlayer::everyFrame()
{
    if (!sharedStream())
        return;
    // The knob is not placed from the playing time during a drag, as that would pull it away from
    // the pointer.
    if (seeking)
        seekToPointer();
    else
        placeKnob();
}

// Moves the knob to the pointer, held within the line, and turns its place into a time. With the
// line starting at 20, a length of 200 and a duration of 60, a pointer at 125 gives 31.5 and seeks
// to 31.
void myVideoPlayer::seekToPointer()
{
    const double x = globalToLocal(pointer_).x();
    if (seek_mc->x() == x)
        return;
    const double start = seek_line_mc->x();
    const double length = seek_line_mc->width();
    seek_mc->setX(std::clamp(x, start, start + length));
    if (length <= 0 || vid_duration <= 0)
        return;
    // The target stays at least one second before the end: the far end of a 60 second video gives
    // 59. For durations under one second that limit is negative, and the next line raises it to 0.
    const double time = std::min((seek_mc->x() - start) / length * vid_duration, vid_duration - 1);
    sharedStream()->seek(std::floor(std::max(0.0, time)));
}

void myVideoPlayer::placeKnob()
{
    if (!sharedStream() || vid_duration <= 0)
        return;
    // The reverse of the sum in seekToPointer(): on a line from 20 with length 200, time 15 of 60
    // puts the knob at 70.
    seek_mc->setX(seek_line_mc->x() + seek_line_mc->width() * sharedStream()->time() / vid_duration);
}

} // namespace videoPlayer
