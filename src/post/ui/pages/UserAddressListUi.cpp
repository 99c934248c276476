/*
 * Runs the address form in two modes, told apart by whether editing_ holds an address: without
 * one, setUp fetches the saved list and send adds; with one, setUp fills the form and send
 * updates. A changed postal code goes to userManager, whose answer comes back as an event and
 * fills address, province and city once the user agrees. The list, add and update calls each have
 * their own owner, and are wired by listen and released by drop. Listeners on the shared hubs are
 * added in the constructor and must be taken off by unload.
 */
#include "post/ui/pages/UserAddressListUi.h"

#include "Obj.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "com/velqorapp/StringFunctions.h"
#include "dataManager/GlobalStorage.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/FormPageParts.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/LeaveOnSignOut.h"
#include "post/ui/pages/MapPoints.h"
#include "post/utility/PostalCodeValidator.h"
#include "post/webservice/service/AddUserAddress.h"
#include "post/webservice/service/UpdateUserAddress.h"
#include "post/webservice/service/UserAddressList.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"


namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using com::velqorapp::StringFunctions;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;
using post::core::EventManager;
using post::utility::PostalCodeValidator;
using post::webservice::service::AddUserAddress;
using post::webservice::service::UpdateUserAddress;
using post::webservice::service::UserAddressList;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::UserAddressListUi)

namespace {

const QString postalCaption = QStringLiteral("کد پستی:");
const QString addPointTitle = QStringLiteral("افزودن موقعیت برروی نقشه");
const QString editPointTitle = QStringLiteral("ویرایش موقعیت برروی نقشه");
const QString wrongPostalCode = QStringLiteral("کد پستی صحیح نمی باشد");
constexpr unsigned postalCodeLength = 10;
// The one country of this form: its picker is hidden, and the province picker is always set up
// beneath this id.
constexpr int countryIran = 1;

// Callers clear the field with an empty text, not a null one, because a null text leaves a
// PopField showing what it held.
void setUpPostalCode(PopField& field, const QString& code)
{
    field.setUp(postalCaption, code, QStringLiteral("number"), false, true, true, 1, 1, 1, postalCodeLength);
}

} // namespace

// Members are initialised in the order the class declares them, so getLocation_mc and
// newAddress_mc must stay declared before the titles and the icon that are looked up inside them.
UserAddressListUi::UserAddressListUi()
    : PostalCode_mc(&part<PopField>(*this, "PostalCode_mc")),
      newAddressFeild_mc(&part<PopField>(*this, "newAddressFeild_mc")),
      group1_contry(&part<GetCitiesDropDownUi>(*this, "group1_contry")),
      group1_state(&part<GetCitiesDropDownUi>(*this, "group1_state")),
      group1_city(&part<GetCitiesDropDownUi>(*this, "group1_city")),
      getLocation_mc(&part<Clip>(*this, "getLocation_mc")),
      location_mc(&part<TitleText>(*getLocation_mc, "location_mc")),
      LoadMap_mc(&part<LoadMap>(*this, "LoadMap_mc")),
      newAddress_mc(&part<Clip>(*this, "newAddress_mc")),
      btnTitle_mc(&part<TitleText>(*newAddress_mc, "btnTitle_mc")),
      icon_mc(&part<Clip>(*newAddress_mc, "icon_mc")),
      // The page's own: each picker holds a busy sign of its own further down.
      preLoader_(Obj::findThisClass<PreLoader>(this, false)),
      list_(Obj::findThisClass<contents::displayPages::DynamicLinks>(this, true))
{
    // Checked before a listener reaches the shared hubs: when a constructor throws, the destructor
    // does not run, and nothing would call unload to take them off.
    if (preLoader_ == nullptr || list_ == nullptr)
        throw QString("UserAddressListUi needs a PreLoader and a DynamicLinks among its parts");
    showPoint(false);
    setUpPostalCode(*PostalCode_mc, QString(""));
    // The boxes follow the lookup only: the user cannot open their lists.
    group1_contry->setVisible(false);
    for (GetCitiesDropDownUi* box : {group1_contry.data(), group1_state.data(), group1_city.data()})
        box->removeListener();
    newAddressFeild_mc->setUp(QStringLiteral("آدرس :"), QString(""), QStringLiteral("default"), false, true, true, 2);
    newAddressFeild_mc->setEnabled(false);

    // Added after the field's first setUp, so that filling it with the empty text is not taken for
    // typing.
    PostalCode_mc->addEventListener(PopField::RENDER, Callback::bind(this, &UserAddressListUi::postalCodeChanged));
    Obj::setButton(getLocation_mc, Callback::bind(this, &UserAddressListUi::openMap));
    Obj::setButton(newAddress_mc, Callback::bind(this, &UserAddressListUi::send));
    // Both hubs are needed before the page listens to either; listening records that, so unload
    // removes only what was added.
    if (eventDispacher != nullptr && userManager != nullptr) {
        eventDispacher->addEventListener(EventManager::ERROR, Callback::bind(this, &UserAddressListUi::showError));
        userManager->addEventListener(EventManager::GET_ADDRESS, Callback::bind(this, &UserAddressListUi::addressFound));
        userManager->addEventListener(EventManager::NULL_ADDRESS, Callback::bind(this, &UserAddressListUi::noAddress));
        userManager->addEventListener(EventManager::LOGOUT, Callback::bind(this, &UserAddressListUi::signedOut));
        listening = true;
    }
    // Leaving the stage ends the calls at once, without waiting for the destructor.
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &UserAddressListUi::unload));
}

UserAddressListUi::~UserAddressListUi()
{
    unload();
}

// A kind that is neither country nor state gets the city box, an unknown one included; the result
// is never an error.
GetCitiesDropDownUi* UserAddressListUi::picker(const QString& kind) const
{
    if (kind == GetCitiesDropDownUi::COUNTRY)
        return group1_contry;
    if (kind == GetCitiesDropDownUi::STATE)
        return group1_state;
    return group1_city;
}

void UserAddressListUi::setUp(const contents::PageData& pageData)
{
    // The delta is added to the list's present size, so the method expects to run once for a page
    // object.
    const QRectF delta = stageManager::StageManager::stageDelta();
    list_->setHeight(list_->height() + delta.height());
    list_->setWidth(list_->width() + delta.width());
    // The type of the page data alone chooses the mode: an Address means editing, anything else
    // leaves editing_ empty and the page adds.
    if (pageData.dynamicData.metaType() == QMetaType::fromType<Address>())
        editing_ = pageData.dynamicData.value<Address>();

    if (!editing_) {
        setUpPickers(0, 0);
        btnTitle_mc->setUp(QStringLiteral("افزودن آدرس"));
        icon_mc->gotoAndStop(QStringLiteral("add"));
        fetchList();
        return;
    }
    // Pickers come first and the point after them, because pickedFromList clears the point: should
    // a picker report back during its setup, the saved point would still be set last.
    setUpPickers(editing_->StateId, editing_->TownId);
    point_ = savedPoint(editing_->Latitude, editing_->Longitiude);
    // savedPoint may yield no point, and the map button then offers to add one instead of changing
    // it.
    showPoint(point_.has_value());
    // The saved code is no change of the field: it starts no lookup.
    lastPostalCode = editing_->PostalCode.isNull() ? QString("") : editing_->PostalCode;
    setUpPostalCode(*PostalCode_mc, editing_->PostalCode);
    newAddressFeild_mc->setUp(QStringLiteral("آدرس:"), editing_->Address, QStringLiteral("default"), false, true, true, 1);
    newAddressFeild_mc->setEnabled(false);
    btnTitle_mc->setUp(QStringLiteral("ویرایش آدرس"));
    icon_mc->gotoAndStop(QStringLiteral("edit"));
    // An edit fetches nothing, so no answer would come to hide the busy sign later.
    preLoader_->setVisible(false);
}

// Each box gets its own id and the id of the level above it. For province 8 and town 301 the
// province box gets 8 under country 1 and the city box 301 under 8; a new address passes 0 for
// both, which send refuses until they are set.
void UserAddressListUi::setUpPickers(int stateId, int townId)
{
    const Callback callStart([] {});
    const Callback picked = Callback::bind(this, &UserAddressListUi::pickedFromList);
    group1_contry->setup(countryIran, QString(""), 0, callStart, picked);
    group1_state->setup(stateId, QString(""), countryIran, callStart, picked);
    group1_city->setup(townId, QString(""), stateId, callStart, picked);
}

// Also takes SERVER_RESULT_UPDATE, which the add and update calls do not, so listResult can run
// more than once for one fetch and must replace, not append.
void UserAddressListUi::fetchList()
{
    preLoader_->setVisible(true);
    drop(listCall);
    listCall.reset(new UserAddressList());
    listen(*listCall, &UserAddressListUi::listResult);
    listCall->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &UserAddressListUi::listResult));
    listCall->load();
}

void UserAddressListUi::listResult()
{
    preLoader_->setVisible(false);
    // A refused list leaves the page; the count and the rows stay untouched.
    if (chekError(listCall->requestedData, listCall->id)) {
        goBack();
        return;
    }
    // The count is kept for postalCodeChanged, which stops looking up at the limit.
    savedAddresses = int(listCall->data().Result.size());
    list_->setUp(listCall->pageDataResult());
}

// Title and frame change together: frame 2 with the edit title when a point is set, frame 1 with
// the add title when not.
void UserAddressListUi::showPoint(bool set)
{
    location_mc->setUp(set ? editPointTitle : addPointTitle);
    getLocation_mc->gotoAndStop(set ? 2 : 1);
}

void UserAddressListUi::openMap()
{
    // An earlier point is handed over too, so the map can start from it; an empty point_ says
    // there is none.
    LoadMap_mc->setup(point_, Callback::bind(this, &UserAddressListUi::pointSet));
}

// Runs as LoadMap_mc's callback and reads the coordinates from the picker itself, as the callback
// carries none.
void UserAddressListUi::pointSet()
{
    point_ = map::Marker(LoadMap_mc->lat, LoadMap_mc->long_);
    showPoint(true);
}

// A point belongs to the place chosen before. Once another province or city is picked it is
// dropped, and a save sends null coordinates until the map sets a new one.
void UserAddressListUi::pickedFromList()
{
    point_.reset();
    showPoint(false);
}

void UserAddressListUi::postalCodeChanged()
{
    const QString code = PostalCode_mc->text();
    // RENDER can come without a change of text; comparing with the last code keeps one code from
    // starting a second lookup.
    if (code == lastPostalCode)
        return;
    // Remembered before the checks, so a refused code does not show its hint again on the next
    // RENDER.
    lastPostalCode = code;
    if (!PostalCodeValidator::validatorCheker(code)) {
        Hints::show(wrongPostalCode);
        preLoader_->setVisible(false);
        return;
    }
    // With 4 saved addresses the lookup still goes out, with 5 it does not. savedAddresses is set
    // only by listResult, so it stays 0 while editing and the limit does not apply there.
    if (savedAddresses >= mostAddressesForLookup || userManager == nullptr) {
        preLoader_->setVisible(false);
        return;
    }
    preLoader_->setVisible(true);
    // The answer does not return here: userManager sends GET_ADDRESS or NULL_ADDRESS, which lead
    // to addressFound or noAddress.
    userManager->getAddressByPostalCode(code, GlobalStorage::load(post::core::UserManager::tokenKey).toString(),
                                        lookupMethod);
}

void UserAddressListUi::addressFound(platform::events::Event* event)
{
    preLoader_->setVisible(false);
    // serviceMessage carries the address and title the place; an event of another type or without
    // an address ends here, with the busy sign already hidden.
    const auto* found = dynamic_cast<EventManager*>(event);
    if (found == nullptr || found->serviceMessage().isEmpty())
        return;
    foundAddress = found->serviceMessage();
    // The title is read as province, town, province id, town id: "A,B, 8,301" gives A, B, 8 and
    // 301. A missing part becomes an empty text, and a missing or unreadable id becomes 0.
    const QStringList parts = found->title().split(QLatin1Char(','));
    foundState = parts.value(0);
    foundTown = parts.value(1);
    foundStateId = parts.value(2).trimmed().toInt();
    foundTownId = parts.value(3).trimmed().toInt();
    // The form changes only if the user agrees, so the answer waits in the found members until
    // takeFoundAddress reads them.
    Hints::ask(QStringLiteral("آیا آدرس با کد پستی وارد شده تطابق دارد ؟"), foundAddress,
               Callback::bind(this, &UserAddressListUi::takeFoundAddress));
}

void UserAddressListUi::takeFoundAddress()
{
    newAddressFeild_mc->setText(foundAddress);
    const Callback callStart([] {});
    const Callback picked = Callback::bind(this, &UserAddressListUi::pickedFromList);
    group1_contry->setup(countryIran, QString(""), 0, callStart, picked);
    group1_state->setup(foundStateId, foundState, countryIran, callStart, picked);
    // The town is placed under the province id just found, not under the one the form had before.
    group1_city->setup(foundTownId, foundTown, foundStateId, callStart, picked);
}

void UserAddressListUi::noAddress()
{
    preLoader_->setVisible(false);
}

// Checks run in order and the first failure shows its hint and ends the method, before a call is
// made or the form is touched.
void UserAddressListUi::send()
{
    const QString address = newAddressFeild_mc->text();
    const QString code = PostalCode_mc->text();
    const auto refuse = [](const QString& message) { Hints::show(message); };
    if (group1_state->Id() <= 0)
        return refuse(QStringLiteral("لطفا استان خود را مشخص نمایید"));
    if (group1_city->Id() <= 0)
        return refuse(QStringLiteral("لطفا شهر خود را مشخص نمایید"));
    if (!StringFunctions::isNotEmptyString(address))
        return refuse(QStringLiteral("لطفا آدرس خود را وارد نمایید"));
    // Spaces count as well: 9 characters are refused, 10 pass.
    if (address.size() < 10)
        return refuse(QStringLiteral("لطفا آدرس را بیشتر از 10 حرف وارد نمایید"));
    if (!PostalCodeValidator::validatorCheker(code))
        return refuse(wrongPostalCode);

    preLoader_->setVisible(true);
    // Without a point both texts stay null, so the server call is told of no position rather than
    // of 0,0.
    const QString latitude = point_ ? decimalText(point_->lat) : QString();
    const QString longitude = point_ ? decimalText(point_->lng) : QString();
    if (editing_) {
        // The earlier call is dropped before its owner takes a new one, so its late answer cannot
        // be taken for this one.
        drop(updateCall);
        updateCall.reset(new UpdateUserAddress());
        listen(*updateCall, &UserAddressListUi::sent);
        updateCall->load(editing_->Id, address, latitude, longitude, group1_state->Id(), group1_city->Id(), code);
    } else {
        drop(addCall);
        addCall.reset(new AddUserAddress());
        listen(*addCall, &UserAddressListUi::sent);
        addCall->load(address, latitude, longitude, group1_state->Id(), group1_city->Id(), code);
    }
    // Stays off until sent or notSentAgain turns it on again, which keeps a second press from
    // adding the address twice.
    enableSendButton(*newAddress_mc, false);
}

// Ends both kinds of save. An edit goes back to the previous page whatever the answer, after
// chekError has looked at it; an add stays and asks for a refresh.
void UserAddressListUi::sent()
{
    preLoader_->setVisible(false);
    enableSendButton(*newAddress_mc, true);
    if (editing_) {
        if (updateCall != nullptr)
            chekError(updateCall->requestedData, updateCall->id);
        goBack();
        return;
    }
    // The server's refusal is shown on the hub; the list is read again either way.
    if (addCall != nullptr)
        chekError(addCall->requestedData, addCall->id);
    appManager::AppEventContent reload = appManager::AppEvent::refreshEvent();
    dispatchEvent(reload);
}

// An address that may have been saved is not sent again, or the book could
// hold it twice: the form stays as typed and the user decides.
void UserAddressListUi::notSentAgain(webservice::service::BaseCaller&)
{
    preLoader_->setVisible(false);
    enableSendButton(*newAddress_mc, true);
    Hints::noInternet();
}

void UserAddressListUi::goBack()
{
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

// Common wiring for the three calls: only the handler of the result differs. addServecCalled
// enters the call in the list that drop later clears it from.
template <class Call>
void UserAddressListUi::listen(Call& call, void (UserAddressListUi::*onResult)())
{
    addServecCalled(&call);
    call.addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserAddressListUi::connectionError));
    call.addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserAddressListUi::serverError));
    call.addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, onResult));
}

template <class Call>
void UserAddressListUi::drop(platform::runtime::LaterOwned<Call>& call)
{
    if (call == nullptr)
        return;
    // Its late events must reach nobody: the object goes on a later turn.
    call->cansel();
    // One table serves all three call types, so it names both listResult and sent though a call
    // has just one of them. Removal works because binding the same object and method again gives a
    // matching callback; a listener newly added in listen or fetchList belongs here too.
    const std::pair<QString, Callback> listeners[] = {
        {RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserAddressListUi::connectionError)},
        {RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserAddressListUi::serverError)},
        {RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserAddressListUi::listResult)},
        {RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &UserAddressListUi::listResult)},
        {RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserAddressListUi::sent)},
    };
    for (const auto& [type, listener] : listeners)
        call->removeEventListener(type, listener);
    // The raw pointer leaves the list before the owner lets go of the object, so the list never
    // points at a released call.
    servicCallList.removeAll(call.get());
    call.reset();
}

// Bound to this page, so that each page's listener comes and goes with it.
void UserAddressListUi::showError(platform::events::Event* event)
{
    showHubError(event);
}

// The addresses belong to the session that ended: none stays on the display.
void UserAddressListUi::signedOut()
{
    // Calls go first, so that no late answer can refill what is cleared below.
    drop(listCall);
    drop(addCall);
    drop(updateCall);
    preLoader_->setVisible(false);
    list_->setUp(contents::PageData());
    savedAddresses = 0;
    editing_.reset();
    point_.reset();
    foundAddress = foundState = foundTown = QString();
    // Emptied before the field is, so that the RENDER of the emptied field counts as no change and
    // brings no hint.
    lastPostalCode = QString("");
    setUpPostalCode(*PostalCode_mc, QString(""));
    newAddressFeild_mc->setText(QString(""));
    leaveOnSignOut(*this);
}

// Runs on leaving the stage and again from the destructor. The second run finds listening false
// and the owners empty and does nothing. It touches no display part, as those may already be gone
// by then.
void UserAddressListUi::unload()
{
    if (listening) {
        if (eventDispacher != nullptr)
            eventDispacher->removeEventListener(EventManager::ERROR, Callback::bind(this, &UserAddressListUi::showError));
        if (userManager != nullptr) {
            userManager->removeEventListener(EventManager::GET_ADDRESS,
                                             Callback::bind(this, &UserAddressListUi::addressFound));
            userManager->removeEventListener(EventManager::NULL_ADDRESS,
                                             Callback::bind(this, &UserAddressListUi::noAddress));
            userManager->removeEventListener(EventManager::LOGOUT, Callback::bind(this, &UserAddressListUi::signedOut));
        }
        listening = false;
    }
    drop(listCall);
    drop(addCall);
    drop(updateCall);
}

} // namespace post::ui::pages
