/*
 * Turns an accuracy name into the platform's value by searching a small table; the match is exact
 * and case-sensitive, so "LocationAccuracyBest" gives none.
 */
#include "map/AccuracyMode.h"

#include <utility>

namespace map {

std::optional<platform::location::Accuracy> AccuracyMode::toPlatform(const QString& name)
{
    using platform::location::Accuracy;
    // The pairs hold references, so each entry must name a constant that outlives the table, not a
    // temporary.
    const std::pair<const QString&, Accuracy> names[] = {
        {LOCATION_NOT_DEFINE, Accuracy::NotDefined},
        {LOCATION_ACCURACY_BEST, Accuracy::Best},
        {LOCATION_ACCURACY_BEST_FOR_NAVIGATION, Accuracy::BestForNavigation},
        {LOCATION_ACCURACY_HUNDRED_METERS, Accuracy::HundredMeters},
        {LOCATION_ACCURACY_KILOMETER, Accuracy::Kilometer},
        {LOCATION_ACCURACY_NEAREST_TEN_METERS, Accuracy::NearestTenMeters},
        {LOCATION_ACCURACY_THREE_KILOMETERS, Accuracy::ThreeKilometers},
    };
    for (const auto& [text, accuracy] : names)
        if (text == name)
            return accuracy;
    return std::nullopt;
}

} // namespace map
