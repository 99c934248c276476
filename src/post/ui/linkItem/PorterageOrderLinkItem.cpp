/*
 * Draws one offer and runs the two actions its status may allow. setUp picks the frame, then fill
 * writes the values and puts the buttons on parts of that frame. Accepting goes through
 * askToAccept, accept and accepted: a question, a request with the offer's Id, then the server's
 * message and a step to the last page. Rating sends no request here; openRating leaves the Id in
 * Contents for the rating page. Leaving the stage cancels a running acceptance.
 */
#include "post/ui/linkItem/PorterageOrderLinkItem.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PorterageRateUI.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/PricePage.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::data::EcmaNumber;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::PorterageOrderLinkItem)

namespace {
constexpr int firstLook = 1;
constexpr int secondLook = 2;
} // namespace

PorterageOrderLinkItem::PorterageOrderLinkItem() : LinkItem(true, false)
{
    stop();
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PorterageOrderLinkItem::unload));
}

void PorterageOrderLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    offer = linkData.dynamicData.value<Offer>();
    // The frame has to be chosen before fill, which looks the parts up on the frame shown. Indexes
    // 0, 1 and 2 take the second look, 3 and up the first.
    gotoAndStop(getIndex() < firstRows ? secondLook : firstLook);
    fill();
}

// The parts are looked up on the row's frame; a part the frame lacks is skipped.
void PorterageOrderLinkItem::fill()
{
    if (auto* loader = Obj::findThisClass<pages::PreLoader>(this, true))
        loader->setVisible(false);
    const auto line = [this](const char* name) { return Obj::get<TitleText>(QString::fromLatin1(name), this); };
    const auto clip = [this](const char* name) { return Obj::get<Clip>(QString::fromLatin1(name), this); };
    if (TitleText* date = line("DateTime_mc"))
        if (const auto shamsi = diagrams::calender::MyShamsi::miladiToShamsi(offer.DateTime))
            date->setUp(shamsi->showStringFormat(false), false);
    if (auto* description = Obj::get<TextParag>(QStringLiteral("Description_mc"), this))
        description->setUp(offer.Description, true, true, false, false, false, false);
    if (TitleText* price = line("FixPrice_mc"))
        pages::PricePage::showAmount(*price, offer.FixPrice);
    if (TitleText* id = line("Id_mc"))
        id->setUp(EcmaNumber::toText(offer.Id), false);
    if (TitleText* carrier = line("Porterage_mc"))
        carrier->setUp(offer.Porterage);
    if (TitleText* carrierId = line("PorterageId_mc"))
        carrierId->setUp(EcmaNumber::toText(offer.PorterageId), false);
    // Measured after the texts are in, so that any growth from them counts. The base height is
    // used because this class's height() adds rowGap, which would stretch the background and the
    // tap area 10 into the gap.
    const double drawn = LinkItem::height();
    if (Clip* back = clip("back_mc"))
        back->setHeight(drawn);
    // Frames count from 1: a Rate of 0 shows frame 1, a Rate of 3 shows frame 4.
    if (Clip* rating = clip("Rate_mc"))
        rating->gotoAndStop(offer.Rate + 1);
    // Status 0 and below can be accepted; for a higher one the tap area gets neither height nor
    // handler here.
    if (Clip* click = clip("clickItem_mc"); click && offer.Status <= acceptableStatus) {
        click->setHeight(drawn);
        Obj::setButton(click, Callback::bind(this, &PorterageOrderLinkItem::askToAccept));
    }
    if (Clip* rate = clip("userRate_mc")) {
        rate->setVisible(offer.Status == ratableStatus);
        if (offer.Status == ratableStatus)
            Obj::setButton(rate, Callback::bind(this, &PorterageOrderLinkItem::openRating));
    }
}

// Replaces the base tap, so touching the row itself opens no page; the parts wired in fill act
// instead.
void PorterageOrderLinkItem::imSelected(Event*)
{
}

double PorterageOrderLinkItem::height() const
{
    return LinkItem::height() + rowGap;
}

void PorterageOrderLinkItem::askToAccept()
{
    pages::Hints::ask(QString(), askAccept, Callback::bind(this, &PorterageOrderLinkItem::accept));
}

// A lost connection is tried again every 20 s without a word; an answer
// that cannot be read leaves the row busy.
void PorterageOrderLinkItem::accept()
{
    if (auto* loader = Obj::findThisClass<pages::PreLoader>(this, true))
        loader->setVisible(true);
    // An earlier request is cancelled before its object is replaced, so that accepting twice does
    // not leave two requests running.
    if (caller)
        caller->cansel();
    caller.reset(new webservice::service::SubmitPorterageOrder());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback([call = caller.get()] { call->reLoad(); }));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback([] {}));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &PorterageOrderLinkItem::accepted));
    caller->load(offer.Id);
}

// The answer is the server's word to the user, not a reply to check: no hub
// event, and an expired session does not sign the user out.
void PorterageOrderLinkItem::accepted()
{
    if (auto* loader = Obj::findThisClass<pages::PreLoader>(this, true))
        loader->setVisible(false);
    const auto& reply = caller->data();
    // An answer without a Result counts as refused even when ErrorId is 0 or more. With an ErrorId
    // of -1 the ErrorTitle is shown; either way the row then asks for the last page.
    const bool refused = reply.ErrorId < 0 || reply.Result.isNull();
    pages::Hints::show(refused ? reply.ErrorTitle : reply.Result);
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void PorterageOrderLinkItem::openRating()
{
    // The page data must be in Contents before the event goes out, since the link itself carries
    // only the page id and the level.
    contents::PageData rating = contents::Contents::getPage(pages::PorterageRateUI::pageId);
    rating.content = EcmaNumber::toText(offer.Id);
    contents::Contents::addSinglePageData(rating);
    contents::LinkData link;
    link.id = pages::PorterageRateUI::pageId;
    link.level = -1;
    dispatchEvent(appManager::AppEventContent(link));
}

void PorterageOrderLinkItem::unload()
{
    // caller stays null until the user confirms an acceptance, so many rows leave with nothing to
    // cancel.
    if (caller)
        caller->cansel();
}

} // namespace post::ui::linkItem
