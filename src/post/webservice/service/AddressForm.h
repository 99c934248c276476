#pragma once

#include <QString>
#include <QVariantMap>

namespace post::webservice::service {

// The fields of the address form as the add and update operations send them.
struct AddressForm {
    // Coordinates left as none go out as null: no map point was chosen.
    static QVariantMap fields(const QString& Address, const QString& Latitude, const QString& Longitiude, int StateId,
                              int TownId, const QString& PostalCode);
};

} // namespace post::webservice::service
