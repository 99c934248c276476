#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

#include <QPointer>

#include <functional>

namespace contents::displayPages {
class DynamicLinks;
}
namespace tabMenu {
class TabMenuEvent;
}

namespace post::ui::pages {

// The bottom bar of two tabs, home and profile: a selection in its group
// becomes the page change to the tab's page. The tab of the page on display
// is the lit one, whatever opened the page; on any other page none is.
class Footer : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString ignoredSender = QStringLiteral("pageManager");

    // How far a page scrolled over the page area runs past its last shown
    // part: the page area's foot lies about 110 under the footer's top, and
    // the rest leaves the gap the pages keep above the footer.
    static constexpr double scrolledFootRoom = 136;

    Q_INVOKABLE Footer();
    ~Footer() override;

    // Gives the list that height, which runs to the page area's foot (or past
    // the footer's top). The footer lies over that foot: once the page stands
    // in its place, a list that runs on under the footer ends at the footer's
    // top instead, so that its last row can be seen whole; rows it shows by
    // then are shown again in the shorter area. Without the footer it keeps
    // the height.
    static void endAtTheTop(contents::displayPages::DynamicLinks& list, double height);
    // The same for a part that shows nothing of its own at that height (the
    // box a native view is laid over): it just takes the shorter height.
    static void endAtTheTop(platform::display::DisplayObject& part, double height);
    // The same for a part of that height that takes a new height its own way
    // (a web page redraws its area): resize is given the height that ends
    // at the footer's top, only when the footer covers the part's foot.
    static void endAtTheTop(platform::display::DisplayObject& part, double height,
                            std::function<void(double)> resize);

private:
    static void endAbove(const platform::display::DisplayObject& part, double height,
                         const std::function<void(double)>& resize);
    void selected(tabMenu::TabMenuEvent* event);
    void listen();
    void followPages(bool on);
    void pageShown();

    QPointer<platform::events::EventDispatcher> tabs;
    QPointer<platform::display::Stage> pages;
};

} // namespace post::ui::pages
