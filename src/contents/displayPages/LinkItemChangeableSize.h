#pragma once

#include "contents/displayPages/LinkItem.h"

#include <limits>

namespace contents::displayPages {

// A row that opens and closes its height with a sine ease, asking its list
// to lay the rows out again on every frame of the motion. The first change
// closes (the row starts closed by its own measure), the next opens, and so
// on; a change asked for during a motion only changes the heights it eases
// between. The step per frame is given for 30 frames a second and shrinks
// on a faster stage, so a motion takes as long at any frame rate.
class LinkItemChangeableSize : public LinkItem
{
    Q_OBJECT
public:
    Q_INVOKABLE LinkItemChangeableSize();
    explicit LinkItemChangeableSize(bool mouseChildAccept, bool searchForElements = true);

    // The closed height plus the open part eased in so far, once the row has
    // started changing; before, the clip's own height.
    double height() const override;

protected:
    static constexpr double PI_2 = 1.57075;
    static constexpr double stepFrameRate = 30;

    virtual void changeSize(double height0_p, double deltaHeight_p);
    virtual void animating(Event* event = nullptr);
    virtual void animatingClose(Event* event = nullptr);
    virtual void unLoad(Event* event = nullptr);
    // Told each frame of a motion how far open the row is, in per cent.
    virtual void changeing(int SizePrecent_p);

    bool openStarus = false;
    bool startOpenning = false;
    bool effectEvent = true;
    double sinVal = 0;
    // The phase's step per frame at stepFrameRate.
    double sinSpeed = 0.15;
    double height0 = std::numeric_limits<double>::quiet_NaN();
    double deltaHeight = std::numeric_limits<double>::quiet_NaN();

private:
    void askForLayout();
    double step() const;
    // The end of a motion: the phase at its end, the list told once more.
    void finish(double phase, bool nextOpens);
};

} // namespace contents::displayPages
