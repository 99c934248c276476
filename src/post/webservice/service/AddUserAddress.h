#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/AddUserAddressRespond.h"

namespace post::webservice::service {

// Adds an address to the user's address book.
class AddUserAddress : public BaseCaller {
    Q_OBJECT
public:
    AddUserAddress();

    type::AddUserAddressRespond& data() { return dataAs<type::AddUserAddressRespond>(); }
    // Latitude and Longitiude are decimal texts, or none without a map point.
    void load(const QString& Address, const QString& Latitude, const QString& Longitiude, int StateId, int TownId,
              const QString& PostalCode);
};

} // namespace post::webservice::service
