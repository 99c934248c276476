#include "post/ui/pages/GetCalcPriceUi.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/Contents.h"
#include "platform/data/EcmaNumber.h"
#include "platform/events/MouseEvent.h"
#include "platform/native/TextInput.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/ExtraTimeTabItem.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "post/ui/pages/PageParts.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/Hints.h"
#include "stageManager/StageManager.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <QStringList>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using com::velqorapp::StringFunctions;
using platform::data::EcmaNumber;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopField;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::GetCalcPriceUi)

namespace {

constexpr int boxCount = 15;
// The boxes c_11 to c_13 lie in the panel of the timed service, c_14 and c_15 in the other.
constexpr int firstTimedBox = 11;
constexpr int firstOtherTimeBox = 14;
constexpr double bodyWidth = 768;
constexpr double bodyVisibleHeight = 914.4;

const QString postalCodeTag = QStringLiteral("کد پستی:");
const QString weightTag = QStringLiteral("وزن:");
const QString numberKeyboard = QStringLiteral("number");
const QString decimalKeyboard = QStringLiteral("decimal");
constexpr unsigned postalCodeLength = 10;

QString boxName(int number)
{
    return QStringLiteral("c_%1").arg(number);
}

// The weight as a number, or NaN when the text is none.
double weightOf(const QString& text)
{
    return EcmaNumber::fromText(text.trimmed());
}

} // namespace

GetCalcPriceUi::GetCalcPriceUi()
    : body_mc(&part<Clip>(*this, "body_mc")),
      loader(&partOfClass<PreLoader>(*this)),
      group1_contry(&part<GetCitiesDropDownUi>(*body_mc, "group1_contry")),
      group1_state(&part<GetCitiesDropDownUi>(*body_mc, "group1_state")),
      group1_city(&part<GetCitiesDropDownUi>(*body_mc, "group1_city")),
      group2_contry(&part<GetCitiesDropDownUi>(*body_mc, "group2_contry")),
      group2_state(&part<GetCitiesDropDownUi>(*body_mc, "group2_state")),
      group2_city(&part<GetCitiesDropDownUi>(*body_mc, "group2_city")),
      addressStar_mc(Obj::get(QStringLiteral("addressStar_mc"), body_mc)),
      SenderPostalCode_mc(&part<PopField>(*body_mc, "SenderPostalCode_mc")),
      RecieverPostalCode_mc(&part<PopField>(*body_mc, "RecieverPostalCode_mc")),
      Weight_mc(&part<PopField>(*body_mc, "Weight_mc")),
      unit_mc(&part<Clip>(*body_mc, "unit_mc")),
      b3Desable_mc(&part<Clip>(*body_mc, "b3Desable_mc")),
      t3Desable2_mc(&part<Clip>(*body_mc, "t3Desable2_mc")),
      b5Desable_mc(&part<Clip>(*body_mc, "b5Desable_mc")),
      tls_1(&part<Clip>(*body_mc, "tls_1")),
      tls_2(&part<Clip>(*body_mc, "tls_2")),
      amountBox_mc(&part<Clip>(*body_mc, "amountBox_mc")),
      Amount_mc(&part<TitleText>(*amountBox_mc, "Amount_mc")),
      submit_mc(&part<Clip>(*body_mc, "submit_mc")),
      robot_mc(&part<Clip>(*body_mc, "robot_mc"))
{
    calcPriceStatus.fill(true);
    for (int number = 1; number <= boxCount; ++number) {
        Clip& holder = number >= firstOtherTimeBox ? *tls_2 : number >= firstTimedBox ? *tls_1 : *body_mc;
        boxes << &part<ChekButton>(holder, boxName(number).toLatin1().constData());
    }
    if (cashObject == nullptr)
        cashObject = std::make_shared<QVariantMap>();
    buildForm();
    listenToTabs(true);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetCalcPriceUi::unload));
}

GetCalcPriceUi::~GetCalcPriceUi()
{
    listenToTabs(false);
}

void GetCalcPriceUi::setUp(const contents::PageData& pageData)
{
    pageData_ = pageData;
}

void GetCalcPriceUi::buildForm()
{
    loader->setVisible(false);
    unit_mc->gotoAndStop(1);
    tls_1->setVisible(false);
    tls_2->setVisible(false);
    submitDrawnY = submit_mc->y();
    arm(false);
    Obj::setButton(submit_mc, Callback::bind(this, &GetCalcPriceUi::openPage));
    robot_mc->gotoAndStop(1);
    Obj::setButton(robot_mc, Callback::bind(this, &GetCalcPriceUi::robotTapped));
    setUpPlaces();
    setUpFields();
    for (Clip* overlay : {b5Desable_mc.data(), b3Desable_mc.data(), t3Desable2_mc.data()})
        overlay->setVisible(false);
    amountBox_mc->setVisible(status);
    setUpBoxes();
    const QRectF delta = stageManager::StageManager::stageDelta();
    new ScrollVQ(body_mc, QRectF(0, 0, bodyWidth, bodyVisibleHeight + delta.height()),
                 QRectF(0, 0, bodyWidth, body_mc->height()));
}

void GetCalcPriceUi::setUpPlaces()
{
    const Callback none = [] {};
    const Callback picked = Callback::bind(this, &GetCalcPriceUi::onSelectGroupCity);
    group1_contry->setVisible(false);
    group1_contry->setup(homeCountry, QString(""), 0, none);
    group1_state->setup(0, QString(""), homeCountry, none, picked);
    group1_city->setup(0, QString(""), 0, none, picked);
    group2_contry->setup(homeCountry, QString(""), 0, none,
                         Callback::bind(this, &GetCalcPriceUi::onSelectDestinationCountry));
    group2_state->setup(0, QString(""), homeCountry, none, picked);
    group2_city->setup(0, QString(""), 0, none, picked);
}

void GetCalcPriceUi::setUpFields()
{
    for (PopField* code : {SenderPostalCode_mc.data(), RecieverPostalCode_mc.data()})
        code->setUp(postalCodeTag, QString(""), numberKeyboard, false, true, true, 1, 1, 1, postalCodeLength);
    SenderPostalCode_mc->addEventListener(platform::events::MouseEvent::CLICK,
                                          Callback::bind(this, &GetCalcPriceUi::clearClipboard));
    Weight_mc->setUp(weightTag, QString(""), decimalKeyboard);
}

void GetCalcPriceUi::setUpBoxes()
{
    const Callback tapped = [this](const QString& name) { onChekBoxClicked(name); };
    for (ChekButton* each : boxes)
        each->setup(false, tapped);
    onChekBoxClicked();
}

void GetCalcPriceUi::listenToTabs(bool on)
{
    if (on == listeningToTabs_)
        return;
    listeningToTabs_ = on;
    const Callback handler = Callback::bind(this, &GetCalcPriceUi::selected);
    if (on)
        TabMenuManager::event().addEventListener(TabMenuEvent::SELECT, handler);
    else
        TabMenuManager::event().removeEventListener(TabMenuEvent::SELECT, handler);
}

void GetCalcPriceUi::unload()
{
    listenToTabs(false);
}

int GetCalcPriceUi::numberAfter(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    return name.mid(prefix.size()).toInt();
}

void GetCalcPriceUi::selected(TabMenuEvent* event)
{
    const QString& group = event->group();
    const QString& name = event->name();
    if (group == TabItemParcelType::GROUPNAME) {
        ParcelType = numberAfter(name, QStringLiteral("B"));
    } else if (group == TabItemParcelServiceType::GROUPNAME) {
        ParcelServiceType = numberAfter(name, QStringLiteral("T"));
    } else if (group == TabItemInsuranceType::GROUPNAME) {
        InsuranceType = numberAfter(name, QStringLiteral("R"));
        if (InsuranceType == 1)
            resetAmount();
    } else if (group == ExtraTimeTabItem::GROUPNAME) {
        ExtraTime = numberAfter(name, QStringLiteral("ExtraTime"));
    }
}

void GetCalcPriceUi::resetAmount()
{
    status = false;
    amountBox_mc->setVisible(false);
    amount = QString("");
    InsurSayAmount = 0;
}

void GetCalcPriceUi::onSelectGroupCity()
{
    loader->setVisible(false);
}

void GetCalcPriceUi::onSelectDestinationCountry()
{
    loader->setVisible(false);
    const bool home = group2_contry->Id() == homeCountry;
    showDestinationPlaces(home);
    if (!home)
        return;
    group2_state->setup(0, QString(""), homeCountry);
    group2_city->setup(0, QString(""), 0);
}

void GetCalcPriceUi::showDestinationPlaces(bool shown)
{
    group2_state->setVisible(shown);
    group2_city->setVisible(shown);
    if (addressStar_mc != nullptr)
        addressStar_mc->setVisible(shown);
}

void GetCalcPriceUi::onChekBoxClicked(const QString&)
{
    NonStandardPackage = ticked(4) || ticked(5);
}

void GetCalcPriceUi::clearClipboard()
{
    platform::native::TextInput::create(false)->clearClipboard();
}

void GetCalcPriceUi::robotTapped()
{
    arm(robot_mc->currentFrame() == 1);
}

void GetCalcPriceUi::arm(bool on)
{
    armed_ = on;
    submit_mc->setAlpha(on ? 1 : unarmedAlpha);
    robot_mc->gotoAndStop(on ? 2 : 1);
}

ChekButton& GetCalcPriceUi::box(int number) const
{
    return *boxes[number - 1];
}

bool GetCalcPriceUi::ticked(int number) const
{
    return box(number).status;
}

void GetCalcPriceUi::openPage()
{
    if (!armed_)
        return;
    dataSubmitRequest = std::make_shared<Model>(model());
    if (const QString refused = refusal(*dataSubmitRequest); !refused.isEmpty()) {
        Hints::show(refused);
        return;
    }
    computeFlags(*dataSubmitRequest);
    handOver(*dataSubmitRequest);
}

GetCalcPriceUi::Model GetCalcPriceUi::model() const
{
    Model made;
    made.OriginPlaceId = QString::number(group1_city->Id());
    made.OriginStateId = group1_state->Id();
    made.DestinationCode = group2_contry->Id();
    const bool home = made.DestinationCode == homeCountry;
    made.DestinationStateId = home ? group2_state->Id() : 0;
    made.DestinationPlaceId = home ? group2_city->Id() : 0;
    made.Weight = Weight_mc->text();
    made.ParcelType = ParcelServiceType == registeredService && ParcelType != 0 ? ParcelType + 2 : ParcelType;
    made.ParcelServiceType = ParcelServiceType;
    made.InsuranceType = InsuranceType;
    made.InsurSayAmount = EcmaNumber::toText(InsurSayAmount);
    made.SenderPostalCode = SenderPostalCode_mc->text();
    made.RecieverPostalCode = RecieverPostalCode_mc->text();
    made.NonStandardPackage = NonStandardPackage;
    made.TwoReceiptant = ticked(1);
    made.ElectronicTwoReceiptant = ticked(2);
    made.IsCOT = ticked(3);
    made.ElectronicDue = ticked(6);
    made.IsExpress = ticked(7);
    made.IsBulkConsign = ticked(8);
    made.SmsService = ticked(9);
    made.SendPlaceType = ticked(10);
    made.Tls = Tls;
    made.ExtraTime = ExtraTime;
    made.Lafaf = Lafaf;
    made.ServiceTable = true;
    return made;
}

QString GetCalcPriceUi::refusal(const Model& made) const
{
    if (group1_city->Id() == 0 || made.OriginStateId == 0)
        return noOrigin;
    if (made.DestinationCode == homeCountry && (made.DestinationPlaceId.toInt() == 0 || made.DestinationStateId == 0))
        return noDestination;
    const double weight = weightOf(made.Weight);
    // The number keyboard also takes "-": a weight below 0 is refused as none.
    if (StringFunctions::isNullOrEmpty(made.Weight) || !std::isfinite(weight) || weight < 0)
        return noWeight;
    if (ParcelServiceType == 0)
        return noService;
    if (InsuranceType == 0)
        return noInsurance;
    if (InsuranceType != 1 && !status)
        return noInsuredValue;
    if (ParcelType == letter && weight > letterLimit)
        return letterTooHeavy;
    if (ParcelType == parcel && weight > parcelLimit)
        return parcelTooHeavy;
    if (ParcelServiceType == timedService && Tls == -1)
        return noDeliveryTime;
    return QString();
}

void GetCalcPriceUi::computeFlags(const Model& made)
{
    calcPriceStatus[1] = ParcelServiceType != timedService ||
                         (!made.SenderPostalCode.isEmpty() && !made.RecieverPostalCode.isEmpty());
    calcPriceStatus[5] = ParcelServiceType != expressService && ticked(6);
    calcPriceStatus[3] = ticked(1);
}

QString GetCalcPriceUi::flagsText(const std::array<bool, flagCount>& flags)
{
    QStringList texts;
    for (bool flag : flags)
        texts << (flag ? QStringLiteral("true") : QStringLiteral("false"));
    return texts.join(QLatin1Char(','));
}

void GetCalcPriceUi::handOver(const Model& made)
{
    contents::PageData breakdown = contents::Contents::getPage(breakdownPageId);
    breakdown.content = flagsText(calcPriceStatus);
    breakdown.dynamicData = QVariant::fromValue(made);
    contents::Contents::addSinglePageData(breakdown);
    contents::LinkData link;
    link.id = breakdownPageId;
    link.level = -1;
    dispatchEvent(appManager::AppEventContent(link));
}

} // namespace post::ui::pages
