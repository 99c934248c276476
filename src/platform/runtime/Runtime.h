#pragma once

#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"

#include <functional>
#include <memory>

namespace platform::runtime {

// The running system on its one thread: the clock, the application object and
// the stage. One exists at a time; the system reaches it through current().
//
// Each frame tick the playing clips move, ENTER_FRAME goes to every listener,
// the frame scripts run, EXIT_FRAME follows and then the frame is drawn.
// Errors thrown by timers, frames and input go to the application's
// uncaught-error hook.
class Runtime {
public:
    explicit Runtime(ClockMode mode = ClockMode::Real);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that exists now, or none.
    static Runtime* current();

    Clock& clock() { return clock_; }
    Application& application() { return *application_; }
    display::Stage& stage() { return *stage_; }
    const display::Ref<display::Stage>& stageRef() const { return stage_; }

    // Real mode: starts the frame tick.
    void start();
    // One frame tick.
    void frame();
    // Called after each frame tick (the window redraws there).
    void setFrameDrawn(std::function<void()> hook) { frameDrawn_ = std::move(hook); }

    // Runs `fn`; what it throws goes to the uncaught-error hook.
    void guarded(const std::function<void()>& fn);

private:
    Clock clock_;
    std::shared_ptr<Application> application_;
    display::Ref<display::Stage> stage_;
    std::function<void()> frameDrawn_;
};

}  // namespace platform::runtime
