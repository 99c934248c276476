#pragma once

#include "contents/LinkData.h"
#include "platform/display/Clip.h"

#include <optional>

namespace platform::events {
class Event;
}

namespace contents::displayPages {

// The action buttons that a row slid aside uncovers: a drawn clip whose
// buttons act on the row's link, its timeline easing toward the frame of the
// slide fraction.
class LinkItemButtons : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE LinkItemButtons();

    virtual void setUp(const contents::LinkData& linkData);
    // The frame that a slide fraction (-1 to 1) asks for.
    virtual void setAnimate(double precent);

protected:
    virtual void unLoad(platform::events::Event* event = nullptr);
    virtual void animTimeLine(platform::events::Event* event = nullptr);

    std::optional<contents::LinkData> myLinkData;
    unsigned visibleFrame = 1;

private:
    double frameHandler = 1;
};

// The frame of a timeline of `frames` frames that a slide fraction shows:
// none of it on frame 1, all of it on the last.
unsigned frameOfSlide(double precent, int frames);
// One step of the eased timeline: a quarter of the way to the frame asked for.
void easeTimeline(platform::display::Clip& clip, double& frameHandler, unsigned visibleFrame);

} // namespace contents::displayPages
