#pragma once

#include "ScrollVQFixture.h"
#include "sliderMenu/SliderManager.h"

// An application root on the stage with a page of 768 x 1024 and a menu clip
// of ten frames, 650 wide, standing beside the visible area at x 768; the
// scrollers' settings as the scroller tests keep them.
class SliderMenuTest : public ScrollVQTest
{
protected:
    using SliderManager = sliderMenu::SliderManager;

    SliderMenuTest()
    {
        root->addChild(page);
        menu->setTotalFrames(10);
        menu->setX(768);
        root->addChild(menu);
        stage().addChild(root);
    }
    ~SliderMenuTest() override { SliderManager::animSpeed = savedSpeed; }

    // The application's menu: right, 650 wide, sliding the root, frames managed.
    void rightMenu(double fps = 30)
    {
        stage().setFrameRate(fps);
        SliderManager::setMenu(menu.get(), 650, SliderManager::RIGHT_MENU, true, true);
    }
    // Lets a call deferred to the next turn run.
    void nextTurn() { advance(1); }
    double rootX() const { return root->x(); }

    Ref<Clip> root = platform::display::make<Clip>();
    Ref<Clip> page = box(768, 1024, nullptr, 0xECEFF3);
    Ref<Clip> menu = box(650, 1024, nullptr, 0xFFFFFF);

private:
    unsigned savedSpeed = SliderManager::animSpeed;
};
