#pragma once

#include "LogCapture.h"
#include "platform/display/Clip.h"
#include "platform/runtime/Runtime.h"
#include "sliderMenu/SliderManager.h"
#include "support/ManualRuntime.h"

#include <QPointF>

#include <initializer_list>

// An application root on the stage with a page of 768 x 1024 and a menu clip
// of ten frames, 650 wide, standing beside the visible area at x 768.
class SliderMenuTest : public ManualRuntimeTest
{
protected:
    using Clip = platform::display::Clip;
    template <class T>
    using Ref = platform::display::Ref<T>;
    using SliderManager = sliderMenu::SliderManager;

    SliderMenuTest()
    {
        page->graphics().beginFill(0xECEFF3);
        page->graphics().drawRect(0, 0, 768, 1024);
        page->graphics().endFill();
        root->addChild(page);
        menu->graphics().beginFill(0xFFFFFF);
        menu->graphics().drawRect(0, 0, 650, 1024);
        menu->graphics().endFill();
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
    // Frames at the stage's rate, the clock moving on with them.
    void frames(int count) { clock().runFrames(count); }
    // Pointer moves `ms` apart, each to the next point.
    void moveThrough(std::initializer_list<QPointF> points, qint64 ms = 10)
    {
        for (QPointF point : points) {
            advance(ms);
            stage().pointerMove(point);
        }
    }
    // Lets a call deferred to the next turn run.
    void nextTurn() { advance(1); }
    double rootX() const { return root->x(); }

    Ref<Clip> root = platform::display::make<Clip>();
    Ref<Clip> page = platform::display::make<Clip>();
    Ref<Clip> menu = platform::display::make<Clip>();
    LogCapture log;

private:
    unsigned savedSpeed = SliderManager::animSpeed;
};
