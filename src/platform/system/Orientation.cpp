/*
 * Reports how the device is turned, from an assumed value if one is set and otherwise from the
 * primary screen at each call. The stage's orientation is only stored and read back.
 */
#include "platform/system/Orientation.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::system {

namespace {

struct State {
    std::optional<Orientation> assumedDevice;
    Orientation stage = Orientation::Default;
};

State& state()
{
    static State s;
    return s;
}

Orientation screenOrientation()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return Orientation::Unknown;
    // The angle is counted from the screen's natural position, so a landscape monitor in landscape
    // gives 0 and reads Default, and inverted landscape gives 180.
    switch (screen->angleBetween(screen->nativeOrientation(), screen->orientation())) {
    case 0:
        return Orientation::Default;
    case 90:
        return Orientation::RotatedRight;
    case 180:
        return Orientation::UpsideDown;
    case 270:
        return Orientation::RotatedLeft;
    default:
        return Orientation::Unknown;
    }
}

} // namespace

bool isLandscape(Orientation orientation)
{
    // Everything else, Unknown and the two flat positions included, counts as not landscape.
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

Orientation Orientations::device()
{
    return state().assumedDevice ? *state().assumedDevice : screenOrientation();
}

Orientation Orientations::stage()
{
    return state().stage;
}

void Orientations::setStage(Orientation orientation)
{
    state().stage = orientation;
}

void Orientations::assumeDevice(std::optional<Orientation> orientation)
{
    state().assumedDevice = orientation;
}

void Orientations::forgetRun()
{
    // A fresh State resets both values together, and a field added to it later is reset as well.
    state() = State{};
}

} // namespace platform::system
