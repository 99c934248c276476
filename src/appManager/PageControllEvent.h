#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <QPointer>

namespace appManager {

// Between a page and the root: a page that holds the leave-permission, its
// release, and the notice that a page's in-animation has played. Bubbles.
class PageControllEvent : public platform::events::Event
{
public:
    static inline const QString PAGE_ANIMATION_READY = QStringLiteral("PAGE_ANIMATION_READY");
    static inline const QString PREVENT_PAGE_CHANGING = QStringLiteral("PREVENT_PAGE_CHANGING");
    static inline const QString LET_PAGE_CHANGE = QStringLiteral("LET_PAGE_CHANGE");

    explicit PageControllEvent(const QString& type, platform::events::Callback permitionReceiver = nullptr,
                               platform::display::DisplayObject* preventerPage = nullptr,
                               bool let_cashed_requested_page_activate = true)
        : Event(type, true), permitionReceiver(std::move(permitionReceiver)), preventerPage(preventerPage),
          let_cashed_requested_page_activate(let_cashed_requested_page_activate)
    {
    }

    platform::events::Callback permitionReceiver;
    QPointer<platform::display::DisplayObject> preventerPage;
    bool let_cashed_requested_page_activate;
};

} // namespace appManager
