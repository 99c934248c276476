/*
 * Wires clock, application and stage together and publishes the one instance through a file-level
 * pointer. The clock drives frame, which ticks the clips before the drawn hook runs, so the hook
 * sees the finished frame. Exceptions from the clock and from guarded end in the same application
 * hook.
 */
#include "platform/runtime/Runtime.h"

#include "platform/display/Clip.h"

#include <QCoreApplication>

#include <stdexcept>

namespace platform::runtime {

namespace {
Runtime* running = nullptr;
}

Runtime::Runtime(ClockMode mode)
    : clock_(mode), application_(std::make_shared<Application>()), stage_(display::make<display::Stage>())
{
    // When this throws, the destructor does not run, so the pointer still names the first Runtime.
    if (running != nullptr)
        throw std::logic_error("only one Runtime exists at a time");
    running = this;
    clock_.setFrameRate(stage_->frameRate());
    clock_.setFrameHandler([this] { frame(); });
    clock_.setErrorHandler([this](std::exception_ptr e) { application_->reportUncaughtError(e); });
    QObject::connect(stage_.get(), &display::Stage::frameRateChanged, &clock_,
                     [this](double fps) { clock_.setFrameRate(fps); });
    if (mode == ClockMode::Real)
        QObject::connect(application_.get(), &Application::exitAccepted, &clock_,
                         [](int code) { QCoreApplication::exit(code); });
}

Runtime::~Runtime()
{
    // Cleared before the members are destroyed, so current() already gives null while the stage
    // and the application go down.
    running = nullptr;
}

Runtime* Runtime::current()
{
    return running;
}

void Runtime::start()
{
    clock_.start();
}

void Runtime::frame()
{
    display::Clip::tickAll();
    if (frameDrawn_)
        frameDrawn_();
}

void Runtime::guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (...) {
        application_->reportUncaughtError(std::current_exception());
    }
}

}  // namespace platform::runtime
