/*
 * Collects the two ends of an order, sender and receiver, and lets the user on when the details
 * pass chekNextFun. Each end is a Side, a bundle of pointers to its parts, kept choices and order
 * fields, so the same methods serve both. Values come from typing, the province and city boxes,
 * the saved addresses, an address found for a postal code, or the map, and go into the order
 * before cheker runs. The flags addressListStats, isSender and status remember which end a later
 * answer belongs to. unload takes the page's listeners off the shared dispatchers and drops
 * running calls.
 */
#include "post/ui/pages/SubmitRequest5.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "contents/Contents.h"
#include "popForm/Hints.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/MapPoints.h"
#include "post/webservice/service/UserAddressList.h"
#include "post/webservice/service/UserDestinationAddress.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"


#include <cmath>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using com::velqorapp::StringFunctions;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopField;
using post::core::EventManager;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest5)

namespace {

// The width and height of the scrolled window; scrollBody adds the stage's extra height to the
// second.
constexpr double designWidth = 768;
constexpr double visibleHeight = 696;
constexpr int countryIran = 1;
constexpr unsigned postalCodeLength = 10;
constexpr unsigned mobileLength = 11;
constexpr unsigned addressLines = 2;
// Compared with the raw length of the address, spaces included: 9 characters are refused, 10 pass.
constexpr int shortestAddress = 10;
// The ParcelServiceType for which onSelectBtn wants both ends in the same town.
constexpr int cityCourier = 5;
// Limits only the caption in the list of saved addresses; the entry carries the full row beside
// it.
constexpr int captionLength = 45;
// The looks of a pick list's entries and of its other buttons and items.
constexpr unsigned entryFrame = 3;
constexpr unsigned buttonFrame = 1;
constexpr unsigned itemFrame = 2;

// Handed to PopField::setUp in the place where the other fields pass "default".
const QString number = QStringLiteral("number");
const QString nameCaption = QStringLiteral("نام:");
const QString mobileCaption = QStringLiteral("شماره همراه:");
const QString postalCaption = QStringLiteral("کد پستی:");
const QString senderLastNameCaption = QStringLiteral("نام خانوادگی:");

// Null and "" are both "not given".
bool given(const QString& text)
{
    return !text.isEmpty();
}

// Equal texts, where an unset text equals only an unset one.
bool same(const QString& a, const QString& b)
{
    // QString's == takes null and "" as equal, so the isNull comparison is what tells them apart:
    // same(QString(), "") is false, while two nulls or two "" are the same.
    return a.isNull() == b.isNull() && a == b;
}

// A saved address's id, whole; 0 for a row that has none.
qint64 idOf(const SubmitRequest5::Address& row)
{
    // Converting NaN or infinity to an integer is undefined in C++, hence the test first. 42.0
    // gives 42, NaN gives 0.
    return std::isfinite(row.Id) ? qint64(row.Id) : 0;
}

} // namespace

// makeSide looks parts up inside body_mc, and members are initialised in the order the class
// declares them, so body_mc has to be declared before sides.
SubmitRequest5::SubmitRequest5()
    : body_mc(&part<Clip>(*this, "body_mc")),
      gate_(&part<SubmitReauestBttonLevels>(*this, "submitrequest6")),
      preloaderMc(Obj::findThisClass<PreLoader>(this, false)),
      loadMap(&part<LoadMap>(*this, "LoadMap_mc")),
      sides{makeSide(true), makeSide(false)}
{
    // The handlers use preloaderMc without a null test, so a page without one stops here.
    if (preloaderMc == nullptr)
        throw QString("SubmitRequest5 needs a PreLoader among its parts");
    preloaderMc->setVisible(false);
    for (Side& side : sides) {
        // Comes before setUpBoxes, which hands the kept ids to the boxes.
        takeKeptPlaces(side);
        setUpBoxes(side);
    }

    const Order& record = order();
    setUpField("origin_mc", QStringLiteral("آدرس دقیق:"), record.Origin, &SubmitRequest5::originChange, false,
               addressLines);
    setUpField("destination_mc", QStringLiteral("آدرس دقیق:"), record.Destination, &SubmitRequest5::destinationChange,
               false, addressLines);
    setUpField("senderDesc_mc", QStringLiteral("توضیحات:"), record.SenderDesc, &SubmitRequest5::senderDescChange);
    setUpField("reciverDesc_mc", QStringLiteral("توضیحات:"), record.ReciverDesc, &SubmitRequest5::reciverDescChange);
    setUpField("SenderPostalCode_mc", postalCaption, record.SenderPostalCode, &SubmitRequest5::SenderPostalCodeChange,
               true, 1, postalCodeLength);
    setUpField("RecieverFirstName_mc", nameCaption, record.RecieverFirstName,
               &SubmitRequest5::RecieverFirstNameChange);
    setUpField("RecieverLastName_mc", QStringLiteral("نام خانوادگی"), record.RecieverLastName,
               &SubmitRequest5::RecieverLastNameChange);
    setUpField("RecieverPostalCode_mc", postalCaption, record.RecieverPostalCode,
               &SubmitRequest5::RecieverPostalCodeChange, true, 1, postalCodeLength);
    // Reads the order's coordinates into the markers, so the map opens at the saved point and the
    // button shows the right title.
    for (Side& side : sides)
        restorePoint(side);
    Obj::setButton(sender().gpsMc, Callback::bind(this, &SubmitRequest5::origianSetGPS));
    Obj::setButton(receiver().gpsMc, Callback::bind(this, &SubmitRequest5::destinationSetGPS));
    setUpField("RecieverMobileNumber_mc", mobileCaption, record.RecieverMobileNumber,
               &SubmitRequest5::RecieverMobileNumberChange, true, 1, mobileLength);
    // Editable from the start: the profile may never come, and it overwrites them when it does.
    setUpSenderNames(record.SenderFirstName, record.SenderLastName, record.SenderMobileNumber);
    // Added here once and not in setUpSenderNames, because that runs again when the profile
    // arrives and would add them a second time.
    for (const auto& [name, onChange] : {std::pair{"FirstName_mc", &SubmitRequest5::FirstNameChange},
                                         std::pair{"LastName_mc", &SubmitRequest5::LastNameChange},
                                         std::pair{"SenderMobileNumber_mc", &SubmitRequest5::SenderMobileNumberChange}})
        field(QString::fromLatin1(name))->addEventListener(Event::CHANGE, Callback::bind(this, onChange));

    // Kept in a member so that unload takes the listeners off the same object they were added to.
    hub = eventDispacher.get();
    if (hub != nullptr)
        hub->addEventListener(EventManager::GET_CITIES, Callback::bind(this, &SubmitRequest5::selectItem));
    SubmitReauestBttonLevels::setup(DataSubmitRequest, requiredFields, false,
                                    Callback::bind(this, &SubmitRequest5::chekNextFun));
    // The order may already be filled from an earlier visit, so the gate is checked without
    // waiting for a change.
    cheker();

    // The destructor calls unload as well, so it has to bear running twice.
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &SubmitRequest5::unload));
    session = userManager.get();
    if (session != nullptr) {
        session->addEventListener(EventManager::GET_ADDRESS, Callback::bind(this, &SubmitRequest5::getAddress));
        session->addEventListener(EventManager::NULL_ADDRESS, Callback::bind(this, &SubmitRequest5::hideLoader));
    }

    const std::optional<UserProfileUi::Profile>& profile = UserProfileUi::data;
    // A cached profile that lacks either name is not enough: it is fetched again.
    if (profile && given(profile->FirstName) && given(profile->LastName))
        setUserName();
    else
        startProfileLoader();

    Obj::setButton(sender().addressBookMc, Callback::bind(this, &SubmitRequest5::userAddressListShow_fun));
    Obj::setButton(receiver().addressBookMc, Callback::bind(this, &SubmitRequest5::ResiverAddressListShow_fun));
    scrollBody();
    // The table that postalCodeTest looks provinces up in.
    postalCodesData = post::utility::PostalCodePrefixes::load();
}

SubmitRequest5::~SubmitRequest5()
{
    unload();
}

// Builds one end of the order. The order's fields are kept as member pointers and applied to
// order() at each use, so a Side holds no address inside a particular order.
SubmitRequest5::Side SubmitRequest5::makeSide(bool sender)
{
    const QString group = sender ? QStringLiteral("group1") : QStringLiteral("group2");
    // Box names are made from the group and the kind: "group1" and "city" give "group1_city". The
    // same group text comes back in GET_CITIES events, where sideOfGroup matches it.
    const auto boxOf = [&](const char* kind) { return &part<GetCitiesDropDownUi>(*body_mc, group + u'_' + kind); };
    Clip& gps = part<Clip>(*body_mc, sender ? "origianGPS_mc" : "destinationGPS_mc");
    // The values are matched to Side's members by position. A member added or moved there needs
    // the same change in both lists, and two neighbours of one type, such as latitude and
    // longitude, would swap without a compile error.
    if (sender)
        return {true,
                group,
                boxOf("contry"),
                boxOf("state"),
                boxOf("city"),
                &part<PopField>(*body_mc, "origin_mc"),
                &part<PopField>(*body_mc, "SenderPostalCode_mc"),
                &part<Clip>(*body_mc, "userAddressListShow_mc"),
                &gps,
                &part<TitleText>(gps, "location_mc"),
                &group1_contryId,
                &group1_stateId,
                &group1_cityId,
                &markerOrigin,
                &SubmitRequest5::wrongSenderPostalCode,
                QStringLiteral("کدپستی فرستنده با استان آن مطابقت ندارد"),
                QStringLiteral("مشاهده موقعیت شما برروی نقشه"),
                QStringLiteral("موقعیت خود را برروی نقشه مشخص نمایید"),
                &Order::Origin,
                &Order::OriginId,
                &Order::OriginPlaceId,
                &Order::OriginStateId,
                &Order::OriginShortName,
                &Order::OriginLongName,
                &Order::OriginLatitude,
                &Order::OriginLongitiude,
                &Order::SenderPostalCode};
    return {false,
            group,
            boxOf("contry"),
            boxOf("state"),
            boxOf("city"),
            &part<PopField>(*body_mc, "destination_mc"),
            &part<PopField>(*body_mc, "RecieverPostalCode_mc"),
            &part<Clip>(*body_mc, "ResiverAddressListShow_mc"),
            &gps,
            &part<TitleText>(gps, "location_mc"),
            &group2_contryId,
            &group2_stateId,
            &group2_cityId,
            &markerDestination,
            &SubmitRequest5::wrongReciverPostalCode,
            QStringLiteral("کدپستی گیرنده با استان آن مطابقت ندارد"),
            QStringLiteral("مشاهده موقعیت مقصد برروی نقشه"),
            QStringLiteral("موقعیت مقصد را برروی نقشه مشخص نمایید"),
            &Order::Destination,
            &Order::DestinationId,
            &Order::DestinationPlaceId,
            &Order::DestinationStateId,
            &Order::DestinationShortName,
            &Order::DestinationLongName,
            &Order::DestinationLatitude,
            &Order::DestinationLongitiude,
            &Order::RecieverPostalCode};
}

// Shows a province and town that did not come from the boxes, such as those of a saved address. It
// does not touch the order; the callers write that themselves.
void SubmitRequest5::placeSide(Side& side, int stateId, int townId)
{
    *side.contryId = countryIran;
    *side.stateId = stateId;
    *side.cityId = townId;
    // Reads the three ids just stored, so it has to come after them.
    setUpBoxes(side);
}

void SubmitRequest5::takeKeptPlaces(Side& side)
{
    // Keeping an order for later lets go of the boxes' choices; opened again,
    // the order's own province and city show in them.
    const Order& record = order();
    // A choice still held for the boxes wins over the order, and province 0 means the order has
    // none to show.
    if (*side.stateId != 0 || record.*side.provinceId == 0)
        return;
    // The place id is text and is "" after a new province was picked without a city. toInt then
    // fails and the city box starts at 0, while "12" gives 12.
    bool isNumber = false;
    const int city = (record.*side.placeId).toInt(&isNumber);
    *side.stateId = record.*side.provinceId;
    *side.cityId = isNumber ? city : 0;
}

void SubmitRequest5::setUpBoxes(Side& side)
{
    // Only one country has provinces: its box is never shown.
    side.contryMc->setVisible(false);
    if (*side.contryId == 0)
        *side.contryId = countryIran;
    // The three boxes share this callback: it shows the preloader when a box starts a call, and
    // selectItem hides it on GET_CITIES.
    const Callback callStart = Callback::bind(this, &SubmitRequest5::onCallServic);
    side.contryMc->setup(*side.contryId, QString(""), 0, callStart);
    // Each box gets its parent's id as well as its own: the province box the country's, the city
    // box the province's.
    side.stateMc->setup(*side.stateId, QString(""), *side.contryId, callStart);
    side.cityMc->setup(*side.cityId, QString(""), *side.stateId, callStart);
}

// Sets up one text field and ties its changes to a handler. Calling it twice for one field would
// add the listener twice, so later text goes in through setText or setUp.
void SubmitRequest5::setUpField(const char* name, const QString& caption, const QString& text,
                                void (SubmitRequest5::*onChange)(), bool number_, unsigned lines, unsigned maxChars)
{
    PopField& input = part<PopField>(*body_mc, name);
    input.setUp(caption, text, number_ ? number : QStringLiteral("default"), false, true, true, lines, 1, 1, maxChars);
    input.addEventListener(Event::CHANGE, Callback::bind(this, onChange));
}

// Called with the order's values in the constructor and again with the profile's in setUserName.
void SubmitRequest5::setUpSenderNames(const QString& first, const QString& last, const QString& mobile)
{
    field(QStringLiteral("FirstName_mc"))->setUp(nameCaption, first);
    field(QStringLiteral("LastName_mc"))->setUp(senderLastNameCaption, last);
    field(QStringLiteral("SenderMobileNumber_mc"))
        ->setUp(mobileCaption, mobile, number, false, true, true, 1, 1, 1, mobileLength);
}

void SubmitRequest5::startProfileLoader()
{
    // Added before the loader is made, so an early answer finds its listener.
    if (hub != nullptr)
        hub->addEventListener(EventManager::GET_USER_PROFILE, Callback::bind(this, &SubmitRequest5::getUserProfile));
    // Never shown: it only fills the profile cache, and shows the hub's errors while it lives.
    profileLoader_ = platform::display::make<UserProfileUi>();
    profileLoader_->setGetProfile(false);
}

void SubmitRequest5::scrollBody()
{
    // With a stage 100 units taller than the design, the window is 696 + 100 = 796 high; the
    // second rectangle takes the height of the whole body.
    const double height = visibleHeight + stageManager::StageManager::stageDelta().height();
    new ScrollVQ(body_mc, QRectF(0, 0, designWidth, height), QRectF(0, 0, designWidth, body_mc->height()), true);
}

// Looks the part up by name on each call. The callers use the result without a null test, so the
// name has to be one of body_mc's parts.
PopField* SubmitRequest5::field(const QString& name) const
{
    return Obj::get<PopField>(name, body_mc.data());
}

GetCitiesDropDownUi* SubmitRequest5::box(const QString& name) const
{
    return Obj::get<GetCitiesDropDownUi>(name, body_mc.data());
}

void SubmitRequest5::cheker()
{
    SubmitReauestBttonLevels::cheker();
}

void SubmitRequest5::onCallServic()
{
    preloaderMc->setVisible(true);
}

// Copies a field's text into the order member given. The gate is checked after the copy, so it
// sees the new value.
void SubmitRequest5::copyText(const char* fieldName, QString Order::*into, bool gate)
{
    order().*into = field(QString::fromLatin1(fieldName))->text();
    if (gate)
        cheker();
}

void SubmitRequest5::originChange()
{
    // A typed address is no longer the saved one it may have come from.
    order().OriginId = 0;
    copyText("origin_mc", &Order::Origin);
}

void SubmitRequest5::destinationChange()
{
    // With id 0 the destination can no longer be taken for a saved address, so onSelectBtn's test
    // for the same address at both ends does not match it.
    order().DestinationId = 0;
    copyText("destination_mc", &Order::Destination);
}

void SubmitRequest5::senderDescChange()
{
    // The descriptions pass false: typing in them does not recheck the gate.
    copyText("senderDesc_mc", &Order::SenderDesc, false);
}

void SubmitRequest5::reciverDescChange()
{
    copyText("reciverDesc_mc", &Order::ReciverDesc, false);
}

void SubmitRequest5::FirstNameChange()
{
    copyText("FirstName_mc", &Order::SenderFirstName);
}

void SubmitRequest5::LastNameChange()
{
    copyText("LastName_mc", &Order::SenderLastName);
}

void SubmitRequest5::SenderMobileNumberChange()
{
    copyText("SenderMobileNumber_mc", &Order::SenderMobileNumber);
}

void SubmitRequest5::RecieverFirstNameChange()
{
    copyText("RecieverFirstName_mc", &Order::RecieverFirstName);
}

void SubmitRequest5::RecieverLastNameChange()
{
    copyText("RecieverLastName_mc", &Order::RecieverLastName);
}

void SubmitRequest5::RecieverMobileNumberChange()
{
    copyText("RecieverMobileNumber_mc", &Order::RecieverMobileNumber);
}

void SubmitRequest5::SenderPostalCodeChange()
{
    // sides[0] is the sender and sides[1] the receiver, in the order the constructor makes them.
    postalCodeTest(sides[0]);
}

void SubmitRequest5::RecieverPostalCodeChange()
{
    postalCodeTest(sides[1]);
}

// Accepts a postal code when the province found for it is the one shown in the side's province
// box. Runs on typing, and again from selectItem when the province changes.
void SubmitRequest5::postalCodeTest(Side& side)
{
    const QString code = side.postalCodeMc->text();
    // An empty code counts as not given, not as wrong: the flag is cleared and the order's code
    // emptied. chekNextFun decides whether a code may be left out.
    if (code.isEmpty()) {
        this->*side.wrongPostalCode = false;
        order().*side.postalCode = QString("");
        cheker();
        return;
    }
    // Remembered for onDoneAddress, which runs later and has no other sign of which end the code
    // was typed for.
    isSender = side.sender;
    const QString province = postalCodesData.provinceOf(code);
    // A code with no known province gives an empty text and is refused, even when the box has no
    // title either.
    if (given(province) && StringFunctions::trim(province) == StringFunctions::trim(side.stateMc->Title())) {
        this->*side.wrongPostalCode = false;
        order().*side.postalCode = code;
    } else {
        // The order keeps the code last accepted.
        this->*side.wrongPostalCode = true;
        Hints::show(side.wrongPostalCodeMessage);
    }
    cheker();
}

// Returns null for a group that is neither end's, and selectItem then leaves the order's fields
// alone.
SubmitRequest5::Side* SubmitRequest5::sideOfGroup(const QString& group)
{
    for (Side& side : sides)
        if (side.group == group)
            return &side;
    return nullptr;
}

// Handles an answer for one of the boxes: serviceMessage names the group, title the kind of box,
// and servicId the chosen id.
void SubmitRequest5::selectItem(EventManager* event)
{
    preloaderMc->setVisible(false);
    Side* side = sideOfGroup(event->serviceMessage());
    if (side != nullptr && event->title() == GetCitiesDropDownUi::CITY) {
        const QString city = side->cityMc->Title();
        // The order keeps the town's id as text, so id 12 is stored as "12". takeKeptPlaces turns
        // it back into a number.
        order().*side->placeId = QString::number(event->servicId());
        order().*side->shortName = city;
        order().*side->longName = city;
        *side->contryId = side->contryMc->Id();
        *side->stateId = side->stateMc->Id();
        *side->cityId = side->cityMc->Id();
    } else if (side != nullptr && event->title() == GetCitiesDropDownUi::STATE) {
        // Only the order takes the new province here; the ids kept for the boxes follow when a
        // city is picked.
        order().*side->provinceId = event->servicId();
        // The box has let go of the city: so does the order, and the gate closes until a new one.
        order().*side->placeId = QString("");
        order().*side->shortName = QString("");
        order().*side->longName = QString("");
        // A code accepted for the old province may not fit the new one, so it is tested again
        // against the box's new title.
        postalCodeTest(*side);
    }
    cheker();
}

void SubmitRequest5::getUserProfile()
{
    setUserName();
}

void SubmitRequest5::setUserName()
{
    // The event carries no profile; the data is read from the shared cache, and an empty cache
    // leaves fields and order as they are.
    if (!UserProfileUi::data)
        return;
    const UserProfileUi::Profile& profile = *UserProfileUi::data;
    setUpSenderNames(profile.FirstName, profile.LastName, profile.MobileNumber);
    Order& record = order();
    // The order is written directly and does not depend on the change handlers being called.
    record.SenderFirstName = profile.FirstName;
    record.SenderLastName = profile.LastName;
    record.SenderMobileNumber = profile.MobileNumber;
}

// Runs the last checks before the next page. The first rule that fails gives the one message
// shown, so the order of the tests decides what the user reads.
void SubmitRequest5::chekNextFun()
{
    const Order& record = order();
    const auto refused = [&]() -> QString {
        if (record.Origin.size() < shortestAddress || record.Destination.size() < shortestAddress)
            return QStringLiteral("آدرس مبدا و مقصد را بیشتر از 10 حرف وارد نمایید");
        // The order still holds the last accepted code, so a wrong one on screen is known only
        // from this flag.
        if (wrongSenderPostalCode)
            return QStringLiteral("کد پستی فرستنده صحیح نمی باشد");
        if (wrongReciverPostalCode)
            return QStringLiteral("کد پستی گیرنده صحیح نمی باشد");
        // The sender's mobile may be left empty and is checked only when given; the receiver's
        // below is checked in either case.
        if (given(record.SenderMobileNumber) && !StringFunctions::isMobileNumber(record.SenderMobileNumber))
            return QStringLiteral("شماره همراه فرستنده صحیح نمی باشد");
        // Two empty codes are the same code: one side at least must carry one.
        if (same(record.SenderPostalCode, record.RecieverPostalCode))
            return QStringLiteral("کد پستی فرستنده و گیرنده نباید یکسان باشند");
        if (!StringFunctions::isMobileNumber(record.RecieverMobileNumber))
            return QStringLiteral("شماره همراه گیرنده صحیح نمی باشد");
        if (same(record.RecieverMobileNumber, record.SenderMobileNumber))
            return QStringLiteral("شماره همراه فرستنده و گیرنده نباید یکسان باشند");
        // A null text means nothing was refused, which is why the result is tested with isNull.
        return {};
    }();
    if (!refused.isNull()) {
        Hints::show(refused);
        return;
    }
    // The gate's own part name is the level to go to.
    gate_->gotoLevel(gate_->name());
}

// Takes the point saved in the order into the side's marker. When a coordinate is missing or
// savedPoint gives nothing, the marker stays as it was.
void SubmitRequest5::restorePoint(Side& side)
{
    const Order& record = order();
    const QString& latitude = record.*side.latitude;
    const QString& longitude = record.*side.longitude;
    if (given(latitude) && given(longitude))
        if (std::optional<map::Marker> point = savedPoint(latitude, longitude))
            *side.marker = point;
    // Called with or without a point, so the button always gets a title.
    setLocationTitle(side, *side.marker);
}

void SubmitRequest5::setLocationOriginTitle(const std::optional<map::Marker>& marker)
{
    setLocationTitle(sides[0], marker);
}

void SubmitRequest5::setLocationDestinationTitle(const std::optional<map::Marker>& marker)
{
    setLocationTitle(sides[1], marker);
}

void SubmitRequest5::setLocationTitle(const Side& side, const std::optional<map::Marker>& marker)
{
    // The marker alone is not enough: with a marker but no latitude in the order, the button shows
    // the title for no point and frame 1.
    const bool set = marker.has_value() && given(order().*side.latitude) && given(order().*side.longitude);
    side.locationMc->setUp(set ? side.pointSetTitle : side.noPointTitle);
    side.gpsMc->gotoAndStop(set ? 2 : 1);
}

// Undoes what the constructor and startCall set going. Each block clears its pointer and dropCall
// returns on null, so a second run does nothing.
void SubmitRequest5::unload()
{
    if (profileLoader_) {
        profileLoader_->unload();
        profileLoader_.reset();
    }
    // The dispatcher may be gone before the page, so it is tested before use.
    if (hub != nullptr) {
        hub->removeEventListener(EventManager::GET_CITIES, Callback::bind(this, &SubmitRequest5::selectItem));
        hub->removeEventListener(EventManager::GET_USER_PROFILE, Callback::bind(this, &SubmitRequest5::getUserProfile));
        hub.clear();
    }
    if (session != nullptr) {
        session->removeEventListener(EventManager::GET_ADDRESS, Callback::bind(this, &SubmitRequest5::getAddress));
        session->removeEventListener(EventManager::NULL_ADDRESS, Callback::bind(this, &SubmitRequest5::hideLoader));
        session.clear();
    }
    dropCall(service_useraddresslist, &SubmitRequest5::useraddresslistResult);
    dropCall(service_userDestinationAddress, &SubmitRequest5::userDestinationAddressResult);
}

// Starts a call in place of one still running in the same slot. The template's body is in this
// .cpp, so code elsewhere cannot instantiate it.
template <class Call>
void SubmitRequest5::startCall(platform::runtime::LaterOwned<Call>& call, void (SubmitRequest5::*onResult)())
{
    preloaderMc->setVisible(true);
    // Pressing the button twice would otherwise let the first call's late answer open a second
    // list.
    dropCall(call, onResult);
    call.reset(new Call());
    addServecCalled(call.get());
    call->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequest5::connectionError));
    call->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &SubmitRequest5::serverError));
    // The stored answer first, then the fresh one when it differs: each opens the list.
    call->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, onResult));
    call->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, onResult));
    // Comes last, so the listeners are in place before an answer can arrive.
    call->load();
}

// Ends a call and forgets it. onResult has to be the method startCall was given: each Callback is
// bound anew here and must match the one added, or the result listeners stay on.
template <class Call>
void SubmitRequest5::dropCall(platform::runtime::LaterOwned<Call>& call, void (SubmitRequest5::*onResult)())
{
    if (call == nullptr)
        return;
    // Also drops a resend that a lost connection left waiting; the object goes on a later turn.
    cancelServic(call.get());
    call->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequest5::connectionError));
    call->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &SubmitRequest5::serverError));
    call->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, onResult));
    call->removeEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, onResult));
    // Needs the pointer, so it comes before reset, after which get() gives null.
    servicCallList.removeAll(call.get());
    call.reset();
}

void SubmitRequest5::userAddressListShow_fun()
{
    // Read in onSelectBtn once a row is picked, as both buttons share one call and one list.
    addressListStats = true;
    userAddressList();
}

void SubmitRequest5::ResiverAddressListShow_fun()
{
    addressListStats = false;
    userAddressList();
}

void SubmitRequest5::userAddressList()
{
    startCall(service_useraddresslist, &SubmitRequest5::useraddresslistResult);
}

// Can run twice for one press, with the stored answer and then with a fresh one.
void SubmitRequest5::useraddresslistResult()
{
    preloaderMc->setVisible(false);
    if (chekError(service_useraddresslist->requestedData, service_useraddresslist->id))
        return;
    std::vector<popForm::PopButtonEntry> entries;
    // The caption is cut to captionLength, but the whole row travels in the entry, so onSelectBtn
    // takes the full address from it.
    for (const Address& row : service_useraddresslist->data().Result)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(
            StringFunctions::short_(row.Address, captionLength, QString("")), entryFrame, QVariant::fromValue(row)));
    popForm::Hints::selector(QString(""), QString(""), entries, Callback::bind(this, &SubmitRequest5::onSelectBtn), {},
                             buttonFrame, itemFrame, Callback::bind(this, &SubmitRequest5::onBtnCanceled));
}

void SubmitRequest5::onSelectBtn(popForm::PopMenuEvent* event)
{
    // QVariant::value would turn a payload of another type into a default Address, which would
    // then blank this side of the order.
    if (event == nullptr || event->buttonID.metaType() != QMetaType::fromType<Address>())
        return;
    const Address row = event->buttonID.value<Address>();
    Side& side = addressListStats ? sender() : receiver();
    const Side& other = addressListStats ? receiver() : sender();
    // The other end's place id is text, so the row's town is compared as text: 12 matches "12". An
    // end with no town yet holds "" and does not match.
    if (order().ParcelServiceType == cityCourier && order().*other.placeId != QString::number(row.TownId)) {
        Hints::show(contents::Contents::lang().t().text(QStringLiteral("city_courier_other_city")));
        return;
    }
    // A typed address (id 0) is never the saved one.
    const qint64 id = idOf(row);
    if (id != 0 && id == order().*other.addressId) {
        Hints::show(QStringLiteral("آدرس مبدا و مقصد نمی تواند همانند باشد"));
        return;
    }
    takeAddress(side, row);
    cheker();
}

// Fills one end from a saved row: the parts on screen, the order's fields and the kept choices
// together.
void SubmitRequest5::takeAddress(Side& side, const Address& row)
{
    Order& record = order();
    side.addressMc->setText(row.Address);
    record.*side.address = row.Address;
    // Written after the text, since originChange and destinationChange set the id to 0 and would
    // undo it if setText led to them.
    record.*side.addressId = idOf(row);
    record.*side.latitude = row.Latitude;
    record.*side.longitude = row.Longitiude;
    // The user's own saved code: stored as it is, and no longer refused.
    side.postalCodeMc->setText(row.PostalCode);
    record.*side.postalCode = row.PostalCode;
    // Follows setText for the same reason: a postal code test run by it could raise the flag.
    this->*side.wrongPostalCode = false;
    placeSide(side, row.StateId, row.TownId);
    record.*side.placeId = QString::number(row.TownId);
    record.*side.provinceId = row.StateId;
    record.*side.shortName = row.Town;
    *side.marker = savedPoint(row.Latitude, row.Longitiude);
    // Needs the order's coordinates written above, as the title depends on them as well as on the
    // marker.
    setLocationTitle(side, *side.marker);
}

// The selectors are given this for cancelling: closing a list leaves the order as it was.
void SubmitRequest5::onBtnCanceled()
{
}

void SubmitRequest5::getAddress(EventManager* event)
{
    preloaderMc->setVisible(false);
    addressFromPostalCode = event->serviceMessage();
    // The title holds four parts split by commas: province name, town name, province id and town
    // id. "A,B,3,12" gives ids "3" and "12", and value() gives an empty text for a part that is
    // not there.
    const QStringList parts = event->title().split(QLatin1Char(','));
    stateTitleFromPostalCode = parts.value(0);
    townTitleFromPostalCode = parts.value(1);
    stateIdFromPostalCode = parts.value(2);
    townIdFromPostalCode = parts.value(3);
    // Nothing goes into the order yet: onDoneAddress takes these kept texts when the user agrees.
    // Without an address there is no question.
    if (given(addressFromPostalCode))
        Hints::ask(QStringLiteral("آیا آدرس با کد پستی وارد شده تطابق دارد ؟"), addressFromPostalCode,
                   Callback::bind(this, &SubmitRequest5::onDoneAddress));
}

// Takes the address found for a postal code once the user has confirmed it, for the end whose code
// was last tested.
void SubmitRequest5::onDoneAddress()
{
    Side& side = isSender ? sender() : receiver();
    Order& record = order();
    side.addressMc->setText(addressFromPostalCode);
    // Read back from the field, so the order holds the text as the field has it.
    record.*side.address = side.addressMc->text();
    // The address came from a postal code and not from the saved list, so it has no saved id.
    record.*side.addressId = 0;
    // Text that is not a number gives 0, the value that stands for no province.
    const int stateId = stateIdFromPostalCode.trimmed().toInt();
    placeSide(side, stateId, townIdFromPostalCode.trimmed().toInt());
    record.*side.placeId = townIdFromPostalCode;
    record.*side.provinceId = stateId;
    record.*side.shortName = townTitleFromPostalCode;
    cheker();
}

// Answers NULL_ADDRESS, for which getAddress does not run to hide the preloader.
void SubmitRequest5::hideLoader()
{
    preloaderMc->setVisible(false);
}

void SubmitRequest5::origianSetGPS()
{
    // Both map buttons share the map and updateLocation, which reads this to know the end.
    status = true;
    loadMap->setup(markerOrigin, Callback::bind(this, &SubmitRequest5::updateLocation));
}

void SubmitRequest5::destinationSetGPS()
{
    status = false;
    loadMap->setup(markerDestination, Callback::bind(this, &SubmitRequest5::updateLocation));
}

void SubmitRequest5::updateLocation()
{
    Side& side = status ? sender() : receiver();
    *side.marker = map::Marker(loadMap->lat, loadMap->long_);
    // Stored before setLocationTitle, which shows the point as set only when the order has both
    // coordinates.
    order().*side.latitude = decimalText(loadMap->lat);
    order().*side.longitude = decimalText(loadMap->long_);
    setLocationTitle(side, *side.marker);
    cheker();
}

void SubmitRequest5::userDestinationAddress()
{
    startCall(service_userDestinationAddress, &SubmitRequest5::userDestinationAddressResult);
}

void SubmitRequest5::userDestinationAddressResult()
{
    preloaderMc->setVisible(false);
    if (chekError(service_userDestinationAddress->requestedData, service_userDestinationAddress->id))
        return;
    std::vector<popForm::PopButtonEntry> entries;
    const QVariantList& texts = service_userDestinationAddress->data().Result;
    // The entry carries its index, but onDestinationSelected goes by the title, so these texts are
    // not shortened as the saved addresses are.
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(texts[i].toString(), entryFrame, int(i)));
    popForm::Hints::selector(QString(""), QString(""), entries,
                             Callback::bind(this, &SubmitRequest5::onDestinationSelected), {}, buttonFrame, itemFrame,
                             Callback::bind(this, &SubmitRequest5::onBtnCanceled));
}

void SubmitRequest5::onDestinationSelected(popForm::PopMenuEvent* event)
{
    if (event == nullptr)
        return;
    // The text is set in the field and read back, as in onDoneAddress; town and province are left
    // alone because the entry has none.
    receiver().addressMc->setText(event->buttonTitle);
    order().Destination = receiver().addressMc->text();
    cheker();
}

} // namespace post::ui::pages
