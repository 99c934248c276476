#pragma once

#include "platform/display/Container.h"
#include "platform/events/Callback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

struct FrameLabel {
    QString name;
    int frame;
};

// Where a timeline child stands on a keyframe.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

// How a keyframe moves on to the next keyframe.
enum class Tween { None, Linear, EaseIn, EaseOut };

// A container with a timeline of frames numbered from 1. A playing clip moves
// one frame per frame tick and loops from its last frame to its first, whether
// or not it is on the display; a new clip plays. A frame past the end means
// the last frame, one below 1 the first.
//
// The timeline's content: each placed child is present on some frames (it is
// added and removed as the playhead moves, keeping its place among the placed
// children) and may have keyframes that set its pose, tweened between them.
// A frame script runs each time the playhead arrives at its frame.
class Clip : public Container {
    Q_OBJECT
public:
    // One placed child of the timeline.
    class Track {
    public:
        // The child's pose from this frame on; with a tween, moving towards the next keyframe.
        Track& key(int frame, const Pose& pose, Tween tween = Tween::None);
        // The child is also present on frames first..last.
        Track& presentOn(int first, int last);

        DisplayObject* object() const { return object_.get(); }
        bool isPresentOn(int frame) const;
        std::optional<Pose> poseAt(int frame) const;
        // Whether the keyframes give this part of the pose more than one value.
        bool varies(double Pose::*part) const;

    private:
        friend class Clip;
        struct Key {
            int frame;
            Pose pose;
            Tween tween;
        };
        Ref<DisplayObject> object_;
        std::vector<std::pair<int, int>> spans_;
        std::vector<Key> keys_;
        Clip* clip_ = nullptr;
        std::size_t index_ = 0;  // among the clip's tracks
    };

    Q_INVOKABLE Clip();
    ~Clip() override;

    // Builds a clip made as a class from what belongs to that class (its
    // symbol's timeline and parts), before the class's own constructor runs.
    // The clip's symbolName() is the symbol it was announced with, if any.
    using ClassBuilder = std::function<void(Clip& clip, const QMetaObject& madeAs)>;
    static void setClassBuilder(ClassBuilder builder);

    // The screen symbol this clip was built from, "" when none. A clip made
    // with a symbol announced (announceConstruction) starts with that name.
    const QString& symbolName() const { return symbolName_; }
    void setSymbolName(const QString& name) { symbolName_ = name; }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }

    // The labels in timeline order.
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    // The label of the current frame or the nearest one before it; "" when none.
    QString currentLabel() const;
    // The label on the current frame itself; "" when none.
    QString currentFrameLabel() const;
    // The frame of a label, 0 when there is none.
    int frameOfLabel(const QString& label) const;

    void play();
    void stop();
    void gotoAndStop(int frame);
    // False (and nothing changes) when there is no such label.
    bool gotoAndStop(const QString& label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(const QString& label);
    // One frame on or back and stop; nothing past either end.
    void nextFrame();
    void prevFrame();

    // Building the timeline.
    void setTotalFrames(int frames);
    void addFrameLabel(const QString& name, int frame);
    // Places a child on frames first..last (last 0: to the end of the timeline).
    Track& place(const Ref<DisplayObject>& child, int first = 1, int last = 0);
    void setFrameScript(int frame, events::Callback script);

    // One frame tick for the playing clips: each moves one frame, then the
    // frame events are broadcast around the frame scripts of the clips that
    // moved (ENTER_FRAME, frame scripts, EXIT_FRAME).
    static void tickAll();

private:
    // Shows a frame: moves the playhead and sets the timeline's content.
    void showFrame(int frame);
    void applyContent();
    // Adds or removes one track's child for the current frame and poses it.
    void applyTrack(const Track& track);
    // Where a track's child goes among the children: just above the child of
    // the nearest earlier track, so that placed children keep their tracks'
    // order.
    int placeOf(const Track& track) const;
    void applyPose(const Track& track, DisplayObject& child, bool placed) const;
    void runFrameScript();
    int clampFrame(int frame) const;
    void setPlaying(bool playing);

    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = false;
    std::uint64_t order_;
    std::vector<FrameLabel> labels_;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::map<int, events::Callback> scripts_;
    QString symbolName_;
};

}  // namespace platform::display
