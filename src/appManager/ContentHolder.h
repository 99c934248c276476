#pragma once

#include "appManager/AppEvent.h"
#include "platform/display/Clip.h"

#include <QPointer>
#include <QString>

namespace appManager {

// The part of the page and menu containers that holds one clip made from a
// class name and plays the clip's own frames: from frame 1 to its first
// label (or, without labels, to its last frame) in, and on to its last frame
// (or back to frame 1) out. A clip of one frame and no labels has no own
// animation, and its manager's timeline plays around it.
class ContentHolder : public platform::display::Clip
{
    Q_OBJECT
public:
    bool hadSelfAnim() const { return middleFrame != 0; }
    // One step of the held clip's in- (next) or out-animation; true when done.
    bool next();
    bool prev();
    // The held clip's frames while one is held, else the holder's own.
    int contentFrames() const;
    // PAGE_ANIMATION_READY on the held clip, once per clip.
    void dispatchPageReadyEventOnceForPage();

    // One step of the area around the held clip, for the manager that holds
    // this container: the clip's own animation when it has one and the
    // manager lets clips animate themselves, else the manager's timeline.
    // Out is over at frame 1; true then.
    bool stepOut(platform::display::Clip& manager, bool ownAnimations);
    // In is over at the manager's last frame, and the clip then hears that it is ready.
    void stepIn(platform::display::Clip& manager, bool ownAnimations);

protected:
    platform::display::DisplayObject* content() const { return content_; }
    // Creates the clip of the class name and adds it; false, with the thrown
    // error given on, when the class is unknown or its construction failed.
    bool create(const QString& className, bool rethrowUnderDebugger);
    // Removes the held clip; true when one was held.
    bool drop();

    int middleFrame = 0;
    int finishFrame = 0;
    bool pageReadyDispatched = false;

private:
    platform::display::Clip* contentClip() const;

    QPointer<platform::display::DisplayObject> content_;
};

} // namespace appManager
