/*
 * Fills a postal-box row from its link payload and keeps its taps from going further. setUp shows
 * the code as it came and puts the role number through role for the second line.
 */
#include "post/ui/linkItem/MyPostalCodeLinkItem.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/GetBarcode_ssnRespond.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::screens::part;
using post::webservice::type::GetBarcode_ssnRespondResultModelTableModel;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::MyPostalCodeLinkItem)

MyPostalCodeLinkItem::MyPostalCodeLinkItem()
    : LinkItem(false, false),
      barCode_mc(&part<TitleText>(*this, QStringLiteral("barCode_mc"))),
      desc_mc(&part<TitleText>(*this, QStringLiteral("desc_mc")))
{
}

// The number comes as a double and is compared exactly: 1 gives the sender, while 3, 1.5 or NaN
// match no case and reach the last return.
QString MyPostalCodeLinkItem::role(double ssnType)
{
    if (ssnType == 0)
        return QStringLiteral("گیرنده");
    if (ssnType == 1)
        return QStringLiteral("فرستنده");
    if (ssnType == 2)
        return QStringLiteral("فرستنده و گیرنده");
    return QString("");
}

void MyPostalCodeLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    const auto item = linkData.dynamicData.value<GetBarcode_ssnRespondResultModelTableModel>();
    barCode_mc->setUp(item.UniqueCode, true);
    desc_mc->setUp(role(item.SSNType), true);
}

// The base method is not called, so no page change starts here, and stopping the event keeps it
// from handlers further up. Called without an event, it does nothing.
void MyPostalCodeLinkItem::imSelected(Event* event)
{
    if (event != nullptr)
        event->stopPropagation();
}

} // namespace post::ui::linkItem
