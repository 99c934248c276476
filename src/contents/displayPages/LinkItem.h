#pragma once

#include "contents/LinkData.h"
#include "contents/displayPages/LinkItemButtons.h"
#include "platform/display/Clip.h"

#include <QPointer>

#include <limits>
#include <optional>

namespace platform::display {
class Stage;
}
namespace platform::events {
class Event;
}
namespace appManager::displayContentElemets {
class Image;
class TextParag;
class TitleText;
}

namespace contents::displayPages {

class DynamicLinks;

// A row of a list: a drawn clip that fills its picture and its title (or,
// without a title, its paragraph) from a link, opens
// the link when tapped (an address outside the application, or a page
// change that bubbles through the list), refuses the tap that ends a scroll
// inside it, and carries the sideways slide that uncovers swipe buttons.
//
// The list makes rows without arguments, so a row class fixes the two
// construction flags in its own constructor. Rows override setUp, imSelected
// and height; the list reads height after setUp to place the next row.
class LinkItem : public platform::display::Clip
{
    Q_OBJECT
public:
    using Event = platform::events::Event;

    // The flag handed to the paragraph part when a row shows its name as a paragraph.
    static inline bool alignVariabel = false;

    Q_INVOKABLE LinkItem();
    // Without mouseChildAccept the row as a whole takes every touch on it;
    // with searchForElements it finds its own picture, title and paragraph.
    explicit LinkItem(bool mouseChildAccept, bool searchForElements = true);
    ~LinkItem() override;

    virtual unsigned getIndex() const { return myIndex; }
    // Slides the row to a fraction (-1 to 1) of deltaW from where it rests,
    // at once or, with animateIt, easing there frame by frame.
    virtual void slideHorizontal(double precent = 0, double deltaW = 0, bool animateIt = false);
    // Throws "Not completed yet": rows only slide sideways.
    virtual void slideVertical(double precent, double deltaH = 0);
    // Hide the display object's setters: the first place a row is given is
    // where it rests, the last the target of its slide.
    virtual void setX(double value);
    virtual void setY(double value);
    // The list's area, for rows that size themselves to it.
    virtual void setSize(double Width, double Height);
    virtual void setIndex(unsigned index) { myIndex = index; }
    virtual void setUp(const contents::LinkData& linkData);
    virtual void imSelected(Event* event = nullptr);
    // Hides the display object's getter: the height the list steps by.
    virtual double height() const;

    // The link the row shows; the list writes it after every setUp.
    std::optional<contents::LinkData> myLinkData;

protected:
    virtual void stopClickAcceptingAfterScroll(Event* event = nullptr);
    virtual void startClckAcceptingAfterScroll(Event* event = nullptr);
    // Records the timeline frame that a slide fraction asks for.
    virtual void setAnim(double precent);
    virtual void unLoadTheAnimation(Event* event = nullptr);
    virtual void animate(Event* event = nullptr);
    virtual void animateSliding(Event* event = nullptr);
    virtual void activateClick();

    QPointer<appManager::displayContentElemets::Image> myImage;
    QPointer<appManager::displayContentElemets::TitleText> myTitle;
    QPointer<appManager::displayContentElemets::TextParag> myParag;
    double myParentWidth = 0;
    double myParentHeight = 0;
    bool animatorActivated = false;
    bool slideAnimationActivated = false;
    unsigned visibleFrame = 1;
    double frameHandler = 1;

private:
    friend class DynamicLinks;
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    // What only the list reads and writes.
    double restX() const { return X0; }
    double restY() const { return Y0; }
    LinkItemButtons* buttons() const { return myButtons; }
    void setButtons(LinkItemButtons* buttons) { myButtons = buttons; }

    void findParts();
    bool atRest() const;
    void listenForTaps();

    double X0 = unset;
    double Y0 = unset;
    double Xn = unset;
    double Yn = unset;
    unsigned myIndex = 0;
    QPointer<LinkItemButtons> myButtons;
    // The stage whose next release lets taps in again, while one is awaited.
    QPointer<platform::display::Stage> releaseStage;
};

} // namespace contents::displayPages
