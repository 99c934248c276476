#pragma once

#include "appManager/PageContainer.h"
#include "platform/display/Clip.h"

#include <QPointer>

#include <memory>

namespace appManager {

class AppEvent;


// The frames around the page area. Each frame it compares the target change
// with the current one: when they differ it plays the area out, lets the
// container build the new page 20 ms later, and then plays the area in.
class PageManager : public platform::display::Clip
{
    Q_OBJECT
public:
    static constexpr int buildDelayMs = 20;

    Q_INVOKABLE PageManager();

    // Pages with frames of their own play their own in- and out-animation.
    static void activatePageAnimation() { animateInternalPages = true; }
    static inline bool animateInternalPages = false;
    // Switches the container's swipe-back on.
    void activateSwapBack();

    // The change to show; the work happens on the following frames.
    void setUp(const AppEvent& newEvent);
    PageContainer* pageContainer() const { return pageContainer_; }
    const AppEvent& currentEvent() const { return *myCurrentEvent; }

    std::shared_ptr<AppEvent> toEvent;
    std::shared_ptr<AppEvent> myCurrentEvent;
    bool waitingToLoad = false;

private:
    bool targetDiffers() const;
    void onFrame();
    void playOut();
    void buildTarget();

    QPointer<PageContainer> pageContainer_;
};

} // namespace appManager
