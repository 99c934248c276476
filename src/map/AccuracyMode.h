#pragma once

#include "platform/location/PositionSource.h"

#include <QString>

#include <optional>

namespace map {

// The names of the accuracies a position source can be asked for.
class AccuracyMode
{
public:
    AccuracyMode() = delete;

    static inline const QString LOCATION_NOT_DEFINE = QStringLiteral("notDefine");
    static inline const QString LOCATION_ACCURACY_BEST = QStringLiteral("locationAccuracyBest");
    static inline const QString LOCATION_ACCURACY_BEST_FOR_NAVIGATION = QStringLiteral("locationAccuracyBestForNavigation");
    static inline const QString LOCATION_ACCURACY_HUNDRED_METERS = QStringLiteral("locationAccuracyHundredMeters");
    static inline const QString LOCATION_ACCURACY_KILOMETER = QStringLiteral("locationAccuracyKilometer");
    // The default everywhere.
    static inline const QString LOCATION_ACCURACY_NEAREST_TEN_METERS = QStringLiteral("locationAccuracyNearestTenMeters");
    static inline const QString LOCATION_ACCURACY_THREE_KILOMETERS = QStringLiteral("locationAccuracyThreeKilometers");

    // The platform's accuracy of a name; none for a name that is not one of these.
    static std::optional<platform::location::Accuracy> toPlatform(const QString& name);
};

} // namespace map
