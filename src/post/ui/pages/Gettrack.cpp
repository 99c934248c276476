/*
 * Configures a LookupForm with one numeric barcode field and one request, bound to sendRequest_mc,
 * which passes the field's text, texts[0], to the load() of SingleTracking.
 */
#include "post/ui/pages/Gettrack.h"

#include "platform/runtime/ClassRegistry.h"
#include "post/webservice/service/SingleTracking.h"

namespace post::ui::pages {

using post::webservice::service::SingleTracking;

PLATFORM_REGISTER_CLASS(post::ui::pages::Gettrack)

Gettrack::Gettrack()
    : LookupForm({{{"barCode_mc", "بارکد:", "number", 24}},
                  {request<SingleTracking>("sendRequest_mc",
                                           [](SingleTracking& caller, const QStringList& texts) { caller.load(texts[0]); })},
                  ListArea::ReachesThePageBottom})
{
}

} // namespace post::ui::pages
