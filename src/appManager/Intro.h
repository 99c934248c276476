#pragma once

#include "platform/display/Clip.h"

namespace appManager {

// The start animation: it waits at frame 1 until the root plays it and says
// "imFinished" when it reaches its last frame.
class Intro : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString EVENT_FINISHED = QStringLiteral("imFinished");

    Q_INVOKABLE Intro();

private:
    void onFrame();
};

} // namespace appManager
