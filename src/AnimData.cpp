/*
 * Runs fades and timeline runs as jobs hung on an object's own frame events. Three static tables,
 * for fades, rewinds and forwards, hold at most one job per object, and a job's two listeners are
 * added and removed together with its entry. A job ends when its tick reaches the goal, when
 * another replaces it, or when the object leaves the stage.
 */
#include "AnimData.h"

#include "platform/events/Event.h"

#include <QHash>

#include <cmath>

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;

namespace {

// Something driven by an object's frame ticks until it ends or the object
// leaves the display.
struct FrameJob {
    Callback tick;
    Callback left;
};

using Jobs = QHash<const DisplayObject*, FrameJob>;

Jobs& fades()
{
    static Jobs jobs;
    return jobs;
}

Jobs& rewinds()
{
    static Jobs jobs;
    return jobs;
}

Jobs& forwards()
{
    static Jobs jobs;
    return jobs;
}

void stopJob(Jobs& jobs, DisplayObject* object)
{
    const auto found = jobs.find(object);
    if (found == jobs.end())
        return;
    object->removeEventListener(Event::ENTER_FRAME, found->tick);
    object->removeEventListener(Event::REMOVED_FROM_STAGE, found->left);
    jobs.erase(found);
}

void startJob(Jobs& jobs, DisplayObject* object, const std::function<void()>& tick)
{
    stopJob(jobs, object);
    // The callback keeps a reference to the table, which works because the tables are static and
    // outlive the call.
    FrameJob job{Callback(tick), Callback([&jobs, object] { stopJob(jobs, object); })};
    object->addEventListener(Event::ENTER_FRAME, job.tick);
    object->addEventListener(Event::REMOVED_FROM_STAGE, job.left);
    jobs.insert(object, job);
}

} // namespace

void AnimData::fadeIn(DisplayObject* object, const Callback& after, double step)
{
    // The sign of the step is ignored: -0.1 also fades in, by 0.1 a frame.
    fade(object, after, std::abs(step == 0 ? alphaV : step));
}

void AnimData::fadeOut(DisplayObject* object, const Callback& after, double step)
{
    fade(object, after, -std::abs(step == 0 ? alphaV : step));
}

void AnimData::fade(DisplayObject* object, const Callback& after, double signedStep)
{
    if (object == nullptr)
        return;
    startJob(fades(), object, [object, after, signedStep] {
        object->setAlpha(object->alpha() + signedStep);
        const bool rising = signedStep > 0;
        if (rising ? object->alpha() < 1 : object->alpha() > 0)
            return;
        // Steps need not land on the limit: from 0.5 by 0.2 the third tick passes 1, and the
        // opacity is set to exactly 1.
        object->setAlpha(rising ? 1 : 0);
        // The job owns this lambda: keep what is needed before dropping it.
        const Callback done = after;
        DisplayObject* faded = object;
        // The job goes before the callback runs, so a new fade started there on the same object is
        // not removed by this one.
        stopJob(fades(), object);
        if (done.arity() == 1)
            done(faded);
        else if (done)
            done();
    });
}

void AnimData::cancel(DisplayObject* object)
{
    if (object != nullptr)
        stopJob(fades(), object);
}

void AnimData::rewind(Clip* clip)
{
    if (clip == nullptr)
        return;
    // With both directions running, each frame would step the clip forth and back.
    stopJob(forwards(), clip);
    clip->stop();
    startJob(rewinds(), clip, [clip] {
        clip->prevFrame();
        if (clip->currentFrame() == 1)
            stopJob(rewinds(), clip);
    });
}

void AnimData::forward(Clip* clip)
{
    if (clip == nullptr)
        return;
    stopJob(rewinds(), clip);
    clip->stop();
    startJob(forwards(), clip, [clip] {
        clip->nextFrame();
        if (clip->currentFrame() == clip->totalFrames())
            stopJob(forwards(), clip);
    });
}
