/*
 * Registers the types of a place-details reply under dotted names during static initialisation,
 * from the innermost parts out to the whole answer. The constants are there only for that effect.
 */
#include "googleAPI/type/PlaceDetailClass.h"

#include "platform/data/ModelClass.h"

namespace googleAPI::type {

namespace {
using platform::data::ModelClass;
// Definitions in one file are initialised from top to bottom, so a new part placed above its
// holder keeps this order.
const auto registeredComponent =
    ModelClass::registerModel<address_componentsClass>(QStringLiteral("googleAPI.type.address_componentsClass"));
const auto registeredLocation = ModelClass::registerModel<locationClass>(QStringLiteral("googleAPI.type.locationClass"));
const auto registeredViewport = ModelClass::registerModel<viewportClass>(QStringLiteral("googleAPI.type.viewportClass"));
const auto registeredGeometry = ModelClass::registerModel<geometryClass>(QStringLiteral("googleAPI.type.geometryClass"));
const auto registeredPhoto = ModelClass::registerModel<photosClass>(QStringLiteral("googleAPI.type.photosClass"));
const auto registeredResult =
    ModelClass::registerModel<placeDetailResultClass>(QStringLiteral("googleAPI.type.placeDetailResultClass"));
const auto registeredDetail = ModelClass::registerModel<PlaceDetailClass>(QStringLiteral("googleAPI.type.PlaceDetailClass"));
} // namespace

} // namespace googleAPI::type
