#pragma once

#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

namespace post::ui::pages {

// The order's care page "submitrequest7": whether the item is breakable or
// holds liquid. The boxes reach the order when the page goes, by any road.
class SubmitRequest7 : public SubmitRequestPage
{
    Q_OBJECT
public:
    Q_INVOKABLE SubmitRequest7();

    ChekButton* breakable() const { return c_2; }
    ChekButton* liquid() const { return c_4; }

private:
    void keep();

    QPointer<ChekButton> c_2;
    QPointer<ChekButton> c_4;
};

} // namespace post::ui::pages
