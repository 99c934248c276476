#pragma once

#include "post/ui/linkItem/EventRow.h"

namespace post::ui::linkItem {

// One delivery event of a state document, with a separator below the row.
class GetNezamVazifeLinkIteam : public EventRow
{
    Q_OBJECT
public:
    Q_INVOKABLE GetNezamVazifeLinkIteam();

    void setUp(const contents::LinkData& linkData) override;

    static constexpr double separatorGap = 20;

private:
    QPointer<platform::display::DisplayObject> lineSpce_mc;
};

} // namespace post::ui::linkItem
