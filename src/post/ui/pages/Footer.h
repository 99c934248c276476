#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

#include <QPointer>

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

    Q_INVOKABLE Footer();
    ~Footer() override;

private:
    void selected(tabMenu::TabMenuEvent* event);
    void listen();
    void followPages(bool on);
    void pageShown();

    QPointer<platform::events::EventDispatcher> tabs;
    QPointer<platform::display::Stage> pages;
};

} // namespace post::ui::pages
