#pragma once

#include "map/Marker.h"

#include <QString>

#include <optional>

namespace post::ui::pages {

// The map points of the address pages as the server and the order keep them:
// two decimal texts.

// The shortest decimal text of a coordinate ("35.704583").
QString decimalText(double value);
// A point, when both of its texts read as numbers.
std::optional<map::Marker> savedPoint(const QString& latitude, const QString& longitude);

} // namespace post::ui::pages
