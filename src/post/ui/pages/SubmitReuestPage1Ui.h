#pragma once

#include "LocalSearch.h"
#include "contents/displayPages/DynamicLinks.h"
#include "googleAPI/service/AutocompletePlaces.h"
#include "googleAPI/service/PlaceDetail.h"
#include "googleAPI/service/RadarSearch.h"
#include "map/Map.h"
#include "map/Marker.h"
#include "platform/runtime/LaterOwned.h"
#include "popForm/PopField.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace appManager {
class AppEventContent;
}
namespace map {
class MapEvent;
}

namespace post::ui::pages {

// The truck order's route page "submitrequestPage1": for the origin and the
// destination an address text, a place name found by a city search of the
// places web API, and a point from the device position or the map, with the
// place the API names there. The place ids are the API's own.
class SubmitReuestPage1Ui : public SubmitRequestPage
{
    Q_OBJECT
public:
    enum Side { origin = 0, destination = 1 };

    static inline const QString noPlaceHere = QStringLiteral("عنوانی برای مکان مورد نظر شما ثبت نشده است");
    static inline const QString noPositionKey = QStringLiteral("GpsNoActive");
    static constexpr qint64 noPositionMs = 2000;
    static inline const QString searchRadius = QStringLiteral("200");
    static constexpr int mapZoom = 17;
    static constexpr unsigned suggestionsPerLine = 2;
    static constexpr unsigned addressLines = 2;

    Q_INVOKABLE SubmitReuestPage1Ui();
    ~SubmitReuestPage1Ui() override;

    // What a search bar does with its text: suggestions for more than one character.
    void searchTyped(Side side, const QString& text);
    // A position button: the map opens at the device position.
    void positionTapped(Side side);

    // What the tests look at.
    Side side() const { return side_; }
    popForm::PopField* addressField(Side side) const { return sides[side].address; }
    LocalSearch* searchBar(Side side) const { return sides[side].search; }
    platform::display::Clip* positionButton(Side side) const { return sides[side].position; }
    platform::display::Clip* mapBox() const { return mapBox_mc; }
    contents::displayPages::DynamicLinks* suggestionList() const { return list_; }
    map::Map* mapWidget() const { return map_.get(); }
    googleAPI::service::AutocompletePlaces& suggestions() const { return *suggestions_; }

private:
    // What differs between the origin and the destination.
    struct Parts {
        QPointer<popForm::PopField> address;
        QPointer<LocalSearch> search;
        QPointer<platform::display::Clip> position;
        QString Order::*text;
        QString Order::*longName;
        QString Order::*shortName;
        QString Order::*placeId;
        QString Order::*latitude;
        QString Order::*longitude;
    };

    void setUpSide(Side side, const QString& caption);
    // The bar of the side shows the text, and searches for what is typed there.
    void showInBar(Side side, const QString& text);
    void suggestionsArrived();
    void suggestionPicked(appManager::AppEventContent* change);
    void detailsArrived();
    void radarArrived();
    void radarFailed();
    // The list and its backing under a bar, or away.
    void showSuggestions(double top);
    void hideSuggestions();
    std::optional<map::Marker> devicePosition();
    void openMap(const map::Marker& at);
    void markersSent(map::MapEvent* event);
    void hideMap();
    void setPosition(const map::Marker& position);
    void followSideMenu();
    void growPage();
    void leave();
    Parts& current() { return sides[side_]; }

    Parts sides[2];
    QPointer<platform::display::Clip> mapBox_mc;
    QPointer<platform::display::DisplayObject> back_mc;
    QPointer<contents::displayPages::DynamicLinks> list_;
    QPointer<platform::display::DisplayObject> listBack_mc;
    platform::display::Ref<map::Map> map_;
    bool mapShown_ = false;
    Side side_ = origin;
    // The last place came from a suggestion, not from a position.
    bool fromSuggestion_ = false;
    platform::runtime::LaterOwned<googleAPI::service::AutocompletePlaces> suggestions_;
    platform::runtime::LaterOwned<googleAPI::service::PlaceDetail> details_;
    platform::runtime::LaterOwned<googleAPI::service::RadarSearch> radar_;
};

} // namespace post::ui::pages
