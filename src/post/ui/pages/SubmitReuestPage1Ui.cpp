/*
 * Fills in the origin and the destination of the order, each with an address text, a place name, a
 * place id and coordinates. There are two roads to a place: a search text brings suggestions, and
 * the details of the picked one bring its coordinates; a device position or map marker gives the
 * coordinates first, and a radar search then finds a nearby place whose details bring the name.
 * Both roads end in detailsArrived, which tells them apart by fromSuggestion_. Answers do not say
 * which side they belong to, so they go to the one in side_, set by the last search or position
 * tap.
 */
#include "post/ui/pages/SubmitReuestPage1Ui.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "map/AddMarker.h"
#include "map/DisplayMapOption.h"
#include "map/MapEvent.h"
#include "platform/location/Geolocation.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/MapPoints.h"
#include "post/ui/pages/PartOfClass.h"
#include "restPymService/RestPymEvent.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"

#include <cmath>

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using googleAPI::service::AutocompletePlaces;
using googleAPI::service::PlaceDetail;
using googleAPI::service::RadarSearch;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopField;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitReuestPage1Ui)

namespace {

// A coordinate of the places web API as the order keeps it; "" when the answer had none.
QString coordinateText(double value)
{
    return std::isfinite(value) ? decimalText(value) : QString("");
}

} // namespace

// Each entry of sides joins one side's widgets with pointers to the Order members it fills, so the
// same handlers serve both. The entries are indexed by Side, so their order must match the values
// of origin and destination.
SubmitReuestPage1Ui::SubmitReuestPage1Ui()
    : SubmitRequestPage(QStringLiteral("submitrequestPageّFinal")),
      sides{{&part<PopField>(*this, "origin_mc"), &part<LocalSearch>(*this, "origianSearch_mc"),
             &part<Clip>(*this, "origianGPS_mc"), &Order::Origin, &Order::OriginLongName, &Order::OriginShortName,
             &Order::OriginPlaceId, &Order::OriginLatitude, &Order::OriginLongitiude},
            {&part<PopField>(*this, "destination_mc"), &part<LocalSearch>(*this, "destinationSerach_mc"),
             &part<Clip>(*this, "destinationGPS_mc"), &Order::Destination, &Order::DestinationLongName,
             &Order::DestinationShortName, &Order::DestinationPlaceId, &Order::DestinationLatitude,
             &Order::DestinationLongitiude}},
      mapBox_mc(&part<Clip>(*this, "mapBox_mc")),
      back_mc(&part<platform::display::DisplayObject>(*this, "back_mc")),
      list_(&partOfClass<DynamicLinks>(*this)),
      listBack_mc(&part<platform::display::DisplayObject>(*this, "listBack_mc")),
      suggestions_(new AutocompletePlaces()),
      details_(new PlaceDetail()),
      radar_(new RadarSearch())
{
    suggestions_->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitReuestPage1Ui::suggestionsArrived));
    suggestions_->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE,
                                   Callback::bind(this, &SubmitReuestPage1Ui::suggestionsArrived));
    // One load can be answered by both events, so the handler may run twice and must bear writing
    // the same fields again.
    details_->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitReuestPage1Ui::detailsArrived));
    details_->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE,
                               Callback::bind(this, &SubmitReuestPage1Ui::detailsArrived));
    radar_->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitReuestPage1Ui::radarArrived));
    radar_->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &SubmitReuestPage1Ui::radarArrived));
    radar_->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitReuestPage1Ui::radarFailed));

    setUpSide(origin, QStringLiteral("مبدا:"));
    setUpSide(destination, QStringLiteral("مقصد:"));
    const QRectF delta = stageManager::StageManager::stageDelta();
    mapBox_mc->setHeight(mapBox_mc->height() + delta.height());
    platform::runtime::callNextTurn(Callback::bind(this, &SubmitReuestPage1Ui::growPage));
    // Only the two address texts are required. Place names, ids and coordinates may still be
    // missing when the user goes on.
    setUpGate({QStringLiteral("Origin"), QStringLiteral("Destination")});
    checkGate();

    list_->iconsPerLine = suggestionsPerLine;
    list_->addEventListener(appManager::AppEvent::PAGE_CHANGES,
                            Callback::bind(this, &SubmitReuestPage1Ui::suggestionPicked));
    hideSuggestions();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &SubmitReuestPage1Ui::followSideMenu));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &SubmitReuestPage1Ui::leave));

    // The position is asked for in any case, so the hint about a missing one can appear even if
    // the origin already has a name. It is applied only to an unnamed origin, which keeps an
    // earlier choice when the user comes back to this page.
    const std::optional<map::Marker> position = devicePosition();
    if (position && order().OriginLongName.isEmpty())
        setPosition(*position);
}

SubmitReuestPage1Ui::~SubmitReuestPage1Ui()
{
    leave();
}

void SubmitReuestPage1Ui::setUpSide(Side side, const QString& caption)
{
    Parts& parts = sides[side];
    parts.address->setUp(caption, order().*parts.text, QStringLiteral("default"), false, true, true, addressLines);
    // Each edit goes straight into the order before the gate is evaluated, because the gate reads
    // the order and not the field.
    onChange(*parts.address, [this, side] {
        order().*sides[side].text = sides[side].address->text();
        checkGate();
    });
    showInBar(side, order().*parts.longName);
    Obj::setButton(parts.position, Callback([this, side] { positionTapped(side); }));
}

void SubmitReuestPage1Ui::showInBar(Side side, const QString& text)
{
    // The bar is set up anew for every text shown in it, so the search callback has to be handed
    // over again each time.
    sides[side].search->setup(Callback([this, side](const QString& typed) { searchTyped(side, typed); }), text);
}

void SubmitReuestPage1Ui::growPage()
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    back_mc->setHeight(back_mc->height() + delta.height());
    back_mc->setWidth(back_mc->width() + delta.width());
}

void SubmitReuestPage1Ui::searchTyped(Side side, const QString& text)
{
    // Remembered before the request goes out, because the pick and the details that follow are
    // written to this side.
    side_ = side;
    // Two characters start a search. One or none counts as clearing the bar: "Te" loads
    // suggestions, while "T" drops the names and closes the list.
    if (text.size() > 1) {
        suggestions_->load(text);
        // Measured in this page's own coordinates, which are those the list is placed in.
        showSuggestions(current().search->getBounds(this).bottom());
        return;
    }
    // What is still on its way belongs to the text the user took back.
    suggestions_->cansel(false);
    order().*current().longName = QString("");
    order().*current().shortName = QString("");
    checkGate();
    hideSuggestions();
}

// Answers come at every keystroke, and twice for a text asked before (the
// saved answer, then the web's): rows already built take the new links in place.
void SubmitReuestPage1Ui::suggestionsArrived()
{
    list_->setUpOrUpdate(suggestions_->pageData());
}

void SubmitReuestPage1Ui::showSuggestions(double top)
{
    list_->setY(top);
    listBack_mc->setY(top);
    list_->setVisible(true);
    listBack_mc->setVisible(true);
}

void SubmitReuestPage1Ui::hideSuggestions()
{
    // Emptied as well as hidden, so the next search does not open on the rows of the last one.
    list_->setUp(contents::PageData());
    list_->setVisible(false);
    listBack_mc->setVisible(false);
}

void SubmitReuestPage1Ui::suggestionPicked(appManager::AppEventContent* change)
{
    if (change == nullptr)
        return;
    // A tapped row reports itself as a page change. Stopped here, the pick goes no further as a
    // request to leave the page.
    change->stopImmediatePropagation();
    const contents::LinkData& row = change->linkData;
    // If the row carries another type, value() gives a default prediction instead of failing.
    const auto prediction = row.dynamicData.value<googleAPI::type::predictionClass>();
    Parts& parts = current();
    order().*parts.longName = row.name;
    order().*parts.shortName = row.name;
    order().*parts.placeId = prediction.place_id;
    showInBar(side_, row.name);
    hideSuggestions();
    // Set before the load, so that any answer to it already finds the right road marked.
    fromSuggestion_ = true;
    details_->load(prediction.place_id);
    checkGate();
}

void SubmitReuestPage1Ui::detailsArrived()
{
    const googleAPI::type::placeDetailResultClass& place = details_->data().result;
    Parts& parts = current();
    // After a pick the name and id are already in the order and only the coordinates are missing.
    if (fromSuggestion_) {
        order().*parts.latitude = coordinateText(place.geometry.location.lat);
        order().*parts.longitude = coordinateText(place.geometry.location.lng);
        return;
    }
    // On the position road the coordinates are left alone: with a marker at 35.7000 and the found
    // place at 35.7012, the order keeps 35.7000 and takes only the place's name and id. A null
    // name or id is stored as an empty string.
    const QString name = place.vicinity.isNull() ? QString("") : place.vicinity;
    order().*parts.shortName = name;
    order().*parts.longName = name;
    order().*parts.placeId = place.place_id.isNull() ? QString("") : place.place_id;
    showInBar(side_, name);
}

std::optional<map::Marker> SubmitReuestPage1Ui::devicePosition()
{
    const std::optional<map::Marker> position = map::Map::GPS().marker();
    // The hint appears only on a device that could have given a position. Where geolocation is not
    // supported and there is no marker, the function answers none without a message.
    if (platform::location::Geolocation::isSupported() && !position) {
        Hints::show(contents::Contents::lang().t().text(noPositionKey), true, noPositionMs);
        return std::nullopt;
    }
    return position;
}

void SubmitReuestPage1Ui::positionTapped(Side side)
{
    side_ = side;
    const std::optional<map::Marker> position = devicePosition();
    if (!position)
        return;
    openMap(*position);
}

void SubmitReuestPage1Ui::openMap(const map::Marker& at)
{
    // Closes a map that is still open, so there is at most one and its listener does not stay
    // behind.
    hideMap();
    map::DisplayMapOption option;
    // The box is measured against the stage; off the stage there is nothing to measure by, and the
    // area is empty.
    option.area = stage() != nullptr ? mapBox_mc->getBounds(stage()) : QRectF();
    option.fullScreenArea = contents::Contents::config().stageMovedRect();
    option.fullscreen = map::DisplayMapOption::fullScreen().FULLSCREEN;
    option.location = {map::Marker(at.lat, at.lng)};
    option.marker = true;
    option.markerAndPanTo = true;
    option.defaultZoom = mapZoom;
    option.sendButton = true;
    option.searchBox = false;
    option.activeBackDevice = true;
    map_ = platform::display::make<map::AddMarker>();
    map_->addEventListener(map::MapEvent::GET_MARKER_LIST, Callback::bind(this, &SubmitReuestPage1Ui::markersSent));
    map_->setup(this, option);
    // Starts as shown even if the side menu is open; followSideMenu then sees the difference on
    // the next frame and hides the map.
    mapShown_ = true;
}

void SubmitReuestPage1Ui::markersSent(map::MapEvent* event)
{
    // Comes first, so the map closes even when it sent no marker.
    hideMap();
    if (event == nullptr || event->makerList().isEmpty()) {
        TamriskLogger::log("The map sent no marker: the position stays as it was");
        return;
    }
    // When several markers arrive, the last one counts.
    setPosition(event->makerList().last());
}

void SubmitReuestPage1Ui::hideMap()
{
    if (map_ == nullptr)
        return;
    // map_ is emptied before the map is closed, so a nested call returns at once, while the local
    // reference still holds the map for the calls below.
    const platform::display::Ref<map::Map> closing = std::exchange(map_, nullptr);
    closing->removeEventListener(map::MapEvent::GET_MARKER_LIST, Callback::bind(this, &SubmitReuestPage1Ui::markersSent));
    closing->hideMap();
    mapShown_ = false;
}

void SubmitReuestPage1Ui::setPosition(const map::Marker& position)
{
    // The coordinates are stored without waiting for the radar search, so they remain in the order
    // even if it finds no place.
    order().*current().latitude = decimalText(position.lat);
    order().*current().longitude = decimalText(position.lng);
    radar_->load(decimalText(position.lat), decimalText(position.lng), searchRadius);
}

void SubmitReuestPage1Ui::radarArrived()
{
    const auto& places = radar_->data().results;
    if (places.isEmpty()) {
        Hints::show(noPlaceHere);
        return;
    }
    // The names have to come from the details this time, so the flag is cleared before the load.
    // Of the places found, only the first is used.
    fromSuggestion_ = false;
    details_->load(places.first().place_id);
}

void SubmitReuestPage1Ui::radarFailed()
{
    radar_->reLoad();
}

// The native map lies over everything: it steps aside while the side menu is open.
void SubmitReuestPage1Ui::followSideMenu()
{
    if (map_ == nullptr)
        return;
    const bool show = !sliderMenu::SliderManager::isOpen();
    // This runs on every frame, but the map is touched only on a change. When the menu opens, show
    // is false and mapShown_ true, so the map is hidden once; on the next frame both are false and
    // nothing happens.
    if (show == mapShown_)
        return;
    mapShown_ = show;
    map_->visibleMap(show);
}

void SubmitReuestPage1Ui::leave()
{
    // Called on leaving the stage and again from the destructor, so each step must bear repeating:
    // hideMap returns when there is no map.
    hideMap();
    // The order is shared with the other pages, so an answer arriving after this one has gone
    // could still change it; pending calls are cancelled for that reason.
    for (restPymService::RestPymServiceCaller* call :
         {static_cast<restPymService::RestPymServiceCaller*>(suggestions_.get()), static_cast<restPymService::RestPymServiceCaller*>(details_.get()),
          static_cast<restPymService::RestPymServiceCaller*>(radar_.get())})
        if (call != nullptr)
            call->cansel();
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &SubmitReuestPage1Ui::followSideMenu));
}

} // namespace post::ui::pages
