/*
 * Shows the two care boxes as the order has them and writes them back in keep when the page leaves
 * the stage, so nothing is stored while the user is still ticking.
 */
#include "post/ui/pages/SubmitRequest7.h"

#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/ChekButton.h"

namespace post::ui::pages {

using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest7)

SubmitRequest7::SubmitRequest7()
    : SubmitRequestPage(QStringLiteral("submitrequest8")),
      c_2(&part<ChekButton>(*this, "c_2")),
      c_4(&part<ChekButton>(*this, "c_4"))
{
    // No order field is required here, as both boxes may stay unticked.
    setUpGate({});
    checkGate();
    c_2->setup(order().IsBreakable);
    c_4->setup(order().IsLiquid);
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, [this] { keep(); });
}

void SubmitRequest7::keep()
{
    // The boxes or the order may already be gone when the page is removed; the order then keeps
    // its earlier values.
    if (c_2 == nullptr || c_4 == nullptr || !DataSubmitRequest)
        return;
    order().IsBreakable = c_2->status;
    order().IsLiquid = c_4->status;
    // Derived, never asked for: one ticked box is enough, so a liquid item that is not breakable
    // counts as non-standard too.
    order().NonStandardPackage = c_2->status || c_4->status;
}

} // namespace post::ui::pages
