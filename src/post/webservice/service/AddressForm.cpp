/*
 * Turns the address form's values into request parameters; the keys are sent exactly as spelled
 * here, Longitiude included, so renaming one changes what the server receives.
 */
#include "post/webservice/service/AddressForm.h"

namespace post::webservice::service {

QVariantMap AddressForm::fields(const QString& Address, const QString& Latitude, const QString& Longitiude,
                                int StateId, int TownId, const QString& PostalCode)
{
    return {
        {QStringLiteral("Address"), Address},
        {QStringLiteral("Latitude"), Latitude},
        {QStringLiteral("Longitiude"), Longitiude},
        {QStringLiteral("StateId"), StateId},
        {QStringLiteral("TownId"), TownId},
        {QStringLiteral("PostalCode"), PostalCode},
    };
}

} // namespace post::webservice::service
