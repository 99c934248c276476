#pragma once

#include <QString>

namespace map {

// The kinds of map the page can draw.
class MapTypeId {
public:
    const QString MAP = QStringLiteral("MAP");
    const QString SATELLITE = QStringLiteral("SATELLITE");
};

} // namespace map
