#pragma once

#include "map/Marker.h"
#include "platform/events/Event.h"

#include <QList>
#include <QString>

#include <optional>

namespace map {

// What the map widget reports of the map page's answer, and what the map's
// position source reports of its state.
class MapEvent : public platform::events::Event
{
public:
    // Pages listen for it beside GET_MARKER_LIST; nothing sends it.
    static inline const QString LOAD_COMPELET = QStringLiteral("LOAD_COMPELET");
    // The page answered with its markers in the current screen state.
    static inline const QString GET_MARKER_LIST = QStringLiteral("GET_MARKER_LIST");
    // A new position.
    static inline const QString GEOLOCATION_UPDATE = QStringLiteral("GEOLOCATION_UPDATE");
    // The device has no geolocation.
    static inline const QString NOSUPPORTED = QStringLiteral("NOSUPPORTED");
    // The first position is known.
    static inline const QString MARKER_ISREADY = QStringLiteral("MARKER_ISREADY");
    // The position was asked for while none is known.
    static inline const QString GPS_NO_ACTIVE = QStringLiteral("GPS_NO_ACTIVE");

    explicit MapEvent(const QString& type, bool loadCompelet = false, const QList<Marker>& makerList = {},
                      const std::optional<Marker>& marker = std::nullopt, bool bubbles = false,
                      bool cancelable = false)
        : Event(type, bubbles, cancelable), loadCompelet_(loadCompelet), makerList_(makerList), marker_(marker)
    {
    }

    bool loadCompelet() const { return loadCompelet_; }
    // The markers in the page's order.
    const QList<Marker>& makerList() const { return makerList_; }
    // The selected marker, or none.
    const std::optional<Marker>& marker() const { return marker_; }

private:
    bool loadCompelet_;
    QList<Marker> makerList_;
    std::optional<Marker> marker_;
};

} // namespace map
