/*
 * Shows one kept order as a row that opens and closes, and ties its tick, edit and open buttons to
 * state shared through SubmitRequestManager. setUp takes the order record from the link, restores
 * the tick, fills the texts and hands the closed and open heights to the base, whose progress
 * changeing turns into frames. Ticking changes the shared selection list and then tells the list
 * page; editing makes the record the current one and asks for the wizard page by event. The record
 * is shared, not copied, so what the row writes into it is seen by its other holders.
 */
#include "post/ui/linkItem/SubmitRequestListLinkItem.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/display/Container.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/linkItem/OrderCardParts.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/OrderCaptions.h"
#include "post/ui/pages/SubmitRequestListUi.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::screens::part;
using post::core::SubmitRequestManager;
using post::ui::pages::orderCaptions::insuranceType;
using post::ui::pages::orderCaptions::serviceLine;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::SubmitRequestListLinkItem)

namespace {

constexpr int envelope = 1;
bool showsAmount(int insurance) { return insurance == 2 || insurance == 3; }

} // namespace

SubmitRequestListLinkItem::SubmitRequestListLinkItem()
    : LinkItemChangeableSize(true, false),
      selectItem(&part<pages::ChekButton>(*this, "selectItem")),
      openLinkItem_mc(&part<Clip>(*this, "openLinkItem_mc")),
      dynamicSizeLinkItem_mc(&part<Clip>(*this, "dynamicSizeLinkItem_mc")),
      editRequest_mc(&part<Clip>(part<Container>(*this, "headerLinkItem_mc"), "editRequest_mc")),
      getSize_mc(&part<DisplayObject>(part<Container>(*dynamicSizeLinkItem_mc, "ShowAndHideMovie_mc"), "getSize_mc"))
{
    // The two marks are looked up by name and may be absent, so each is tested before it is put on
    // its first frame.
    for (const QString& mark : {QStringLiteral("IsLiquid_mc"), QStringLiteral("IsBreakable_mc")})
        if (Clip* shown = clip(mark))
            shown->gotoAndStop(1);
    Obj::setButton(openLinkItem_mc, Callback::bind(this, &SubmitRequestListLinkItem::openOrClose));
    changeing(0);
}

void SubmitRequestListLinkItem::setUp(const contents::LinkData& linkData)
{
    LinkItemChangeableSize::setUp(linkData);
    order_ = linkData.dynamicData.value<OrderRef>();
    // A link without an order gets a blank record, because showTexts and ticked dereference order_
    // without a test.
    if (!order_)
        order_ = std::make_shared<SubmitRequestManager::Order>();
    Obj::setButton(editRequest_mc, Callback::bind(this, &SubmitRequestListLinkItem::edit));
    const QString id = order_->Id;
    // The tick is restored by Id from the shared list, so a row built anew for a ticked order
    // comes up ticked. The list must hold no null entries, since they are dereferenced here.
    const bool isTicked = std::any_of(SubmitRequestManager::SubmitRequestSelectList.cbegin(),
                                      SubmitRequestManager::SubmitRequestSelectList.cend(),
                                      [&id](const OrderRef& ticked) { return ticked->Id == id; });
    selectItem->setup(isTicked, Callback::bind(this, &SubmitRequestListLinkItem::ticked));
    showTexts();
    // The order of steps matters: the texts are set, then the blocks are stacked, and the open
    // height is read last, so that it fits this order's texts.
    orderCard::stackBlocks(*getSize_mc);
    // The first change only takes the two heights: the row starts closed.
    changeSize(closedHeight, getSize_mc->height());
}

void SubmitRequestListLinkItem::imSelected(Event*) {}

double SubmitRequestListLinkItem::height() const
{
    // With a base height of 170 the row reports 185, which keeps the gap to the next row.
    return LinkItemChangeableSize::height() + rowGap;
}

void SubmitRequestListLinkItem::showTexts()
{
    const SubmitRequestManager::Order& order = *order_;
    setTitle(QStringLiteral("Title_mc"), order.Title);
    setTitle(QStringLiteral("OriginName_mc"), order.SenderFirstName + u' ' + order.SenderLastName);
    setTitle(QStringLiteral("DestinationName_mc"), order.RecieverFirstName + u' ' + order.RecieverLastName);
    setTitle(QStringLiteral("SenderPostalCode_mc"), order.SenderPostalCode, false);
    setTitle(QStringLiteral("RecieverPostalCode_mc"), order.RecieverPostalCode, false);
    setTitle(QStringLiteral("SenderMobileNumber_mc"), order.SenderMobileNumber, false);
    setTitle(QStringLiteral("RecieverMobileNumber_mc"), order.RecieverMobileNumber, false);
    setTitle(QStringLiteral("OriginShortName_mc"), order.OriginShortName);
    setTitle(QStringLiteral("DestinationShortName_mc"), order.DestinationShortName);
    setTitle(QStringLiteral("Weight_mc"), order.Weight);
    setParagraph(QStringLiteral("Origin_mc"), order.Origin);
    setParagraph(QStringLiteral("Destination_mc"), order.Destination);
    setParagraph(QStringLiteral("Description_mc"), order.Description);
    // Type 1 gets the first word; every other value, an unset one included, gets the second.
    setTitle(QStringLiteral("ParcelTypeVal_mc"), order.ParcelType == envelope ? QStringLiteral("پاکت") : QStringLiteral("بسته"));
    // An empty service line leaves the text part untouched instead of blanking it. The volume and
    // the insurance type below follow the same rule.
    if (const QString service = serviceLine(order.ParcelServiceType); !service.isEmpty())
        setTitle(QStringLiteral("ParcelServiceTypeVal_mc"), service);
    if (!order.Volume.isEmpty())
        setTitle(QStringLiteral("Volume_mc"), order.Volume);
    if (const QString insurance = insuranceType(order.InsuranceType); !insurance.isEmpty())
        setTitle(QStringLiteral("InsuranceTypeVal_mc"), insurance);
    // Insurance 2 or 3 shows the amount with its caption. For any other value the amount is not
    // set and the caption is hidden.
    const bool amount = showsAmount(order.InsuranceType);
    if (amount)
        setTitle(QStringLiteral("InsurSayAmount_mc"), com::velqorapp::StringFunctions::currancyPrint(order.InsurSayAmount), false);
    if (DisplayObject* title = find(QStringLiteral("InsurSayAmountTitle_mc")))
        title->setVisible(amount);
    // Frame 2 means yes and frame 1 means no, for both marks.
    if (Clip* liquid = clip(QStringLiteral("IsLiquid_mc")))
        liquid->gotoAndStop(order.IsLiquid ? 2 : 1);
    if (Clip* breakable = clip(QStringLiteral("IsBreakable_mc")))
        breakable->gotoAndStop(order.IsBreakable ? 2 : 1);
}

void SubmitRequestListLinkItem::openOrClose()
{
    // setUp has already handed over these heights, so this call changes the size. The open height
    // is read afresh at every tap.
    changeSize(closedHeight, getSize_mc->height());
}

void SubmitRequestListLinkItem::changeing(int SizePrecent_p)
{
    // Frames count from 1 while the percentage counts from 0: 0 gives frame 1, 40 gives 41, and
    // 150 is clamped to 100 and gives 101.
    const int frame = std::clamp(SizePrecent_p, 0, 100) + 1;
    openLinkItem_mc->gotoAndStop(frame);
    dynamicSizeLinkItem_mc->gotoAndStop(frame);
    dynamicSizeLinkItem_mc->setVisible(SizePrecent_p > 0);
}

void SubmitRequestListLinkItem::ticked()
{
    QList<OrderRef>& ticks = SubmitRequestManager::SubmitRequestSelectList;
    order_->IsSelected = selectItem->status;
    // The contains test keeps a record from entering the list twice; appending at the end keeps
    // the ticking order.
    if (selectItem->status && !ticks.contains(order_))
        ticks.append(order_);
    else if (!selectItem->status)
        ticks.removeAll(order_);
    // Told last, so the page finds the list and IsSelected already up to date.
    pages::SubmitRequestListUi::onClickSelectItems();
}

void SubmitRequestListLinkItem::edit()
{
    // Set before the event goes out, because the link carries the page id and no order.
    SubmitRequestManager::DataSubmitRequest = order_;
    contents::LinkData link;
    link.id = editPageId;
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

void SubmitRequestListLinkItem::setTitle(const QString& name, const QString& text, bool shaped)
{
    // The cast yields null for a missing part and for a part of another class, so both are skipped
    // without an error.
    if (auto* field = qobject_cast<TitleText*>(find(name)))
        field->setUp(text, shaped);
}

void SubmitRequestListLinkItem::setParagraph(const QString& name, const QString& text)
{
    if (auto* field = qobject_cast<TextParag*>(find(name)))
        field->setUp(text);
}

Clip* SubmitRequestListLinkItem::clip(const QString& name) const
{
    return orderCard::partNamed<Clip>(*this, name);
}

DisplayObject* SubmitRequestListLinkItem::find(const QString& name) const
{
    return orderCard::partNamed(*this, name);
}

} // namespace post::ui::linkItem
