/*
 * Registers the four value types of a radar search answer as model classes, each under its C++
 * name with dots for colons, while the program's static objects are initialised.
 */
#include "googleAPI/type/RadarSearchRespond.h"

#include "platform/data/ModelClass.h"

namespace googleAPI::type {

namespace {
using platform::data::ModelClass;
// These constants are initialised from top to bottom, so a nested type is registered before the
// type that holds it.
const auto registeredLocation = ModelClass::registerModel<RadarSearchRespondresultsModelgeometryModellocationModel>(
    QStringLiteral("googleAPI.type.RadarSearchRespondresultsModelgeometryModellocationModel"));
const auto registeredGeometry = ModelClass::registerModel<RadarSearchRespondresultsModelgeometryModel>(
    QStringLiteral("googleAPI.type.RadarSearchRespondresultsModelgeometryModel"));
const auto registeredResult = ModelClass::registerModel<RadarSearchRespondresultsModel>(
    QStringLiteral("googleAPI.type.RadarSearchRespondresultsModel"));
const auto registeredRespond =
    ModelClass::registerModel<RadarSearchRespond>(QStringLiteral("googleAPI.type.RadarSearchRespond"));
} // namespace

} // namespace googleAPI::type
