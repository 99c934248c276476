/*
 * Changes a saved address: AddressForm::fields builds the fields of the form, the row's Id is
 * added, and the reply is read as a UserAddressListRespond.
 */
#include "post/webservice/service/UpdateUserAddress.h"

#include "post/webservice/service/AddressForm.h"

namespace post::webservice::service {

UpdateUserAddress::UpdateUserAddress()
    : BaseCaller(QStringLiteral("/api/mainapi/UpdateUserAddress"), QVariant::fromValue(type::UserAddressListRespond()),
                 false, false)
{
    neverCacheAnswers();
}

void UpdateUserAddress::load(double Id, const QString& Address, const QString& Latitude, const QString& Longitiude,
                             int StateId, int TownId, const QString& PostalCode)
{
    QVariantMap fields = AddressForm::fields(Address, Latitude, Longitiude, StateId, TownId, PostalCode);
    // Names the row to change, which the form fields do not take as input. It stays a double, so
    // ids beyond 32 bits keep their value.
    fields.insert(QStringLiteral("Id"), Id);
    loadParam(fields);
}

} // namespace post::webservice::service
