/*
 * Prices one order and fills one text element for each cost component. setUp() picks the source,
 * either a row handed over in the page data or the order held in DataSubmitRequest, and starts the
 * pricing from it. showAmounts() overrides a hook of PricePage and walks the table of amounts(),
 * which ties the name of a child of detailMovie_mc to a field name of the reply.
 */
#include "post/ui/pages/CalcPriceUi.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/OrderSending.h"

#include <cmath>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;

PLATFORM_REGISTER_CLASS(post::ui::pages::CalcPriceUi)

const std::vector<CalcPriceUi::Amount>& CalcPriceUi::amounts()
{
    // Both columns are looked up as text at run time, so a misspelt name still compiles. The last
    // pair differs by more than the suffix: packagePrice_mc shows packingPrice.
    static const std::vector<Amount> table{
        {"OutCOT_mc", "OutCOT"},
        {"OutCustomerCommAmount_mc", "OutCustomerCommAmount"},
        {"OutCustomsAmount_mc", "OutCustomsAmount"},
        {"OutElectronicDueAmount_mc", "OutElectronicDueAmount"},
        {"OutExpressAmount_mc", "OutExpressAmount"},
        {"OutExtraTimeAmount_mc", "OutExtraTimeAmount"},
        {"OutInsuranceAmount_mc", "OutInsuranceAmount"},
        {"OutM_Bag_RegsiterAmount_mc", "OutM_Bag_RegsiterAmount"},
        {"OutNonStandard_mc", "OutNonStandard"},
        {"OutPostalCommAmount_mc", "OutPostalCommAmount"},
        {"OutPostalRent_mc", "OutPostalRent"},
        {"OutSendPlace_mc", "OutSendPlace"},
        {"OutTaxAmount_mc", "OutTaxAmount"},
        {"OutWrappingPrice_mc", "OutWrappingPrice"},
        {"OuttwoReceiptantAmount_mc", "OuttwoReceiptantAmount"},
        {"packagePrice_mc", "packingPrice"},
    };
    return table;
}

CalcPriceUi::CalcPriceUi() = default;

void CalcPriceUi::setUp(const contents::PageData& pageData)
{
    webservice::service::CalcPrice& call = newCall();
    // The stored type must be exactly Row; page data of another type, or none, falls through to
    // the wizard's order.
    if (pageData.dynamicData.metaType() == QMetaType::fromType<Row>()) {
        const Row row = pageData.dynamicData.value<Row>();
        // The row's own code and options are not the server's pricing of an order.
        loadRow(row, wholeNumberOf(row.DestinationPlaceId.toString()), Options());
    } else {
        OrderSending::loadPrice(call, *DataSubmitRequest);
    }
}

// An element the design lacks is skipped.
void CalcPriceUi::showAmounts(const Reply& reply)
{
    for (const Amount& each : amounts()) {
        auto* shown = qobject_cast<TitleText*>(detailMovie_mc->getChildByName(QString::fromLatin1(each.element)));
        if (shown == nullptr)
            continue;
        const double amount = amountOf(reply, each.field);
        // The names are compared by content, since equal literals need not share an address. An
        // infinite or NaN amount becomes 0 before it is turned into text.
        if (qstrcmp(each.element, plainAmount) == 0)
            shown->setUp(platform::data::EcmaNumber::toText(std::isfinite(amount) ? amount : 0));
        else
            showAmount(*shown, amount);
    }
}

} // namespace post::ui::pages
