#pragma once

#include "post/ui/linkItem/EventRow.h"

namespace post::ui::linkItem {

// One event of a tracked postal item, with the caption of its kind.
class TrackingLinkItem2 : public EventRow
{
    Q_OBJECT
public:
    Q_INVOKABLE TrackingLinkItem2();

    void setUp(const contents::LinkData& linkData) override;

    // The caption of an event's kind; none for a kind the server has not named.
    static QString caption(double type);

private:
    QPointer<appManager::displayContentElemets::TitleText> type_mc;
};

} // namespace post::ui::linkItem
