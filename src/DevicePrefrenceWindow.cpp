// Fitting the desktop window to the screen in developer runs, and the scale
// it leaves for native views.
#include "DevicePrefrence.h"

#include "DevicePrefrenceRun.h"
#include "platform/events/Callback.h"
#include "platform/native/NativeWindow.h"
#include "platform/runtime/Runtime.h"
#include "stageManager/StageManager.h"

#include <algorithm>

using platform::events::Callback;
using platform::events::Event;
using platform::native::NativeWindow;

namespace {

// Shrinks the desktop window of a debugging run to fit the screen, keeping the stage's
// proportions. waitForWindowFitting hangs DetectApplicationSizes on the next activation; it takes
// itself off again, records the window's size and passes the new geometry to
// setNativeWindowSizeAndPositino. StageScaleFactor later compares the current size with the
// recorded one, so the recording has to come before the resize.
DevicePrefrenceRun& run() { return DevicePrefrenceRun::current(); }

// One kept Callback serves both adding and removing, so the removal names the very listener that
// was added.
const Callback& fitting()
{
    static const Callback listener = [](Event* event) { DevicePrefrence::DetectApplicationSizes(event); };
    return listener;
}

platform::runtime::Application* application()
{
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
    return runtime == nullptr ? nullptr : &runtime->application();
}

} // namespace

void waitForWindowFitting()
{
    if (auto* app = application())
        app->addEventListener(Event::ACTIVATE, fitting(), false, DevicePrefrence::windowFittingPriority);
}

void DevicePrefrence::DetectApplicationSizes(Event*)
{
    // Taken off before anything else, so that each arrangement leads to one fitting; the branch
    // below arranges another when the window is not there yet.
    if (auto* app = application())
        app->removeEventListener(Event::ACTIVATE, fitting());
    if (!isItPC() || !isDebuggingMode())
        return;
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
    if (runtime == nullptr || !NativeWindow::exists()) {
        waitForWindowFitting();
        return;
    }
    run().windowBeforeFitting = QSizeF(NativeWindow::size());
    const QSizeF stage = runtime->stage().stageSize();
    const QSizeF screen = QSizeF(NativeWindow::screenSize());
    // Each target is at most the stage's own size, so the window is never enlarged. A 1000 by 2000
    // stage on a 1920 by 1080 screen gives targets 1000 and 880, scale 0.44, and a 440 by 880
    // window at 740, 100.
    const double targetWidth = std::min(stage.width(), screen.width() - 200);
    const double targetHeight = std::min(stage.height(), screen.height() - 200);
    const double scale = std::min(targetWidth / stage.width(), targetHeight / stage.height());
    const double width = scale * stage.width();
    const double height = scale * stage.height();
    setNativeWindowSizeAndPositino(int((screen.width() - width) / 2), int((screen.height() - height) / 2),
                                   int(width), int(height));
}

void DevicePrefrence::setNativeWindowSizeAndPositino(int x, int y, int width, int height)
{
    // The window's sizes are those of its content: the title bar lies outside.
    QSize size = NativeWindow::size();
    if (width != -1)
        size.setWidth(width);
    if (height != -1)
        size.setHeight(height);
    // Untouched sizes and positions are read back from the window, so changing one value keeps its
    // partner. The stage sizes are refreshed last, when the window has its new geometry.
    if (width != -1 || height != -1)
        NativeWindow::resize(size);
    QPoint position = NativeWindow::position();
    if (x != -1)
        position.setX(x);
    if (y != -1)
        position.setY(y);
    if (x != -1 || y != -1)
        NativeWindow::move(position);
    if (stageManager::StageManager::isSatUp())
        stageManager::StageManager::controllStageSizes(nullptr, true);
}

double DevicePrefrence::StageScaleFactor()
{
    const std::optional<QSizeF>& before = run().windowBeforeFitting;
    // The empty test also keeps the divisions below from a zero side. A window fitted from 1000 by
    // 2000 to 440 by 880 gives 0.44.
    if (!isItPC() || !before || before->isEmpty() || !NativeWindow::exists())
        return 1;
    const QSizeF now = QSizeF(NativeWindow::size());
    return std::min(now.width() / before->width(), now.height() / before->height());
}
