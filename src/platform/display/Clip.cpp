/*
 * Runs timelines: each track ties one child to the frames it is present on and to its keyframed
 * poses, and showing a frame adds, removes and poses the children to match. Jumps go through
 * showFrame, which also runs the frame's script, while tickAll advances the playing clips together
 * and runs their scripts between two broadcasts. A global map of raw pointers holds the playing
 * clips, so each clip has to leave it before it dies. Neither the map nor the clip counter is
 * locked.
 */
#include "platform/display/Clip.h"

#include <algorithm>

namespace platform::display {

namespace {

std::uint64_t clipCount = 0;

// The playing clips by age, the oldest first, so a clip made before its inner
// clips moves before them.
std::map<std::uint64_t, Clip*>& playingClips()
{
    static std::map<std::uint64_t, Clip*> clips;
    return clips;
}

// Maps 0 to 0 and 1 to 1 in each case; halfway, easing in gives 0.25 and easing out 0.75.
double eased(double t, Tween tween)
{
    switch (tween) {
    case Tween::EaseIn:
        return t * t;
    case Tween::EaseOut:
        return 1 - (1 - t) * (1 - t);
    default:
        return t;
    }
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

Clip::ClassBuilder& classBuilder()
{
    static Clip::ClassBuilder builder;
    return builder;
}

}  // namespace

Clip::Track& Clip::Track::key(int frame, const Pose& pose, Tween tween)
{
    Key k{frame, pose, tween};
    // Keys stay sorted by frame with one key per frame, a later one replacing the earlier; poseAt
    // needs both for its search and its division.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), frame,
                               [](const Key& a, int f) { return a.frame < f; });
    if (at != keys_.end() && at->frame == frame)
        *at = k;
    else
        keys_.insert(at, k);
    if (clip_ != nullptr) {
        clip_->applyTrack(*this);
        // A new keyframe defines the pose anew: all of it applies.
        if (isPresentOn(clip_->currentFrame_))
            clip_->applyPose(*this, *object_, true);
    }
    return *this;
}

Clip::Track& Clip::Track::presentOn(int first, int last)
{
    // Adds to the spans already there, so it can widen the track's presence but not narrow it;
    // both ends are included.
    spans_.emplace_back(first, last);
    if (clip_ != nullptr)
        clip_->applyTrack(*this);
    return *this;
}

bool Clip::Track::isPresentOn(int frame) const
{
    return std::any_of(spans_.begin(), spans_.end(),
                       [frame](const auto& s) { return frame >= s.first && frame <= s.second; });
}

std::optional<Pose> Clip::Track::poseAt(int frame) const
{
    // Without keyframes there is no pose, and the child's own position and look are left alone.
    if (keys_.empty())
        return std::nullopt;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), frame,
                                 [](int f, const Key& k) { return f < k.frame; });
    // Before the first keyframe its pose already holds; after the last one, the last pose stays.
    if (next == keys_.begin())
        return keys_.front().pose;
    const Key& k = *(next - 1);
    if (k.tween == Tween::None || next == keys_.end())
        return k.pose;
    // With keys at frames 1 and 11, frame 6 gives 5 / 10 = 0.5: an x going from 0 to 100 stands at
    // 50 untweaked by easing, at 25 when easing in.
    const double t = eased(double(frame - k.frame) / double(next->frame - k.frame), k.tween);
    const Pose& a = k.pose;
    const Pose& b = next->pose;
    // Rotation is mixed as a plain number: from 350 to 10 it passes through 180, not through 360.
    return Pose{mix(a.x, b.x, t),           mix(a.y, b.y, t),
                mix(a.scaleX, b.scaleX, t), mix(a.scaleY, b.scaleY, t),
                mix(a.rotation, b.rotation, t), mix(a.alpha, b.alpha, t)};
}

bool Clip::Track::varies(double Pose::*part) const
{
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const Key& k) { return k.pose.*part != keys_.front().pose.*part; });
}

void Clip::setClassBuilder(ClassBuilder builder)
{
    classBuilder() = std::move(builder);
}

// The order number has to be set before setPlaying, which uses it as the map key.
Clip::Clip() : order_(clipCount++), symbolName_(takeAnnouncedSymbol())
{
    setPlaying(true);
    // Runs inside the constructor, so virtual calls made by the builder reach Clip's versions and
    // not those of a derived class.
    if (builtAs() != nullptr && classBuilder())
        classBuilder()(*this, *builtAs());
}

Clip::~Clip()
{
    setPlaying(false);
}

void Clip::setPlaying(bool playing)
{
    playing_ = playing;
    // Repeating the same state is harmless: the entry is set again, or there is none to erase.
    if (playing)
        playingClips()[order_] = this;
    else
        playingClips().erase(order_);
}

QString Clip::currentLabel() const
{
    // Labels are sorted by frame, so the last match is the nearest one at or before the current
    // frame: with labels at 1 and 5, frame 7 has the one at 5.
    QString label;
    for (const FrameLabel& l : labels_)
        if (l.frame <= currentFrame_)
            label = l.name;
    return label;
}

QString Clip::currentFrameLabel() const
{
    for (const FrameLabel& l : labels_)
        if (l.frame == currentFrame_)
            return l.name;
    return {};
}

int Clip::frameOfLabel(const QString& label) const
{
    for (const FrameLabel& l : labels_)
        if (l.name == label)
            return l.frame;
    // Frames count from 1, so 0 can stand for an unknown label.
    return 0;
}

int Clip::clampFrame(int frame) const
{
    // std::clamp needs an upper bound not below 1, which setTotalFrames keeps.
    return std::clamp(frame, 1, totalFrames_);
}

void Clip::play()
{
    setPlaying(true);
}

void Clip::stop()
{
    setPlaying(false);
}

void Clip::gotoAndStop(int frame)
{
    // Set before the frame is shown, so that a frame script calling play() has the last word.
    setPlaying(false);
    showFrame(clampFrame(frame));
}

bool Clip::gotoAndStop(const QString& label)
{
    const int frame = frameOfLabel(label);
    // An unknown label changes nothing, not even whether the clip is playing.
    if (frame == 0)
        return false;
    gotoAndStop(frame);
    return true;
}

void Clip::gotoAndPlay(int frame)
{
    setPlaying(true);
    showFrame(clampFrame(frame));
}

bool Clip::gotoAndPlay(const QString& label)
{
    const int frame = frameOfLabel(label);
    if (frame == 0)
        return false;
    gotoAndPlay(frame);
    return true;
}

void Clip::nextFrame()
{
    // Stops the clip and, unlike tickAll, stays on the last frame instead of wrapping to 1.
    gotoAndStop(currentFrame_ + 1);
}

void Clip::prevFrame()
{
    gotoAndStop(currentFrame_ - 1);
}

void Clip::setTotalFrames(int frames)
{
    totalFrames_ = std::max(1, frames);
    if (currentFrame_ > totalFrames_)
        showFrame(totalFrames_);
    else
        applyContent();
}

void Clip::addFrameLabel(const QString& name, int frame)
{
    // Labels on the same frame keep the order they were added in.
    auto at = std::upper_bound(labels_.begin(), labels_.end(), frame,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    labels_.insert(at, FrameLabel{name, frame});
}

Clip::Track& Clip::place(const Ref<DisplayObject>& child, int first, int last)
{
    auto track = std::make_unique<Track>();
    track->object_ = child;
    // A last frame of 0 means the total at this moment; a later setTotalFrames does not stretch
    // the span.
    track->spans_.emplace_back(first, last == 0 ? totalFrames_ : last);
    track->clip_ = this;
    track->index_ = tracks_.size();
    tracks_.push_back(std::move(track));
    applyTrack(*tracks_.back());
    // The reference stays good while more tracks are added, since the vector holds pointers to the
    // tracks.
    return *tracks_.back();
}

void Clip::setFrameScript(int frame, events::Callback script)
{
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void Clip::showFrame(int frame)
{
    // Going to the frame already shown neither poses the children again nor reruns the script, so
    // a script may jump to its own frame without looping.
    if (frame == currentFrame_)
        return;
    currentFrame_ = frame;
    applyContent();
    runFrameScript();
}

void Clip::runFrameScript()
{
    auto it = scripts_.find(currentFrame_);
    if (it != scripts_.end()) {
        // Copied because the script may replace or remove itself through setFrameScript while it
        // runs.
        const events::Callback script = it->second;
        script(this);
    }
}

void Clip::applyContent()
{
    // Tracks are applied in the order they were placed, so the children of earlier ones are
    // settled when placeOf looks for them.
    for (const auto& track : tracks_)
        applyTrack(*track);
}

void Clip::applyTrack(const Track& track)
{
    DisplayObject* child = track.object();
    const bool present = track.isPresentOn(currentFrame_);
    // Noted before the child is added, as its parent changes then; a newly placed child gets its
    // full pose.
    const bool placed = present && child->parent() != this;
    if (placed)
        addChildAt(track.object_, placeOf(track));
    else if (!present && child->parent() == this)
        removeChild(child);
    if (present)
        applyPose(track, *child, placed);
}

// If the middle one of three tracks is absent, the third finds the first one's child, say at index
// 0, and goes in at 1. With no earlier child placed, it goes to the bottom.
int Clip::placeOf(const Track& track) const
{
    // The nearest earlier track whose child is placed, and that child found
    // from the top: while a timeline is built, it is the track just before
    // and the top child, so placing each new one takes a single look.
    for (std::size_t t = track.index_; t-- > 0;) {
        const DisplayObject* below = tracks_[t]->object();
        if (below->parent() != this)
            continue;
        for (int c = numChildren() - 1; c >= 0; --c)
            if (getChildAt(c) == below)
                return c + 1;
    }
    return 0;
}

// A part of the pose that no keyframe changes is set when the child is placed
// and left alone after, so that code may move the child on that axis: the
// stage manager anchors parts whose alpha or slide the timeline animates.
void Clip::applyPose(const Track& track, DisplayObject& child, bool placed) const
{
    const std::optional<Pose> pose = track.poseAt(currentFrame_);
    if (!pose)
        return;
    const auto apply = [&](double Pose::*part, auto setter) {
        if (placed || track.varies(part))
            (child.*setter)((*pose).*part);
    };
    apply(&Pose::x, &DisplayObject::setX);
    apply(&Pose::y, &DisplayObject::setY);
    apply(&Pose::scaleX, &DisplayObject::setScaleX);
    apply(&Pose::scaleY, &DisplayObject::setScaleY);
    apply(&Pose::rotation, &DisplayObject::setRotation);
    apply(&Pose::alpha, &DisplayObject::setAlpha);
}

void Clip::tickAll()
{
    // Collected first because moving clips can change the map, and held weakly because a clip may
    // be gone before its turn. One that starts playing meanwhile waits for the next tick.
    std::vector<std::weak_ptr<DisplayObject>> moving;
    for (const auto& [order, clip] : playingClips())
        if (clip->totalFrames_ > 1)
            moving.push_back(clip->weak_from_this());

    std::vector<std::pair<Ref<DisplayObject>, int>> moved;
    for (const auto& weak : moving) {
        Ref<DisplayObject> keep = weak.lock();
        auto* clip = static_cast<Clip*>(keep.get());
        // Passes over clips that have died or been stopped since the list was made.
        if (clip == nullptr || !clip->playing_)
            continue;
        clip->currentFrame_ = clip->currentFrame_ < clip->totalFrames_ ? clip->currentFrame_ + 1 : 1;
        clip->applyContent();
        // The strong reference keeps the clip alive through the broadcast until its script has
        // run.
        moved.emplace_back(std::move(keep), clip->currentFrame_);
    }

    // Sent once all clips have moved, so listeners see the new frames before those frames' scripts
    // run.
    events::Event enter(events::Event::ENTER_FRAME);
    events::EventDispatcher::broadcast(enter);
    // A clip that a listener has moved on has already run its new frame's script.
    for (const auto& [keep, frame] : moved)
        if (auto* clip = static_cast<Clip*>(keep.get()); clip->currentFrame_ == frame)
            clip->runFrameScript();
    events::Event exit(events::Event::EXIT_FRAME);
    events::EventDispatcher::broadcast(exit);
}

}  // namespace platform::display
