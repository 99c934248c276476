/*
 * Lets the user choose the parcel type by tab and then asks about packing. The constructor sets up
 * the gate, listens to the tab group and reselects a stored type, so restoring and tapping both
 * arrive in tabSelected(). The flag restoring tells them apart: a restore asks nothing and leaves
 * a matching order untouched.
 */
#include "post/ui/pages/SubmitRequest1.h"

#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "tabMenu/TabMenuEvent.h"

namespace post::ui::pages {

using platform::events::Callback;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest1)

SubmitRequest1::SubmitRequest1() : SubmitRequestPage(QStringLiteral("submitrequest2"))
{
    setUpGate({QStringLiteral("ParcelType")});
    checkGate();
    listenToTabs(TabItemParcelType::GROUPNAME);
    const int stored = baseParcelType(order().ParcelType);
    restoring = stored != 0;
    // Listening began above, so this selection can reach tabSelected(). A stored base type of 2
    // selects the tab "B2"; 0 means nothing was chosen yet.
    if (restoring)
        select(TabItemParcelType::GROUPNAME, QStringLiteral("B") + QString::number(stored));
    // Cleared here as well, so that a selection that brings no event cannot make the user's first
    // tap look like a restore.
    restoring = false;
}

void SubmitRequest1::tabSelected(tabMenu::TabMenuEvent* event)
{
    if (event->group() != TabItemParcelType::GROUPNAME)
        return;
    const int chosen = valueOf(event->name());
    // A restore keeps the registered-service form the order may hold.
    if (!restoring || baseParcelType(order().ParcelType) != chosen)
        order().ParcelType = chosen;
    // The question reads the type from the order, so it must come after the assignment above.
    if (!restoring)
        askForPacking();
    restoring = false;
    checkGate();
}

void SubmitRequest1::askForPacking()
{
    // The callbacks hold the order itself and not the page, so an answer does not depend on the
    // page still existing.
    const OrderRef asked = DataSubmitRequest;
    const bool parcel = baseParcelType(asked->ParcelType) == 2;
    Hints::ask(packingQuestion, parcel ? boxPriceNote : QString(""),
               Callback([asked] {
                   // The packing status repeats the base type, 1 or 2, and the size text is
                   // emptied because a size picked earlier may belong to the other kind.
                   asked->LafafStatus = baseParcelType(asked->ParcelType);
                   asked->Volume = QString();
               }),
               nullptr, Callback([asked] {
                   asked->LafafStatus = 0;
                   asked->Volume = QString();
                   asked->Lafaf = 0;
               }));
}

} // namespace post::ui::pages
