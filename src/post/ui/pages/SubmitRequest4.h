#pragma once

#include "post/ui/pages/SubmitRequestPage.h"

namespace post::ui::pages {

// The truck order's load-type page "submitrequest4": three tabs, the load
// types "1" to "3". Its next step is the parcel order's sender and receiver page.
class SubmitRequest4 : public SubmitRequestPage
{
    Q_OBJECT
public:
    static inline const QStringList loadTabs{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};

    Q_INVOKABLE SubmitRequest4();

protected:
    void tabSelected(tabMenu::TabMenuEvent* event) override;
};

} // namespace post::ui::pages
