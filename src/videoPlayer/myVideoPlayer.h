#pragma once

#include "platform/data/Value.h"
#include "platform/display/Clip.h"
#include "platform/display/VideoSurface.h"
#include "platform/events/Callback.h"
#include "platform/media/VideoStream.h"

#include <QPointer>
#include <QPointF>
#include <QString>

#include <memory>

namespace videoPlayer {

// The skinned player: a video fitted into the background area, a play and
// pause button, a sound button and a seek bar with its knob. All players
// share one stream and one surface, driven by the player made last (ME)
// through the static operations. The device stays awake while a video plays.
class myVideoPlayer : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE myVideoPlayer();
    ~myVideoPlayer() override;

    // Plays the first of the "|"-separated variants: a web address through
    // the stream, or a file inside the application's folder or its storage
    // (a path or a file: URL); anything else is logged and nothing plays.
    static void playeMyVideo(const QString& target);
    static void close();
    void setup();

    void onMetaData(const platform::data::Value& info);
    void onPlayStatus(const platform::data::Value& info);
    void onXMPData(const platform::data::Value&) {}

    // Where the address of a target resolves to; empty when it may not play.
    static QString resolve(const QString& target);

    static inline QPointer<myVideoPlayer> ME;
    static inline QPointer<platform::display::DisplayObject> backGround;
    static inline platform::display::Ref<platform::display::VideoSurface> vid;
    static inline QString vid_target;
    static inline double vid_duration = 0;
    static inline double vid_width = 0;
    static inline double vid_height = 0;
    static inline double vid_x = 0;
    static inline double vid_y = 0;
    static platform::media::VideoStream* stream();

    bool seeking = false;
    platform::display::DisplayObject* back_mc;
    platform::display::Clip* play_mc;
    platform::display::Clip* sound_mc;
    platform::display::DisplayObject* seek_line_mc;
    platform::display::DisplayObject* seek_mc;

private:
    void addedToStage();
    void removedFromStage();
    void everyFrame();
    void togglePlay();
    void toggleSound();
    void showControls(bool shown);
    void placeKnob();
    void seekToPointer();
    void pressed(platform::events::Event* event);
    void pointerAt(platform::events::Event* event);
    void streamFailed(const QString& error);
    static void dropStream();
    bool drivesTheStream() const { return ME == this; }

    QPointF pointer_;
    QPointer<platform::display::Stage> listenedStage_;
    platform::events::Callback onPointer_;
    platform::events::Callback onRelease_;
};

} // namespace videoPlayer
