/*
 * Fills one row of office details from the record carried in the link's dynamicData. The
 * constructor finds the six text parts once, and setUp writes to each of them on every call, so a
 * row filled again keeps nothing from the record before. Names, postal code and address go in as
 * they came, while the numbers pass through showPhone, which puts a dash for what is missing.
 */
#include "post/ui/linkItem/WorkBankBaseOfficelinkItem.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <cmath>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::screens::part;
using webservice::type::WorkBankBaseOfficeRespondResult;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::WorkBankBaseOfficelinkItem)

namespace {

// A number the server left out counts as none, like 0.
bool given(double number)
{
    // The finite test is needed beside the zero test: NaN != 0 is true, so NaN would otherwise
    // count as a number.
    return std::isfinite(number) && number != 0;
}

QString decimal(double number)
{
    return platform::data::EcmaNumber::toText(number);
}

} // namespace

WorkBankBaseOfficelinkItem::WorkBankBaseOfficelinkItem()
    : LinkItem(false, false),
      OfficeName_mc(&part<TitleText>(*this, "OfficeName_mc")),
      Name_mc(&part<TitleText>(*this, "Name_mc")),
      Phone_mc(&part<TitleText>(*this, "Phone_mc")),
      MobileNumber_mc(&part<TitleText>(*this, "MobileNumber_mc")),
      Postalcode_mc(&part<TitleText>(*this, "Postalcode_mc")),
      Address_mc(&part<TextParag>(*this, "Address_mc"))
{
}

void WorkBankBaseOfficelinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    const auto office = linkData.dynamicData.value<WorkBankBaseOfficeRespondResult>();
    OfficeName_mc->setUp(office.OfficeName);
    Name_mc->setUp(office.Name);
    showPhone(office);
    Postalcode_mc->setUp(office.Postalcode, false);
    Address_mc->setUp(office.Address);
}

void WorkBankBaseOfficelinkItem::imSelected(Event*) {}

// An extension without a telephone number is not shown.
void WorkBankBaseOfficelinkItem::showPhone(const WorkBankBaseOfficeRespondResult& office)
{
    if (!given(office.Phone)) {
        Phone_mc->setUp(none, false);
        MobileNumber_mc->setUp(none, false);
        return;
    }
    // MobileNumber_mc carries the extension, not a mobile number.
    MobileNumber_mc->setUp(given(office.SubNumber) ? decimal(office.SubNumber) : none, false);
    // The prefix follows the number: Phone 123456 with PreNumber 21 reads "123456 - 21", and with
    // PreNumber 0 just "123456".
    if (given(office.PreNumber))
        Phone_mc->setUp(decimal(office.Phone) + QStringLiteral(" - ") + decimal(office.PreNumber));
    else
        Phone_mc->setUp(decimal(office.Phone), false);
}

} // namespace post::ui::linkItem
