/*
 * Sends a new address using the field map of AddressForm, with offline answers turned off.
 */
#include "post/webservice/service/AddUserAddress.h"

#include "post/webservice/service/AddressForm.h"

namespace post::webservice::service {

AddUserAddress::AddUserAddress()
    : BaseCaller(QStringLiteral("/api/mainapi/AddUserAddress"), QVariant::fromValue(type::AddUserAddressRespond()),
                 false, false)
{
    // A stored answer would report an address as added although no request had reached the server.
    neverCacheAnswers();
}

void AddUserAddress::load(const QString& Address, const QString& Latitude, const QString& Longitiude, int StateId,
                          int TownId, const QString& PostalCode)
{
    loadParam(AddressForm::fields(Address, Latitude, Longitiude, StateId, TownId, PostalCode));
}

} // namespace post::webservice::service
