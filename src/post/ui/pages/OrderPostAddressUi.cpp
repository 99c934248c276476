/*
 * Supplies the office list with its appointment request and decides what a tapped branch opens.
 * The base drives the paging through makeCaller(), send() and reply(), which all work on the one
 * caller_, so makeCaller() has to run before the other two. Taps arrive as the list's page-change
 * event and end in letBranchOpen().
 */
#include "post/ui/pages/OrderPostAddressUi.h"

#include "GoogleMap.h"
#include "appManager/App.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/core/UserManager.h"

#include <cmath>

namespace post::ui::pages {

using com::velqorapp::gps::MyLocation;
using platform::events::Callback;
using webservice::type::OrderPostAddressRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::OrderPostAddressUi)

void OrderPostAddressUi::setUp(const contents::PageData& pageData)
{
    myPage = pageData;
    // Returning before the base's set-up means that a user who is not signed in gets the login
    // page and no list request is begun from here.
    if (!post::core::UserManager::isActive()) {
        appManager::App::changePage(QStringLiteral("login"), -2);
        return;
    }
    list().addEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &OrderPostAddressUi::letBranchOpen));
    OfficeListPage::setUp(pageData);
}

webservice::service::BaseCaller& OrderPostAddressUi::makeCaller()
{
    caller_.reset(new webservice::service::OrderPostAddress(true, false));
    return *caller_;
}

void OrderPostAddressUi::send(const Query& query)
{
    caller_->load(query.Skip, query.Take, query.Lat, query.Lon, query.Srch, query.state, query.city);
}

OfficeListPage::Reply OrderPostAddressUi::reply() const
{
    const auto& answer = caller_->data();
    return Reply{answer.accepted(), answer.ErrorTitle.toString()};
}

double OrderPostAddressUi::laterLatitude() const { return MyLocation::GPSLatitudeRound(); }

double OrderPostAddressUi::laterLongitude() const { return MyLocation::GPSLongitudeRound(); }

void OrderPostAddressUi::letBranchOpen(appManager::AppEventContent* event)
{
    if (event == nullptr)
        return;
    // The tap is dealt with entirely here, so the event is stopped before later listeners can act
    // on it as an ordinary page change.
    event->stopImmediatePropagation();
    const QVariant branch = event->linkData.dynamicData;
    if (!myPage.links1.isEmpty()) {
        // The link is a copy: the branch goes into it alone, and the page's own link stays as it
        // was for the next tap.
        contents::LinkData day = myPage.links1.first();
        day.dynamicData = branch;
        appManager::App::changePageByLink(day);
        return;
    }
    const auto office = branch.value<OrderPostAddressRespondResultModel>();
    // NaN compares unequal to 0, so the finite test is needed beside the zero test; a latitude of
    // 0 counts as no position.
    if (office.Latitude != 0 && std::isfinite(office.Latitude))
        GoogleMap::open(office.Latitude, office.Longitude, office.Name);
}

} // namespace post::ui::pages
