#pragma once

#include "platform/display/Clip.h"
#include "platform/runtime/Clock.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
}

namespace appManager::displayContentElemets {

// A label drawn in the editor that shows the running version and keeps it
// current while it is on the display: the workers may start some seconds
// after launch, and then the stand-by's mark goes away.
class VersionTracer : public platform::display::Clip
{
    Q_OBJECT
public:
    static constexpr qint64 refreshMs = 10000;
    // The version, followed by "-w" while the in-process stand-by answers for
    // the workers.
    static QString versionText();

    Q_INVOKABLE VersionTracer();
    ~VersionTracer() override;

private:
    void showVersion();
    void startRefresh();
    void stopRefresh();

    QPointer<platform::display::TextField> field;
    platform::runtime::Clock::TimerId timer = 0;
};

} // namespace appManager::displayContentElemets
