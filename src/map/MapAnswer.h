#pragma once

#include "map/Marker.h"
#include "platform/data/Value.h"

#include <QList>
#include <QString>

#include <optional>

namespace map {

// One answer of the map page: the navigation address "unknown:/" followed by
// the URI-encoded JSON object {"loaction": [markers], "seledted": marker or
// null, "fullScreen": flag}.
class MapAnswer {
public:
    static inline const QString scheme = QStringLiteral("unknown:/");

    // The answer an address carries, or none (with the reason) when the
    // address does not begin with the scheme, its rest does not decode or
    // parse, or the object lacks "loaction" as a list of markers with
    // latitudes in -90..90 and longitudes in -180..180, or "fullScreen" as a
    // flag.
    static std::optional<MapAnswer> read(const QString& address, QString* why = nullptr);

    // The answer's JSON text, as decoded.
    const QString& text() const { return text_; }
    const platform::data::Value& object() const { return object_; }
    // The page's markers in its order, as the page wrote them.
    const platform::data::Value::Array& loaction() const { return loaction_; }
    bool fullScreen() const { return fullScreen_; }

    // The page's markers made anew, each from its "lat", "lng", "id",
    // "label", "title", "icon", "useSetIconPath" and "infowindow".
    QList<Marker> markers() const;
    // The marker the user selected, when the answer names one.
    std::optional<Marker> selected() const;

    // A marker as the page gets it.
    static platform::data::Value markerObject(const Marker& marker);

private:
    QString text_;
    platform::data::Value object_;
    platform::data::Value::Array loaction_;
    bool fullScreen_ = false;
};

} // namespace map
