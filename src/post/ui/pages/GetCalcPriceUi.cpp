/*
 * Builds the calculator form from its cache, reacts to tab, place and field changes, and hands a
 * checked order to the breakdown page. The constructor finds the drawn parts, joins the tab hub
 * and then runs buildForm, which ends by selecting the cached tabs on that hub, so they come back
 * through selected just like a tap. Entries live both in the page's fields and in the static
 * cashObject, which outlives the page. On submit, openPage runs model, refusal, computeFlags and
 * handOver in that order, and a refusal ends the run with a hint.
 */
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
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/Hints.h"
#include "stageManager/StageManager.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"
#include "restPymService/RestPymEvent.h"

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
using restPymService::RestPymEvent;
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
const QString defaultKeyboard = QStringLiteral("default");
// Does nothing; it fills the callback argument of a dropdown's setup where the form has no
// reaction of its own.
const platform::events::Callback none = [] {};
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

// Members are initialised in the order the header declares them, not the order written here.
// body_mc must therefore stay declared before the parts looked up in it, and amountBox_mc before
// Amount_mc.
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
      robot_mc(&part<Clip>(*body_mc, "robot_mc")),
      T3(&part<TabItemParcelServiceType>(*body_mc, "T3")),
      T5(&part<TabItemParcelServiceType>(*body_mc, "T5"))
{
    // The array has no initialiser in the class, and computeFlags writes just entries 1, 3 and 5,
    // so the rest need a value from here.
    calcPriceStatus.fill(true);
    for (int number = 1; number <= boxCount; ++number) {
        // The number picks the clip that holds the box: c_5 is looked up in body_mc, c_12 in tls_1
        // and c_14 in tls_2. Appending in ascending order is what lets box() find a number by its
        // index.
        Clip& holder = number >= firstOtherTimeBox ? *tls_2 : number >= firstTimedBox ? *tls_1 : *body_mc;
        boxes << &part<ChekButton>(holder, boxName(number).toLatin1().constData());
    }
    // A cache left by an earlier form is kept, since buildForm reads its entries from it.
    if (cashObject == nullptr)
        cashObject = std::make_shared<QVariantMap>();
    // Before the build, which selects the cached tabs again.
    listenToTabs(true);
    buildForm();
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetCalcPriceUi::unload));
}

// Needed for a page destroyed without having left the stage; after unload the call does nothing,
// because listenToTabs returns when the state is unchanged.
GetCalcPriceUi::~GetCalcPriceUi()
{
    listenToTabs(false);
}

// May run again on the same page: the running request is cancelled before its service is replaced.
// First answers and later updates go to the same handler, so both are treated alike.
void GetCalcPriceUi::setUp(const contents::PageData& pageData)
{
    pageData_ = pageData;
    cancelServic(serviceGetLafaf.get());
    serviceGetLafaf.reset(new webservice::service::GetLafaf(true, true));
    addServecCalled(serviceGetLafaf.get());
    serviceGetLafaf->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &GetCalcPriceUi::result));
    serviceGetLafaf->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &GetCalcPriceUi::result));
    serviceGetLafaf->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &GetCalcPriceUi::noNet));
}

// The steps of a new form, each taking its entries from the cache.
void GetCalcPriceUi::buildForm()
{
    loader->setVisible(false);
    status = cached(QStringLiteral("status")).toBool();
    // A missing entry must leave Tls at -1, which refusal reads as no delivery time. Converting
    // the invalid value would give 0 and pass that check.
    if (const QVariant tls = cached(QStringLiteral("tls")); tls.isValid())
        Tls = tls.toInt();
    tls_1->setVisible(false);
    tls_2->setVisible(false);
    // Taken before the place rules and restored tabs run, so that it keeps the height at which the
    // button was drawn.
    submitDrawnY = submit_mc->y();
    // The armed state isn't cached: a form restored with all its entries still has to be armed
    // again before it can be submitted.
    arm(false);
    Obj::setButton(submit_mc, Callback::bind(this, &GetCalcPriceUi::openPage));
    Obj::setButton(robot_mc, Callback::bind(this, &GetCalcPriceUi::robotTapped));
    restoreSize();
    setUpPlaces();
    setUpFields();
    restoreAmount();
    setUpBoxes();
    // The visible part grows with the stage: a delta height of 100 gives a window of 1014.4, while
    // the scrolled area keeps the body's own height.
    const QRectF delta = stageManager::StageManager::stageDelta();
    new ScrollVQ(body_mc, QRectF(0, 0, bodyWidth, bodyVisibleHeight + delta.height()),
                 QRectF(0, 0, bodyWidth, body_mc->height()));
    // The place rules and then the tabs come last, because they act on the dropdowns, fields and
    // boxes set up above.
    onSelectGroupCityCheker();
    restoreTabs();
}

// Brings back the packing size. With a cached kind "B2" and a volume text, kind is 2, so unit_mc
// goes to frame 5 and shows the text there; "B1" gives frame 4. Without a volume or a known kind
// it stays on frame 1.
void GetCalcPriceUi::restoreSize()
{
    unit_mc->gotoAndStop(1);
    Obj::setButton(unit_mc, Callback::bind(this, &GetCalcPriceUi::selectBoxSize));
    Lafaf = cached(QStringLiteral("Lafaf")).toInt();
    const QString volume = cached(QStringLiteral("Volume")).toString();
    const int kind = numberAfter(cached(QStringLiteral("ParcelType")).toString(), QStringLiteral("B"));
    // The kind is recorded only along with a size, so lafafKind_ stays 0 while Lafaf is 0.
    if (Lafaf != 0)
        lafafKind_ = kind;
    if (volume.isEmpty() || (kind != letter && kind != parcel))
        return;
    unit_mc->gotoAndStop(kind == letter ? 4 : 5);
    // Looked up after the frame change, so that the field found is the one on the frame now shown.
    part<PopField>(*unit_mc, "sizeValue_mc").setUp(QString(""), volume, defaultKeyboard, false, false);
}

void GetCalcPriceUi::setUpPlaces()
{
    const Callback picked = Callback::bind(this, &GetCalcPriceUi::onSelectGroupCity);
    // A box given an id shows the title it is given until its list has named
    // the id: its prompt, so that it is never blank while the list loads.
    group1_contry->setVisible(false);
    // The origin is always in the home country, so this dropdown is hidden and merely holds that
    // id.
    group1_contry->setup(homeCountry, QString(""), 0, none);
    const QVariant originState = cached(QStringLiteral("group1_stateMc"));
    const QVariant originCity = cached(QStringLiteral("group1_cityMc"));
    // Province and city are restored as a pair. If either is missing both start at 0, so a city
    // never appears without the province whose list it belongs to.
    const bool origin = originState.isValid() && originCity.isValid();
    group1_state->setup(origin ? originState.toInt() : 0, group1_state->prompt(), homeCountry, none, picked);
    group1_city->setup(origin ? originCity.toInt() : 0, group1_city->prompt(), origin ? originState.toInt() : 0, none, picked);
    setUpDestination(picked);
}

// Chooses between three starts: a cached home province and city, a cached foreign country, or an
// empty home destination.
void GetCalcPriceUi::setUpDestination(const Callback& picked)
{
    const Callback countryPicked = Callback::bind(this, &GetCalcPriceUi::onSelectDestinationCountry);
    const int state = cached(QStringLiteral("group2_stateMc")).toInt();
    const int city = cached(QStringLiteral("group2_cityMc")).toInt();
    const int country = cached(QStringLiteral("group2_contryMc")).toInt();
    // A province and city together mean the home country, whatever country is cached, and the
    // cache is corrected to match. This is why choosing a foreign country has to zero both
    // entries.
    if (state != 0 && city != 0) {
        cache(QStringLiteral("group2_contryMc"), homeCountry);
        group2_contry->setup(homeCountry, group2_contry->prompt(), 0, none, countryPicked);
        group2_state->setup(state, group2_state->prompt(), homeCountry, none, picked);
        group2_city->setup(city, group2_city->prompt(), state, none, picked);
        return;
    }
    // Ids above 1 are foreign. A missing entry reads as 0 and so falls through to the home country
    // below.
    if (country > homeCountry) {
        group2_contry->setup(country, group2_contry->prompt(), 0, none, countryPicked);
        group2_state->setup(0, QString(""), 0, none, picked);
        group2_city->setup(0, QString(""), 0, none, picked);
        showDestinationPlaces(false);
        return;
    }
    // The province list gets the home country as its parent at once; the city has parent 0, as no
    // province is chosen yet.
    group2_contry->setup(homeCountry, group2_contry->prompt(), 0, none, countryPicked);
    group2_state->setup(0, QString(""), homeCountry, none, picked);
    group2_city->setup(0, QString(""), 0, none, picked);
}

void GetCalcPriceUi::setUpFields()
{
    for (PopField* code : {SenderPostalCode_mc.data(), RecieverPostalCode_mc.data()}) {
        // The cache key is the part's name without its last three characters:
        // "SenderPostalCode_mc" is stored as "SenderPostalCode". The listener below cuts the name
        // the same way, so reading and writing meet on one key.
        code->setUp(postalCodeTag, cached(code->name().chopped(3)).toString(), numberKeyboard, false, true, true, 1,
                    1, 1, postalCodeLength);
        // The field is held by a QPointer, so a call after its destruction finds null and caches
        // nothing.
        code->addEventListener(PopField::RENDER, [this, field = QPointer<PopField>(code)] {
            if (field)
                cache(field->name().chopped(3), field->text());
        });
    }
    SenderPostalCode_mc->addEventListener(platform::events::MouseEvent::CLICK,
                                          Callback::bind(this, &GetCalcPriceUi::clearClipboard));
    // The overlays start hidden; when shown, a tap on one explains why the part beneath can't be
    // chosen.
    for (Clip* overlay : {b5Desable_mc.data(), b3Desable_mc.data(), t3Desable2_mc.data()})
        overlay->setVisible(false);
    Obj::setButton(b5Desable_mc, [this] { explain(QStringLiteral("bgShowHint")); });
    Obj::setButton(b3Desable_mc, [this] { explain(QStringLiteral("bgShowHint2")); });
    Obj::setButton(t3Desable2_mc, [this] { explain(QStringLiteral("bgShowHint3")); });
    Weight_mc->setUp(weightTag, QString(""), decimalKeyboard);
    Weight_mc->addEventListener(PopField::RENDER, Callback::bind(this, &GetCalcPriceUi::weightChange));
    if (const QString weight = cached(QStringLiteral("Weight")).toString(); !weight.isEmpty())
        Weight_mc->setText(weight);
}

void GetCalcPriceUi::setUpBoxes()
{
    const Callback tapped = [this](const QString& name) { onChekBoxClicked(name); };
    // Box c_4 is cached under "c_4Mc"; a box without an entry starts unticked.
    for (ChekButton* each : boxes)
        each->setup(cached(each->name() + QStringLiteral("Mc")).toBool(), tapped);
    // Not cached itself, so it is worked out again from boxes 4 and 5; either one is enough.
    NonStandardPackage = ticked(4) || ticked(5);
}

// A kind, service, insurance and extra time held in the cache are selected
// again on the tab hub, so that their rules run as for the user's choice.
void GetCalcPriceUi::restoreTabs()
{
    const QVariant kind = cached(QStringLiteral("ParcelType"));
    if (kind.isValid())
        TabMenuManager::event().dispatchEvent(TabMenuEvent(TabMenuEvent::SELECT, TabItemParcelType::GROUPNAME, kind.toString()));
    // Cleared between the kind and the other tabs, so the flag is still true while the cached kind
    // is being selected and false for any kind the user picks later.
    isFirstOPened = false;
    const struct {
        const QString& group;
        const char* key;
    } others[] = {{TabItemParcelServiceType::GROUPNAME, "ParcelServiceType"},
                  {TabItemInsuranceType::GROUPNAME, "InsuranceType"},
                  {ExtraTimeTabItem::GROUPNAME, "ExtraTime"}};
    for (const auto& [group, key] : others)
        if (const QVariant name = cached(QString::fromLatin1(key)); name.isValid())
            TabMenuManager::event().dispatchEvent(TabMenuEvent(TabMenuEvent::SELECT, group, name.toString()));
}

void GetCalcPriceUi::listenToTabs(bool on)
{
    // Guards against adding the handler twice, which could run the rules twice for one selection,
    // and makes repeated removal harmless.
    if (on == listeningToTabs_)
        return;
    listeningToTabs_ = on;
    const Callback handler = Callback::bind(this, &GetCalcPriceUi::selected);
    if (on)
        TabMenuManager::event().addEventListener(TabMenuEvent::SELECT, handler);
    else
        TabMenuManager::event().removeEventListener(TabMenuEvent::SELECT, handler);
}

// Runs when the page leaves the stage, which can be well before it is destroyed. Without it, tab
// selections, the repeated prompt or a late size list could still act on a page no longer shown.
void GetCalcPriceUi::unload()
{
    listenToTabs(false);
    cancelRePrompt();
    cancelServic(serviceGetLafaf.get());
    listWanted_ = false;
}

// The whole rest must be a number, as toInt gives 0 otherwise: "B12" with "B" is 12, but "B1x" and
// "T3" with "B" are both 0.
int GetCalcPriceUi::numberAfter(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    return name.mid(prefix.size()).toInt();
}

// The hub carries the selections of all tab groups, so the group decides which rules run, and a
// group not named here is ignored.
void GetCalcPriceUi::selected(TabMenuEvent* event)
{
    const QString& group = event->group();
    const QString& name = event->name();
    if (group == TabItemParcelType::GROUPNAME) {
        kindSelected(name);
    } else if (group == TabItemParcelServiceType::GROUPNAME) {
        serviceSelected(name);
    } else if (group == TabItemInsuranceType::GROUPNAME) {
        insuranceSelected(name);
    } else if (group == ExtraTimeTabItem::GROUPNAME) {
        ExtraTime = numberAfter(name, QStringLiteral("ExtraTime"));
        // The full name is cached, not the number, because restoreTabs needs it to select the tab
        // again: "ExtraTime2" sets ExtraTime to 2 and is stored as it stands.
        cache(QStringLiteral("ExtraTime"), name);
    }
}

void GetCalcPriceUi::onSelectGroupCity()
{
    loader->setVisible(false);
    // The new places are cached before the rules run, and the argument lets those rules reset the
    // chosen service.
    cachePlaces();
    placeAvailability(true);
}

void GetCalcPriceUi::onSelectDestinationCountry()
{
    loader->setVisible(false);
    cache(QStringLiteral("group2_contryMc"), group2_contry->Id());
    const bool home = group2_contry->Id() == homeCountry;
    showDestinationPlaces(home);
    if (!home) {
        // Or the province and city picked before would come back under country 1.
        cache(QStringLiteral("group2_stateMc"), 0);
        cache(QStringLiteral("group2_cityMc"), 0);
        return;
    }
    // Back at home the old choice isn't reused: the province list starts afresh under the home
    // country, and the city waits for a province.
    group2_state->setup(0, QString(""), homeCountry);
    group2_city->setup(0, QString(""), 0);
}

void GetCalcPriceUi::showDestinationPlaces(bool shown)
{
    group2_state->setVisible(shown);
    group2_city->setVisible(shown);
    // The star is found through Obj::get and may be absent from the drawing, unlike the two
    // dropdowns.
    if (addressStar_mc != nullptr)
        addressStar_mc->setVisible(shown);
}

void GetCalcPriceUi::clearClipboard()
{
    platform::native::TextInput::create(false)->clearClipboard();
}

void GetCalcPriceUi::robotTapped()
{
    // Frame 1 is the unticked robot box, so a tap there arms the form and a tap on frame 2 disarms
    // it.
    arm(robot_mc->currentFrame() == 1);
}

// Keeps the flag, the button's opacity and the robot box's frame in step; change the armed state
// only through here. The dimmed button still receives taps, which openPage turns away.
void GetCalcPriceUi::arm(bool on)
{
    armed_ = on;
    submit_mc->setAlpha(on ? 1 : unarmedAlpha);
    robot_mc->gotoAndStop(on ? 2 : 1);
}

ChekButton& GetCalcPriceUi::box(int number) const
{
    // Box numbers start at 1 and list indexes at 0, so box(1) is boxes[0]. The number must lie
    // between 1 and 15; it isn't checked.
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
    // Stored before the check, so dataSubmitRequest also holds the entries of a refused
    // submission.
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
    // A foreign destination sends 0 for province and city, whatever the hidden dropdowns still
    // hold.
    made.DestinationStateId = home ? group2_state->Id() : 0;
    made.DestinationPlaceId = home ? group2_city->Id() : 0;
    made.Weight = Weight_mc->text();
    // The registered service has its own kind numbers, two higher: letter 1 becomes 3 and parcel 2
    // becomes 4. An unchosen kind stays 0 instead of turning into 2, which would mean a parcel.
    made.ParcelType = ParcelServiceType == registeredService && ParcelType != 0 ? ParcelType + 2 : ParcelType;
    made.ParcelServiceType = ParcelServiceType;
    made.InsuranceType = InsuranceType;
    made.InsurSayAmount = EcmaNumber::toText(InsurSayAmount);
    made.SenderPostalCode = SenderPostalCode_mc->text();
    made.RecieverPostalCode = RecieverPostalCode_mc->text();
    // Boxes 4 and 5 enter the model through this one flag. Boxes 11 to 15 aren't read here; the
    // delivery time comes from Tls.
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

// Returns the message of the first failed check, or an empty text when the order may go on. The
// order of the checks thus decides which message the user sees first.
QString GetCalcPriceUi::refusal(const Model& made) const
{
    if (group1_city->Id() == 0 || made.OriginStateId == 0)
        return noOrigin;
    // Only a home destination needs a province and city; for a foreign one the country is enough.
    if (made.DestinationCode == homeCountry && (made.DestinationPlaceId.toInt() == 0 || made.DestinationStateId == 0))
        return noDestination;
    // Text that is no number gives NaN, which the isfinite test refuses together with infinity; a
    // weight of 0 passes.
    const double weight = weightOf(made.Weight);
    // The number keyboard also takes "-": a weight below 0 is refused as none.
    if (StringFunctions::isNullOrEmpty(made.Weight) || !std::isfinite(weight) || weight < 0)
        return noWeight;
    if (ParcelServiceType == 0)
        return noService;
    if (InsuranceType == 0)
        return noInsurance;
    // Insurance type 1 needs no value. For the others, status tells whether a value has been
    // accepted.
    if (InsuranceType != 1 && !status)
        return noInsuredValue;
    // Tests the page's own ParcelType, not the model's: a registered letter is 3 in the model but
    // still 1 here, so the limit applies to it too. The limit itself is allowed: 2000 passes, 2001
    // doesn't.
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
    // Entry 1 is false only for the timed service with a postal code missing; one empty code is
    // enough.
    calcPriceStatus[1] = ParcelServiceType != timedService ||
                         (!made.SenderPostalCode.isEmpty() && !made.RecieverPostalCode.isEmpty());
    // Entry numbers aren't box numbers: entry 5 follows box 6, except under the express service,
    // and entry 3 follows box 1.
    calcPriceStatus[5] = ParcelServiceType != expressService && ticked(6);
    calcPriceStatus[3] = ticked(1);
}

// Writes the twelve flags in index order, without spaces: if only entry 1 is false, the text
// begins "true,false,true". A reader finds a flag by its position, so the order must not change.
QString GetCalcPriceUi::flagsText(const std::array<bool, flagCount>& flags)
{
    QStringList texts;
    for (bool flag : flags)
        texts << (flag ? QStringLiteral("true") : QStringLiteral("false"));
    return texts.join(QLatin1Char(','));
}

// Fills in the breakdown page's data and registers it before the link event goes out, so the page
// opened by that event finds this order. The model travels as a copy, separate from
// dataSubmitRequest.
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
