/*
 * Runs a swipeable slide sequence that is driven by frame tweens and one number, the current
 * slide. The constructor wires the parts at once but leaves the stored visibility and the hub
 * listener to the next turn, and the first slide to a timer. Swipes reach next() and prev(), which
 * send the neighbouring slide away and then let showSlide() bring in the current one. Closing
 * stores a flag that listen() reads at a later start, while reopening through the hub leaves that
 * flag as it is.
 */
#include "post/ui/pages/SplashScreen.h"

#include "MouseDrag.h"
#include "Obj.h"
#include "appManager/App.h"
#include "dataManager/GlobalStorage.h"
#include "platform/display/Tweener.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::display::Tweener;
using platform::display::TweenProperty;
using platform::events::Callback;
using platform::screens::part;
using post::core::EventManager;
using post::core::Manager;

PLATFORM_REGISTER_CLASS(post::ui::pages::SplashScreen)

SplashScreen::SplashScreen()
{
    // The slides move only by their tweens.
    for (int k = 1; k <= slides; ++k) {
        // Slides are numbered from 1 and the array from 0, so level1_mc sits at index 0; level(k)
        // makes the same shift when reading.
        levels[std::size_t(k - 1)] = &part<Clip>(*this, QStringLiteral("level%1_mc").arg(k));
        level(k)->gotoAndStop(hiddenFrame);
    }
    auto& circles = part<Clip>(*this, "circles_mc");
    indicator_mc = &part<DisplayObject>(circles, "indicator_mc");
    hideGuide_mc = &part<DisplayObject>(*this, "hideGuide_mc");
    Obj::setButton(hideGuide_mc, Callback::bind(this, &SplashScreen::close));
    // The screen that holds the presentation sets its part's look after this
    // constructor, and the hub is set up after the screen at start.
    platform::runtime::callNextTurn(Callback::bind(this, &SplashScreen::listen));
    // Without a running runtime there is no stage or clock, so swipes stays 0 and no first slide
    // is scheduled; the queued listen() is unaffected.
    platform::runtime::Runtime* running = platform::runtime::Runtime::current();
    if (running == nullptr)
        return;
    MouseDrag::setUp(&running->stage());
    swipes = MouseDrag::addFunctions(Callback::bind(this, &SplashScreen::next), Callback::bind(this, &SplashScreen::prev));
    QPointer<SplashScreen> self(this);
    // The timer can outlast the screen, so the callback holds a guarded pointer instead of a bare
    // this.
    running->clock().schedule(firstSlideDelayMs, 1, [self] {
        if (self != nullptr)
            self->showSlide(1);
    });
}

SplashScreen::~SplashScreen()
{
    // Zero means that no swipe functions were registered. The hub is likewise null if listen() has
    // not run yet or the dispatcher has since been destroyed.
    if (swipes != 0)
        MouseDrag::removeFunction(swipes);
    if (hub != nullptr)
        hub->removeEventListener(EventManager::SHOW_POWERPOINT, Callback::bind(this, &SplashScreen::reopen));
}

void SplashScreen::listen()
{
    const QVariant stored = GlobalStorage::load(storeKey);
    // Nothing stored counts as "show", so a first start presents the slides; only a stored false
    // hides them.
    setVisible(stored.isNull() || stored.toBool());
    hub = Manager::eventDispacher.get();
    if (hub != nullptr)
        hub->addEventListener(EventManager::SHOW_POWERPOINT, Callback::bind(this, &SplashScreen::reopen));
}

void SplashScreen::showSlide(int k)
{
    // Slide 3, for example, moves the marker to markerPositions[2], which is 77. k must lie within
    // 1 and slides, as neither array access checks it.
    Tweener::to(*indicator_mc, TweenProperty::X, markerPositions[std::size_t(k - 1)], markerSeconds);
    Tweener::to(*level(k), TweenProperty::Frame, shownFrame, slideSeconds);
    // Reaching the last slide reveals the close control, and going back does not hide it again.
    if (k == slides)
        hideGuide_mc->setVisible(true);
}

void SplashScreen::next()
{
    // From slide 1 this gives 2: level 1 runs on to frame 60 and level 2 to frame 30. On slide 5
    // the number stays, and the same tweens are merely requested again.
    if (slide < slides)
        ++slide;
    if (slide >= 2)
        Tweener::to(*level(slide - 1), TweenProperty::Frame, leftFrame, slideSeconds);
    showSlide(slide);
}

void SplashScreen::prev()
{
    // From slide 3 this gives 2: level 3 returns to frame 1, and level 2 comes back from 60 to 30.
    // On slide 1 the number stays.
    if (slide > 1)
        --slide;
    if (slide < slides)
        Tweener::to(*level(slide + 1), TweenProperty::Frame, hiddenFrame, slideSeconds);
    showSlide(slide);
}

void SplashScreen::close()
{
    // The flag is saved before the fade, so the choice is kept even if the fade never finishes.
    GlobalStorage::save(storeKey, false);
    QPointer<SplashScreen> self(this);
    Tweener::to(*this, TweenProperty::Alpha, 0, fadeSeconds, [self] {
        if (self != nullptr)
            self->setVisible(false);
        appManager::App::changePage(QStringLiteral("home"), 0);
    });
}

void SplashScreen::reopen()
{
    // A fade begun by close() may still be running and would work against the alpha set next, so
    // it is cancelled first.
    Tweener::cancel(*this, TweenProperty::Alpha);
    setAlpha(1);
    setVisible(true);
}

} // namespace post::ui::pages
