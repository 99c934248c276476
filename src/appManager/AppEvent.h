#pragma once

#include "platform/events/Event.h"

#include <QString>

#include <memory>

namespace appManager {

class AppEventContent;

// A page change and the root's start-up notices. It always bubbles, so any
// part between the sender and the root may take the change for itself.
class AppEvent : public platform::events::Event
{
public:
    static inline const QString PAGE_CHANGES = QStringLiteral("PAGE_CHANGES");
    static inline const QString APP_STARTS = QStringLiteral("APP_STARTS");
    static inline const QString HOME_IS_READY = QStringLiteral("HOME_IS_READY");
    static inline const QString MAIN_ANIM_IS_READY = QStringLiteral("MAIN_ANIM_IS_READY");

    static inline const QString home = QStringLiteral("home");
    static inline const QString developer_static_pageid = QStringLiteral("developer_static_page");
    static inline const QString refresh = QStringLiteral("ReffreshCurrentPage");
    static inline const QString idNotSet = QStringLiteral("id_not_set");

    // Without an id the id is the page type: a plain AppEvent is a change to home.
    explicit AppEvent(const QString& pageType = home, const QString& eventType = PAGE_CHANGES,
                      const QString& pageId = idNotSet, bool reload = false);

    // A plain change with the same type, event type, id and reload flag.
    AppEvent clone() const;
    // A copy that keeps the event's own class, for holding on to a change.
    virtual std::shared_ptr<AppEvent> copy() const { return std::make_shared<AppEvent>(*this); }

    static AppEventContent refreshEvent();
    static bool isRefereshEvent(const AppEvent* event);

    QString myType;
    QString myID;
    bool reload = false;
};

} // namespace appManager
