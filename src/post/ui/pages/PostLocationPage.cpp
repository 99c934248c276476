/*
 * Supplies the office list page with its PostAddress call: makeCaller must run before send and
 * reply, since both use caller_ unchecked.
 */
#include "post/ui/pages/PostLocationPage.h"

#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

PLATFORM_REGISTER_CLASS(post::ui::pages::PostLocationPage)

webservice::service::BaseCaller& PostLocationPage::makeCaller()
{
    // caller_ keeps ownership; the base page gets only a reference, and a later makeCaller
    // replaces the call.
    caller_.reset(new webservice::service::PostAddress(true, false));
    return *caller_;
}

void PostLocationPage::send(const Query& query)
{
    caller_->load(query.Skip, query.Take, query.Lat, query.Lon, query.Srch, query.state, query.city);
}

OfficeListPage::Reply PostLocationPage::reply() const
{
    const auto& answer = caller_->data();
    return Reply{answer.accepted(), answer.ErrorTitle};
}

} // namespace post::ui::pages
