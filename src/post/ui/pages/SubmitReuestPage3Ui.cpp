/*
 * Lets the user pick a truck type from a list dialog and writes the pick into the order, which the
 * gate then checks. A tap on the picture opens the list, and the picked button hands its link back
 * to be validated, stored and shown. The dialog's gaps are static values outside this page, so
 * they are swapped for the list and put back afterwards.
 */
#include "post/ui/pages/SubmitReuestPage3Ui.h"

#include "Obj.h"
#include "PopMenu2.h"
#include "contents/Contents.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuDispatcher.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"

namespace post::ui::pages {

using appManager::displayContentElemets::LightImage;
using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopMenuContenDisplay;
using popForm::PopMenuEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitReuestPage3Ui)

namespace {

constexpr double firstTruckType = 1;
constexpr double lastTruckType = 3;

} // namespace

SubmitReuestPage3Ui::SubmitReuestPage3Ui()
    : SubmitRequestPage(QStringLiteral("submitrequestPage2")),
      t1_mc(&part<TitleText>(*this, "t1_mc")),
      truck_mc(&part<LightImage>(*this, "truck_mc")),
      selectItemTxt_mc(&part<platform::display::DisplayObject>(*this, "selectItemTxt_mc"))
{
    t1_mc->setTouchChildren(false);
    t1_mc->setTouchEnabled(false);
    t1_mc->setUp(order().TrukTypeTitle);
    showPicture();
    Obj::setButton(truck_mc, Callback::bind(this, &SubmitReuestPage3Ui::openList));
    // The gate depends on the order's truck type id; checking at once lets an id stored earlier
    // count without a new pick.
    setUpGate({QStringLiteral("TrukTypeId")});
    checkGate();
}

SubmitReuestPage3Ui::~SubmitReuestPage3Ui() = default;

// The static truckPicture outlives the page, so a rebuilt page shows the last picture again
// instead of the hint.
void SubmitReuestPage3Ui::showPicture()
{
    selectItemTxt_mc->setVisible(truckPicture.isEmpty());
    if (!truckPicture.isEmpty())
        truck_mc->setUp(truckPicture, true);
}

void SubmitReuestPage3Ui::openList()
{
    // Each button carries its whole link as data, so linkPicked needs no second look at the page
    // list.
    const contents::PageData trucks = contents::Contents::getPage(listPage);
    std::vector<popForm::PopButtonEntry> buttons;
    for (const contents::LinkData& link : trucks.links1)
        buttons.emplace_back(std::make_shared<popForm::PopButtonData>(link.name, truckButtonLook, QVariant(), true,
                                                                      false, true, link.iconURL,
                                                                      QVariant::fromValue(link)));
    // The list gives the gaps back when one of its buttons closes it, or
    // when the dialog closes for any other reason.
    holdListGaps();
    Hints::selector(trucks.title, QString(""), buttons, Callback::bind(this, &SubmitReuestPage3Ui::linkPicked), {},
                    defaultButtonLook, itemLook, Callback(&SubmitReuestPage3Ui::releaseListGaps));
}

void SubmitReuestPage3Ui::linkPicked(PopMenuEvent* event)
{
    releaseListGaps();
    t1_mc->setUp(QString(""));
    const contents::LinkData link =
        event != nullptr ? event->buttonData.value<contents::LinkData>() : contents::LinkData();
    bool isNumber = false;
    const double id = link.id.toDouble(&isNumber);
    // Both ends of the range count: "1" and "3" are stored, while "4" or "abc" leaves the order
    // and the picture as they were.
    if (isNumber && id >= firstTruckType && id <= lastTruckType) {
        t1_mc->setUp(link.name);
        order().TrukTypeTitle = link.name;
        order().TrukTypeId = link.id;
        truckPicture = link.iconURL;
        showPicture();
    }
    checkGate();
}

void SubmitReuestPage3Ui::holdListGaps()
{
    // Filled only once: opening again before the release would otherwise save the list's own -1
    // and 0 as the earlier gaps.
    if (!heldGaps)
        heldGaps.emplace(PopMenuContenDisplay::ylist, PopMenuContenDisplay::contolBtnY);
    PopMenuContenDisplay::ylist = listGap;
    PopMenuContenDisplay::contolBtnY = listControlGap;
    if (popForm::PopMenuDispatcher* dialog = PopMenu2::dispatcher())
        dialog->addEventListener(PopMenuEvent::POP_CLOSED, Callback(&SubmitReuestPage3Ui::releaseListGaps));
}

// A pick, the selector's callback and POP_CLOSED can all end here for one list. The first call
// restores the gaps and empties heldGaps, so later calls change no gaps.
void SubmitReuestPage3Ui::releaseListGaps()
{
    if (popForm::PopMenuDispatcher* dialog = PopMenu2::dispatcher())
        dialog->removeEventListener(PopMenuEvent::POP_CLOSED, Callback(&SubmitReuestPage3Ui::releaseListGaps));
    if (!heldGaps)
        return;
    PopMenuContenDisplay::ylist = heldGaps->first;
    PopMenuContenDisplay::contolBtnY = heldGaps->second;
    heldGaps.reset();
}

} // namespace post::ui::pages
