#pragma once

#include "platform/display/Clip.h"

#include <QPointer>

#include <array>

namespace post::ui::pages {

// The start presentation of five slides over the home screen: swipes move
// between them, the slides tween their frame numbers (1 not reached, 30 shown,
// 60 left behind) and a marker moves along the row of dots. It shows at each
// start until closed once, and comes back from the side menu.
class SplashScreen : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString storeKey = QStringLiteral("showSplash");
    static constexpr int slides = 5;
    static constexpr int hiddenFrame = 1;
    static constexpr int shownFrame = 30;
    static constexpr int leftFrame = 60;
    static constexpr int firstSlideDelayMs = 1000;
    static constexpr double markerSeconds = 0.25;
    static constexpr double slideSeconds = 0.75;
    static constexpr double fadeSeconds = 0.5;
    static constexpr std::array<double, slides> markerPositions{0, 40, 77, 115, 154};

    Q_INVOKABLE SplashScreen();
    ~SplashScreen() override;

    int currentSlide() const { return slide; }
    platform::display::Clip* level(int k) const { return levels[std::size_t(k - 1)]; }
    platform::display::DisplayObject* marker() const { return indicator_mc; }
    platform::display::DisplayObject* closeControl() const { return hideGuide_mc; }

    void next();
    void prev();
    void close();

private:
    void showSlide(int k);
    void reopen();
    // Shown unless closed once; listens to the hub.
    void listen();

    std::array<QPointer<platform::display::Clip>, slides> levels;
    QPointer<platform::display::DisplayObject> indicator_mc;
    QPointer<platform::display::DisplayObject> hideGuide_mc;
    QPointer<platform::events::EventDispatcher> hub;
    unsigned swipes = 0;
    int slide = 1;
};

} // namespace post::ui::pages
