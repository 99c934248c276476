/*
 * Requests a price for the form's model and turns the reply into a total and a list of component
 * rows. setUp() stores the flags and the model and loads a CalcPrice call; its result events lead
 * to result(), which fills the list through rows() and then calls showTotal(). Flags and
 * components() are matched purely by position, so the form and the table must agree on the order.
 * Failures leave through goBack(), and unload() undoes the listening and cancels the call when the
 * page leaves the stage.
 */
#include "post/ui/pages/CalcPriceUiMisKhedmat.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/ui/linkItem/CalcPriceUiMisKhedmatLinkItesm.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

#include <QMetaProperty>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using contents::displayPages::DynamicLinks;
using platform::data::EcmaNumber;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using restPymService::RestPymEvent;
using webservice::type::CalcPriceRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::CalcPriceUiMisKhedmat)

namespace {

const QString trueFlag = QStringLiteral("true");
// Frame 1 is where the constructor parks the closed details, so the opening starts one frame
// later.
constexpr int detailsOpeningFrame = 2;

// A text that should hold a whole number, as the price operation takes it: 0 when it holds none.
int wholeNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Reads the field by name through Qt's meta-object, so it must be a declared property of the reply
// type. An unknown name gives an invalid property, which reads as 0 rather than failing.
double amountOf(const CalcPriceRespondResultModel& reply, const char* field)
{
    const QMetaObject& meta = CalcPriceRespondResultModel::staticMetaObject;
    return meta.property(meta.indexOfProperty(field)).readOnGadget(&reply).toDouble();
}

} // namespace

const std::vector<CalcPriceUiMisKhedmat::Component>& CalcPriceUiMisKhedmat::components()
{
    // The position of an entry is its flag's position in the form's comma-separated list, so
    // entries must not be sorted, removed or inserted alone. The entry with the empty field, at
    // index 12, makes no row but keeps its place, so that OutCOT still answers to flag 13.
    static const std::vector<Component> table{
        {"OutPostalRent", "کرایه پستی"},
        {"OutNonStandard", "مبلغ غیر استاندارد"},
        {"OutSendPlace", "حق مقر"},
        {"OuttwoReceiptantAmount", "آگهی تحویل"},
        {"OutExtraTimeAmount", "حق شیفت"},
        {"OutElectronicDueAmount", "مبلغ شناسه الکترونیک"},
        {"OutCustomerCommAmount", "حق السهم طرف قرارداد"},
        {"OutInsuranceAmount", "مبلغ بیمه"},
        {"OutPostalCommAmount", "حق السهم پست"},
        {"OutTaxAmount", "مالیات بر ارزش افزوده"},
        {"OutWrappingPrice", "هزینه لفاف"},
        {"packingPrice", "هزینه بسته بندی"},
        {"", "tls"},
        {"OutCOT", "کرایه در مقصد"},
        {"OutCustomsAmount", "هزینه گمرک"},
        {"OutExpressAmount", "هزینه اکسپرس"},
        {"OutM_Bag_RegsiterAmount", "حق ثبت کیسه M"},
    };
    return table;
}

// The list is searched for inside detailMovie_mc, which therefore has to stay declared before list
// in the class: members are initialised in declaration order.
CalcPriceUiMisKhedmat::CalcPriceUiMisKhedmat()
    : loader(&partOfClass<PreLoader>(*this)),
      OutTotalAmount_mc(&part<TitleText>(*this, "OutTotalAmount_mc")),
      details_mc(&part<Clip>(*this, "details_mc")),
      detailMovie_mc(&part<Clip>(*this, "detailMovie_mc")),
      list(&partOfClass<DynamicLinks>(*detailMovie_mc))
{
    detailMovie_mc->gotoAndStop(1);
    // Once open, the details stay open.
    detailMovie_mc->setFrameScript(detailMovie_mc->totalFrames(), [movie = detailMovie_mc] {
        if (movie)
            movie->stop();
    });
    if (eventDispacher)
        eventDispacher->addEventListener(core::EventManager::ERROR,
                                         Callback::bind(this, &CalcPriceUiMisKhedmat::showError));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &CalcPriceUiMisKhedmat::unload));
    const QRectF delta = stageManager::StageManager::stageDelta();
    new ScrollVQ(this, QRectF(0, 0, pageWidth, visibleHeight + delta.height()), QRectF(0, 0, pageWidth, height()));
}

void CalcPriceUiMisKhedmat::setUp(const contents::PageData& pageData)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    list->setHeight(list->height() + delta.height());
    list->setWidth(list->width() + delta.width());
    // An empty text gives an empty list here, whereas split() would give one empty entry. Either
    // way no component is allowed and the details stay without rows.
    flags = pageData.content.isEmpty() ? QStringList() : pageData.content.split(QLatin1Char(','));
    if (pageData.dynamicData.metaType() == QMetaType::fromType<Model>())
        model = pageData.dynamicData.value<Model>();

    // The previous call is cancelled while its object still exists, before reset() replaces it. On
    // the first setUp() caller is still empty.
    cancelServic(caller.get());
    caller.reset(new webservice::service::CalcPrice());
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &CalcPriceUiMisKhedmat::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &CalcPriceUiMisKhedmat::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &CalcPriceUiMisKhedmat::result));
    // Both result events share one handler, so result() must be able to run again for the same
    // call; it rebuilds the rows from the current reply each time.
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &CalcPriceUiMisKhedmat::result));
    if (!model)
        return;
    const Model& m = *model;
    // An insurance type of 0 or below is sent as 1. The place ids go through wholeNumberOf(), so
    // one that is no whole number is sent as 0.
    caller->load(m.Lafaf, m.DestinationCode, m.InsuranceType > 0 ? m.InsuranceType : 1, m.NonStandardPackage,
                 m.ParcelServiceType, m.ParcelType, m.Weight, wholeNumberOf(m.OriginPlaceId), m.OriginStateId,
                 wholeNumberOf(m.DestinationPlaceId.toString()), m.DestinationStateId,
                 EcmaNumber::fromText(m.InsurSayAmount), EcmaNumber::fromText(m.RecieverPostalCode),
                 EcmaNumber::fromText(m.SenderPostalCode), m.SendPlaceType, m.Tls, m.ServiceTable, m.IsCOT,
                 m.ElectronicTwoReceiptant, m.SmsService, m.TwoReceiptant, m.IsBulkConsign, m.IsExpress,
                 m.ElectronicDue, m.ExtraTime);
}

void CalcPriceUiMisKhedmat::result()
{
    loader->setVisible(false);
    // This check has to come before rows() and showTotal(), because both dereference the reply's
    // Result without testing it.
    if (chekError(caller->requestedData, caller->id)) {
        goBack();
        return;
    }
    list->set_dynamicHeigh(true);
    list->setUp(rows());
    showTotal();
}

contents::PageData CalcPriceUiMisKhedmat::rows() const
{
    const CalcPriceRespondResultModel& reply = *caller->data().Result;
    contents::PageData shown;
    const auto& table = components();
    // With the flags "true,false,true" the rows are OutPostalRent and OutSendPlace, from indexes 0
    // and 2. A position past the end of the flags counts as not allowed, and the comparison is
    // exact, so "True" or " true" hides the component as well. An allowed component whose amount
    // is 0 still gets its row.
    for (qsizetype i = 0; i < qsizetype(table.size()); ++i) {
        if (i >= flags.size() || flags[i] != trueFlag || *table[i].field == '\0')
            continue;
        contents::LinkData row;
        row.name = QString::fromUtf8(table[i].caption);
        row.dynamicData = amountOf(reply, table[i].field);
        shown.links1 << row;
    }
    return shown;
}

void CalcPriceUiMisKhedmat::showTotal()
{
    const CalcPriceRespondResultModel& reply = *caller->data().Result;
    const QString message = reply.OutErrorMessage.toString();
    // A message from the server wins over the total: it is shown, the total is left untouched and
    // the user stays on the page with the details button working. Without a message, a total of 0
    // or less counts as no price and sends the user back before the button is set.
    if (!message.isEmpty()) {
        Hints::show(message);
    } else if (reply.OutTotalAmount > 0) {
        linkItem::CalcPriceUiMisKhedmatLinkItesm::showAmount(*OutTotalAmount_mc, reply.OutTotalAmount);
    } else {
        Hints::show(cannotCompute);
        goBack();
        return;
    }
    Obj::setButton(details_mc, Callback::bind(this, &CalcPriceUiMisKhedmat::openDetails));
}

void CalcPriceUiMisKhedmat::openDetails()
{
    detailMovie_mc->gotoAndPlay(detailsOpeningFrame);
}

void CalcPriceUiMisKhedmat::goBack()
{
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void CalcPriceUiMisKhedmat::showError(core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

void CalcPriceUiMisKhedmat::unload()
{
    if (eventDispacher)
        eventDispacher->removeEventListener(core::EventManager::ERROR,
                                            Callback::bind(this, &CalcPriceUiMisKhedmat::showError));
    // Cancelling here keeps a late reply from reaching a page that has left the stage.
    cancelServic(caller.get());
}

} // namespace post::ui::pages
