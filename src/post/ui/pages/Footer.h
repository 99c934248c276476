#pragma once

#include "platform/display/Clip.h"

#include <QPointer>

namespace tabMenu {
class TabMenuEvent;
}

namespace post::ui::pages {

// The bottom bar of two tabs, home and profile: a selection in its group
// becomes the page change to the tab's page.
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

    QPointer<platform::events::EventDispatcher> tabs;
};

} // namespace post::ui::pages
