/*
 * Shows the late-hour notice if it applies, then replaces the shared order in either case.
 */
#include "post/ui/pages/NewOrder.h"

#include "platform/runtime/Runtime.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/Hints.h"

#include <memory>

namespace post::ui::pages {

void startNewOrder()
{
    platform::runtime::Runtime* running = platform::runtime::Runtime::current();
    // Without a current runtime there is no clock to ask, and the notice is skipped.
    if (running != nullptr && running->clock().isLateHour())
        Hints::show(QStringLiteral("باتوجه به زمان درخواست شما، یک روز به مدت تعهد زمانی تعیین شده جهت توزیع مرسوله افزوده می شود"));
    // Entries of the earlier order do not carry over.
    post::core::SubmitRequestManager::DataSubmitRequest = std::make_shared<post::core::SubmitRequestManager::Order>();
}

} // namespace post::ui::pages
