/*
 * Shows the shared order for review and carries out the user's choice of what happens to it. The
 * order is turned into JSON, and a caption table picks the values that become list rows.
 * Submitting and keeping for later are handed to OrderSending, which gets this page and a flag
 * that tells the two apart; cancelling is done here by restoring, resetting and then going home.
 * Much of what the wizard remembers lives in static members of other pages and in the photo file,
 * so reset has to clear those along with the order.
 */
#include "post/ui/pages/SubmitRequestUi.h"

#include "FileManager.h"
#include "Obj.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "platform/display/Container.h"
#include "popForm/Hints.h"
#include "appManager/AppEventContent.h"
#include "com/velqorapp/JSONParser.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/FormPageParts.h"
#include "post/ui/pages/OrderCaptions.h"
#include "post/ui/pages/OrderSending.h"
#include "post/ui/pages/SubmitRequest5.h"
#include "post/ui/pages/SubmitRequest6.h"
#include "post/ui/pages/SubmitRequest8.h"
#include "post/ui/pages/TabItemBarType.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/TabItemTrukType.h"
#include "post/webservice/type/SubmitRequestRespondModelTitle.h"
#include "stageManager/StageManager.h"
#include "tabMenu/TabMenuManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;
using contents::LinkData;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::screens::part;
using post::core::EventManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequestUi)

namespace {

constexpr int specialService = 3;

// A plain value of the order's JSON as the review reads it: null stays null.
QString textOf(const QJsonValue& value)
{
    // Whatever is not a string, number or boolean, a missing key included, falls through to the
    // null string. The rows function depends on the difference between null and empty.
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return platform::data::EcmaNumber::toText(value.toDouble());
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString();
    }
}

QString shownValue(const QString& name, const QJsonValue& value, const QString& text)
{
    if (name == u"ParcelType")
        return orderCaptions::parcelType(value.toInt());
    if (name == u"ParcelServiceType") {
        const int service = value.toInt();
        // Only this service has a time to show, so the text kept in SubmitRequest6 follows its
        // caption in brackets.
        if (service == specialService)
            return orderCaptions::serviceLine(service) + u'(' + SubmitRequest6::Zaman + u')';
        return orderCaptions::serviceLine(service);
    }
    if (name == u"InsuranceType")
        return orderCaptions::insuranceType(value.toInt());
    if (name == u"ImageFile")
        return SubmitRequestUi::photoRow;
    // These flags show no text of their own: rows passes the boolean on in dynamicData.
    if (name == u"IsBreakable" || name == u"IsLiquid")
        return QString("");
    return text;
}

} // namespace

SubmitRequestUi::SubmitRequestUi()
    : list_mc(&part<contents::displayPages::DynamicLinks>(*this, "list_mc")),
      submitRequestBtn_mc(&part<Clip>(*this, "submitRequestBtn_mc")),
      submitLater_mc(&part<Clip>(*this, "submitLater_mc")),
      cancel_mc(&part<Clip>(*this, "cancel_mc")),
      note_mc(&part<DisplayObject>(*this, "note_mc")),
      scrollEffect_mc(&part<DisplayObject>(*this, "scrollEffect_mc")),
      alarm_mc(&part<DisplayObject>(*this, "alarm_mc")),
      preLoader_(Obj::findThisClass<PreLoader>(this, true))
{
    // Unlike the parts above, which come back as references, this search can answer null. Stopping
    // here comes before the first use of preLoader_ and before any listener is registered.
    if (preLoader_ == nullptr)
        throw QString("SubmitRequestUi needs a PreLoader among its parts");
    // The list takes up the stage's height difference and the parts below it move down by the same
    // amount. With a delta of 60, a button at y 900 goes to 960 and a list 700 high becomes 760,
    // so the gaps between them stay the same.
    const double delta = stageManager::StageManager::stageDelta().height();
    for (DisplayObject* moved : {static_cast<DisplayObject*>(submitLater_mc.data()), static_cast<DisplayObject*>(cancel_mc.data()),
                                 note_mc.data(), scrollEffect_mc.data(), static_cast<DisplayObject*>(submitRequestBtn_mc.data()),
                                 alarm_mc.data()})
        moved->setY(moved->y() + delta);
    list_mc->setHeight(list_mc->height() + delta);
    preLoader_->setVisible(false);
    part<TextParag>(*this, "note_mc").setUp(popForm::Hints::text(QStringLiteral("reviewNote")));
    part<TextParag>(part<platform::display::Container>(*this, "alarm_mc"), "text_mc")
        .setUp(popForm::Hints::text(QStringLiteral("reviewLateNotice")));

    platform::runtime::Runtime* running = platform::runtime::Runtime::current();
    // Without a running Runtime there is no clock to ask, and the notice stays hidden.
    alarm_mc->setVisible(running != nullptr && running->clock().isLateHour());

    Obj::setButton(submitRequestBtn_mc, Callback::bind(this, &SubmitRequestUi::submit));
    Obj::setButton(submitLater_mc, Callback::bind(this, &SubmitRequestUi::later));
    Obj::setButton(cancel_mc, Callback::bind(this, &SubmitRequestUi::cancel));
    if (eventDispacher != nullptr) {
        eventDispacher->addEventListener(EventManager::ERROR, Callback::bind(this, &SubmitRequestUi::showError));
        // Records that the listener was really added, since the dispatcher may be null; unload
        // does nothing unless this is set.
        listening = true;
    }
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &SubmitRequestUi::unload));
    // A run of an earlier review page may still be under way: this page shows it.
    OrderSending::attach(this);
}

SubmitRequestUi::~SubmitRequestUi()
{
    unload();
}

void SubmitRequestUi::setUp(const contents::PageData&)
{
    // The page data handed in is ignored: the rows come from the shared order as it stands at this
    // moment.
    contents::PageData shown;
    shown.links1 = rows(*DataSubmitRequest);
    list_mc->setUp(shown);
}

QList<LinkData> SubmitRequestUi::rows(const Order& order)
{
    // Going through JSON lets the caption table address the order's fields by name.
    const QJsonObject plain = QJsonDocument::fromJson(com::velqorapp::JSONParser::stringify(order).toUtf8()).object();
    QList<LinkData> found;
    for (const auto& [name, title] : post::webservice::type::SubmitRequestRespondModelTitle::nameArray) {
        const QJsonValue value = plain.value(name);
        const QString text = textOf(value);
        // Only an empty string drops its row; a null or missing value keeps it. The test looks at
        // the raw text, not at what will be shown: IsLiquid set to true reads "true" here and
        // passes, then gets an empty iconURL and true in dynamicData.
        if (!text.isNull() && text.isEmpty())
            continue;
        LinkData row;
        row.name = title;
        row.iconURL = shownValue(name, value, text);
        if (value.isBool())
            row.dynamicData = value.toBool();
        found.append(row);
    }
    return found;
}

void SubmitRequestUi::reset()
{
    // A new object rather than a wiped one: whoever still shares the old order, such as the list
    // of kept orders, keeps its contents.
    DataSubmitRequest = std::make_shared<Order>();
    SubmitRequest5::group1_contryId = 0;
    SubmitRequest5::group1_stateId = 0;
    SubmitRequest5::group1_cityId = 0;
    SubmitRequest5::group2_contryId = 0;
    SubmitRequest5::group2_stateId = 0;
    SubmitRequest5::group2_cityId = 0;
    SubmitRequest5::markerOrigin.reset();
    SubmitRequest5::markerDestination.reset();
    // The photo is a file outside the order, so replacing the order does not remove it.
    if (tempFile && tempFile->exists())
        FileManager::deleteFile(*tempFile);
    // The chosen tab is remembered per group in TabMenuManager, not in the order. A group left out
    // here would carry its choice over into the next order.
    for (const QString& group : {TabItemBarType::GROUPNAME, TabItemTrukType::GROUPNAME, TabItemParcelType::GROUPNAME,
                                 TabItemParcelServiceType::GROUPNAME, TabItemInsuranceType::GROUPNAME})
        tabMenu::TabMenuManager::setCurrentTabe(group, QString(), false);
    SubmitRequest8::amount = QString("");
    SubmitRequest8::status = false;
    SubmitRequest8::currentTab = QString();
    ChekButton::statusSave.reset();
}

void SubmitRequestUi::enableButtons(bool on)
{
    // Both buttons are dereferenced unchecked, so the caller must hold a page whose parts still
    // exist.
    enableSendButton(*submitRequestBtn_mc, on);
    enableSendButton(*submitLater_mc, on);
}

void SubmitRequestUi::showBusy(bool on)
{
    preLoader_->setVisible(on);
}

void SubmitRequestUi::goTo(const QString& id, int level)
{
    LinkData link;
    link.id = id;
    link.level = level;
    // The event lives on the stack, so a listener must not keep its address after dispatchEvent
    // returns.
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

void SubmitRequestUi::submit()
{
    OrderSending::start(this, false);
}

void SubmitRequestUi::later()
{
    OrderSending::start(this, true);
}

void SubmitRequestUi::cancel()
{
    // An order opened from the kept ones goes back to what was kept.
    if (SubmitRequestList.contains(DataSubmitRequest))
        dropUnsavedEdits();
    // Has to follow the check above: reset puts a new order into DataSubmitRequest, and the kept
    // one could no longer be found through it.
    reset();
    goTo(QStringLiteral("home"), 0);
}

// Bound to this page, so that each page's listener comes and goes with it.
void SubmitRequestUi::showError(platform::events::Event* event)
{
    showHubError(event);
}

void SubmitRequestUi::unload()
{
    // Runs on leaving the stage and again from the destructor; the flag makes the second call do
    // nothing.
    if (!listening)
        return;
    // The dispatcher is shared and may be gone by now. Removal binds the same object and method as
    // the constructor did, so that it matches the listener added there.
    if (eventDispacher != nullptr)
        eventDispacher->removeEventListener(EventManager::ERROR, Callback::bind(this, &SubmitRequestUi::showError));
    listening = false;
}

} // namespace post::ui::pages
