#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace tabMenu {

// A tab of a group was selected. A null name selects no tab of the group;
// senderEvent is a free tag naming who sent it.
class TabMenuEvent : public platform::events::Event
{
public:
    static inline const QString SELECT = QStringLiteral("SELECT");

    explicit TabMenuEvent(const QString& type, QString group = QString(), QString name = QString(),
                          QString senderEvent = QString(), bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), group_(std::move(group)), name_(std::move(name)),
          senderEvent_(std::move(senderEvent))
    {
    }

    const QString& group() const { return group_; }
    const QString& name() const { return name_; }
    const QString& senderEvent() const { return senderEvent_; }

private:
    QString group_;
    QString name_;
    QString senderEvent_;
};

} // namespace tabMenu
