#pragma once

#include "platform/display/Clip.h"

#include <limits>

namespace contents::displayElements {

// A clip of the layout that is a button to the page its instance name names
// (or, named "backButtonDispatcher", a back button). A clip with frames plays
// toward its last frame while its page is in the history and back otherwise.
class ContentNameDispatcher : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString backButtonDispatcher = QStringLiteral("backButtonDispatcher");

    Q_INVOKABLE ContentNameDispatcher();
    // A level that is a number replaces the default level; a depth above 0
    // limits how far the history is searched.
    ContentNameDispatcher(double defaultLinkLevel, unsigned maxDepthToSearchOnHistory);

protected:
    virtual void controlHistoryAgain();
    virtual void unLoad();
    virtual void animate();
    virtual void generateLink();

    int defaultLevel = 1;
    bool refresh = false;
    bool forceToActLikeBack = false;

private:
    bool isInHistory = false;
    unsigned maxDepthToSearchOnHistory = std::numeric_limits<unsigned>::max();
};

} // namespace contents::displayElements
