#pragma once

#include "map/Map.h"
#include "map/Marker.h"
#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>

#include <functional>
#include <limits>
#include <optional>

namespace map {
class MapEvent;
}

namespace post::ui::pages {

// The map location picker a page places in its layout: it opens a map at the
// device's position over its map box, and hands the point the user confirms
// to the page. While its map is open it holds every page change: the first
// request only closes the map. The desktop build takes a fixed point at once.
class LoadMap : public platform::display::Clip
{
    Q_OBJECT
public:
    static constexpr double desktopLatitude = 35.704583;
    static constexpr double desktopLongitude = 51.390599;
    static constexpr unsigned gpsNoticeDelay = 2000;

    // Makes the map widget (a real AddMarker unless a test gives its own).
    using MapMaker = std::function<platform::display::Ref<map::Map>()>;
    static MapMaker& mapMaker();

    Q_INVOKABLE LoadMap();
    ~LoadMap() override;

    // marker: the point the page holds; the map always opens at the device position.
    void setup(const std::optional<map::Marker>& marker, const platform::events::Callback& onLocSet = nullptr);
    void setMarker(double Lat_p, double Long_p);
    void hideMap();

    // The chosen point; not a number until one is set ("long" is a word of the language).
    double lat = std::numeric_limits<double>::quiet_NaN();
    double long_ = std::numeric_limits<double>::quiet_NaN();

    // What the tests look at.
    map::Map* mapWidget() const { return map_.get(); }
    bool mapOpen() const { return map_ != nullptr; }
    platform::display::Clip* mapBox() const { return mapBox_mc; }

    // The per-frame test: can a touch reach the map box.
    bool mapBoxReachable() const;

private:
    void openMap();
    void showNoPosition();
    void markersGot(map::MapEvent* event);
    void permission();
    void followCover();
    void addedToStage();
    void removedFromStage();
    void tryAgain();

    QPointer<platform::display::Clip> mapBox_mc;
    platform::events::Callback onLocSet_;
    platform::display::Ref<map::Map> map_;
    bool mapOnStage = false;
};

} // namespace post::ui::pages
